#include "engine/core/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// The process's private resident memory in KiB: what the allocator holds, without the mapped files. Unused
// where the test is skipped.
[[maybe_unused]] long AnonymousKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    return -1;
}

TEST(Memory, FreedHeapBelowALiveBlockGoesBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "only glibc's own allocator hands freed pages back on request";
#else
    if (AnonymousKilobytes() < 0) GTEST_SKIP() << "no resident figures here";
    // 32 MiB in blocks small enough for the heap itself, one in 64 of them kept: freeing the others
    // leaves holes between live blocks, which no trim of the heap's top can reach.
    constexpr std::size_t Block = 4096, Count = 8192, Kept = 64;
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < Count; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(Block)));
        std::memset(blocks.back(), static_cast<int>(i), Block);
    }
    const long filled = AnonymousKilobytes();
    for (std::size_t i = 0; i < Count; ++i)
        if (i % Kept != Kept - 1) std::free(blocks[i]);
    const long held = AnonymousKilobytes();

    ReleaseFreedMemory();
    const long released = AnonymousKilobytes();
    for (std::size_t i = Kept - 1; i < Count; i += Kept)
        std::free(blocks[i]);

    EXPECT_GT(held, filled - 8 * 1024) << "the allocator gave the hole back by itself";
    EXPECT_LT(released, held - 24 * 1024) << "filled " << filled << " KiB, held " << held << " KiB after freeing";
#endif
}

}  // namespace
}  // namespace engine
