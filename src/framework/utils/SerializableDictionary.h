#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Quillon {
// Declared with their owners: the sound ids, a tile's placement in a level layout, a room's decor object.
enum class QuillAudioClip : int;
struct TilePlacementData;
class DecorObject;
}  // namespace Quillon

namespace Quillon::P2 {

// A keyed table as editor assets store it: pairs in their stored order, which walking the table keeps.
// Lookups compare keys with ==, so any key that can be compared will do; tables are small.
template <class K, class V>
class SerializableDictionary {
public:
    using Pair = std::pair<K, V>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Pair> pairs) {
        for (const auto& pair : pairs)
            (*this)[pair.first] = pair.second;
    }

    // The value of the key, added at the end with a default value when absent.
    V& operator[](const K& key) {
        if (auto* found = Find(key)) return *found;
        return pairs_.emplace_back(key, V{}).second;
    }
    V* Find(const K& key) {
        for (auto& pair : pairs_)
            if (pair.first == key) return &pair.second;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<SerializableDictionary*>(this)->Find(key); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    bool Remove(const K& key) {
        return std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == key; }) > 0;
    }
    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    auto begin() { return pairs_.begin(); }
    auto end() { return pairs_.end(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

private:
    std::vector<Pair> pairs_;
};

// The holder through which a list is stored as a value: it wraps exactly one list.
template <class T>
struct ListStorage {
    std::vector<T> data;
};

using IntListStorage = ListStorage<std::int32_t>;
using UShortListStorage = ListStorage<std::uint16_t>;
using ColorListStorage = ListStorage<engine::Color>;

struct ColorData {
    std::string colorName;
    engine::Color color;
};
using ColorListStorageTest = ListStorage<ColorData>;

using TilePlacementListStorage = ListStorage<TilePlacementData>;

// Sound id to the content address of its clip.
using AudioClipDictionary = SerializableDictionary<QuillAudioClip, std::string>;
// Level key to the placements of its tiles.
using StringTilePlacementDictionary = SerializableDictionary<std::string, TilePlacementListStorage>;
using StringIntDictionary = SerializableDictionary<std::string, IntListStorage>;
// Decor object to the colours it can take.
using DecorObjectColorDictionary = SerializableDictionary<engine::Ref<DecorObject>, ColorListStorage>;
using StringUShortDictionary = SerializableDictionary<std::string, UShortListStorage>;
using DecorObjectColorDictionaryTest = SerializableDictionary<engine::Ref<engine::Object>, ColorListStorageTest>;

}  // namespace Quillon::P2
