#pragma once
// Handles to scene objects and behaviours that read as empty once their target is
// gone, so game code never holds a dangling pointer to a destroyed object.

#include <cstring>
#include <memory>

namespace engine {

// Shared by an object and the handles to it; the object releases it when it is freed.
using AliveToken = std::shared_ptr<const char>;
inline AliveToken MakeAliveToken() { return std::make_shared<const char>(0); }

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Accepts anything with an AliveTokenOf() (GameObject, Behaviour and subclasses).
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            token_ = target->AliveTokenOf();
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : ptr_(other.Get()), token_(other.Token()) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    const std::weak_ptr<const char>& Token() const { return token_; }
    // Asks the memory for the counts Get() reads and the target's first lines, without
    // reading either (a prefetch never faults, even for a target that is gone).
    void Prefetch(std::size_t lines = 1) const {
        // The handle's own words; with libstdc++ the second is the counts' address, and with
        // another library this only asks for some other line.
        const void* words[2];
        static_assert(sizeof(token_) == sizeof(words));
        std::memcpy(static_cast<void*>(words), static_cast<const void*>(&token_), sizeof words);
        __builtin_prefetch(words[1]);
        const char* target = reinterpret_cast<const char*>(ptr_);
        for (std::size_t line = 0; line < lines; ++line) __builtin_prefetch(target + line * 64);
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace engine
