#pragma once
// Messages of the game's event dispatcher: a name that selects the handlers and the
// seconds still to wait before the message is handed out.

#include <functional>
#include <string>
#include <string_view>

namespace core {

class GameMessage {
public:
    explicit GameMessage(std::string name, float delay = 0.0f) : name(std::move(name)), delay(delay) {}
    virtual ~GameMessage() = default;

    std::string name;
    float delay;
};

// A name only.
class NamedMessage : public GameMessage {
public:
    using GameMessage::GameMessage;
};

// A name and one text argument.
class TextMessage : public GameMessage {
public:
    TextMessage(std::string name, std::string text, float delay = 0.0f)
        : GameMessage(std::move(name), delay), text(std::move(text)) {}
    std::string text;
};

// Runs its callback when dispatched (the dispatcher's built-in handler).
class CallbackMessage : public GameMessage {
public:
    static constexpr std::string_view kName = "game.callback";
    explicit CallbackMessage(std::function<void()> callback, float delay = 0.0f)
        : GameMessage(std::string(kName), delay), callback(std::move(callback)) {}
    std::function<void()> callback;
};

}  // namespace core
