/*
 * Checks that a save through AtomicFile leaves the path holding either its whole old content or
 * its whole new one. Failures are injected through a hook that runs ahead of the steps of a write,
 * first as exceptions thrown in this process, then as a SIGKILL in a forked child whose leftovers
 * the parent reads. The tests also cover reading missing files and setting a damaged file aside.
 * Each test works in a temporary folder of its own.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/TempFolder.h"

namespace engine {
namespace {

using Step = AtomicFile::Step;

class AtomicFileTest : public ::testing::Test {
protected:
    // The hook is static, so without this it would outlast a test that ended early and break the
    // writes of the next one.
    void TearDown() override { AtomicFile::SetStepHook({}); }

    test::TempFolder folder;
    std::filesystem::path file = folder / "save.dat";
    // Big enough to be written in several pieces.
    std::string newData = std::string(200 * 1024, 'n');
};

TEST_F(AtomicFileTest, WritesReadsAndReplacesWholeFiles) {
    EXPECT_EQ(AtomicFile::ReadIfExists(file), std::nullopt);
    AtomicFile::Write(file, "first");
    EXPECT_EQ(AtomicFile::Read(file), "first");
    AtomicFile::Write(file, newData);
    EXPECT_EQ(AtomicFile::Read(file), newData);
    // Empty content is still a file: it reads as an empty text, unlike the nullopt of a missing
    // file.
    AtomicFile::Write(file, "");
    EXPECT_EQ(AtomicFile::Read(file), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file left";
}

TEST_F(AtomicFileTest, FailuresNameTheFileAndKeepTheOldContent) {
    try {
        AtomicFile::Read(folder / "missing.dat");
        FAIL() << "read a missing file";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.dat"), std::string::npos) << error.what();
    }
    EXPECT_THROW(AtomicFile::Write(folder / "no-such-folder" / "x.dat", "data"), FileError);

    // A failure at every step before the rename leaves the old content and no temporary file.
    for (Step failing : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
        // The hook of the previous round must go first, or writing the old content would fail as
        // well.
        AtomicFile::SetStepHook({});
        AtomicFile::Write(file, "old");
        AtomicFile::SetStepHook([failing](Step step) {
            if (step == failing) throw FileError("save.dat", "injected");
        });
        EXPECT_THROW(AtomicFile::Write(file, newData), FileError) << static_cast<int>(failing);
        EXPECT_EQ(AtomicFile::Read(file), "old") << static_cast<int>(failing);
        EXPECT_FALSE(std::filesystem::exists(folder / "save.dat.tmp"));
    }
}

// The writer is killed before each step in turn, and before each piece of the data: what is left is always the
// old or the new content, and the next write works.
TEST_F(AtomicFileTest, AKillAtAnyStepLeavesOldOrNewContent) {
    // The number of hook calls depends on how many pieces the data is written in, so the loop has
    // no fixed end. It stops once killAt lies past the last call and the child exits by itself;
    // the limit of 100 catches a loop that never gets there.
    for (int killAt = 0;; ++killAt) {
        AtomicFile::Write(file, "old");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int count = 0;
            // Set after the fork, the hook exists in the child alone, and the parent's own writes
            // run unhindered.
            AtomicFile::SetStepHook([&](Step) {
                if (count++ == killAt) ::raise(SIGKILL);
            });
            AtomicFile::Write(file, newData);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string left = AtomicFile::Read(file);
        EXPECT_TRUE(left == "old" || left == newData) << "killed before step " << killAt;
        if (WIFEXITED(status)) {
            EXPECT_EQ(left, newData);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_LT(killAt, 100);
    }
    AtomicFile::Write(file, "after");
    EXPECT_EQ(AtomicFile::Read(file), "after");
}

TEST_F(AtomicFileTest, SetAsideKeepsTheDamagedFileBesideIt) {
    AtomicFile::Write(file, "older damage");
    EXPECT_EQ(AtomicFile::SetAside(file), folder / "save.dat.damaged");
    AtomicFile::Write(file, "garbage");
    // A second damaged file replaces the first, so the content found below is the later one.
    AtomicFile::SetAside(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(AtomicFile::Read(folder / "save.dat.damaged"), "garbage");
    EXPECT_THROW(AtomicFile::SetAside(file), FileError);
}

}  // namespace
}  // namespace engine
