#include "framework/save/DataSerializer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "framework/FrameworkFixture.h"
#include "framework/save/RoomFileData.h"

namespace Quillon {
namespace {

RoomFileData Room(int id, int colour) {
    RoomFileData room;
    room.RoomId = id;
    room.decorObject["sofa"] = colour;
    return room;
}

int SofaIn(std::string_view fileName) {
    auto room = DataSerializer::Load<RoomFileData>(fileName);
    return room ? room->decorObject.at("sofa") : -1;
}

// The disk, held up at the start of every write until the test lets it go. Each write notes whether the
// second room's file was already there. A write on the test's own thread is noted and not held, so that a
// save that waits for the disk fails the test rather than hanging it.
class HeldDisk {
public:
    explicit HeldDisk(std::filesystem::path secondFile) : secondFile_(std::move(secondFile)) {
        engine::AtomicFile::SetStepHook([this](engine::AtomicFile::Step step) {
            if (step != engine::AtomicFile::Step::Open) return;
            std::unique_lock lock(mutex_);
            secondThereAtStart_.push_back(std::filesystem::exists(secondFile_));
            changed_.notify_all();
            if (std::this_thread::get_id() == game_) {
                onGameThread_ = true;
                return;
            }
            changed_.wait(lock, [this] { return released_; });
        });
    }
    ~HeldDisk() {
        Release();
        DataSerializer::Flush();
        engine::AtomicFile::SetStepHook({});
    }

    void WaitForWrites(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return secondThereAtStart_.size() >= count; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::vector<bool> SecondThereAtStart() {
        std::lock_guard lock(mutex_);
        return secondThereAtStart_;
    }
    bool OnGameThread() {
        std::lock_guard lock(mutex_);
        return onGameThread_;
    }

private:
    const std::thread::id game_ = std::this_thread::get_id();
    std::filesystem::path secondFile_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<bool> secondThereAtStart_;
    bool released_ = false;
    bool onGameThread_ = false;
};

using DataSerializerTest = testing::FrameworkFixture;

TEST_F(DataSerializerTest, SavesReturnWhileTheDiskIsHeldUpAndCoalesceUntilFlushLandsThem) {
    HeldDisk disk(Root() / "roomData_2.dat");
    ASSERT_TRUE(DataSerializer::Save("roomData_1.dat", Room(1, 10)));
    disk.WaitForWrites(1);
    EXPECT_FALSE(disk.OnGameThread()) << "the save waited for the disk";
    EXPECT_FALSE(std::filesystem::exists(Root() / "roomData_1.dat"));
    EXPECT_EQ(SofaIn("roomData_1.dat"), 10) << "the content being written is the newest";
    EXPECT_TRUE(DataSerializer::CheckForFile("roomData_1.dat"));

    // While the first write is held, the file is saved twice more and another file once between.
    EXPECT_TRUE(DataSerializer::Save("roomData_1.dat", Room(1, 11)));
    EXPECT_TRUE(DataSerializer::Save("roomData_2.dat", Room(2, 20)));
    EXPECT_TRUE(DataSerializer::Save("roomData_1.dat", Room(1, 12)));
    EXPECT_EQ(SofaIn("roomData_1.dat"), 12);
    EXPECT_EQ(SofaIn("roomData_2.dat"), 20);
    EXPECT_EQ(DataSerializer::PendingWrites(), 2u);

    disk.Release();
    EXPECT_TRUE(DataSerializer::Flush());
    EXPECT_EQ(DataSerializer::PendingWrites(), 0u);
    ASSERT_TRUE(std::filesystem::exists(Root() / "roomData_1.dat"));
    ASSERT_TRUE(std::filesystem::exists(Root() / "roomData_2.dat"));
    // Nothing waits any more, so these read the disk.
    EXPECT_EQ(SofaIn("roomData_1.dat"), 12);
    EXPECT_EQ(SofaIn("roomData_2.dat"), 20);
    // Three writes: the middle content of the first file was replaced before its turn, and the first file,
    // queued first, went before the second.
    EXPECT_EQ(disk.SecondThereAtStart(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(disk.OnGameThread());
}

}  // namespace
}  // namespace Quillon
