#pragma once
// A look at the shared dialogs for the dialogs test level and its screenshot check:
// placed on an object of a level, it shows the chosen dialog kind, a toast, a completion
// toast, the busy overlay and the level's price widgets (a coin price the player cannot
// pay, in red, and a mana price the player can). When no game runs it lends the model a
// player record of its own for the prices to check against.

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace model {
class PBViewUser;
}

namespace ui {

class DialogShowcase : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "DialogShowcase";

    DialogShowcase();
    ~DialogShowcase() override;

    // Shows a dialog kind: "common", "two", "cost", "maid", "countdown" or "none".
    static void ShowDialogKind(const std::string& kind);

    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PriceUp();

    std::string dialog_ = "cost";
    std::string toast_;
    std::string completeToast_;
    bool overlay_ = false;
    int cash_ = 300;
    int mana_ = 50;
    std::unique_ptr<model::PBViewUser> user_;
};

}  // namespace ui
