#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/NrbfObject.h"
#include "engine/storage/NrbfReader.h"

namespace engine {

// The platform's standard generic dictionary from text keys, as it stands in a stream: a system class with
// "Version", "Comparer", "HashSize" and, unless empty, "KeyValuePairs" (an array of key and value pairs held
// by value). Values are 32-bit integers or objects of one class family.
class NrbfDictionary {
public:
    using Entries = std::vector<std::pair<std::string, NrbfValue>>;

    // The declared value type is Int32 or a Class (such as the family's base class). With objects, the pairs'
    // value member is typed as the first entry's class. version is the number of changes so far.
    static std::shared_ptr<NrbfObject> Make(const NrbfType& valueType, const Entries& entries, std::int32_t version);
    // The member type under which a holder stores the dictionary.
    static NrbfType TypeOf(const NrbfType& valueType);

    // The entries of a dictionary object, in stream order. Throws NrbfError for another shape or a repeated key.
    static Entries Read(const NrbfObject& dictionary);

    // Adds the dictionary's own classes (dictionary, comparer, pair) for that value type to a registry.
    static void Register(NrbfRegistry& registry, const NrbfType& valueType);

    // The hash size the platform reports for a count: 0 when empty, else the bucket count its growth reaches.
    static std::int32_t HashSize(std::size_t count);

    static std::string DictionaryName(const NrbfType& valueType);
    static std::string PairName(const NrbfType& valueType);
    static std::string ComparerName();
};

}  // namespace engine
