#pragma once
// The game's own growable list whose slots can be emptied in place and closed up later
// with one Compact, so its users can drop elements while they walk it by index:
//
//   const int32_t n = list.Count();
//   for (int32_t i = 0; i < n; ++i)
//       if (Done(list.Get(i))) list.ClearSlot(i);
//   list.Compact();
//
// An empty slot holds a value-initialised T (null for pointers). Elements added during
// such a walk land at or above the count read first and are not visited by it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace services {

template <typename T>
class SlotList {
public:
    static constexpr int32_t kDefaultCapacity = 4;

    SlotList() : SlotList(kDefaultCapacity) {}
    explicit SlotList(int32_t capacity) : items_(static_cast<size_t>(std::max(capacity, 0))) {}

    int32_t Count() const { return count_; }
    int32_t Capacity() const { return static_cast<int32_t>(items_.size()); }
    bool IsEmpty() const { return count_ == 0; }
    bool IsFull() const { return count_ == Capacity(); }

    // The slot at `index`; an index outside the array reads as an empty slot (and what
    // is written through it is lost).
    const T& Get(int32_t index) const { return InArray(index) ? items_[index] : Empty(); }
    T& Get(int32_t index) { return InArray(index) ? items_[index] : Scratch(); }
    // Writes a slot (count unchanged); ignored outside the array.
    void Set(int32_t index, T value) {
        if (InArray(index)) items_[index] = std::move(value);
    }
    const T& First() const { return count_ < 1 ? Empty() : items_[0]; }
    const T& Last() const { return count_ < 1 ? Empty() : items_[count_ - 1]; }

    void Add(T value) {
        GrowWhenFull();
        items_[count_++] = std::move(value);
    }
    // Inserts before `index` (0..Count); other indexes are ignored.
    void Insert(int32_t index, T value) {
        if (index < 0 || index > count_) return;
        GrowWhenFull();
        for (int32_t i = count_; i > index; --i) items_[i] = std::move(items_[i - 1]);
        items_[index] = std::move(value);
        ++count_;
    }
    void AddFirst(T value) { Insert(0, std::move(value)); }
    template <typename Range>
    void AddRange(const Range& values) {
        for (const auto& v : values) Add(v);
    }
    void CopyFrom(const SlotList& other) {
        if (&other == this) return;
        Clear();
        for (int32_t i = 0; i < other.count_; ++i) Add(other.items_[i]);
    }
    // Takes out the last element (empty when there is none).
    T PopLast() {
        if (count_ < 1) return T{};
        T value = std::move(items_[count_ - 1]);
        items_[--count_] = T{};
        return value;
    }

    // Whether a slot below Count holds the very same object (for pointer-like elements;
    // plain values compare equal).
    bool ContainsSame(const T& value) const { return IndexOfSame(value) >= 0; }
    int32_t IndexOfSame(const T& value) const {
        for (int32_t i = 0; i < count_; ++i)
            if (Same(items_[i], value)) return i;
        return -1;
    }
    // Equality of the elements themselves (pointed-to values for pointer-like elements).
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int32_t IndexOf(const T& value) const {
        for (int32_t i = 0; i < count_; ++i)
            if (Equal(items_[i], value)) return i;
        return -1;
    }
    int32_t LastIndexOf(const T& value) const {
        for (int32_t i = count_ - 1; i >= 0; --i)
            if (Equal(items_[i], value)) return i;
        return -1;
    }
    bool Remove(const T& value) {
        const int32_t index = IndexOf(value);
        if (index < 0) return false;
        items_[index] = T{};
        Compact();
        return true;
    }
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= count_) return;
        items_[index] = T{};
        Compact();
    }
    // Empties one slot without moving the others.
    void ClearSlot(int32_t index) {
        if (InArray(index)) items_[index] = T{};
    }
    // Closes the empty slots below Count, keeping the order of the rest.
    void Compact() {
        int32_t gaps = 0;
        for (int32_t i = 0; i < count_; ++i) {
            if (IsEmptySlot(items_[i])) {
                ++gaps;
            } else if (gaps > 0) {
                items_[i - gaps] = std::move(items_[i]);
                items_[i] = T{};
            }
        }
        count_ -= gaps;
    }
    // Reallocates to `capacity` slots; elements above it are dropped.
    void SetCapacity(int32_t capacity) {
        capacity = std::max(capacity, 0);
        if (capacity == Capacity()) return;
        count_ = std::min(count_, capacity);
        std::vector<T> resized(static_cast<size_t>(capacity));
        for (int32_t i = 0; i < count_; ++i) resized[i] = std::move(items_[i]);
        items_ = std::move(resized);
    }
    // Empties the used slots; the array and its capacity stay.
    void Clear() {
        for (int32_t i = 0; i < count_; ++i) items_[i] = T{};
        count_ = 0;
    }
    // Copies the elements to the start of `destination`, as many as fit.
    void CopyTo(std::span<T> destination) const {
        const size_t n = std::min(destination.size(), static_cast<size_t>(count_));
        for (size_t i = 0; i < n; ++i) destination[i] = items_[i];
    }
    // Sorts the used slots with a less-than predicate.
    template <typename Less>
    void Sort(Less less) {
        std::sort(items_.begin(), items_.begin() + count_, less);
    }
    // The first element that is a U (or derives from it), for pointer-like elements.
    template <typename U>
    U* FirstOfType() const {
        for (int32_t i = 0; i < count_; ++i)
            if (auto* match = dynamic_cast<U*>(Raw(items_[i]))) return match;
        return nullptr;
    }

private:
    bool InArray(int32_t index) const { return index >= 0 && index < Capacity(); }
    void GrowWhenFull() {
        // A list made with capacity 0 still grows: doubling alone would keep it at 0.
        if (count_ >= Capacity()) SetCapacity(std::max(1, Capacity() * 2));
    }
    static const T& Empty() {
        static const T empty{};
        return empty;
    }
    static T& Scratch() {
        static T scratch{};
        scratch = T{};
        return scratch;
    }
    static bool IsEmptySlot(const T& value) { return value == T{}; }

    static auto Raw(const T& value) {
        if constexpr (std::is_pointer_v<T>) return value;
        else return value.get();
    }
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_pointer_v<T> || requires { a.get(); }) return Raw(a) == Raw(b);
        else return a == b;
    }
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_pointer_v<T> || requires { *a; }) {
            if (IsEmptySlot(a) || IsEmptySlot(b)) return IsEmptySlot(a) && IsEmptySlot(b);
            if constexpr (requires { *a == *b; }) return *a == *b;
            else return Raw(a) == Raw(b);
        } else {
            return a == b;
        }
    }

    std::vector<T> items_;
    int32_t count_ = 0;
};

}  // namespace services
