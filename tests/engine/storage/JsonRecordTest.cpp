/*
 * Checks that structs described by a field list are read from JSON and written back, and that the
 * JsonValue tree beneath them parses, copies and prints as expected. The sample types nest
 * records, lists, maps, an optional and raw JSON, so that one document exercises them together.
 * Reading is lenient about missing, null and unknown members, but strict about types and ranges,
 * with errors that give the path to the field.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Read and written as its number; the gap before 7 shows that the value counts, not the position.
enum class Kind { Coin = 0, Life = 1, Theme = 7 };

struct Reward {
    Kind kind = Kind::Coin;
    int amount = 1;
    ENGINE_JSON_FIELDS(kind, amount)
};

// The defaults differ from what an empty value would give, as in "none" and 1.0f, so a field that
// was wrongly reset shows up in the tests.
struct Chest {
    std::string id = "none";
    std::int64_t opensAt = 0;
    float scale = 1.0f;
    double weight = 0.5;
    bool golden = false;
    std::vector<Reward> rewards;
    std::optional<int> limit;
    std::map<std::string, int> counts;
    JsonValue extra;
    // The order of this list is the order in which the members are written.
    ENGINE_JSON_FIELDS(id, opensAt, scale, weight, golden, rewards, limit, counts, extra)
};

// A type that cannot hold the macro is described beside it.
struct Plain {
    // Read as a number from 0 to 255, not as a character.
    std::uint8_t small = 0;
    std::vector<std::vector<int>> grid;
};
ENGINE_JSON_RECORD(Plain, small, grid)

TEST(JsonRecord, ReadsFieldsByNameAndKeepsDefaultsForMissingOnes) {
    // Left out here is scale, while "unknown" matches no field and is skipped.
    Chest chest = FromJson<Chest>(R"({
        "id": "month_chest", "opensAt": 4102444800, "golden": true, "unknown": [1, 2],
        "rewards": [{"kind": 7, "amount": 3}, {"amount": 2}, {}],
        "limit": 4, "counts": {"a": 1, "b": 2}, "weight": null, "extra": {"any": ["thing"]}
    })");
    EXPECT_EQ(chest.id, "month_chest");
    EXPECT_EQ(chest.opensAt, 4102444800);
    EXPECT_EQ(chest.scale, 1.0f);
    EXPECT_EQ(chest.weight, 0.5) << "null keeps the default";
    EXPECT_TRUE(chest.golden);
    ASSERT_EQ(chest.rewards.size(), 3u);
    EXPECT_EQ(chest.rewards[0].kind, Kind::Theme);
    EXPECT_EQ(chest.rewards[0].amount, 3);
    // The second reward gives just an amount and the third gives nothing, so each falls back on
    // the defaults of Reward for the rest.
    EXPECT_EQ(chest.rewards[1].kind, Kind::Coin);
    EXPECT_EQ(chest.rewards[2].amount, 1);
    EXPECT_EQ(chest.limit, 4);
    EXPECT_EQ(chest.counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(chest.extra.Dump(), R"({"any":["thing"]})");

    Chest defaults = FromJson<Chest>("{}");
    EXPECT_EQ(defaults.id, "none");
    EXPECT_FALSE(defaults.limit);

    Plain plain = FromJson<Plain>(R"({"small": 255, "grid": [[1], [2, 3]]})");
    EXPECT_EQ(plain.small, 255);
    EXPECT_EQ(plain.grid, (std::vector<std::vector<int>>{{1}, {2, 3}}));
}

TEST(JsonRecord, WrongTypesAndRangesAreErrorsThatNameTheField) {
    // The message is looked for as a part of the error text, so a case can leave off the end, such
    // as the limits after "a whole number from".
    struct Case {
        std::string_view json, message;
    };
    // A path grows from the outer field inwards: in the third case the empty first reward is
    // accepted, and the text "3" in the second is reported as rewards[1].amount. Both 2.5 and
    // 3000000000 are numbers, but the one is not whole and the other does not fit an int.
    for (Case c : {
             Case{R"({"id": 5})", "id: expected a text, found a number"},
             {R"({"golden": 1})", "golden: expected a boolean, found a number"},
             {R"({"rewards": [{}, {"amount": "3"}]})", "rewards[1].amount: expected a whole number, found a text"},
             {R"({"rewards": [{"amount": 2.5}]})", "rewards[0].amount: expected a whole number"},
             {R"({"rewards": [{"amount": 3000000000}]})", "rewards[0].amount: expected a whole number from"},
             {R"({"rewards": {}})", "rewards: expected an array, found an object"},
             {R"({"counts": {"x": true}})", "counts[\"x\"]: expected a whole number, found a boolean"},
             {R"({"scale": "big"})", "scale: expected a number, found a text"},
             {R"([1])", "the top level: expected an object, found an array"},
             {R"({"id": "x",})", "parse error"},
         }) {
        try {
            FromJson<Chest>(c.json);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // These lie just outside the range on either side and must not wrap round to 0 and 255.
    EXPECT_THROW(FromJson<Plain>(R"({"small": 256})"), JsonError);
    EXPECT_THROW(FromJson<Plain>(R"({"small": -1})"), JsonError);
    // A number written with a decimal point still counts as whole when its fraction is zero.
    EXPECT_EQ(FromJson<Chest>(R"({"rewards": [{"amount": 3.0}]})").rewards[0].amount, 3);
}

TEST(JsonRecord, WritesWhatItReads) {
    Chest chest;
    chest.id = "ä \"quoted\"";
    chest.scale = 0.1f;
    chest.rewards = {{Kind::Life, 2}};
    chest.counts = {{"k", 9}};
    std::string text = ToJson(chest);
    // Two kinds of emptiness differ here: the unset limit is left out, while the empty JsonValue
    // is written as null.
    EXPECT_EQ(text, R"({"id":"ä \"quoted\"","opensAt":0,"scale":0.1,"weight":0.5,"golden":false,)"
                    R"("rewards":[{"kind":1,"amount":2}],"counts":{"k":9},"extra":null})")
        << "fields in declared order, an empty optional left out, floats in their shortest form";
    Chest back = FromJson<Chest>(text);
    EXPECT_EQ(back.id, chest.id);
    EXPECT_EQ(back.scale, chest.scale);
    EXPECT_EQ(back.rewards[0].kind, Kind::Life);
    // Writing the result again also covers the fields not compared one by one above.
    EXPECT_EQ(ToJson(back), text);
}

TEST(JsonValue, ParsesBuildsAndRefusesDeepNesting) {
    JsonValue value = JsonValue::Parse(R"({"b": [1, 2.5, "x", null, true], "a": {}})");
    EXPECT_EQ(value.Dump(), R"({"b":[1,2.5,"x",null,true],"a":{}})") << "member order is kept";
    JsonRef list = value.Ref().Find("b").value();
    EXPECT_EQ(list.Size(), 5u);
    EXPECT_EQ(list[0].AsInteger(), 1);
    // A number that is not whole gives nullopt, while asking a text for a boolean, further down,
    // throws.
    EXPECT_EQ(list[1].AsInteger(), std::nullopt);
    EXPECT_EQ(list[1].AsDouble(), 2.5);
    EXPECT_EQ(list[2].AsString(), "x");
    EXPECT_TRUE(list[3].IsNull());
    EXPECT_THROW(list[2].AsBool(), JsonError);
    EXPECT_FALSE(value.Ref().Find("missing"));

    JsonValue built;
    built.Set("n", 1);
    built.Set("list", JsonValue::Array());
    // The copy must be independent: changing its "n" may not show in the value it came from.
    JsonValue copy = built;
    copy.Set("n", "changed");
    EXPECT_EQ(built.Dump(), R"({"n":1,"list":[]})");

    // The brackets are balanced, so it is the depth that gets refused and not the syntax; a parser
    // that recursed once for each of 100000 levels could run out of stack.
    EXPECT_THROW(JsonValue::Parse(std::string(100000, '[') + std::string(100000, ']')), JsonError);
    // Brackets inside texts add no depth, even after an escaped quote, which does not end its
    // text.
    EXPECT_NO_THROW(JsonValue::Parse(R"(["[[[[", "\"[[["])"));
}

}  // namespace
}  // namespace engine
