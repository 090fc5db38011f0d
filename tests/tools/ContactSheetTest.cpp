// The contact sheet draws the shipped art and boards through the game's renderer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ContactSheet, DrawsEveryArtFolderAndTheAskedBoardsAsPngPages) {
    // The process id keeps runs that overlap apart, and clearing the folder first keeps pages of
    // an earlier run with the same id out of the counts below.
    fs::path out = fs::temp_directory_path() / ("contact-sheet-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string command = std::string(LUMO_TOOLS) + " contact-sheet " + out.string() + " --boards 8 --content " +
                          LUMO_CONTENT_DIR + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int pages = 0, boards = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
        std::ifstream file(entry.path(), std::ios::binary);
        char signature[8] = {};
        // A PNG starts with the byte 0x89 and then the letters PNG, so the comparison skips the
        // first byte. A file that is too short leaves zeros in the buffer and fails.
        file.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << entry.path();
        ++pages;
        if (entry.path().filename().string().starts_with("boards_")) ++boards;
    }
    EXPECT_EQ(boards, 2);  // six boards a page
    EXPECT_GT(pages, 10);
    fs::remove_all(out);
}

}  // namespace
