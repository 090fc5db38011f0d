/*
 * Turns an object graph into one byte string. Run writes the header and the root, then works
 * through a queue: WriteValue puts numbers, texts and by-value objects in place, while an object
 * or array held by reference gets an id and a queue entry when it is first met. One counter,
 * lastId_, hands out the ids of objects, arrays, texts and libraries, so the order of calls
 * decides the numbers in the stream. Library records go straight to the output, so they must be
 * asked for before the class or array record that needs them is begun.
 */
#include "engine/storage/NrbfWriter.h"

#include <fmt/format.h>
#include <deque>
#include <map>
#include <set>

#include "engine/storage/NrbfRecords.h"

namespace engine {
namespace {

using namespace nrbf;

// Good for one run: the ids, layouts and queue are never cleared, and Run moves the output away at
// its end.
class Writer {
public:
    std::string Run(const NrbfObject& root) {
        Byte(kHeader);
        Int(1);
        Int(-1);
        Int(1);
        Int(0);
        // The header has already named 1 as the root's id, so the root must take the first id.
        // Registering it before it is written lets a member that points back to the root become a
        // reference to 1, not a second copy.
        std::int32_t rootId = ++lastId_;
        referenced_.emplace(&root, rootId);
        WriteObject(root, rootId);
        // Writing an entry can queue more, so this ends once no newly met object is left.
        while (!queue_.empty()) {
            Queued next = queue_.front();
            queue_.pop_front();
            if (next.object) {
                WriteObject(*next.object, next.id);
            } else {
                WriteArray(*next.array, next.id);
            }
        }
        Byte(kMessageEnd);
        return std::move(out_);
    }

private:
    // Just one of the two pointers is set. Neither owns its target, so the caller's graph must
    // stay alive and unchanged during the run.
    struct Queued {
        const NrbfObject* object;
        const NrbfArray* array;
        std::int32_t id;
    };

    void Byte(std::uint8_t value) { out_ += static_cast<char>(value); }

    // Low byte first on any host: 1 becomes 01 00 00 00 and -1 becomes ff ff ff ff.
    void Int(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    // The length in bytes comes first, seven bits at a time from the low end, with the high bit
    // set while more follow. A length of 300 gives ac 02: 300 & 0x7f is 2c, marked to ac, and 300
    // >> 7 is 2. An empty text still writes one zero byte, hence the do-while.
    void Text(std::string_view text) {
        if (text.size() > INT32_MAX) throw NrbfError("a text is too long");
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t group = length & 0x7f;
            length >>= 7;
            Byte(length ? group | 0x80 : group);
        } while (length);
        out_ += text;
    }

    // Writes a record as a side effect the first time a library is met, so calling it in the
    // middle of another record would corrupt that record.
    std::int32_t LibraryId(const std::string& library) {
        auto found = libraries_.find(library);
        if (found != libraries_.end()) return found->second;
        std::int32_t id = ++lastId_;
        libraries_.emplace(library, id);
        Byte(kLibrary);
        Int(id);
        Text(library);
        return id;
    }

    void NeedLibrary(const NrbfType& type) {
        if (type.kind == NrbfType::Kind::Class) LibraryId(type.library);
    }

    void TypeByteOf(const NrbfType& type) {
        switch (type.kind) {
            case NrbfType::Kind::Int32: Byte(kPrimitive); break;
            case NrbfType::Kind::String: Byte(kString); break;
            case NrbfType::Kind::Object: Byte(kObject); break;
            case NrbfType::Kind::SystemClass: Byte(kSystemClass); break;
            case NrbfType::Kind::Class: Byte(kClass); break;
        }
    }

    void TypeExtraOf(const NrbfType& type) {
        switch (type.kind) {
            case NrbfType::Kind::Int32: Byte(kInt32); break;
            case NrbfType::Kind::SystemClass: Text(type.className); break;
            case NrbfType::Kind::Class:
                Text(type.className);
                // Relies on NeedLibrary having run for this type before the record began; at()
                // throws for a library that has no id yet.
                Int(libraries_.at(type.library));
                break;
            default: break;
        }
    }

    // A class is "seen before" only with the same members and types, since the record repeats them.
    std::string LayoutKey(const NrbfObject& object) {
        std::string key = fmt::format("{}\n{}", object.className, object.library);
        for (const NrbfMember& member : object.members) {
            key += fmt::format("\n{}\n{}\n{}\n{}", member.name, static_cast<int>(member.type.kind),
                               member.type.className, member.type.library);
        }
        return key;
    }

    void WriteObject(const NrbfObject& object, std::int32_t id) {
        if (object.className.empty()) throw NrbfError("an object has no class name");
        std::string key = LayoutKey(object);
        auto seen = layouts_.find(key);
        if (seen != layouts_.end()) {
            Byte(kClassWithId);
            Int(id);
            // Names the first object that had this layout; its id, which may be negative, stands
            // for the class description.
            Int(seen->second);
        } else {
            std::int32_t library = 0;
            if (!object.library.empty()) library = LibraryId(object.library);
            for (const NrbfMember& member : object.members)
                NeedLibrary(member.type);
            // Recorded before the values are written, so a by-value member with the same layout as
            // its holder already finds it and writes the short record.
            layouts_.emplace(key, id);
            Byte(object.library.empty() ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes);
            Int(id);
            Text(object.className);
            Int(static_cast<std::int32_t>(object.members.size()));
            // All names, then all type bytes, then all type details: the three lists are not
            // interleaved per member.
            for (const NrbfMember& member : object.members)
                Text(member.name);
            for (const NrbfMember& member : object.members)
                TypeByteOf(member.type);
            for (const NrbfMember& member : object.members)
                TypeExtraOf(member.type);
            if (!object.library.empty()) Int(library);
        }
        // Values follow in member order without names, which is why the layout key includes the
        // order of the members.
        for (const NrbfMember& member : object.members)
            WriteValue(member.type, member.value, member.name);
    }

    void WriteArray(const NrbfArray& array, std::int32_t id) {
        NeedLibrary(array.elementType);
        Byte(kBinaryArray);
        Int(id);
        Byte(kSingleArray);
        Int(1);
        Int(static_cast<std::int32_t>(array.elements.size()));
        TypeByteOf(array.elementType);
        TypeExtraOf(array.elementType);
        for (const NrbfValue& element : array.elements)
            WriteValue(array.elementType, element, "an array element");
    }

    // Values held by value take the negative of the last id given out, as the platform's writer does; a second
    // one in a row gets a fresh id so that no two share one.
    std::int32_t ValueId() {
        // With lastId_ at 5 the first value gets -5. If no other id is given out before the next
        // value, -5 is taken, so lastId_ moves to 6 and that value gets -6.
        if (!usedValueIds_.insert(-lastId_).second) {
            ++lastId_;
            usedValueIds_.insert(-lastId_);
        }
        return -lastId_;
    }

    void WriteValue(const NrbfType& type, const NrbfValue& value, std::string_view name) {
        // An integer goes out as four bare bytes with no record byte before it, so a null or any
        // other value here cannot be expressed and throws.
        if (type.kind == NrbfType::Kind::Int32) {
            const auto* number = std::get_if<std::int32_t>(&value);
            if (!number) throw NrbfError(fmt::format("{} is typed as an integer but holds another value", name));
            Int(*number);
            return;
        }
        if (std::holds_alternative<NrbfNull>(value)) {
            Byte(kObjectNull);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            if (type.kind != NrbfType::Kind::String && type.kind != NrbfType::Kind::Object) {
                throw NrbfError(fmt::format("{} holds a text but is typed as a class", name));
            }
            Byte(kObjectString);
            Int(++lastId_);
            Text(*text);
        } else if (std::holds_alternative<std::int32_t>(value)) {
            throw NrbfError(fmt::format("{} holds an integer but is not typed as one", name));
        } else if (type.kind == NrbfType::Kind::String) {
            throw NrbfError(fmt::format("{} holds an object but is typed as a text", name));
        } else if (const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(&value)) {
            if (!*object) {
                Byte(kObjectNull);
            } else if ((*object)->byValue) {
                // Holds the by-value objects now being written, from the outermost inwards.
                // Meeting one again means endless recursion. It is removed afterwards, so two
                // members may hold the same object side by side, and it is then written twice.
                if (!inline_.insert(object->get()).second) throw NrbfError("an object holds itself by value");
                WriteObject(**object, ValueId());
                inline_.erase(object->get());
            } else {
                Reference(object->get(), nullptr);
            }
        } else {
            const auto& array = std::get<std::shared_ptr<NrbfArray>>(value);
            if (!array) {
                Byte(kObjectNull);
            } else {
                Reference(nullptr, array.get());
            }
        }
    }

    // Held by reference: written once, after the objects queued before it, wherever else it is referred to.
    void Reference(const NrbfObject* object, const NrbfArray* array) {
        const void* key = object ? static_cast<const void*>(object) : array;
        auto [found, added] = referenced_.emplace(key, 0);
        if (added) {
            // The id is fixed at the first reference, before the object itself is written, so
            // references may point ahead in the stream.
            found->second = ++lastId_;
            queue_.push_back({object, array, found->second});
        }
        Byte(kMemberReference);
        Int(found->second);
    }

    std::string out_;
    std::int32_t lastId_ = 0;
    std::map<std::string, std::int32_t> libraries_;
    std::map<std::string, std::int32_t> layouts_;
    // Keyed by address: two equal but separate objects stay separate in the stream.
    std::map<const void*, std::int32_t> referenced_;
    std::set<std::int32_t> usedValueIds_;
    std::set<const NrbfObject*> inline_;
    std::deque<Queued> queue_;
};

}  // namespace

std::string NrbfWriter::Write(const NrbfObject& root) {
    return Writer().Run(root);
}

}  // namespace engine
