#pragma once
// The one optional argument of a call by name, and the per-class table that maps a
// call's name to a member function.

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// One warning line for a call whose argument does not fit the member it names.
void LogBadMessageArgument(std::string_view name);
}  // namespace detail

class MessageArg {
public:
    MessageArg() = default;
    template <typename T, typename = std::enable_if_t<!std::is_same_v<std::decay_t<T>, MessageArg>>>
    MessageArg(T&& value) : value_(Wrap(std::forward<T>(value))) {}

    bool Empty() const { return !value_.has_value(); }
    const std::any& Any() const { return value_; }

    // Pointer to the value when it holds exactly T; numbers convert between int, int64,
    // float and double through As<>.
    template <typename T>
    const T* Get() const { return std::any_cast<T>(&value_); }

    template <typename T>
    bool As(T& out) const {
        if (const T* v = Get<T>()) {
            out = *v;
            return true;
        }
        if constexpr (std::is_arithmetic_v<T>) {
            if (auto* i = Get<int>()) { out = static_cast<T>(*i); return true; }
            if (auto* l = Get<int64_t>()) { out = static_cast<T>(*l); return true; }
            if (auto* f = Get<float>()) { out = static_cast<T>(*f); return true; }
            if (auto* d = Get<double>()) { out = static_cast<T>(*d); return true; }
            if (auto* b = Get<bool>()) { out = static_cast<T>(*b); return true; }
        }
        return false;
    }

private:
    template <typename T>
    static std::any Wrap(T&& value) {
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
            return std::any(std::string(std::string_view(value)));
        else
            return std::any(std::decay_t<T>(std::forward<T>(value)));
    }
    std::any value_;
};

// A per-class table from call name to member function. Members may take nothing, or
// one argument of any type (converted through MessageArg::As).
//
//   bool HandleMessage(std::string_view name, const MessageArg& arg) override {
//       static const MessageTable<MyView> table{
//           {"SetTitle", &MyView::SetTitle},
//           {"Refresh", &MyView::Refresh},
//       };
//       return table.Dispatch(*this, name, arg) || Base::HandleMessage(name, arg);
//   }
template <typename C>
class MessageTable {
public:
    using Invoker = std::function<bool(C&, const MessageArg&)>;

    struct Entry {
        std::string name;
        Invoker invoke;

        Entry(std::string n, void (C::*fn)()) : name(std::move(n)), invoke([fn](C& c, const MessageArg&) {
            (c.*fn)();
            return true;
        }) {}
        template <typename A>
        Entry(std::string n, void (C::*fn)(A)) : name(std::move(n)), invoke([fn](C& c, const MessageArg& arg) {
            std::decay_t<A> value{};
            if (!arg.As(value) && !arg.Empty()) return false;
            (c.*fn)(value);
            return true;
        }) {}
    };

    MessageTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // True when the name is in the table: the call ran, or its argument did not fit
    // (then it is logged and the member is not called).
    bool Dispatch(C& target, std::string_view name, const MessageArg& arg) const {
        for (const auto& e : entries_) {
            if (e.name != name) continue;
            if (!e.invoke(target, arg)) detail::LogBadMessageArgument(name);
            return true;
        }
        return false;
    }
    bool Has(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return true;
        return false;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
