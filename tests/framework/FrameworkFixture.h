#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/DataSerializer.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon::testing {

// A fresh data folder with its preference store, a manual clock and the secure preferences set up, as
// start-up leaves them. Reopen() closes and opens the store again, as a restart does.
class FrameworkFixture : public ::testing::Test {
protected:
    static constexpr const char* kIV = "0123456789abcdef";
    static constexpr const char* kKey = "fedcba9876543210fedcba9876543210";
    // Friday 2027-01-01 12:00:00 UTC.
    static constexpr std::int64_t kStart = 1798804800;

    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() / ("lumo-framework-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        folder_.emplace(engine::DataFolder::Open(root_));
        folder_->MakeShared();
        engine::Clock::UseManual(kStart);
        Reopen();
        QuillonUtils::InitUtilityManager(kIV, kKey, 128, 256);
    }

    void TearDown() override {
        // The saves land in this test's folder, not the next one's, and hooks are done before they go.
        DataSerializer::Flush();
        store_.reset();
        folder_.reset();
        engine::Clock::UseSystem();
        std::filesystem::remove_all(root_);
    }

    void Reopen() {
        store_.reset();
        store_ = std::make_unique<engine::PreferenceStore>(root_ / engine::PreferenceStore::kFileName);
        store_->MakeShared();
    }

    engine::PreferenceStore& Store() { return *store_; }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::optional<engine::DataFolder> folder_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace Quillon::testing
