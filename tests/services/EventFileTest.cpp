#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "engine/sdk/EventFile.h"

namespace Quillon::testing {
namespace {

class EventFileTest : public ServicesFixture {};

TEST_F(EventFileTest, LinesAreWholeJsonObjectsWithTheirNameAndParameters) {
    engine::sdk::Properties properties;
    // A raw line break would split the record over two lines, so quotes, breaks and control
    // characters must be escaped.
    properties.Set("text", std::string("a \"quoted\"\nline\x01"));
    properties.Set("small", std::int32_t{-3});
    // Two to the power of 40 does not fit 32 bits, so it shows that the wide type is kept.
    properties.Set("big", std::int64_t{1} << 40);
    properties.Set("real", 0.25);
    properties.Set("small", std::int32_t{4});  // replaces in place
    engine::sdk::EventFile file(engine::sdk::ServiceFilePath("product.jsonl"));
    file.Append("lucky_bonus_claim ", properties.ToJson());
    auto lines = Lines("product.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The trailing space belongs to the name and must not be trimmed.
    EXPECT_EQ(lines[0].name, "lucky_bonus_claim ");
    EXPECT_EQ(lines[0].params.dump(),
              R"({"text":"a \"quoted\"\nline\u0001","small":4,"big":1099511627776,"real":0.25})");
}

TEST_F(EventFileTest, TheFileIsSetAsideBeforeItWouldPassFiveMegabytes) {
    auto path = engine::sdk::ServiceFilePath("backend.jsonl");
    std::string params = "{\"pad\":\"" + std::string(1000, 'x') + "\"}";
    std::uintmax_t limit = 5u * 1024u * 1024u;
    {
        engine::sdk::EventFile file(path);
        while (!std::filesystem::exists(file.RotatedPath()))
            file.Append("e", params);
        EXPECT_LE(std::filesystem::file_size(file.RotatedPath()), limit);
        // Each line is a little over 1000 bytes, so a file set aside at the right moment lies
        // within 1100 bytes of the limit.
        EXPECT_GT(std::filesystem::file_size(file.RotatedPath()), limit - 1100);
        // The line that would have passed the limit is not lost: it opens the new file.
        EXPECT_EQ(Lines("backend.jsonl").size(), 1u);
    }
    // A file reopened later keeps counting from its size; a second rotation replaces the first.
    std::filesystem::resize_file(path, limit - 10);
    engine::sdk::EventFile again(path);
    // Only 10 bytes are left, fewer than this line needs, so it rotates at once, provided the size
    // was taken from the disk.
    again.Append("f", "{}");
    EXPECT_EQ(Names("backend.jsonl"), std::vector<std::string>{"f"});
    EXPECT_EQ(std::filesystem::file_size(again.RotatedPath()), limit - 10);
}

TEST_F(EventFileTest, WithoutADataFolderLinesAreDropped) {
    engine::sdk::EventFile file({});
    file.Append("e", "{}");
    // There is nothing to read back; the case passes if the append returns without failing.
    SUCCEED();
}

TEST_F(EventFileTest, TheDeviceIdentifierIsMadeOnceAndKept) {
    engine::sdk::DeviceIdentity::Reset();
    std::string first = engine::sdk::DeviceIdentity::UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    // Drops the identifier held in memory, so the next request has to find the stored one.
    engine::sdk::DeviceIdentity::Reset();
    EXPECT_EQ(engine::sdk::DeviceIdentity::UniqueIdentifier(), first);
}

TEST_F(EventFileTest, ServicesAnswerInALaterFrameNeverInsideTheCall) {
    bool answered = false;
    engine::sdk::MobileBackend::Current().CheckAndFixDependencies(
        [&](engine::sdk::DependencyStatus) { answered = true; });
    bool socialDone = false;
    engine::sdk::Social::Current().Initialise([&] { socialDone = true; });
    // An answer inside the call could reach a caller that has not finished setting itself up, so
    // both flags must stay false until a frame has run.
    EXPECT_FALSE(answered);
    EXPECT_FALSE(socialDone);
    engine::World::RunFrames(1);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(socialDone);
}

}  // namespace
}  // namespace Quillon::testing
