#pragma once
// Handles to scene objects and behaviours that read as empty once their target is
// gone, so game code never holds a dangling pointer to a destroyed object.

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

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace engine
