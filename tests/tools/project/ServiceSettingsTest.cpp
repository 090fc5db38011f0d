// `lumo-tools service-settings`: the services' keys of a build kind, in a file only its owner reads.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the command three times on one output file: for a named branch, for the settings' own
// branch, and with a branch that does not exist, which must leave the second result in place.
TEST(ServiceSettings, WritesTheBranchsKeysPrivatelyAndNamesNoToken) {
    const auto dir = fs::temp_directory_path() / ("service-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto run = [&](const std::string& arguments) {
        const auto command = std::string(LUMO_TOOLS) + " service-settings " + (dir / "services.json").string() +
                             " --content " + LUMO_SOURCE_CONTENT + " " + arguments + " > " +
                             (dir / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    };

    ASSERT_EQ(run("--branch UPLOAD_BUILD"), 0) << Read(dir / "out.txt");
    const auto written = nlohmann::json::parse(Read(dir / "services.json"));
    EXPECT_EQ(written["productAnalytics"]["runtimeToken"], "ANALYTICS_RUNTIME_TOKEN_UPLOAD");
    EXPECT_EQ(written["attribution"]["debug"], false);
    EXPECT_EQ(written["social"]["clientTokens"][0], "SOCIAL_CLIENT_TOKEN");
    EXPECT_EQ(written["backendConfig"], "backend-development.json");
    // The word struct is needed, since stat is also the name of the function called below.
    struct stat info {};
    ASSERT_EQ(::stat((dir / "services.json").c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto said = Read(dir / "out.txt");
    // The token values checked above contain the word TOKEN, so its absence shows that the command
    // printed none of them.
    EXPECT_EQ(said.find("TOKEN"), std::string::npos) << said;

    ASSERT_EQ(run(""), 0) << "the settings' own branch";
    EXPECT_EQ(nlohmann::json::parse(Read(dir / "services.json"))["attribution"]["debug"], true);

    // The overlay names an unknown build kind; the message has to point at the key that holds it.
    std::ofstream(dir / "bad.json") << R"({"project": {"CurrentProjectBranch": "NIGHTLY"}})";
    const auto before = Read(dir / "services.json");
    EXPECT_NE(run("--settings " + (dir / "bad.json").string()), 0);
    EXPECT_NE(Read(dir / "out.txt").find("CurrentProjectBranch"), std::string::npos) << Read(dir / "out.txt");
    EXPECT_EQ(Read(dir / "services.json"), before);
    fs::remove_all(dir);
}

}  // namespace
