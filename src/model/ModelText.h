#pragma once
// A text the model asks to show, described by its format and arguments and built only
// when a receiver wants it (Build), so that flight progress costs nothing while nobody
// shows it. Arguments refer to live records; a ModelText lives only for the call it is
// passed to.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

class PBRoute;

class ModelText {
public:
    static constexpr size_t kMaxArgs = 3;

    // A format looked up in the localised text table.
    static ModelText Localized(std::string_view key) { return ModelText(key, true); }
    // A format used as it stands.
    static ModelText Literal(std::string_view format) { return ModelText(format, false); }

    // Arguments, in placeholder order ({0}, {1}, {2}); extra ones are dropped.
    ModelText& Text(std::string_view text);
    ModelText& RouteName(const PBRoute& route);  // the route's display name
    ModelText& CityName(const PBRoute& route);   // the destination city's name
    ModelText& FoodName(int32_t foodId);         // the food's name, empty without one

    std::string_view Key() const { return format_; }
    bool IsLocalized() const { return localized_; }
    size_t ArgCount() const { return count_; }
    std::string Build() const;

private:
    enum class ArgKind : uint8_t { Text, RouteName, CityName, FoodName };
    struct Arg {
        ArgKind kind = ArgKind::Text;
        std::string_view text;
        const PBRoute* route = nullptr;
        int32_t number = 0;
    };

    ModelText(std::string_view format, bool localized) : format_(format), localized_(localized) {}
    ModelText& Push(const Arg& arg);
    static std::string Resolve(const Arg& arg);

    std::string_view format_;
    bool localized_;
    std::array<Arg, kMaxArgs> args_{};
    size_t count_ = 0;
};

// A clock time as the game shows it: hour and minute with two digits, "08:05".
std::string ClockTimeText(int32_t hour, int32_t minute);

}  // namespace model
