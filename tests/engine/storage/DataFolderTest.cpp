/*
 * Checks that opening a data folder creates it and locks it for one holder, and that its errors
 * name the path. The lock and the shared instance both follow the object's lifetime, so the tests
 * use inner scopes to end that lifetime and look at what remains. File names and the default path
 * taken from the environment are checked as well.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/storage/TempFolder.h"

namespace engine {
namespace {

// Gives the message of a DataFolderError, or "no error" when nothing is thrown; an exception of
// another type passes through and fails the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DataFolderError& error) {
        return error.what();
    }
    return "no error";
}

TEST(DataFolder, OpensCreatesAndHoldsTheFolderAlone) {
    test::TempFolder temp;
    // Neither level exists yet, so Open has to create the parent too.
    std::filesystem::path path = temp / "a" / "b";
    {
        DataFolder folder = DataFolder::Open(path);
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_EQ(folder.Path(), path);
        EXPECT_EQ(folder.File("playerData.dat"), path / "playerData.dat");

        // This second attempt comes from the same process, so a lock that one process may take
        // twice would not do.
        std::string message = MessageOf([&] { DataFolder::Open(path); });
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find("another copy"), std::string::npos) << message;

        DataFolder moved = std::move(folder);
        EXPECT_NE(MessageOf([&] { DataFolder::Open(path); }), "no error") << "the lock moves with the object";
    }
    EXPECT_NO_THROW(DataFolder::Open(path)) << "the lock goes with the object";
}

TEST(DataFolder, AnUnusablePathGivesOneLineNamingIt) {
    test::TempFolder temp;
    std::filesystem::path file = temp / "plain-file";
    std::FILE* handle = std::fopen(file.c_str(), "w");
    std::fclose(handle);
    // The first path is a plain file itself, the second would need a plain file as its parent.
    for (const std::filesystem::path& path : {file, file / "below"}) {
        std::string message = MessageOf([&] { DataFolder::Open(path); });
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(DataFolder, FileNamesCannotLeaveTheFolder) {
    test::TempFolder temp;
    DataFolder folder = DataFolder::Open(temp.Path());
    // The explicit length of 3 keeps the null character in the name; made from the bare literal,
    // the view would end at "a", a valid name.
    for (std::string_view name : std::initializer_list<std::string_view>{"", ".", "..", "../x", "a/b", "/etc/passwd",
                                                                         std::string_view("a\0b", 3)}) {
        EXPECT_THROW(folder.File(name), DataFolderError) << name;
    }
    // Leading dots alone are no reason to refuse a name.
    EXPECT_EQ(folder.File("..hidden"), temp / "..hidden");
}

TEST(DataFolder, TheDefaultFollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv may invalidate what getenv returned; afterwards the old
    // pointers serve just to tell whether a variable was set.
    std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/here/lumo-puzzle");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME is passed over and HOME decides.
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/lumo-puzzle");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_THROW(DataFolder::DefaultPath(), DataFolderError);

    if (oldXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", home.c_str(), 1);
}

TEST(DataFolder, TheSharedFolderIsTheOneMadeShared) {
    test::TempFolder temp;
    EXPECT_FALSE(DataFolder::HasShared());
    {
        DataFolder folder = DataFolder::Open(temp.Path());
        folder.MakeShared();
        EXPECT_EQ(DataFolder::Shared().Path(), temp.Path());
    }
    // The end of the shared object also withdraws it, so Shared throws instead of returning a
    // dangling reference.
    EXPECT_FALSE(DataFolder::HasShared());
    EXPECT_THROW(DataFolder::Shared(), std::logic_error);
}

}  // namespace
}  // namespace engine
