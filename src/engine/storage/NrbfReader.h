#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/NrbfObject.h"

namespace engine {

// The classes a reader may build, by name with or without the libraries in generic arguments (see
// NrbfNames::Bare). A stream that names any other class is unreadable.
class NrbfRegistry {
public:
    NrbfRegistry& Add(std::string_view className);
    bool Has(std::string_view className) const;

private:
    std::set<std::string, std::less<>> bare_;
};

// Reads a binary object-graph stream ([MS-NRBF]) into objects: the header, libraries, classes with their member
// types, classes seen before, strings, single-dimension arrays, references (also ahead), nulls and the end.
// Any equivalent stream is read: other ids, other library names, members in another order, strings repeated
// or referred to. Lengths, nesting depth, object count and references are bounded; anything else throws
// NrbfError. It never reads past the data it is given.
class NrbfReader {
public:
    struct Limits {
        std::size_t maxBytes = 16 << 20;
        std::size_t maxObjects = 100000;
        std::size_t maxMembers = 256;
        // Members and array elements in all.
        std::size_t maxValues = 200000;
        std::size_t maxTextBytes = 1 << 20;
        int maxDepth = 32;
    };

    // The root object. Throws NrbfError.
    static std::shared_ptr<NrbfObject> Read(std::span<const std::uint8_t> data, const NrbfRegistry& registry);
    static std::shared_ptr<NrbfObject> Read(std::span<const std::uint8_t> data, const NrbfRegistry& registry,
                                            const Limits& limits);
    static std::shared_ptr<NrbfObject> Read(std::string_view data, const NrbfRegistry& registry);
};

}  // namespace engine
