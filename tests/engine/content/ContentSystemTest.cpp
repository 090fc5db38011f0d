/*
 * Drives the static content system through a temporary folder and a loopback HTTP server: what the
 * shipped folder lists, how a remote catalogue is checked, adopted and downloaded, and what
 * remains when a server or a file is bad. Each fixture test gets its own folder, with the shipped
 * content and the cache side by side. The download path runs in order: Start(), check, update,
 * download, with Finish() waiting for the background work. The content system and the templates
 * are shared by the whole process, so TearDown() resets both. The last two tests need no fixture
 * and cover path rules and saved pictures.
 */
#include "engine/content/ContentSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/content/LoopbackServer.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/DataFolder.h"

namespace engine::content {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Binary mode keeps the bytes on disk equal to those that Sha() hashes and Entry() counts. The
// stream is a temporary, so the file is flushed and closed before Write() returns.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string, so comparing with non-empty text also proves that the
// file is there.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Sha(const std::string& text) {
    return Crypto::Sha256Hex(std::string_view(text));
}

// One file record of a remote catalogue. Size and hash come from `body`, so a test gets a tampered
// file by serving other bytes at `path` than it passes here. The strings go into the JSON
// unescaped and must hold no quotes or backslashes.
std::string Entry(const std::string& address, const std::string& path, const std::string& label,
                  const std::string& body, const std::string& sha = "") {
    return "{\"address\": \"" + address + "\", \"path\": \"" + path + "\", \"label\": \"" + label +
           "\", \"size\": " + std::to_string(body.size()) + ", \"sha256\": \"" + (sha.empty() ? Sha(body) : sha) +
           "\"}";
}

class ContentSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        root_ =
            std::filesystem::temp_directory_path() / ("lumo-content-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that crashed may have left a folder of the same name, and a stale cache in it
        // would change the results.
        std::filesystem::remove_all(root_);
        Write(Content() / "art/tiles/Apple.svg", "<svg>apple</svg>");
        Write(Content() / "art/tiles/Pear.svg", "<svg>pear</svg>");
        Write(Content() / "tables/quotes.json", "{}");
        // Labels select by the start of an address: "tables/" takes in tables/quotes, "windows/"
        // the template windows/Home, and "art/tiles/Apple" the one picture.
        Write(Content() / "catalogue.json",
              R"({"labels": {"preload": ["tables/", "windows/"], "fruit": ["art/tiles/Apple"]}})");
        Templates::Clear();
        // The template builds nothing, since these tests look only at its address and kind.
        Templates::Register("windows/Home", [](Ref<Object>) { return Ref<Object>(); });
    }
    void TearDown() override {
        ContentSystem::Reset();
        Templates::Clear();
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path Content() const { return root_ / "content"; }
    // The cache lies outside Content(), so downloaded files cannot be listed as shipped ones.
    std::filesystem::path Cache() const { return root_ / "data/content-cache"; }

    // An empty `url` means a run without a server. The ASSERT leaves only this helper, not the
    // calling test, which carries on after a failed start.
    void Start(const std::string& url, std::chrono::milliseconds budget = std::chrono::milliseconds(3000)) {
        ContentSystem::Configure(
            {.contentDir = Content(), .cacheDir = Cache(), .contentUrl = url, .networkBudget = budget});
        auto init = ContentSystem::Initialize();
        ASSERT_TRUE(init.Succeeded()) << init.Error();
    }

    // The argument is evaluated before the call, so the work has already been started when the
    // wait begins.
    template <class T>
    static Operation<T> Finish(Operation<T> operation) {
        ContentSystem::WaitForWork();
        EXPECT_TRUE(operation.IsDone());
        return operation;
    }

    std::filesystem::path root_;
};

TEST_F(ContentSystemTest, TheLocalCatalogueListsFilesByPathWithoutExtensionTemplatesAndLabels) {
    // A link out of the content folder is not followed.
    std::filesystem::create_directories(root_ / "outside");
    // An ordinary .json file behind the link: if links were followed it would be listed as
    // linked/secret.
    Write(root_ / "outside/secret.json", "{}");
    std::filesystem::create_directory_symlink(root_ / "outside", Content() / "linked");
    Start("");
    ASSERT_TRUE(ContentSystem::Has("art/tiles/Apple"));
    EXPECT_EQ(ContentSystem::Locate("art/tiles/Apple"), Content() / "art/tiles/Apple.svg");
    EXPECT_FALSE(ContentSystem::Has("linked/secret"));
    // catalogue.json lies in the content folder but describes the content, so it gets no address
    // of its own.
    EXPECT_FALSE(ContentSystem::Has("catalogue"));
    EXPECT_EQ(ContentSystem::Find("windows/Home")->kind, EntryKind::Template);

    auto preload = Finish(ContentSystem::LoadResourceLocations("preload")).Result();
    std::vector<std::string> addresses;
    for (auto& entry : *preload)
        addresses.push_back(entry.address);
    EXPECT_THAT(addresses, UnorderedElementsAre("tables/quotes", "windows/Home"));

    // The result is read without Finish(), so loading a shipped file has to be complete when the
    // call returns.
    auto apple = ContentSystem::LoadAsset("art/tiles/Apple");
    ASSERT_TRUE(apple.Succeeded());
    EXPECT_EQ(*apple.Result()->bytes, "<svg>apple</svg>");
    EXPECT_FALSE(ContentSystem::LoadAsset("art/tiles/Plum").Succeeded());
    // Without an address there is nothing to check and nothing to download.
    EXPECT_TRUE(Finish(ContentSystem::CheckForCatalogUpdates()).Result()->empty());
}

TEST_F(ContentSystemTest, ABadLabelsFileNamesTheFileAndTheField) {
    Write(Content() / "catalogue.json", R"({"labels": {"preload": "tables/"}})");
    // Start() would assert success, so this test configures and initialises by itself.
    ContentSystem::Configure({.contentDir = Content()});
    auto init = ContentSystem::Initialize();
    EXPECT_FALSE(init.Succeeded());
    EXPECT_THAT(init.Error(), HasSubstr("catalogue.json"));
    EXPECT_THAT(init.Error(), HasSubstr("labels.preload"));
}

// The catalogue has one entry for each outcome: Apple replaces a shipped file, Plum is new, Fig
// arrives with the wrong bytes, Pear equals the shipped copy, and Evil has a path that climbs out
// of the cache.
TEST_F(ContentSystemTest, DownloadsKeepOnlyFilesWhoseHashMatchesAndNeverLeaveTheCache) {
    test::LoopbackServer server;
    const std::string apple = "<svg>new apple</svg>", plum = "<svg>plum</svg>", pear = "<svg>pear</svg>";
    server.Put("/cdn/art/tiles/Apple.svg", apple);
    server.Put("/cdn/art/tiles/Plum.svg", plum);
    // Same length, other bytes: only the hash can tell.
    server.Put("/cdn/art/tiles/Fig.svg", "<svg>FIG</svg>");
    server.Put("/cdn/catalogue.json",
               "{\"files\": [" + Entry("art/tiles/Apple", "art/tiles/Apple.svg", "preload", apple) + ", " +
                   Entry("art/tiles/Plum", "art/tiles/Plum.svg", "preload", plum) + ", " +
                   Entry("art/tiles/Fig", "art/tiles/Fig.svg", "preload", "<svg>fig</svg>") + ", " +
                   // Already shipped as it stands: nothing to fetch.
                   Entry("art/tiles/Pear", "art/tiles/Pear.svg", "preload", pear) + ", " +
                   Entry("art/tiles/Evil", "../../escape.svg", "preload", plum) + "]}");
    Start(server.Url("/cdn/catalogue.json"));

    auto check = Finish(ContentSystem::CheckForCatalogUpdates());
    ASSERT_TRUE(check.Succeeded()) << check.Error();
    ASSERT_EQ(*check.Result(), std::vector<std::string>{"remote"});
    ASSERT_TRUE(ContentSystem::UpdateCatalogs(*check.Result()).Succeeded());
    // Apple, Plum and Fig make 20 + 15 + 14 = 49 bytes. Pear is already there and Evil is refused,
    // so neither adds to the sum.
    EXPECT_EQ(*ContentSystem::GetDownloadSize("preload").Result(),
              static_cast<std::int64_t>(apple.size() + plum.size() + std::string("<svg>fig</svg>").size()));
    // The local label "fruit" covers Apple too, but the remote catalogue files it under "preload"
    // alone, so nothing is due here.
    EXPECT_EQ(*ContentSystem::GetDownloadSize("fruit").Result(), 0);

    auto download = Finish(ContentSystem::DownloadDependencies("preload"));
    // One bad file fails the whole operation, yet the good files fetched with it are kept and
    // used, as the next checks show.
    EXPECT_FALSE(download.Succeeded());
    EXPECT_THAT(download.Error(), HasSubstr("SHA-256"));
    EXPECT_EQ(Read(*ContentSystem::Locate("art/tiles/Apple")), apple);
    EXPECT_EQ(*ContentSystem::Locate("art/tiles/Apple"), Cache() / "files/art/tiles/Apple.svg");
    EXPECT_EQ(Read(*ContentSystem::Locate("art/tiles/Plum")), plum);
    EXPECT_FALSE(ContentSystem::Has("art/tiles/Fig"));
    EXPECT_FALSE(ContentSystem::Has("art/tiles/Evil"));
    EXPECT_FALSE(std::filesystem::exists(Cache() / "files/art/tiles/Fig.svg"));
    // "../../escape.svg" would land in the root folder if joined to the cache folder, and in data/
    // if joined to its files/ folder, so both places are checked.
    EXPECT_FALSE(std::filesystem::exists(root_ / "escape.svg"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "data/escape.svg"));
    // Only the tampered file is still wanted.
    EXPECT_EQ(*ContentSystem::GetDownloadSize("preload").Result(), 14);

    // The next run, offline, starts on the verified downloads; a cached file changed on disk is not used.
    ContentSystem::Reset();
    Start("");
    EXPECT_EQ(Read(*ContentSystem::Locate("art/tiles/Apple")), apple);
    ContentSystem::Reset();
    // The new text has 18 bytes against the 20 in the catalogue, so its size gives it away as well
    // as its hash.
    Write(Cache() / "files/art/tiles/Apple.svg", "<svg>changed</svg>");
    Start("");
    EXPECT_EQ(*ContentSystem::Locate("art/tiles/Apple"), Content() / "art/tiles/Apple.svg");

    // Clearing a label's cache falls back to the shipped files.
    ContentSystem::ClearDependencyCache("preload");
    // Plum was never shipped, so without its download there is nothing to fall back to and the
    // address is gone.
    EXPECT_FALSE(ContentSystem::Has("art/tiles/Plum"));
}

// A catalogue without files brings nothing new to a run that has none cached. The check then
// succeeds with an empty list, which callers must tell apart from a failed check.
TEST_F(ContentSystemTest, AnUnchangedCatalogueNeedsNoUpdate) {
    test::LoopbackServer server;
    server.Put("/catalogue.json", R"({"files": []})");
    Start(server.Url("/catalogue.json"));
    auto first = Finish(ContentSystem::CheckForCatalogUpdates());
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_TRUE(first.Result()->empty());
}

TEST_F(ContentSystemTest, ADeadHungOrRubbishServerFailsTheCheckAndLeavesTheShippedContent) {
    test::LoopbackServer hung(test::LoopbackServer::Mode::Hang);
    test::LoopbackServer rubbish;
    rubbish.Put("/catalogue.json", "<html>gateway</html>");
    // In order: a refused connection, a server that accepts and stays silent, a reply that is not
    // JSON, and a 404.
    const std::string urls[] = {test::LoopbackServer::DeadAddress("/catalogue.json"), hung.Url("/catalogue.json"),
                                rubbish.Url("/catalogue.json"), rubbish.Url("/missing.json")};
    // All four rounds share one cache folder, so anything a failed check left there could show up
    // in the next round. The Reset() at the end lets the next Start() configure afresh.
    for (const auto& url : urls) {
        // A short budget stands for the launch's 3 s, so the hung server costs the test little.
        Start(url, std::chrono::milliseconds(300));
        auto check = Finish(ContentSystem::CheckForCatalogUpdates());
        EXPECT_FALSE(check.Succeeded()) << url;
        EXPECT_FALSE(check.Error().empty()) << url;
        EXPECT_EQ(*ContentSystem::GetDownloadSize("preload").Result(), 0) << url;
        EXPECT_EQ(ContentSystem::Locate("art/tiles/Apple"), Content() / "art/tiles/Apple.svg") << url;
        ContentSystem::Reset();
    }
}

TEST_F(ContentSystemTest, AServerThatGoesSilentAfterItsCatalogueIsNotTriedAgain) {
    const std::string a = "<svg>a</svg>", b = "<svg>b</svg>";
    // Held by pointer so that the test can stop the server midway.
    auto server = std::make_unique<test::LoopbackServer>();
    const std::string url = server->Url("/catalogue.json");
    server->Put("/catalogue.json", "{\"files\": [" + Entry("art/a", "art/a.svg", "one", a) + ", " +
                                       Entry("art/b", "art/b.svg", "one", b) + ", " +
                                       Entry("art/c", "art/c.svg", "two", b) + "]}");
    Start(url, std::chrono::milliseconds(300));
    auto check = Finish(ContentSystem::CheckForCatalogUpdates());
    ASSERT_TRUE(check.Succeeded()) << check.Error();
    ContentSystem::UpdateCatalogs(*check.Result());
    server.reset();  // gone: its port now refuses
    auto first = Finish(ContentSystem::DownloadDependencies("one"));
    EXPECT_THAT(first.Error(), HasSubstr("2 of 2 files of one failed"));
    // The label "two" has not been asked for before, so the failure has to be remembered for the
    // server and not for the label. IsDone() is read before any wait, which rules out an answer
    // that comes later from background work.
    auto second = ContentSystem::DownloadDependencies("two");
    EXPECT_TRUE(second.IsDone());  // answered without a fetch
    EXPECT_FALSE(second.Succeeded());
}

TEST(RemoteCatalogueTest, PathsThatCouldLeaveTheCacheAreRefused) {
    // Refused are the empty path, absolute paths, empty, "." and ".." segments, backslashes and
    // drive letters.
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./a", "a\\b", "C:x", "a/."})
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    // Dots inside a longer name are fine: in "a..b/c" no whole segment is "..".
    for (const char* path : {"a", "art/tiles/Apple.svg", "a..b/c"})
        EXPECT_TRUE(IsSafeRelativePath(path)) << path;
    // The file path replaces everything after the last slash of the catalogue's path, query
    // included. A bare host gets a slash first.
    EXPECT_EQ(ResolveUrl("http://host/cdn/catalogue.json?v=2", "art/a.svg"), "http://host/cdn/art/a.svg");
    EXPECT_EQ(ResolveUrl("http://host", "a.svg"), "http://host/a.svg");
}

TEST(SavedPictureTest, OnlyAPngDirectlyInTheDataFolderIsFound) {
    auto root = std::filesystem::temp_directory_path() / ("lumo-saved-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sub");
    std::ofstream(root / "Room1.png") << "png";
    std::ofstream(root / "sub" / "Room2.png") << "png";
    std::ofstream(root / "notes.txt") << "text";
    // The fallback finds something for every address, so a refused saved/ address that was passed
    // on to it would come back as "x" and fail the test.
    auto fallback = [](std::string_view) -> std::optional<std::filesystem::path> { return std::filesystem::path("x"); };
    auto locate = ContentSystem::Locator(fallback);
    EXPECT_FALSE(locate("saved/Room1.png"));  // no data folder shared yet
    {
        // The block keeps the shared folder alive through the lookups and ends it before its
        // directory is deleted.
        auto folder = DataFolder::Open(root);
        folder.MakeShared();
        EXPECT_EQ(locate("saved/Room1.png"), root / "Room1.png");
        // In order: no such file, a file in a subfolder, a path that climbs, another extension, no
        // name, and an extension without a name. Room2.png and notes.txt do exist, so those two
        // are refused by rule and not for want of a file.
        for (const char* address : {"saved/Room3.png", "saved/sub/Room2.png", "saved/../Room1.png", "saved/notes.txt",
                                    "saved/", "saved/.png"})
            EXPECT_FALSE(locate(address)) << address;
        EXPECT_EQ(locate("art/anything.svg"), std::filesystem::path("x"));
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::content
