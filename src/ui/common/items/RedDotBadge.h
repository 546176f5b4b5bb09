#pragma once
// The red dot on a button that shows that something new waits behind it. Each badge
// counts one data source, chosen in its template, whenever a screen refreshes it, and
// shows itself while the count is not zero. A companion button clears a badge when the
// player opens what it points to.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}

namespace ui {

enum class RedDotKind : int32_t {
    PassengerMsg = 0,
    NewAirline = 1,
    NewDishLearned = 2,
    NewFood = 3,
    FoodStorage = 4,
    FoodProduction = 5,
    SignIn = 6,
    staffMood = 7,
    freeMana = 8,
    settingNotice = 9,
    newMail = 10,
    commerisial1Task = 11,
    commerisial2Task = 12,
    ad4Elite = 13,
    freeManaAndAd4Elite = 14,
};

class RedDotBadge : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RedDotBadge";
    static constexpr std::string_view kMarkerText = "!";
    // Portions below which a food's storage counts as low.
    static constexpr int32_t kLowStoragePortions = 60;

    engine::Ref<engine::Label> lb_number;
    RedDotKind dataSrc = RedDotKind::PassengerMsg;

    // Recounts the source and shows or hides the badge. The food id matters only for
    // FoodStorage (a food whose storage is low marks the company's low-storage flag).
    void RefreshDot(int32_t foodId);
    // Hides the badge; a PassengerMsg badge also marks every route's reviews as seen.
    void ClearDot();
    // The count of the source now (what RefreshDot shows by); changes nothing.
    int32_t CountSource(int32_t foodId) const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string labelPath_;
};

class RedDotClearButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RedDotClearButton";

    engine::Ref<RedDotBadge> dot;

    void OnClick();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string dotPath_;
};

}  // namespace ui
