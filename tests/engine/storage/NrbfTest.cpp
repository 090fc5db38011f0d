/*
 * Checks the writer and reader of NRBF, .NET's binary object format, and the dictionary support
 * built on them. Object graphs made with NrbfObject and NrbfDictionary go through NrbfWriter, and
 * the bytes are compared with a stream put together by hand or read back under an NrbfRegistry
 * that names the classes a file may hold. Two samples serve the tests: a room file, whose
 * dictionary holds integers, and a player file, whose dictionary holds objects of two classes.
 * Later tests give the reader foreign layouts, looping references, cut files and flipped bits,
 * where a refusal has to be an NrbfError.
 */
#include <gtest/gtest.h>

#include "engine/storage/NrbfDictionary.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace engine {
namespace {

// Constants at namespace scope are initialized from top to bottom within a file, so kLib has to
// stand above kItemValues, which is built from it.
const std::string kLib = "Quillon, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const NrbfType kIntValues = NrbfType::Int32();
// The declared value type of the player's dictionary; the items put into it are of two other
// classes, Currency and PowerUp.
const NrbfType kItemValues = NrbfType::Class("Quillon.VirtualItem", kLib);

// Assembles a stream byte by byte, as the format describes it.
class Stream {
public:
    Stream& Byte(int value) {
        bytes_ += static_cast<char>(value);
        return *this;
    }
    // Little-endian, four bytes. The value is shifted as an unsigned number, so negative ids come
    // out as plain bit patterns: -5 becomes fb ff ff ff.
    Stream& Int(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint32_t>(value) >> (8 * i) & 0xff);
        return *this;
    }
    // Puts the byte length ahead of the text, seven bits at a time and lowest first; a set top bit
    // says another length byte follows. A length of 200 gives c8 01: 200 & 0x7f is 0x48, with 0x80
    // added, then 200 >> 7 is 1. The end is tested after writing, so an empty text still gets its
    // zero byte.
    Stream& Text(std::string_view text) {
        for (std::size_t length = text.size();; length >>= 7) {
            Byte((length & 0x7f) | (length >= 0x80 ? 0x80 : 0));
            if (length < 0x80) break;
        }
        bytes_ += text;
        return *this;
    }
    Stream& Header(std::int32_t rootId = 1) { return Byte(0).Int(rootId).Int(-1).Int(1).Int(0); }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Members are written in the order they are added here. The entry count doubles as the
// dictionary's Version, so two entries give Version 2.
std::shared_ptr<NrbfObject> RoomFile(const NrbfDictionary::Entries& entries, int roomId) {
    auto root = std::make_shared<NrbfObject>();
    root->className = "Quillon.RoomFileData";
    root->library = kLib;
    root->Add("decorObject", NrbfDictionary::TypeOf(kIntValues),
              NrbfDictionary::Make(kIntValues, entries, static_cast<std::int32_t>(entries.size())));
    root->Add("RoomId", NrbfType::Int32(), roomId);
    return root;
}

NrbfRegistry RoomRegistry() {
    NrbfRegistry registry;
    registry.Add("Quillon.RoomFileData");
    NrbfDictionary::Register(registry, kIntValues);
    return registry;
}

// The enum member is an object with its own record, not a plain integer. Its value is 0 here and 4
// in PowerUp, which Summary shows after a round trip.
std::shared_ptr<NrbfObject> Currency(const std::string& id, int balance) {
    auto item = std::make_shared<NrbfObject>();
    item->className = "Quillon.Currency";
    item->library = kLib;
    item->Add("balance", NrbfType::Int32(), balance)
        .Add("collectedBalance", NrbfType::Int32(), 0)
        .Add("maxBalance", NrbfType::Int32(), 99999)
        .Add("itemId", NrbfType::String(), id)
        .Add("virtualItemType", NrbfObject::EnumType("Quillon.VirtualItemType", kLib),
             NrbfObject::MakeEnum("Quillon.VirtualItemType", kLib, 0));
    return item;
}

std::shared_ptr<NrbfObject> PowerUp(const std::string& id, int balance) {
    auto item = std::make_shared<NrbfObject>();
    item->className = "Quillon.PowerUp";
    item->library = kLib;
    item->Add("purchasePrice", NrbfType::Int32(), 100)
        .Add("purchaseCurrency", NrbfType::String(), "COIN_CURRENCY")
        .Add("balance", NrbfType::Int32(), balance)
        .Add("collectedBalance", NrbfType::Int32(), 0)
        .Add("itemId", NrbfType::String(), id)
        .Add("virtualItemType", NrbfObject::EnumType("Quillon.VirtualItemType", kLib),
             NrbfObject::MakeEnum("Quillon.VirtualItemType", kLib, 4));
    return item;
}

std::string PlayerFile() {
    // The classes alternate, so the third and fourth items are of classes already described and
    // can refer back to them. The first item, a Currency, settles the declared type of the pairs'
    // values.
    NrbfDictionary::Entries entries = {{"COIN_CURRENCY", Currency("COIN_CURRENCY", 1200)},
                                       {"UNDO_POWERUP", PowerUp("UNDO_POWERUP", 3)},
                                       {"BUILD_CURRENCY", Currency("BUILD_CURRENCY", 40)},
                                       {"SHUFFLE_POWERUP", PowerUp("SHUFFLE_POWERUP", 2)}};
    NrbfObject root;
    root.className = "Quillon.PlayerData";
    root.library = kLib;
    // The 14 is the dictionary's Version, unrelated to its four entries, and has to come back
    // unchanged.
    root.Add("levelKey", NrbfType::String(), std::string("8_0"))
        .Add("levelIndex", NrbfType::Int32(), 8)
        .Add("storeInventory", NrbfDictionary::TypeOf(kItemValues), NrbfDictionary::Make(kItemValues, entries, 14));
    return NrbfWriter::Write(root);
}

NrbfRegistry PlayerRegistry() {
    NrbfRegistry registry;
    registry.Add("Quillon.PlayerData").Add("Quillon.Currency").Add("Quillon.PowerUp").Add("Quillon.VirtualItemType");
    NrbfDictionary::Register(registry, kItemValues);
    return registry;
}

// What a reader of the player's file takes from it; throws NrbfError for any other shape.
std::string Summary(const NrbfObject& root) {
    std::string summary = root.Text("levelKey").value_or("null") + " " + std::to_string(root.Int("levelIndex"));
    std::shared_ptr<NrbfObject> dictionary = root.Child("storeInventory");
    if (!dictionary) throw NrbfError("no inventory");
    for (const auto& [key, value] : NrbfDictionary::Read(*dictionary)) {
        // get_if gives null for a value of another kind, and the pointer it finds may itself be
        // null. Both become NrbfError, so a damaged file ends in a refusal and not in a null
        // dereference.
        const auto* item = std::get_if<std::shared_ptr<NrbfObject>>(&value);
        if (!item || !*item) throw NrbfError("an item is not an object");
        summary += " " + key + "=" + (*item)->className + ":" + std::to_string((*item)->Int("balance")) + ":" +
                   (*item)->Text("itemId").value_or("null") + ":" +
                   std::to_string((*item)->EnumValue("virtualItemType"));
    }
    return summary;
}

// Spelled out here and not taken from NrbfDictionary, so a mistake in how that builds its names
// shows up as a byte difference. The name is longer than 127 bytes and needs a two-byte length.
const std::string kDictName =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
const std::string kPairName =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
const std::string kComparerName =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

TEST(Nrbf, ARoomFileIsTheStandardRecordSequence) {
    Stream expected;
    expected.Header();
    expected.Byte(12).Int(2).Text(kLib);
    // Kind 5 is a class from a library: id, name, member count and member names. The line after it
    // gives the member types, 3 for a system class and 0 for a primitive, then their details,
    // where 8 is Int32, and finally the library id.
    expected.Byte(5).Int(1).Text("Quillon.RoomFileData").Int(2).Text("decorObject").Text("RoomId");
    expected.Byte(3).Byte(0).Text(kDictName).Byte(8).Int(2);
    // The root's values: kind 9 refers to object 3, the dictionary that follows, and the second 3
    // is RoomId.
    expected.Byte(9).Int(3).Int(3);
    expected.Byte(4)
        .Int(3)
        .Text(kDictName)
        .Int(4)
        .Text("Version")
        .Text("Comparer")
        .Text("HashSize")
        .Text("KeyValuePairs");
    expected.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).Text(kComparerName).Byte(8).Text(kPairName + "[]");
    // Version 2, a reference to the comparer 4, HashSize 3 and a reference to the pair array 5.
    // Both objects follow in that order.
    expected.Int(2).Byte(9).Int(4).Int(3).Byte(9).Int(5);
    expected.Byte(4).Int(4).Text(kComparerName).Int(0);
    expected.Byte(7).Int(5).Byte(0).Int(1).Int(2).Byte(3).Text(kPairName);
    // Pairs are value types and take negative ids. The first, -5, describes its members in full;
    // the second is of kind 1 and only names -5 as the source of its layout.
    expected.Byte(4).Int(-5).Text(kPairName).Int(2).Text("key").Text("value").Byte(1).Byte(0).Byte(8);
    expected.Byte(6).Int(6).Text("Room1-02").Int(2);
    expected.Byte(1).Int(-6).Int(-5).Byte(6).Int(7).Text("Room1-05").Int(0);
    expected.Byte(11);

    std::string written = NrbfWriter::Write(*RoomFile({{"Room1-02", 2}, {"Room1-05", 0}}, 3));
    EXPECT_EQ(written, expected.Bytes());

    std::shared_ptr<NrbfObject> root = NrbfReader::Read(written, RoomRegistry());
    EXPECT_EQ(root->className, "Quillon.RoomFileData");
    EXPECT_EQ(root->Int("RoomId"), 3);
    NrbfDictionary::Entries entries = NrbfDictionary::Read(*root->Child("decorObject"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "Room1-02");
    EXPECT_EQ(std::get<std::int32_t>(entries[0].second), 2);
    EXPECT_EQ(NrbfWriter::Write(*root), written) << "what is read writes back the same";
}

TEST(Nrbf, AnEmptyDictionaryHasNoPairs) {
    std::string written = NrbfWriter::Write(*RoomFile({}, 0));
    std::shared_ptr<NrbfObject> dictionary = NrbfReader::Read(written, RoomRegistry())->Child("decorObject");
    // An empty dictionary leaves the KeyValuePairs member out altogether, with no empty array in
    // its place, so the name does not occur even in a type description.
    EXPECT_EQ(dictionary->Find("KeyValuePairs"), nullptr);
    EXPECT_EQ(dictionary->Int("HashSize"), 0);
    EXPECT_TRUE(NrbfDictionary::Read(*dictionary).empty());
    EXPECT_EQ(written.find("KeyValuePair"), std::string::npos);
}

TEST(Nrbf, HashSizesFollowThePlatformsGrowth) {
    // Each size is the first prime in .NET's table that is at least double the size before: 3
    // doubles to 6 and gives 7, 7 to 14 and gives 17, 17 to 34 and gives 37, 37 to 74 and gives
    // 89. The counts sit on both sides of each step, and 8 entries get 17 although 11 would hold
    // them.
    std::vector<std::pair<std::size_t, std::int32_t>> cases = {{0, 0},  {1, 3},   {3, 3},   {4, 7},   {7, 7},
                                                               {8, 17}, {17, 17}, {18, 37}, {37, 37}, {38, 89}};
    for (auto [count, size] : cases)
        EXPECT_EQ(NrbfDictionary::HashSize(count), size) << count;
}

TEST(Nrbf, APlayerFileRoundTripsWithClassesSeenBefore) {
    std::string written = PlayerFile();
    std::shared_ptr<NrbfObject> root = NrbfReader::Read(written, PlayerRegistry());
    EXPECT_EQ(
        Summary(*root),
        "8_0 8 COIN_CURRENCY=Quillon.Currency:1200:COIN_CURRENCY:0 UNDO_POWERUP=Quillon.PowerUp:3:UNDO_POWERUP:4 "
        "BUILD_CURRENCY=Quillon.Currency:40:BUILD_CURRENCY:0 SHUFFLE_POWERUP=Quillon.PowerUp:2:SHUFFLE_POWERUP:4");
    std::shared_ptr<NrbfObject> dictionary = root->Child("storeInventory");
    EXPECT_EQ(dictionary->Int("Version"), 14);
    EXPECT_EQ(dictionary->Int("HashSize"), 7);
    // The pairs' value is typed as the first item's class, and each class is described once.
    const NrbfObject& pair =
        *std::get<std::shared_ptr<NrbfObject>>(dictionary->ChildArray("KeyValuePairs")->elements[1]);
    // Element 1 holds a power-up, yet its value is declared as Currency, the class of element 0.
    EXPECT_EQ(pair.Find("value")->type, NrbfType::Class("Quillon.Currency", kLib));
    EXPECT_TRUE(pair.byValue);
    auto count = [&](const std::string& text) {
        // The needle includes the length prefix, so a name counts only where it is a whole text,
        // not where it is part of a longer type name.
        std::string needle = Stream().Text(text).Bytes();
        int found = 0;
        for (std::size_t at = written.find(needle); at != std::string::npos; at = written.find(needle, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("Quillon.PowerUp"), 1) << "its record; the second power-up is a class seen before";
    EXPECT_EQ(count("Quillon.Currency"), 2) << "the pairs' value type and its record";
    EXPECT_EQ(count("Quillon.VirtualItemType"), 3) << "the member type of both items and its record";
    EXPECT_EQ(count(NrbfDictionary::PairName(kItemValues)), 2) << "the array's element type and the first pair";
    EXPECT_EQ(NrbfWriter::Write(*root), written);
}

// The same room file as another writer may put it: other ids, another library name, members in another order,
// a key given by reference to an earlier string, the comparer and pairs ahead of where they are referred to.
TEST(Nrbf, ReadsAnyEquivalentStream) {
    const std::string otherLib = "Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    // These type arguments leave out version and key token, unlike kDictName, and the same
    // registry has to accept both forms.
    const std::string dictName =
        "System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]";
    const std::string pairName =
        "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[System.Int32, mscorlib]]";
    Stream s;
    s.Header(40);
    s.Byte(12).Int(77).Text(otherLib);
    s.Byte(6).Int(50).Text("Room1-02");
    s.Byte(4).Int(60).Text(kComparerName).Int(0);
    s.Byte(5).Int(40).Text("Quillon.RoomFileData").Int(2).Text("RoomId").Text("decorObject");
    s.Byte(0).Byte(3).Byte(8).Text(dictName).Int(77);
    // Object 41, the dictionary, is the last object in the stream, so this reference stays open
    // until almost everything else is read.
    s.Int(5).Byte(9).Int(41);
    s.Byte(7).Int(70).Byte(0).Int(1).Int(2).Byte(3).Text(pairName);
    // Value comes ahead of key here, so members have to be matched by name; going by position
    // would mix up the number and the text.
    s.Byte(4).Int(-1).Text(pairName).Int(2).Text("value").Text("key").Byte(0).Byte(1).Byte(8);
    s.Int(2).Byte(9).Int(50);
    s.Byte(1).Int(-2).Int(-1).Int(0).Byte(6).Int(71).Text("Room1-05");
    s.Byte(4).Int(41).Text(dictName).Int(4).Text("HashSize").Text("KeyValuePairs").Text("Version").Text("Comparer");
    s.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).Text(pairName + "[]").Byte(8).Text(kComparerName);
    s.Int(3).Byte(9).Int(70).Int(2).Byte(9).Int(60);
    s.Byte(11);

    std::shared_ptr<NrbfObject> root = NrbfReader::Read(s.Bytes(), RoomRegistry());
    EXPECT_EQ(root->Int("RoomId"), 5);
    EXPECT_EQ(root->library, otherLib);
    NrbfDictionary::Entries entries = NrbfDictionary::Read(*root->Child("decorObject"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::pair<std::string, NrbfValue>{"Room1-02", 2}));
    EXPECT_EQ(entries[1], (std::pair<std::string, NrbfValue>{"Room1-05", 0}));
    // Written again, it takes the standard form.
    EXPECT_EQ(NrbfReader::Read(NrbfWriter::Write(*root), RoomRegistry())->Int("RoomId"), 5);
}

TEST(Nrbf, RefusesWhatItWasNotGivenOrCannotBound) {
    std::string player = PlayerFile();
    NrbfRegistry withoutPowerUps;
    withoutPowerUps.Add("Quillon.PlayerData").Add("Quillon.Currency").Add("Quillon.VirtualItemType");
    NrbfDictionary::Register(withoutPowerUps, kItemValues);
    EXPECT_THROW(NrbfReader::Read(player, withoutPowerUps), NrbfError);
    EXPECT_THROW(NrbfReader::Read(player, RoomRegistry()), NrbfError);

    // The player's file nests root, dictionary, pair array, pair and item, which is deeper than 3.
    NrbfReader::Limits shallow;
    shallow.maxDepth = 3;
    EXPECT_THROW(NrbfReader::Read(std::span(reinterpret_cast<const std::uint8_t*>(player.data()), player.size()),
                                  PlayerRegistry(), shallow),
                 NrbfError);

    NrbfRegistry loops;
    loops.Add("Loop");
    // Object 1 refers to object 3, whose own member refers to the target: 1 closes a ring of two,
    // 3 points at itself, and 9 is no id in this stream.
    auto loop = [](std::int32_t target) {
        Stream s;
        s.Header().Byte(12).Int(2).Text("L");
        s.Byte(5).Int(1).Text("Loop").Int(1).Text("next").Byte(4).Text("Loop").Int(2).Byte(9).Int(3);
        s.Byte(1).Int(3).Int(1).Byte(9).Int(target);
        return s.Byte(11).Bytes();
    };
    EXPECT_THROW(NrbfReader::Read(loop(1), loops), NrbfError) << "a cycle";
    EXPECT_THROW(NrbfReader::Read(loop(3), loops), NrbfError) << "an object that holds itself";
    EXPECT_THROW(NrbfReader::Read(loop(9), loops), NrbfError) << "a reference to nothing";

    Stream huge;
    huge.Header().Byte(12).Int(2).Text("L").Byte(5).Int(1).Text("Loop").Int(1).Text("next").Byte(1).Int(2);
    // The four length bytes carry 28 set bits, a length of 268435455, and the stream ends right
    // after them.
    huge.Byte(6).Int(3).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x7f);
    EXPECT_THROW(NrbfReader::Read(huge.Bytes(), loops), NrbfError) << "a text longer than the stream";

    try {
        // The length is passed explicitly because the first byte is zero and would end a C string.
        NrbfReader::Read(std::string_view("\x00\x01", 2), loops);
    } catch (const NrbfError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("unreadable", 0), 0u) << error.what();
    }
}

// Every cut and every flipped bit of a real file either reads as some valid file or is "unreadable"; nothing else.
TEST(Nrbf, DamagedFilesAreUnreadableNeverACrash) {
    std::string player = PlayerFile();
    NrbfRegistry registry = PlayerRegistry();
    // Runs from the empty input to one byte short of the whole, so even the loss of the one-byte
    // closing record has to be noticed.
    for (std::size_t size = 0; size < player.size(); ++size) {
        EXPECT_THROW(NrbfReader::Read(std::string_view(player).substr(0, size), registry), NrbfError) << size;
    }
    int readable = 0;
    for (std::size_t at = 0; at < player.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = player;
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            try {
                // Summary belongs inside the try: a flip can leave a well-formed stream of the
                // wrong shape, for instance with a renamed member, and that counts as unreadable
                // too. An exception of another type would escape and fail the test.
                Summary(*NrbfReader::Read(damaged, registry));
                ++readable;
            } catch (const NrbfError&) {
            }
        }
    }
    // Flips in numbers and texts still give files; most others do not.
    EXPECT_GT(readable, 0);
    EXPECT_LT(readable, static_cast<int>(player.size() * 8));
}

}  // namespace
}  // namespace engine
