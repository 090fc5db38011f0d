/*
 * Decodes a binary object stream into a graph of objects and arrays, in one forward pass followed
 * by two passes over the result. Run checks the header and reads records until the end mark;
 * nested records are read by recursion through ReadValue and ReadRecord. References may point
 * forward, so they are noted as fix-ups and filled by Resolve, after which CheckShape refuses
 * cycles and excessive depth. The read position and the tables of libraries, classes and ids are
 * shared by all the read methods. Only classes named in the registry are accepted, and every
 * failure is an NrbfError.
 */
#include "engine/storage/NrbfReader.h"

#include <fmt/format.h>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/storage/NrbfRecords.h"

namespace engine {

// Names are stored without the libraries in their generic arguments, and Has reduces its argument
// the same way, so a class matches whatever library version its arguments name.
NrbfRegistry& NrbfRegistry::Add(std::string_view className) {
    bare_.insert(NrbfNames::Bare(className));
    return *this;
}

bool NrbfRegistry::Has(std::string_view className) const {
    return bare_.count(NrbfNames::Bare(className)) > 0;
}

namespace {

using namespace nrbf;

// The description of a class, kept so that later objects of the class can refer to it. The two
// lists run in parallel: names[i] and types[i] describe the same member.
struct ClassInfo {
    std::string name;
    std::string library;
    std::vector<std::string> names;
    std::vector<NrbfType> types;
};

bool ValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow, with 9 standing for a byte that
        // cannot lead. 0xE2 shifted right by 4 is 14, so two more bytes are expected.
        std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        if (extra == 9 || extra >= text.size() - i) {
            if (extra != 0) return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

// Holds the state of one read. The data, registry and limits are only referred to and must outlive
// it, and since the position and tables are never reset, Run is meant for a single call.
class Reader {
public:
    Reader(std::span<const std::uint8_t> data, const NrbfRegistry& registry, const NrbfReader::Limits& limits)
        : data_(data), registry_(registry), limits_(limits) {}

    ~Reader() {
        // Break every link first, so that a graph refused for a cycle is still freed.
        for (const auto& object : objects_)
            object->members.clear();
        for (const auto& array : arrays_)
            array->elements.clear();
    }

    std::shared_ptr<NrbfObject> Run() {
        if (data_.size() > limits_.maxBytes) throw NrbfError("the stream is too large");
        if (Byte() != kHeader) throw NrbfError("no header");
        // The root may be any later object, so its id is only looked up once all records have been
        // read.
        std::int32_t rootId = Int();
        Int();  // header id
        if (Int() != 1 || Int() != 0) throw NrbfError("an unknown format version");
        for (;;) {
            std::uint8_t record = Byte();
            if (record == kMessageEnd) break;
            // The returned value can be dropped: whatever the record defines stays reachable
            // through ids_.
            ReadRecord(record, 0, /*top=*/true);
        }
        if (pos_ != data_.size()) throw NrbfError("data after the end");
        // This must come before the shape check, because cycles and shared objects only appear
        // once the references are filled in.
        Resolve();
        auto root = ids_.find(rootId);
        if (root == ids_.end() || !std::holds_alternative<std::shared_ptr<NrbfObject>>(root->second)) {
            throw NrbfError("the root is not an object");
        }
        auto result = std::get<std::shared_ptr<NrbfObject>>(root->second);
        CheckShape(result);
        // The destructor empties every object still listed, which would strip the graph being
        // returned. The lists are cleared only after all checks have passed, so a refused graph is
        // still taken apart.
        objects_.clear();
        arrays_.clear();
        return result;
    }

private:
    // A member or element whose value is a reference, to be filled once every record has been read.
    struct Fixup {
        // Points into the members or elements of its holder, which must not be resized before
        // Resolve has run.
        NrbfValue* slot;
        std::int32_t id;
        bool text;  // the slot is typed as a text
    };

    std::uint8_t Byte() {
        if (pos_ >= data_.size()) throw NrbfError("the stream ends early");
        return data_[pos_++];
    }

    std::int32_t Int() {
        // The position never passes the end, so this subtraction cannot wrap around.
        if (data_.size() - pos_ < 4) throw NrbfError("the stream ends early");
        std::uint32_t bits = 0;
        // The lowest byte comes first: 01 02 00 00 gives 513.
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return static_cast<std::int32_t>(bits);
    }

    std::size_t Count(std::size_t limit, std::string_view what) {
        std::int32_t count = Int();
        // The sign is tested first, since a negative count would turn into a huge unsigned number.
        if (count < 0 || static_cast<std::size_t>(count) > limit) throw NrbfError(fmt::format("too many {}", what));
        return static_cast<std::size_t>(count);
    }

    // The length comes in groups of 7 bits, lowest first, and a set high bit means that another
    // group follows: 0x96 0x01 gives 22 + 128 = 150. At most five groups are read.
    std::string Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw NrbfError("a bad text length");
            std::uint8_t group = Byte();
            length |= static_cast<std::uint32_t>(group & 0x7f) << shift;
            if (!(group & 0x80)) break;
        }
        // Both length checks come before the string is built, so a false length cannot cause a
        // large allocation.
        if (length > limits_.maxTextBytes) throw NrbfError("a text is too long");
        if (data_.size() - pos_ < length) throw NrbfError("the stream ends early");
        std::string text(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        if (!ValidUtf8(text)) throw NrbfError("a text is not UTF-8");
        return text;
    }

    // Objects, arrays and texts share one set of ids, so an id used by one kind cannot be used
    // again by another. Libraries have their own table.
    void Define(std::int32_t id, NrbfValue value) {
        if (id == 0 || !ids_.emplace(id, std::move(value)).second)
            throw NrbfError(fmt::format("the id {} is repeated or 0", id));
        if (ids_.size() > limits_.maxObjects) throw NrbfError("too many objects");
    }

    // Reads whatever follows a type byte for that type. The extra bytes must be consumed even when
    // the result does not use them, or everything after them would be read out of step.
    NrbfType ReadTypeExtra(std::uint8_t typeByte) {
        switch (typeByte) {
            case kPrimitive:
                if (Byte() != kInt32) throw NrbfError("a primitive member other than a 32-bit integer");
                return NrbfType::Int32();
            case kString: return NrbfType::String();
            // Arrays are typed as plain objects, because the record of the value itself says what
            // kind of array it is.
            case kObject:
            case kObjectArray:
            case kStringArray: return NrbfType::Object();
            case kPrimitiveArray: Byte(); return NrbfType::Object();
            case kSystemClass: return NrbfType::SystemClass(Text());
            case kClass: {
                std::string name = Text();
                std::int32_t library = Int();
                return NrbfType::Class(std::move(name), LibraryName(library));
            }
            default: throw NrbfError("an unknown member type");
        }
    }

    const std::string& LibraryName(std::int32_t id) {
        auto found = libraries_.find(id);
        if (found == libraries_.end()) throw NrbfError(fmt::format("the library {} is not defined", id));
        return found->second;
    }

    // The stream groups the description by kind: all names, then all type bytes, then the extras
    // of those types, and last the library. The class is checked against the registry before its
    // members are read.
    const ClassInfo& ReadClassInfo(std::uint8_t record, std::int32_t id) {
        ClassInfo info;
        info.name = Text();
        if (!registry_.Has(info.name)) throw NrbfError(fmt::format("the class {} is not expected", info.name));
        std::size_t count = Count(limits_.maxMembers, "members");
        info.names.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            info.names.push_back(Text());
        std::vector<std::uint8_t> typeBytes;
        // Collected first because the extras only begin after the last type byte.
        for (std::size_t i = 0; i < count; ++i)
            typeBytes.push_back(Byte());
        for (std::uint8_t typeByte : typeBytes)
            info.types.push_back(ReadTypeExtra(typeByte));
        if (record == kClassWithMembersAndTypes) info.library = LibraryName(Int());
        // The class is filed under the id of the object that first carried its description.
        auto [found, added] = classes_.emplace(id, std::move(info));
        if (!added) throw NrbfError(fmt::format("the class id {} is repeated", id));
        return found->second;
    }

    std::shared_ptr<NrbfObject> ReadObject(std::uint8_t record, int depth, bool top) {
        if (depth > limits_.maxDepth) throw NrbfError("the objects are nested too deeply");
        std::int32_t id = Int();
        const ClassInfo* info;
        if (record == kClassWithId) {
            // The second number is the id of the earlier object that described the class, not an
            // id of the class alone.
            auto found = classes_.find(Int());
            if (found == classes_.end()) throw NrbfError("a class seen before was never described");
            info = &found->second;
        } else {
            info = &ReadClassInfo(record, id);
        }
        auto object = std::make_shared<NrbfObject>();
        objects_.push_back(object);
        object->className = info->name;
        object->library = info->library;
        // An object nested inside another's record is stored in place; one at the top level is
        // reached through references.
        object->byValue = !top;
        // The table shares the object, so the members filled in below are visible through it too.
        Define(id, object);
        // Every slot exists before any value is read, so the fix-ups' pointers stay valid.
        Budget(info->names.size());
        object->members.resize(info->names.size());
        for (std::size_t i = 0; i < info->names.size(); ++i) {
            object->members[i].name = info->names[i];
            object->members[i].type = info->types[i];
        }
        // Recursion goes one level deeper for each nested object, and the depth check on entry
        // keeps it within the limit.
        for (NrbfMember& member : object->members)
            ReadValue(member.type, member.value, depth + 1);
        return object;
    }

    std::shared_ptr<NrbfArray> ReadArray(std::uint8_t record, int depth) {
        if (depth > limits_.maxDepth) throw NrbfError("the objects are nested too deeply");
        std::int32_t id = Int();
        auto array = std::make_shared<NrbfArray>();
        arrays_.push_back(array);
        std::size_t length;
        if (record == kBinaryArray) {
            if (Byte() != kSingleArray) throw NrbfError("an array that is not one-dimensional");
            if (Int() != 1) throw NrbfError("an array of another rank");
            length = Count(limits_.maxObjects, "array elements");
            // Arguments are read in stream order: the type byte first, then its extra data.
            array->elementType = ReadTypeExtra(Byte());
        } else {
            length = Count(limits_.maxObjects, "array elements");
            if (record == kArraySinglePrimitive) {
                if (Byte() != kInt32) throw NrbfError("an array of primitives other than 32-bit integers");
                array->elementType = NrbfType::Int32();
            } else {
                array->elementType = record == kArraySingleString ? NrbfType::String() : NrbfType::Object();
            }
        }
        Define(id, array);
        // Each element takes at least a byte, except runs of nulls; this bounds what is allocated up front.
        Budget(length);
        array->elements.resize(length);
        for (std::size_t i = 0; i < length;) {
            // Integers are stored bare, with no record byte, so their first byte must not be taken
            // for a run of nulls.
            if (array->elementType.kind != NrbfType::Kind::Int32) {
                // Only peeks, since ReadValue has to read the record byte itself when this is not
                // a run.
                std::uint8_t next = Peek();
                if (next == kObjectNullMultiple256 || next == kObjectNullMultiple) {
                    ++pos_;
                    std::size_t nulls = next == kObjectNullMultiple256 ? Byte() : Count(length, "nulls");
                    // A run of 0 would make no progress. With 5 elements and 2 already read, a run
                    // of 3 fits and one of 4 is refused.
                    if (nulls == 0 || nulls > length - i) throw NrbfError("a run of nulls does not fit its array");
                    // Skipping is enough, because resized elements already hold null, the first
                    // alternative of NrbfValue.
                    i += nulls;
                    continue;
                }
            }
            ReadValue(array->elementType, array->elements[i], depth + 1);
            ++i;
        }
        return array;
    }

    // Members and elements over the whole stream, since runs of nulls and classes seen before cost few bytes.
    void Budget(std::size_t values) {
        values_ += values;
        if (values_ > limits_.maxValues) throw NrbfError("too many values");
    }

    std::uint8_t Peek() {
        if (pos_ >= data_.size()) throw NrbfError("the stream ends early");
        return data_[pos_];
    }

    // Reads a value in place: a bare integer for an integer type, else one record.
    void ReadValue(const NrbfType& type, NrbfValue& slot, int depth) {
        if (type.kind == NrbfType::Kind::Int32) {
            slot = Int();
            return;
        }
        std::uint8_t record = Byte();
        bool text = type.kind == NrbfType::Kind::String;
        // Library definitions may stand in front of the value that needs them.
        while (record == kLibrary) {
            ReadLibrary();
            record = Byte();
        }
        switch (record) {
            case kObjectNull: slot = NrbfNull(); return;
            // The target may not have been read yet; the slot stays null until Resolve fills it.
            case kMemberReference: fixups_.push_back({&slot, Int(), text}); return;
            case kObjectString: {
                std::int32_t id = Int();
                std::string value = Text();
                // The text is filed by copy as well, so that later references to its id can find
                // it.
                Define(id, value);
                slot = std::move(value);
                return;
            }
            default: break;
        }
        // A text slot takes only a null, a reference or a text, and all three have returned by
        // now.
        if (text) throw NrbfError("a text member holds an object");
        slot = ReadRecord(record, depth, /*top=*/false);
    }

    void ReadLibrary() {
        std::int32_t id = Int();
        std::string name = Text();
        if (!libraries_.emplace(id, std::move(name)).second) throw NrbfError("a library id is repeated");
    }

    // Dispatches a record that is not a bare value. A null result means that the record only
    // defined something, a library or a top-level text, and left nothing to place.
    NrbfValue ReadRecord(std::uint8_t record, int depth, bool top) {
        switch (record) {
            case kLibrary: ReadLibrary(); return NrbfNull();
            case kClassWithId:
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes: return ReadObject(record, depth, top);
            case kBinaryArray:
            case kArraySinglePrimitive:
            case kArraySingleObject:
            case kArraySingleString: return ReadArray(record, depth);
            case kObjectString:
                // Nested texts are handled in ReadValue, so only those at the top level are
                // accepted here.
                if (top) {
                    std::int32_t id = Int();
                    Define(id, Text());
                    return NrbfNull();
                }
                break;
            default: break;
        }
        throw NrbfError(fmt::format("an unexpected record {}", record));
    }

    // Copying the value shares the object, so two references to one id lead to the same object.
    // The type of a text slot can only be checked now, when its target is known.
    void Resolve() {
        for (const Fixup& fixup : fixups_) {
            auto found = ids_.find(fixup.id);
            if (found == ids_.end()) throw NrbfError(fmt::format("a reference to {}, which is not there", fixup.id));
            if (fixup.text && !std::holds_alternative<std::string>(found->second)) {
                throw NrbfError("a text member refers to an object");
            }
            *fixup.slot = found->second;
        }
    }

    // Refuses cycles and graphs deeper than the limit; each object is measured once.
    void CheckShape(const std::shared_ptr<NrbfObject>& root) {
        // Counts levels: an object with only integers, texts and nulls has height 1, and its
        // holder 2.
        std::unordered_map<const void*, int> height;  // -1 while being measured
        std::function<int(const NrbfValue&, int)> measure = [&](const NrbfValue& value, int depth) -> int {
            const void* key = nullptr;
            const std::vector<NrbfValue>* children = nullptr;
            // Members keep their values beside names and types, so these are gathered into a list
            // of the form that arrays already have.
            std::vector<NrbfValue> memberValues;
            if (const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
                key = object->get();
                for (const NrbfMember& member : (*object)->members)
                    memberValues.push_back(member.value);
                children = &memberValues;
            } else if (const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(&value)) {
                key = array->get();
                children = &(*array)->elements;
            } else {
                return 0;
            }
            // Checked before descending, which also bounds the recursion of this function.
            if (depth > limits_.maxDepth) throw NrbfError("the objects are nested too deeply");
            auto [found, added] = height.emplace(key, -1);
            if (!added) {
                // Still being measured means that the object lies on the path leading here, so it
                // contains itself.
                if (found->second < 0) throw NrbfError("the objects refer to each other in a cycle");
                // The known height stands in for walking the object again: with a limit of 10,
                // height 4 met at depth 7 gives 11 and is refused.
                if (depth + found->second > limits_.maxDepth) throw NrbfError("the objects are nested too deeply");
                return found->second;
            }
            int deepest = 0;
            for (const NrbfValue& child : *children)
                deepest = std::max(deepest, measure(child, depth + 1));
            // Looked up again because the recursive calls insert into the map, which can
            // invalidate the iterator from above.
            height[key] = deepest + 1;
            return deepest + 1;
        };
        measure(NrbfValue(root), 0);
        // Objects that the root does not reach are freed with the reader, so they must not hold a cycle either.
        for (const auto& [id, value] : ids_)
            measure(value, 0);
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    const NrbfRegistry& registry_;
    const NrbfReader::Limits& limits_;
    std::map<std::int32_t, std::string> libraries_;
    std::map<std::int32_t, ClassInfo> classes_;
    // Every object, array and text by its id; the fix-ups and the root are looked up here.
    std::unordered_map<std::int32_t, NrbfValue> ids_;
    std::vector<Fixup> fixups_;
    std::size_t values_ = 0;
    // Every object and array created, listed so that the destructor can cut their links.
    std::vector<std::shared_ptr<NrbfObject>> objects_;
    std::vector<std::shared_ptr<NrbfArray>> arrays_;
};

}  // namespace

std::shared_ptr<NrbfObject> NrbfReader::Read(std::span<const std::uint8_t> data, const NrbfRegistry& registry,
                                             const Limits& limits) {
    return Reader(data, registry, limits).Run();
}

std::shared_ptr<NrbfObject> NrbfReader::Read(std::span<const std::uint8_t> data, const NrbfRegistry& registry) {
    // The temporary limits live until this call returns, longer than the Reader that refers to
    // them.
    return Read(data, registry, Limits());
}

std::shared_ptr<NrbfObject> NrbfReader::Read(std::string_view data, const NrbfRegistry& registry) {
    // Views the same bytes without copying them.
    return Read(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), registry);
}

}  // namespace engine
