/*
 * Runs PreferenceStore on a real database file, in a fresh folder for each test. The usual pattern
 * is to change a store inside a block, let the block close it, and open a second store on the same
 * path to see what reached the disk. Changes show at once in the store that made them but reach
 * the file only through Save. Faults are produced for real: a child process that exits abruptly,
 * overwritten bytes, a lock held by a second SQLite connection, and a limit on file size.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstring>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"

namespace engine {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Built from folder, so it has to be declared after it; members are initialized in order of
    // declaration.
    std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferenceStoreTest, KeepsEachKindAcrossReopening) {
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.WasReset());
        store.SetInt("lives", -7);
        store.SetFloat("volume", 0.1f);
        store.SetString("today", "2026-03-05");
        store.SetString("text with 'quotes' and ünïcode", "a\nb");
        store.SetInt("replaced", 1);
        store.SetString("replaced", "now a text");
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("lives"), -7);
    // Compared exactly, so the float has to come back bit for bit.
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetString("today"), "2026-03-05");
    EXPECT_EQ(store.GetString("text with 'quotes' and ünïcode"), "a\nb");
    EXPECT_EQ(store.GetString("replaced"), "now a text");
    // Another kind, or an absent key, gives the default.
    EXPECT_EQ(store.GetInt("replaced", 5), 5);
    EXPECT_EQ(store.GetString("lives", "none"), "none");
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_TRUE(store.HasKey("volume"));
    EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(PreferenceStoreTest, ChangesLastOnlyOnceSaved) {
    {
        PreferenceStore store(file);
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        store.SetInt("everything", 3);
        store.Save();
        store.DeleteKey("deleted");
        store.SetInt("unsaved", 4);
        EXPECT_FALSE(store.HasKey("deleted"));
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.HasKey("deleted")) << "a deletion waits for the next save";
        EXPECT_FALSE(store.HasKey("unsaved"));
        store.DeleteKey("deleted");
        store.Save();
    }
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("deleted"));
        EXPECT_EQ(store.GetInt("kept"), 1);
        store.DeleteAll();
        // Set after DeleteAll but saved together with it, so Save has to keep the order: clearing
        // last would lose this key as well.
        store.SetInt("after", 5);
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_EQ(store.GetInt("after"), 5);
}

// A process killed straight after a save, with no orderly close, leaves that save behind.
TEST_F(PreferenceStoreTest, ASaveSurvivesAKill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened in the child only, because an SQLite connection must not be carried across a
        // fork.
        PreferenceStore store(file);
        for (int i = 0; i < 50; ++i) {
            store.SetInt("count", i);
            store.Save();
        }
        // Never saved, and _exit runs no destructors, so the value of the last save, 49, has to be
        // the one found.
        store.SetInt("count", 999);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("count"), 49);
}

TEST_F(PreferenceStoreTest, ADamagedStoreIsSetAsideAndANewOneBegun) {
    // The first text fails at the file header. The second starts with SQLite's genuine 16-byte
    // header string, whose closing zero has to be added by hand, and is garbage only after that.
    for (std::string garbage : {std::string("this is not a database at all, only some text in the file"),
                                std::string("SQLite format 3") + '\0' + std::string(4000, '\x5a')}) {
        // In the second round a good store and the first round's .damaged file are already there.
        // Both have to give way, as the set-aside file is then expected to hold the second
        // garbage.
        AtomicFile::Write(file, garbage);
        {
            PreferenceStore store(file);
            EXPECT_TRUE(store.WasReset());
            EXPECT_FALSE(store.HasKey("anything"));
            store.SetInt("fresh", 1);
            store.Save();
        }
        EXPECT_EQ(AtomicFile::Read(folder / "preferences.db.damaged"), garbage);
        PreferenceStore store(file);
        EXPECT_FALSE(store.WasReset());
        EXPECT_EQ(store.GetInt("fresh"), 1);
    }
}

TEST_F(PreferenceStoreTest, ATornPageCountsAsDamage) {
    {
        PreferenceStore store(file);
        for (int i = 0; i < 500; ++i)
            store.SetString("key " + std::to_string(i), std::string(100, 'v'));
        store.Save();
    }
    std::string bytes = AtomicFile::Read(file);
    // The fill below covers bytes 8192 to 12287, the third page at SQLite's usual page size of
    // 4096, so the file has to be longer than 12288 bytes.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 3 * 4096, '\xaa');
    AtomicFile::Write(file, bytes);
    PreferenceStore store(file);
    EXPECT_TRUE(store.WasReset());
    EXPECT_FALSE(store.HasKey("key 1"));
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db.damaged"));
}

// Another writer holds the database, so the save fails: the failure is reported, the changes stay pending, and
// the next save writes them.
TEST_F(PreferenceStoreTest, AFailedSaveIsReportedAndRetried) {
    PreferenceStore store(file);
    store.SetInt("before", 1);
    store.Save();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // leave the store free to save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("pending", 2);
    store.DeleteKey("before");
    try {
        store.Save();
        // ADD_FAILURE lets the test go on, where FAIL would return and leave the second connection
        // open with its lock.
        ADD_FAILURE() << "a save reported success while the database was held";
    } catch (const PreferenceError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("pending"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("pending"), 2);
    EXPECT_FALSE(reopened.HasKey("before"));
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeOpenedIsAClearError) {
    std::filesystem::create_directories(file);  // a folder where the file should be
    try {
        PreferenceStore store(file);
        FAIL() << "opened a folder as the store";
    } catch (const PreferenceError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(file)) << "nothing was set aside for a fault that is not damage";
}

// A data folder that has filled up: writes past a size fail. A save says why and keeps its changes, and a
// store that cannot even be begun says so rather than "disk I/O error" alone; nothing is set aside.
TEST_F(PreferenceStoreTest, AFullDiskIsNamedAndDamagesNothing) {
    {
        PreferenceStore store(file);
        store.SetInt("kept", 1);
        store.Save();
    }
    // Removing a file that is not there is no error, so it does not matter whether closing the
    // store already took the log away.
    std::filesystem::remove(folder / "preferences.db-wal");
    struct rlimit unlimited {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG.
    auto* before = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit full = unlimited;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    full.rlim_cur = 1024;  // the store's first page already lies beyond it
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    // Stays "opened" if nothing throws, which fails the check below. The message is judged only
    // after the limit is lifted, as the limit holds for every file the process writes.
    std::string message = "opened";
    try {
        PreferenceStore store(file);
        store.SetString("big", std::string(8192, 'x'));
        store.Save();
    } catch (const PreferenceError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, before);
    EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::DamagedPath(file)));
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("kept"), 1);
}

}  // namespace
}  // namespace engine
