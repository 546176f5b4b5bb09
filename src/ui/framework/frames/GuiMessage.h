#pragma once
// The messages by which widgets, list items and buttons tell frames what the player did.
// A message carries the id of its name (TextUtil::HashName); handlers are registered
// under that id with the dispatcher, which delivers queued messages once per step.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace ui {

class GuiMessage;
class GuiDataMessage;
class ValueMessage;

// A handler: an object and one of its member functions taking the message. Two handlers
// are equal when they name the same object and the same member function. Binding keeps
// no heap state, so chains copy cheaply.
class GUIMsgHandler {
public:
    GUIMsgHandler() = default;

    template <typename C>
    static GUIMsgHandler Bind(C* object, void (C::*method)(const GuiMessage&)) {
        static_assert(sizeof(method) <= kMethodBytes, "member function pointer too large");
        GUIMsgHandler h;
        if (!object || !method) return h;
        h.object_ = object;
        std::memcpy(h.method_.data(), &method, sizeof(method));
        h.invoke_ = [](void* target, const unsigned char* bytes, const GuiMessage& message) {
            void (C::*m)(const GuiMessage&);
            std::memcpy(&m, bytes, sizeof(m));
            (static_cast<C*>(target)->*m)(message);
        };
        return h;
    }

    explicit operator bool() const { return object_ != nullptr && invoke_ != nullptr; }
    bool operator==(const GUIMsgHandler& other) const {
        return object_ == other.object_ && invoke_ == other.invoke_ && method_ == other.method_;
    }
    void operator()(const GuiMessage& message) const { invoke_(object_, method_.data(), message); }
    const void* Object() const { return object_; }

private:
    static constexpr size_t kMethodBytes = 16;
    using Invoke = void (*)(void*, const unsigned char*, const GuiMessage&);

    void* object_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    Invoke invoke_ = nullptr;
};

using GuiHandlerChain = std::vector<GUIMsgHandler>;
// Chains are shared and replaced on change, so a chain being delivered stays as it was.
using GuiHandlerMap = std::unordered_map<int32_t, std::shared_ptr<const GuiHandlerChain>>;

class GuiMessage {
public:
    explicit GuiMessage(std::string_view name);
    virtual ~GuiMessage() = default;

    int32_t msgId = 0;
    // Posted at most once at a time: dropped while a message of the same id waits.
    bool unique = false;

    // Hands the message to the chain of its id; an id without handlers is logged and
    // the message dropped. Returns whether a chain was found.
    bool Dispatch(const GuiHandlerMap& handlers) const;

    // The payload, when the message carries one.
    virtual const GuiDataMessage* AsData() const { return nullptr; }
    virtual const ValueMessage* AsValue() const { return nullptr; }
};

// A message with values: the id or index it is about, a second number, a text, a flag.
class GuiDataMessage : public GuiMessage {
public:
    using GuiMessage::GuiMessage;

    int32_t intValue = 0;
    int64_t longValue = 0;
    float floatValue = 0;
    std::string textValue;
    bool flagValue = false;

    const GuiDataMessage* AsData() const override { return this; }
};

// A message carrying one integer (a language, a channel, a route or item value).
class ValueMessage : public GuiMessage {
public:
    ValueMessage(std::string_view name, int32_t v) : GuiMessage(name), value(v) {}
    int32_t value = 0;
    const ValueMessage* AsValue() const override { return this; }
};

// The number a message carries: the int of a data message or of a value message; 0 for
// any other message.
inline int32_t NumberOf(const GuiMessage& message) {
    if (const GuiDataMessage* data = message.AsData()) return data->intValue;
    if (const ValueMessage* value = message.AsValue()) return value->value;
    return 0;
}

}  // namespace ui
