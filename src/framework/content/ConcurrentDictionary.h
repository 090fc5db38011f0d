#pragma once

// A map whose every operation takes its lock: the loader's location and scene tables are kept this
// way, though only the main thread touches them today.

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace Quillon::Addressable {

template <class K, class V>
class ConcurrentDictionary {
public:
    // Adds the value unless the key is there already; answers whether it was added.
    bool TryAdd(const K& key, V value) {
        std::lock_guard lock(mutex_);
        return map_.emplace(key, std::move(value)).second;
    }
    std::optional<V> TryGetValue(const K& key) const {
        std::lock_guard lock(mutex_);
        auto found = map_.find(key);
        if (found == map_.end()) return std::nullopt;
        return found->second;
    }
    std::optional<V> TryRemove(const K& key) {
        std::lock_guard lock(mutex_);
        auto found = map_.find(key);
        if (found == map_.end()) return std::nullopt;
        V value = std::move(found->second);
        map_.erase(found);
        return value;
    }
    bool ContainsKey(const K& key) const {
        std::lock_guard lock(mutex_);
        return map_.contains(key);
    }
    int Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(map_.size());
    }
    std::vector<K> Keys() const {
        std::lock_guard lock(mutex_);
        std::vector<K> keys;
        for (const auto& [key, value] : map_)
            keys.push_back(key);
        return keys;
    }

private:
    mutable std::mutex mutex_;
    std::map<K, V> map_;
};

}  // namespace Quillon::Addressable
