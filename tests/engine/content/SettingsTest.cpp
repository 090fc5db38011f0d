/*
 * Checks settings that are read from JSON text and looked up by dotted path. The base text also
 * acts as the schema: an overlay may only name fields that exist there, with values of the same
 * kind. Each test builds its own Settings, so no overlay reaches another test.
 */
#include "engine/content/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// The order of the top-level fields matters, because Keys("") is expected to return them as
// written here.
constexpr const char* kBase = R"({
  "contentUrl": "",
  "security": {"IV": "0123456789abcdef", "KEY_SIZE": 256},
  "ads": {"fill": true, "units": ["a", "b"]},
  "servers": {"InfoServer": [{"name": "info", "port": 8080}]}
})";

TEST(SettingsTest, OverlaysChangeOnlyWhatTheyName) {
    auto settings = Settings::FromText(kBase, "base.json");
    settings.Overlay(R"({"security": {"KEY_SIZE": 128}, "ads": {"fill": false}})", "mine.json");
    EXPECT_EQ(settings.Int("security.KEY_SIZE"), 128);
    // The overlay's "security" object holds KEY_SIZE alone. IV survives because objects are merged
    // field by field and not replaced.
    EXPECT_EQ(settings.String("security.IV"), "0123456789abcdef");
    EXPECT_FALSE(settings.Bool("ads.fill"));
    EXPECT_EQ(settings.Strings("ads.units"), (std::vector<std::string>{"a", "b"}));
    // A number in a path is an index into an array: 0 is the one server listed, and 1 is past the
    // end.
    EXPECT_EQ(settings.String("servers.InfoServer.0.name"), "info");
    EXPECT_EQ(settings.Int("servers.InfoServer.0.port"), 8080);
    EXPECT_FALSE(settings.Has("servers.InfoServer.1"));
    EXPECT_EQ(settings.String("remoteConfig", "fallback"), "fallback");
    EXPECT_EQ(settings.Keys(""), (std::vector<std::string>{"contentUrl", "security", "ads", "servers"}));
}

TEST(SettingsTest, ABadOverlayIsOneLineNamingTheFileAndTheFieldAndChangesNothing) {
    struct Case {
        const char* overlay;
        const char* expected;
    };
    // The first overlay differs from contentUrl only in case, and the fifth has a trailing comma,
    // which strict JSON forbids.
    const Case cases[] = {
        {R"({"contentURL": "http://x"})", "unknown field contentURL"},
        {R"({"security": {"KEY_SIZE": "256"}})", "field security.KEY_SIZE must be a number"},
        {R"({"ads": {"fill": 1}})", "field ads.fill must be true or false"},
        {R"({"security": "none"})", "field security must be an object"},
        {R"({"ads": {"fill": true,}})", "not JSON"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        auto settings = Settings::FromText(kBase, "base.json");
        try {
            settings.Overlay(c.overlay, "/tmp/mine.json");
            // Reached only when Overlay() did not throw.
            ADD_FAILURE() << c.overlay << " was accepted";
        } catch (const SettingsError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("/tmp/mine.json"), HasSubstr(c.expected))) << c.overlay;
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
        // Read after the throw, to show that a refused overlay leaves the base values as they
        // were.
        EXPECT_EQ(settings.Int("security.KEY_SIZE"), 256) << c.overlay;
        EXPECT_TRUE(settings.Bool("ads.fill")) << c.overlay;
    }
}

TEST(SettingsTest, ReadingAFieldOfAnotherKindNamesIt) {
    auto settings = Settings::FromText(kBase, "base.json");
    EXPECT_THAT([&] { settings.Int("security.IV"); },
                ::testing::ThrowsMessage<SettingsError>(HasSubstr("security.IV")));
    EXPECT_THAT([&] { settings.String("security.KEY"); },
                ::testing::ThrowsMessage<SettingsError>(HasSubstr("no field security.KEY")));
    // A default stands in for a missing field, not for one of the wrong kind: KEY_SIZE is a
    // number, so this throws even with a default given.
    EXPECT_THROW(settings.Bool("security.KEY_SIZE", false), SettingsError);
}

TEST(SettingsTest, AMissingOrUnreadableFileIsNamed) {
    EXPECT_THAT([] { Settings::Load("/nonexistent/settings.json"); },
                ::testing::ThrowsMessage<SettingsError>(HasSubstr("/nonexistent/settings.json")));
}

}  // namespace
}  // namespace engine
