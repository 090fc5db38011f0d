/*
 * Translates between a plain list of text-keyed entries and the object graph by which a stream
 * represents the platform's generic dictionary. Make builds that graph: a dictionary object, its
 * comparer and an array with one pair object for each entry. Read walks the same members back into
 * a list and refuses shapes that do not fit. Make, TypeOf and Register take their class names from
 * the same helpers, so the names that are written agree with those a registry is told to accept.
 * Nothing is kept between calls.
 */
#include "engine/storage/NrbfDictionary.h"

#include <fmt/format.h>
#include <array>
#include <set>

namespace engine {
namespace {

constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kComparer = "System.Collections.Generic.GenericEqualityComparer`1";

// The key is fixed as a text, so only the second argument varies: integers give "[[System.String,
// mscorlib, ...],[System.Int32, mscorlib, ...]]". A value type with an empty library is qualified
// with the core library.
std::string Arguments(const NrbfType& valueType) {
    std::string value = valueType.kind == NrbfType::Kind::Int32
                            ? NrbfNames::Argument("System.Int32")
                            : NrbfNames::Argument(valueType.className, valueType.library);
    return fmt::format("[{},{}]", NrbfNames::Argument("System.String"), value);
}

bool IsPrime(std::int64_t n) {
    if (n < 2) return false;
    for (std::int64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}

// The platform's table of bucket counts; a dictionary that outgrows one takes the first that is at least twice it.
constexpr std::array<std::int32_t, 30> kPrimes = {3,   7,   11,  17,   23,   29,   37,   47,   59,   71,
                                                  89,  107, 131, 163,  197,  239,  293,  353,  431,  521,
                                                  631, 761, 919, 1103, 1327, 1597, 1931, 2333, 2801, 3371};

// Past the end of the table it tests odd numbers only; min | 1 turns an even start into the next
// odd number. A min of 6742 starts at 6743 (11 * 613) and ends at 6761.
std::int64_t PrimeAtLeast(std::int64_t min) {
    for (std::int32_t prime : kPrimes) {
        if (prime >= min) return prime;
    }
    for (std::int64_t n = min | 1;; n += 2) {
        if (IsPrime(n)) return n;
    }
}

}  // namespace

std::string NrbfDictionary::DictionaryName(const NrbfType& valueType) {
    return fmt::format("{}{}", kDictionary, Arguments(valueType));
}

std::string NrbfDictionary::PairName(const NrbfType& valueType) {
    return fmt::format("{}{}", kPair, Arguments(valueType));
}

std::string NrbfDictionary::ComparerName() {
    return fmt::format("{}[{}]", kComparer, NrbfNames::Argument("System.String"));
}

NrbfType NrbfDictionary::TypeOf(const NrbfType& valueType) {
    return NrbfType::SystemClass(DictionaryName(valueType));
}

// Replays the growth from the smallest bucket count instead of taking the nearest prime, because
// the result depends on the steps: 8 entries go 3, 7, 17, although 11 would hold them.
std::int32_t NrbfDictionary::HashSize(std::size_t count) {
    if (count == 0) return 0;
    std::int64_t size = kPrimes[0];
    while (size < static_cast<std::int64_t>(count))
        size = PrimeAtLeast(2 * size);
    // The search runs in 64 bits so that doubling cannot overflow; the result is capped to fit the
    // integer member.
    return static_cast<std::int32_t>(std::min<std::int64_t>(size, INT32_MAX));
}

std::shared_ptr<NrbfObject> NrbfDictionary::Make(const NrbfType& valueType, const Entries& entries,
                                                 std::int32_t version) {
    if (valueType.kind != NrbfType::Kind::Int32 && valueType.kind != NrbfType::Kind::Class) {
        throw NrbfError("a dictionary's values must be integers or objects of a class");
    }
    auto comparer = std::make_shared<NrbfObject>();
    comparer->className = ComparerName();

    auto dictionary = std::make_shared<NrbfObject>();
    dictionary->className = DictionaryName(valueType);
    dictionary->Add("Version", NrbfType::Int32(), version);
    dictionary->Add("Comparer", NrbfType::SystemClass(comparer->className), comparer);
    dictionary->Add("HashSize", NrbfType::Int32(), HashSize(entries.size()));
    // An empty dictionary has no pairs member at all, and the code below needs a first entry to
    // look at.
    if (entries.empty()) return dictionary;

    NrbfType memberType = NrbfType::Int32();
    if (valueType.kind == NrbfType::Kind::Class) {
        // The member type is taken from this object, so a null or a value of another kind leaves
        // nothing to take it from.
        const auto* first = std::get_if<std::shared_ptr<NrbfObject>>(&entries.front().second);
        if (!first || !*first) throw NrbfError("a dictionary's first value is not an object");
        memberType = NrbfType::Class((*first)->className, (*first)->library);
    }
    std::string pairName = PairName(valueType);
    auto pairs = std::make_shared<NrbfArray>();
    pairs->elementType = NrbfType::SystemClass(pairName);
    for (const auto& [key, value] : entries) {
        auto pair = std::make_shared<NrbfObject>();
        pair->className = pairName;
        pair->byValue = true;
        pair->Add("key", NrbfType::String(), key);
        pair->Add("value", memberType, value);
        pairs->elements.emplace_back(std::move(pair));
    }
    // An array's type name is its element's name followed by "[]".
    dictionary->Add("KeyValuePairs", NrbfType::SystemClass(pairName + "[]"), pairs);
    return dictionary;
}

NrbfDictionary::Entries NrbfDictionary::Read(const NrbfObject& dictionary) {
    // Comparing the bare name accepts any library version. The prefix stops after the key type, so
    // the value type stays open.
    if (!NrbfNames::Bare(dictionary.className).starts_with(fmt::format("{}[[System.String],", kDictionary))) {
        throw NrbfError(fmt::format("{} is not a dictionary from texts", dictionary.className));
    }
    Entries entries;
    // Find comes first because ChildArray throws for an absent member; here both an absent and a
    // null member mean no entries.
    if (!dictionary.Find("KeyValuePairs")) return entries;
    std::shared_ptr<NrbfArray> pairs = dictionary.ChildArray("KeyValuePairs");
    if (!pairs) return entries;
    std::set<std::string, std::less<>> keys;
    for (const NrbfValue& element : pairs->elements) {
        const auto* pair = std::get_if<std::shared_ptr<NrbfObject>>(&element);
        if (!pair || !*pair) throw NrbfError("a dictionary holds an entry that is not a pair");
        std::optional<std::string> key = (*pair)->Text("key");
        if (!key) throw NrbfError("a dictionary holds a null key");
        const NrbfMember* value = (*pair)->Find("value");
        if (!value) throw NrbfError("a dictionary entry has no value");
        // The set serves only to detect repeats; the list keeps the stream order. The key is
        // copied into the set here, before the next line moves it away.
        if (!keys.insert(*key).second) throw NrbfError(fmt::format("a dictionary holds the key {} twice", *key));
        entries.emplace_back(std::move(*key), value->value);
    }
    return entries;
}

void NrbfDictionary::Register(NrbfRegistry& registry, const NrbfType& valueType) {
    // The array of pairs needs no name of its own here, since the reader looks up only class
    // descriptions in the registry.
    registry.Add(DictionaryName(valueType)).Add(PairName(valueType)).Add(ComparerName());
}

}  // namespace engine
