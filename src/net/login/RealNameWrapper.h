#pragma once
// The view of the real-name entry: the name and identity-number inputs and the confirm
// button, which posts the frame's confirm message.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextInput;
}

namespace net {

class RealNameWrapper : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RealNameWrapper";

    engine::Ref<engine::TextInput> idInput;
    engine::Ref<engine::TextInput> nameInput;

    // What is typed (empty without the input).
    std::string IdNumber() const;
    std::string Name() const;

    // Child paths "idInput", "nameInput", "confirm", and "localizedLabels": labels whose
    // text is a localisation key, replaced by its text when the view starts.
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string idPath_, namePath_, confirmPath_;
    std::vector<std::string> labelPaths_;
};

}  // namespace net
