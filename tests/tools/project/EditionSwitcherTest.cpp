// The edition switcher: its define symbols, its walk of both trees, and the whole road from a link on a
// loopback server through the real archiver to the replaced project files.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/ProjectAssetSwitcher.h"
#include "engine/content/LoopbackServer.h"

namespace Quillon {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, so a comparison with the
// expected text fails instead of throwing.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the folders on the way and replaces a file that is already there, so one call is enough
// for any path of a test tree.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The list has a fixed order: the edition, the build kind, then the flags that are on. The same
// assets object is carried through all three steps, so each step builds on the settings left by
// the one before.
TEST(EditionSymbols, FollowTheEditionTheBuildKindAndTheFlags) {
    ProjectSettingAssets assets;
    assets.ENABLE_LOG_WRITE = true;
    EXPECT_EQ(ProjectAssetSwitcher::GetDefineSymoblList(assets),
              (std::vector<std::string>{"Lumo_Puzzle", "DEVLOPMENT_BUILD", "ENABLE_LOG_WRITE"}));

    assets.CurrentProject = Project::Vossel_Match;
    // ENABLE_LOG_WRITE is still on from above, yet it comes out after the two symbols switched on
    // here: the order is the list's own, not the order of setting. The debug flag's symbol is
    // DEBUG_DEFINE, without the prefix its field has.
    assets.ENABLE_LOG_VIEWER = assets.ENABLE_DEBUG_DEFINE = assets.ENABLE_GAMEPLAY_TESTING = true;
    EXPECT_EQ(ProjectAssetSwitcher::GetDefineSymoblList(assets),
              (std::vector<std::string>{"Vossel_Match", "DEVLOPMENT_BUILD", "ENABLE_LOG_VIEWER", "DEBUG_DEFINE",
                                        "ENABLE_LOG_WRITE", "ENABLE_GAMEPLAY_TESTING"}));

    // An upload build carries none of the flags' symbols. The call also switches the flags off in
    // the assets it is given, so they stay off if the branch is later changed back.
    assets.CurrentProjectBranch = ProjectBranch::UPLOAD_BUILD;
    EXPECT_EQ(ProjectAssetSwitcher::GetDefineSymoblList(assets),
              (std::vector<std::string>{"Vossel_Match", "UPLOAD_BUILD"}));
    EXPECT_FALSE(assets.ENABLE_LOG_VIEWER || assets.ENABLE_DEBUG_DEFINE || assets.ENABLE_LOG_WRITE ||
                 assets.ENABLE_GAMEPLAY_TESTING);
}

// Gives each test an empty folder of its own under the temporary folder, named by process id and
// deleted afterwards.
class EditionFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("edition-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Packs `folder` with the archiver the project uses. It reads an archive by its content, whatever
    // the file is called, so the test's archive is of a kind it can also write.
    static void Pack(const fs::path& folder, const fs::path& archive) {
        // With -C the entries are stored relative to the folder, such as ./art/Apple.svg, so they
        // unpack under whatever folder the archiver is later given.
        const auto command = "bsdtar -c -f '" + archive.string() + "' -C '" + folder.string() + "' .";
        // ASSERT needs a function that returns void, and it leaves Pack alone: a SetUp that called
        // it carries on after the failure is recorded.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    fs::path root;
};

// Replacement matches files by name, so a name that occurs twice in a tree leaves it open which
// file is meant. The test puts a duplicate first in the source and then in the destination, and
// each time the old file must survive.
TEST_F(EditionFolders, ADuplicateNameInEitherTreeBlocksTheReplacement) {
    const auto source = root / "source";
    const auto destination = root / "destination";
    Write(source / "tiles/Apple.svg", "new apple");
    Write(source / "tiles/Apple.svg.meta", "companion");
    Write(destination / "tiles/Apple.svg", "old apple");
    Write(destination / "tiles/Apple.svg.meta", "companion");
    std::vector<std::string> errors;
    QuillAssetReplacer replacer(source, destination);
    // The first callback, for ordinary lines, stays empty; the second collects the errors.
    replacer.log = {{}, [&](const std::string& line) { errors.push_back(line); }};
    EXPECT_TRUE(replacer.ValidateAssetFiles()) << "a .meta companion is no duplicate";
    EXPECT_EQ(replacer.sourceSubDirectories.back(), source) << "children before their parent";

    // The two Apple.svg files lie in different folders, so names have to be compared across the
    // whole tree and not folder by folder.
    Write(source / "gold/Apple.svg", "gold apple");
    EXPECT_FALSE(replacer.ValidateAssetFiles());
    // One clash gives two lines, one for each path. The total also shows that the earlier,
    // successful validation logged no error.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "Duplicate Assets Found At: fileName: Apple.svg path: " + (source / "tiles/Apple.svg").string());
    EXPECT_EQ(errors[1], "Existed FilePath: " + (source / "gold/Apple.svg").string());
    EXPECT_FALSE(replacer.ReplaceAssetFiles());
    EXPECT_EQ(Read(destination / "tiles/Apple.svg"), "old apple");

    // The source is put right first, so the refusal below can come from the destination's
    // duplicate alone.
    fs::remove(source / "gold/Apple.svg");
    Write(destination / "other/Apple.svg", "another old apple");
    EXPECT_FALSE(replacer.ValidateAssetFiles()) << "duplicates in the project's tree block it as well";
    EXPECT_FALSE(replacer.ReplaceAssetFiles());
    EXPECT_EQ(Read(destination / "tiles/Apple.svg"), "old apple");
}

// The project sits in a folder whose name a shell would take apart.
class EditionSwitcher : public EditionFolders {
protected:
    // The base SetUp has to run first, since it sets and empties the root that all the paths below
    // start from.
    void SetUp() override {
        EditionFolders::SetUp();
        parent = root / "it's a \"study\"; touch pwned $(touch pwned2)";
        project = parent / "game";
        Write(project / "assets/tiles/Apple.svg", "old apple");
        Write(project / "assets/tiles/Pear.svg", "old pear");
        Write(project / "assets/Secret.svg", "old secret");
        // Both outside files share a name with a project file. If a link from the archive were
        // followed, their text would replace "old secret" or "old pear", which the tests look for.
        Write(root / "outside/Secret.svg", "a file outside the archive");
        Write(root / "outside/Pear.svg", "another file outside");

        const auto staging = root / "staging";
        Write(staging / "art/Apple.svg", "new apple");
        Write(staging / "art/Only.svg", "not in the project");
        fs::create_directories(staging / "links");
        // One link points at a file and the other at a folder. Secret.svg can be reached through
        // the linked folder alone, so it tells whether the walk enters such folders.
        fs::create_symlink(root / "outside/Pear.svg", staging / "links/Pear.svg");
        fs::create_directory_symlink(root / "outside", staging / "linked");
        Pack(staging, root / "edition.rar");
        server.Put(kPath, Read(root / "edition.rar"));
        server.Put("/broken", "this is no archive at all");
    }

    // The archiver is described as a program and a list of separate arguments, with {archive} and
    // {folder} marking where the two paths go. Both editions get the same link, because the fetch
    // test switches from one to the other halfway.
    ProjectSettingAssets Settings(const std::string& link) const {
        ProjectSettingAssets assets;
        assets.archiverProgram = "bsdtar";
        assets.archiverArguments = {"-x", "-f", "{archive}", "-C", "{folder}"};
        assets.sdkKeys.destinationFolder = "assets";
        for (auto edition : {Project::Lumo_Puzzle, Project::TESKAR})
            assets.sdkKeys.sdkKeysHolder[edition].cloudDriveLink = link;
        return assets;
    }

    // Holds an id and a token that are easy to find in text, so the tests can search the logged
    // lines for parts of either.
    static constexpr const char* kPath = "/share/d/1AbCdEfGhIjKlMnOp?token=s3cr3tT0ken";
    engine::test::LoopbackServer server;
    fs::path parent;
    fs::path project;
};

// Runs the whole road twice on one switcher: fetch, unpack and replace for the first edition, then
// a fetch for another one.
TEST_F(EditionSwitcher, FetchesUnpacksAndReplacesOnlyPlainFilesFromTheArchive) {
    auto assets = Settings(server.Url(kPath));
    std::vector<std::string> lines;
    // The switcher works on this very assets object: it records the downloaded edition in it, and
    // it sees the edition selected further down. The object must therefore outlive the switcher.
    ProjectAssetSwitcher switcher(assets, project);
    const auto collect = [&](const std::string& line) { lines.push_back(line); };
    // Both kinds of line go to one list, so the search at the end covers errors as well.
    switcher.log = {collect, collect};

    ASSERT_TRUE(switcher.DownloadAndExtract());
    // The download folder lies beside the project folder, not in it, and the archive is named
    // after the edition.
    EXPECT_EQ(switcher.rarFilePath(), parent / "GoogleDriveAssets/Lumo_Puzzle.rar");
    EXPECT_EQ(assets.DownloadedProject, Project::Lumo_Puzzle);
    EXPECT_EQ(Read(parent / "GoogleDriveAssets/DownloadedProject.txt"), "Lumo_Puzzle\n");
    EXPECT_EQ(switcher.assetReplacer->DownloadProgressCompleted(), 1.0f);
    EXPECT_TRUE(fs::exists(switcher.extractedFolderPath() / "art/Apple.svg"));
    EXPECT_FALSE(fs::exists(project / "pwned") || fs::exists(parent / "pwned") || fs::exists("pwned2"))
        << "the archiver's arguments never met a shell";

    ASSERT_TRUE(switcher.ValidateAndReplaceAssets());
    // The new file came from art/Apple.svg and landed in tiles/Apple.svg: the name decides the
    // target, and the folders need not agree.
    EXPECT_EQ(Read(project / "assets/tiles/Apple.svg"), "new apple");
    EXPECT_EQ(Read(project / "assets/tiles/Pear.svg"), "old pear") << "a link in the archive is not followed";
    EXPECT_EQ(Read(project / "assets/Secret.svg"), "old secret") << "nor a linked folder";
    EXPECT_FALSE(fs::exists(project / "assets/Only.svg")) << "files the project lacks are not added";
    EXPECT_EQ(Read(root / "outside/Pear.svg"), "another file outside");

    // A second fetch on the same switcher, for the edition selected now: one unpacking, its own file.
    assets.CurrentProject = Project::TESKAR;
    // Marks where the second fetch begins, so that the first one's unpacking is not counted below.
    const auto before = lines.size();
    ASSERT_TRUE(switcher.DownloadAndExtract());
    EXPECT_EQ(switcher.rarFilePath(), parent / "GoogleDriveAssets/TESKAR.rar");
    EXPECT_TRUE(fs::exists(parent / "GoogleDriveAssets/TESKAR.rar"));
    EXPECT_FALSE(fs::exists(parent / "GoogleDriveAssets/Lumo_Puzzle.rar")) << "the old folder was deleted first";
    EXPECT_EQ(Read(parent / "GoogleDriveAssets/DownloadedProject.txt"), "TESKAR\n");
    int unpackings = 0;
    for (auto at = before; at < lines.size(); ++at)
        unpackings += lines[at].starts_with("Extracting ");
    // Anything the first fetch left attached to the switcher, and that unpacked again, would raise
    // this above one.
    EXPECT_EQ(unpackings, 1);
    EXPECT_TRUE(fs::exists(root / "outside/Secret.svg")) << "deleting the old folder kept what its links reached";
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("1AbCdEfGh"), std::string::npos) << line;
    }
}

// Whatever goes wrong, the outcome is the same: false, an error line, no recorded edition and an
// untouched project.
TEST_F(EditionSwitcher, AFailedFetchOrUnpackingIsAnErrorAndRecordsNoEdition) {
    struct Case {
        const char* what;
        std::string link;
        std::string archiver;
    };
    // The cases follow the road from its start. The first three fail before an archive arrives.
    // The last two download their file and fail at unpacking, so they show that the edition is not
    // recorded as soon as the download is done.
    const Case cases[] = {
        {"no link", "", "bsdtar"},
        {"a link the server does not know", server.Url("/share/d/gone?token=s3cr3tT0ken"), "bsdtar"},
        {"nothing listening", engine::test::LoopbackServer::DeadAddress("/share/d/x?token=s3cr3tT0ken"), "bsdtar"},
        {"not an archive", server.Url("/broken"), "bsdtar"},
        {"no such archiver", server.Url(kPath), "no-such-archiver-program"},
    };
    for (const auto& c : cases) {
        // Fresh settings for each case, as the recorded edition must be empty beforehand for the
        // check below to mean anything.
        auto assets = Settings(c.link);
        assets.archiverProgram = c.archiver;
        std::vector<std::string> errors;
        std::vector<std::string> lines;
        ProjectAssetSwitcher switcher(assets, project);
        switcher.log = {[&](const std::string& line) { lines.push_back(line); },
                        [&](const std::string& line) { errors.push_back(line); }};
        EXPECT_FALSE(switcher.DownloadAndExtract()) << c.what;
        EXPECT_FALSE(assets.DownloadedProject) << c.what;
        EXPECT_FALSE(fs::exists(parent / "GoogleDriveAssets/DownloadedProject.txt")) << c.what;
        EXPECT_FALSE(errors.empty()) << c.what;
        for (const auto& line : errors)
            EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << c.what << ": " << line;
        EXPECT_FALSE(switcher.ValidateAndReplaceAssets()) << c.what << ": nothing to replace from";
        EXPECT_EQ(Read(project / "assets/tiles/Apple.svg"), "old apple") << c.what;
    }
}

TEST_F(EditionSwitcher, TheCommandsShowProgressAndExitWithTheirOutcome) {
    const auto overlay = root / "overlay.json";
    // Writes the settings overlay anew and runs one command as its own process. The link goes into
    // the JSON text as it is, so it must hold no quote or backslash.
    const auto run = [&](const std::string& command, const std::string& link) {
        Write(overlay, R"({"project": {"cloudDriveLink": ")" + link +
                           R"(", "sdkKeysDestinationFolder": "assets", "CurrentProject": "Vossel_Match"}})");
        // The project path ends in "/.", whose plain parent would be the game folder itself. The
        // check of GoogleDriveAssets further down expects the folder in root, beside game, so the
        // command has to tidy the path before it takes the parent.
        const auto line = std::string(LUMO_TOOLS) + " " + command + " --project '" + (root / "game/.").string() +
                          "' --content '" + LUMO_SOURCE_CONTENT + "' --settings '" + overlay.string() + "' > '" +
                          (root / "out.txt").string() + "' 2>&1";
        return std::system(line.c_str());
    };
    // This command line does pass through a shell, in single quotes, and the fixture's project
    // path contains a single quote that would end them. The assets are therefore copied to a
    // plainly named folder.
    fs::create_directories(root / "game");
    fs::copy(project / "assets", root / "game/assets", fs::copy_options::recursive);

    EXPECT_NE(run("edition-download", server.Url("/share/d/gone?token=s3cr3tT0ken")), 0);
    EXPECT_EQ(Read(root / "out.txt").find("s3cr3t"), std::string::npos);
    // Has to come before the successful download, while there is still nothing unpacked beside the
    // project.
    EXPECT_NE(run("edition-replace", server.Url(kPath)), 0) << "nothing was unpacked";

    ASSERT_EQ(run("edition-download", server.Url(kPath)), 0) << Read(root / "out.txt");
    // Kept in a variable, because the next run replaces out.txt.
    const auto said = Read(root / "out.txt");
    EXPECT_NE(said.find(" MB/"), std::string::npos) << said;
    EXPECT_NE(said.find("Download completed"), std::string::npos) << said;
    EXPECT_EQ(said.find("s3cr3t"), std::string::npos) << said;
    EXPECT_EQ(Read(root / "GoogleDriveAssets/DownloadedProject.txt"), "Vossel_Match\n");
    EXPECT_EQ(run("edition-validate", server.Url(kPath)), 0) << Read(root / "out.txt");
    // A new process that shares no memory with the download, so it finds the unpacked files by
    // what that run left on disk.
    ASSERT_EQ(run("edition-replace", server.Url(kPath)), 0) << Read(root / "out.txt");
    EXPECT_EQ(Read(root / "game/assets/tiles/Apple.svg"), "new apple");
}

}  // namespace
}  // namespace Quillon
