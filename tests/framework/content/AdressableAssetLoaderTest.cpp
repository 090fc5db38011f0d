/*
 * Runs the asset loader against a temporary content folder and, where a download is needed, a
 * loopback server with its own catalogue. Start-up downloads label by label, collects the
 * locations and then reports completion; single loads, instances and scenes answer through
 * callbacks or handles in later frames. Each test calls Configure before it makes the loader, and
 * coroutines and loads advance only while the world runs frames. Content system, world, templates
 * and folder are all static or on disk, so they are reset around each test.
 */
#include "framework/content/AdressableAssetLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <tuple>

#include "engine/content/LoopbackServer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/storage/Crypto.h"
#include "engine/time/Time.h"
#include "framework/content/AddressableSprite.h"
#include "framework/content/QuillAddressableGameObject.h"

namespace Quillon::Addressable {
namespace {

using ::testing::ElementsAre;

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Builds one catalogue entry whose size and hash are taken from `body`, so the server has to
// deliver exactly these bytes. Address and label go in unescaped and must not contain quotes or
// backslashes.
std::string Entry(const std::string& address, const std::string& label, const std::string& body) {
    return "{\"address\": \"" + address + "\", \"path\": \"" + address + ".svg\", \"label\": \"" + label +
           "\", \"size\": " + std::to_string(body.size()) + ", \"sha256\": \"" +
           engine::Crypto::Sha256Hex(std::string_view(body)) + "\"}";
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Templates::Clear();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        root_ =
            std::filesystem::temp_directory_path() / ("lumo-loader-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        Write(root_ / "content/art/logo.svg", "<svg/>");
        Write(root_ / "content/tables/quotes.json", "{}");
        // "tables/" stands for everything below that folder, here tables/quotes, while "art/logo"
        // names a single asset. Addresses leave out the file extension.
        Write(root_ / "content/catalogue.json",
              R"({"labels": {"preload": ["tables/", "art/logo"], "extra": ["art/logo"]}})");
        engine::Templates::Register(
            "windows/Home", [](engine::Ref<engine::Object> parent) { return engine::Object::Create("Home", parent); });
        engine::SceneManager::Register("Extra", [](engine::Scene&) { engine::Object::Create("ExtraRoot"); });
    }
    void TearDown() override {
        // Reset before the folder is removed, since the system was configured to work in it.
        engine::content::ContentSystem::Reset();
        engine::World::Reset();
        engine::Templates::Clear();
        std::filesystem::remove_all(root_);
    }

    void Configure(const std::string& url = "") {
        // With an empty url there is no remote catalogue, and just the files under contentDir
        // count.
        engine::content::ContentSystem::Configure(
            {.contentDir = root_ / "content", .cacheDir = root_ / "data/content-cache", .contentUrl = url});
    }
    engine::Ref<AdressableAssetLoader> MakeLoader() {
        return engine::Object::Create("AdressableAssetLoader")->Add<AdressableAssetLoader>();
    }
    // Runs frames until `done`; network work asked for in a frame has ended before the next one runs.
    template <class F>
    void RunUntil(F done, int limit = 3000) {
        // The limit is in frames: 3000 at 1/60 s are 50 s of world time. It stops a condition that
        // never comes true from hanging the test.
        for (int i = 0; i < limit && !done(); ++i) {
            engine::content::ContentSystem::WaitForWork();
            engine::World::RunFrame(1.0 / 60);
        }
        // A failure here leaves only RunUntil; the calling test goes on with its next line.
        ASSERT_TRUE(done());
    }

    std::filesystem::path root_;
};

TEST_F(LoaderTest, WithNothingToDownloadTheStartUpCompletesAtOnceAndCollectsEachLocationOnce) {
    Configure();
    auto loader = MakeLoader();
    loader->assetlables = {"preload", "extra"};
    int completions = 0;
    double completedAt = -1;
    loader->StartRoutine(loader->InitAdressableAsset({}, [&] {
        ++completions;
        completedAt = engine::Time::TimeSinceStart();
    }));
    RunUntil([&] { return completions > 0; });
    EXPECT_TRUE(loader->IsDownloadingCompleted);
    EXPECT_FALSE(loader->IsDownloading);
    EXPECT_LT(completedAt, 1.0);  // no two-second pause without a download

    // "art/logo" carries both labels: listed twice for the preload, once in the table.
    std::vector<std::string> found;
    for (auto& location : loader->preLoadLocations)
        found.push_back(location.address);
    // The labels are resolved in turn: "preload" gives art/logo and tables/quotes, then "extra"
    // gives art/logo again. Within a label the order is not that of the catalogue's list, which
    // names "tables/" first.
    EXPECT_THAT(found, ElementsAre("art/logo", "tables/quotes", "art/logo"));
    EXPECT_EQ(loader->accetLocation.Count(), 2);
    EXPECT_TRUE(loader->GetAssetLocation("tables/quotes").first);
    // The template is registered but carries neither label, so start-up does not collect it.
    EXPECT_FALSE(loader->GetAssetLocation("windows/Home").first);

    loader->StartRoutine(loader->LoadAllAssetsByKey());
    // Three, not two: the preload counts every listed location, including the second art/logo.
    RunUntil([&] { return loader->PreloadedCount() == 3; });
}

TEST_F(LoaderTest, TwoLabelsDownloadOneAfterTheOtherWithProgressThenWaitTwoSeconds) {
    engine::test::LoopbackServer server;
    const std::string tile = "<svg>tile</svg>", flower = "<svg>flower</svg>";
    server.Put("/art/tile.svg", tile);
    server.Put("/art/flower.svg", flower);
    server.Put("/catalogue.json", "{\"files\": [" + Entry("art/tile", "preload", tile) + ", " +
                                      Entry("art/flower", "extra", flower) + "]}");
    Configure(server.Url("/catalogue.json"));
    auto loader = MakeLoader();
    loader->assetlables = {"preload", "extra"};
    std::vector<std::tuple<int, int, std::string, float>> progress;
    double downloadedAt = -1, completedAt = -1;
    loader->StartRoutine(loader->InitAdressableAsset(
        [&](int total, int done, const std::string& label, float percent) {
            progress.emplace_back(total, done, label, percent);
            if (loader->IsDownloadingCompleted && downloadedAt < 0) downloadedAt = engine::Time::TimeSinceStart();
        },
        [&] { completedAt = engine::Time::TimeSinceStart(); }));
    RunUntil([&] { return loader->IsDownloadingCompleted; });
    const double flagAt = engine::Time::TimeSinceStart();
    // Both flags are true at this point, as IsDownloading is not cleared when the download
    // completes. In the test without a download it stays false.
    EXPECT_TRUE(loader->IsDownloading);
    EXPECT_EQ(loader->totalNeedToDownload, 2);
    EXPECT_EQ(loader->numberOfLabelneedsToDownload, (std::vector<std::string>{"preload", "extra"}));
    ASSERT_FALSE(progress.empty());
    for (auto& [total, done, label, percent] : progress)
        EXPECT_EQ(total, 2);
    // Each label ends with its done count and 100; before that, the count of labels finished earlier.
    auto firstEnd = std::find(progress.begin(), progress.end(), std::make_tuple(2, 1, std::string("preload"), 100.0f));
    ASSERT_NE(firstEnd, progress.end());
    // Until the first label has finished, its reports read (2, 0, "preload", percent). The report
    // that ends it is (2, 1, "preload", 100), and the last of all is (2, 2, "extra", 100).
    for (auto it = progress.begin(); it != firstEnd; ++it)
        EXPECT_EQ(std::get<1>(*it), 0);
    EXPECT_EQ(progress.back(), std::make_tuple(2, 2, std::string("extra"), 100.0f));
    EXPECT_TRUE(engine::content::ContentSystem::Locate("art/flower").has_value());
    EXPECT_TRUE(loader->GetAssetLocation("art/tile").first);

    // 400 frames are about 6.7 s, well over the 120 frames that a two-second pause takes.
    RunUntil([&] { return completedAt >= 0; }, 400);
    // flagAt is read after the frame that set the flag and can be slightly late, so the bound is a
    // little under two seconds.
    EXPECT_GE(completedAt - flagAt, 1.9);
}

TEST_F(LoaderTest, AFailedDownloadCountsAsFinishedAndTheStartUpGoesOn) {
    engine::test::LoopbackServer server;
    server.Put("/catalogue.json", "{\"files\": [" + Entry("art/tile", "preload", "<svg>tile</svg>") + "]}");
    // The file itself is missing on the server.
    Configure(server.Url("/catalogue.json"));
    // No labels are set here. The loader's own default list has to include "preload" for the entry
    // to be tried at all.
    auto loader = MakeLoader();
    bool completed = false;
    loader->StartRoutine(loader->InitAdressableAsset({}, [&] { completed = true; }));
    RunUntil([&] { return completed; });
    // The label counts as done even though its file never arrived. Otherwise start-up would wait
    // for it forever.
    EXPECT_EQ(loader->alreadyDownloaded, 1);
    EXPECT_FALSE(engine::content::ContentSystem::Has("art/tile"));
    EXPECT_TRUE(loader->GetAssetLocation("tables/quotes").first);
}

TEST_F(LoaderTest, LoadsAnswerInALaterFrameAndInvalidKeysAtOnce) {
    Configure();
    // InitAdressableAsset is not run in this test, so the content system has to be initialized by
    // hand before anything is loaded.
    ASSERT_TRUE(engine::content::ContentSystem::Initialize().Succeeded());
    auto loader = MakeLoader();

    // `success` starts as true so that the callback has to clear it, which it does only if the
    // result is not ok and the handle is invalid.
    bool answered = false, success = true;
    loader->Instantiate(AssetReference{""}, {}, false, [&](bool ok, AsyncOperationHandle handle) {
        answered = true;
        success = ok || handle.IsValid();
    });
    EXPECT_TRUE(answered);  // within the call
    EXPECT_FALSE(success);

    int sprites = 0, wrongKind = 0;
    loader->LoadAssetAsync<Sprite>(
        "art/logo", [&](bool ok, AsyncOperationHandle handle) { sprites += ok && handle.Asset && handle.IsValid(); });
    // The address exists but holds a table, so asking for it as a Sprite must fail. Unlike the
    // empty key, this failure too arrives in a later frame.
    loader->LoadAssetAsync<Sprite>("tables/quotes", [&](bool ok, AsyncOperationHandle) { wrongKind += !ok; });
    EXPECT_EQ(sprites + wrongKind, 0);  // never inside the request
    engine::World::RunFrames(2);
    EXPECT_EQ(sprites, 1);
    EXPECT_EQ(wrongKind, 1);

    // A reference still loading answers at once with no picture.
    AddressableSprite sprite{AssetReference{"art/logo"}};
    int calls = 0;
    sprite.GetSprite([&](LoadedAsset) { ++calls; });
    EXPECT_EQ(calls, 0);
    sprite.GetSprite([&](LoadedAsset asset) {
        ++calls;
        EXPECT_EQ(asset, nullptr);
    });
    EXPECT_EQ(calls, 1);
    engine::World::RunFrames(2);
    // The count reached 1 with the second call's empty answer; the first call's own answer came
    // with the finished load and made it 2. Once loaded, the third call below is answered at once.
    EXPECT_EQ(calls, 2);
    sprite.GetSprite([&](LoadedAsset asset) {
        ++calls;
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->entry.address, "art/logo");
    });
    EXPECT_EQ(calls, 3);

    QuillAddressableGameObject holder;
    holder.Release();  // before any instantiation: nothing
    EXPECT_FALSE(holder.IsObjectExist);
    holder.assetRefObj = AssetReference{"windows/Home"};
    // Neither a parent nor a callback is given; the holder itself records the new object once the
    // frames have run.
    holder.Instantiate({}, false, {});
    engine::World::RunFrames(2);
    ASSERT_TRUE(holder.IsObjectExist);
    auto instance = holder.GetObj();
    holder.Release();
    // The reference turns false as soon as Release returns, with no frame in between.
    EXPECT_FALSE(instance);
    EXPECT_FALSE(holder.IsObjectExist);
}

TEST_F(LoaderTest, ScenesLoadByLocationAndTheTableKeepsTheFirstHandle) {
    Configure();
    auto loader = MakeLoader();
    // Registering the scene with the SceneManager is not enough: without an entry in accetLocation
    // the loader returns an invalid handle.
    EXPECT_FALSE(loader->LoadSceneAsync("Extra", LoadSceneMode::Additive).IsValid());  // not a location yet
    ResourceLocation location;
    location.address = "Extra";
    location.kind = engine::content::EntryKind::Scene;
    loader->accetLocation.TryAdd("Extra", location);
    auto first = loader->LoadSceneAsync("Extra", LoadSceneMode::Additive);
    auto second = loader->LoadSceneAsync("Extra", LoadSceneMode::Additive);
    engine::World::RunFrames(2);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    // Both loads finish, but the table still holds the first handle, so the second did not replace
    // it.
    EXPECT_EQ(loader->sceneDictionAry.TryGetValue("Extra")->id, first.id);
    auto release = loader->ReleaseScene("Extra");
    EXPECT_TRUE(release.IsValid());
    // The first release already took the scene out of the table, so a second one finds nothing,
    // even though the first is not done until frames have run.
    EXPECT_FALSE(loader->ReleaseScene("Extra").IsValid());
    engine::World::RunFrames(2);
    EXPECT_TRUE(release.IsDone());
}

}  // namespace
}  // namespace Quillon::Addressable
