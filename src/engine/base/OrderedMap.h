#pragma once
// A map that iterates in insertion order, for the places where order decides results.
// Lookup is by hash; erase keeps the order of the rest.

#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    bool contains(const K& key) const { return index_.count(key) != 0; }
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    // Inserts at the end when missing; keeps the existing value and position otherwise.
    std::pair<V*, bool> insert(const K& key, V value) {
        if (auto* existing = find(key)) return {existing, false};
        items_.emplace_back(key, std::move(value));
        index_[key] = std::prev(items_.end());
        return {&items_.back().second, true};
    }
    V& operator[](const K& key) { return *insert(key, V{}).first; }
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        items_.erase(it->second);
        index_.erase(it);
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
    }

private:
    std::list<value_type> items_;
    std::unordered_map<K, iterator, Hash> index_;
};

}  // namespace engine
