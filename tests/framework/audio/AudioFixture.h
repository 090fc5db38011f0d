#pragma once

// A world with the object pool, the sound controller and entry point over a sound device without a
// sound card, and a folder of clips of known lengths: "sound/<row name>" for every sound id, 0.5 s each
// unless the test writes another. Frames() advances the world and the device together, as the frame
// loop does.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/scene/World.h"
#include "framework/FrameworkFixture.h"
#include "framework/audio/AudioItem.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/audio/QuillAudioController.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/pool/PoolHandler.h"

namespace Quillon::testing {

// A 16-bit mono PCM file of `seconds` at 1 kHz.
inline void WriteWav(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 1000, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::vector<char> silence(bytes, 0);
    out.write(silence.data(), bytes);
}

class AudioFixture : public FrameworkFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        FrameworkFixture::SetUp();
        clips_ = Root() / "clips";
        for (int index = 0; index < kQuillAudioClipCount; ++index)
            WriteClip(static_cast<QuillAudioClip>(index), 0.5);
        device_ = std::make_unique<engine::audio::HeadlessAudioDevice>(engine::audio::ClipsIn(clips_));
        engine::audio::AudioDevice::SetCurrent(device_.get());
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
    }

    void TearDown() override {
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        engine::audio::AudioDevice::SetCurrent(nullptr);
        device_.reset();
        FrameworkFixture::TearDown();
    }

    void WriteClip(QuillAudioClip id, double seconds) {
        WriteWav(clips_ / "sound" / (std::string(QuillAudioClipName(id)) + ".wav"), seconds);
    }

    // The managers as the start order makes them, then their first frame.
    void StartAudio(std::unique_ptr<AudioClipAsset> asset = {}) {
        engine::Object::Create("PoolHandler")->Add<PoolHandler>();
        engine::Object::Create("QuillAudioController")->Add<QuillAudioController>();
        auto container = engine::Object::Create("QuillAudioContainer");
        // The sound map is set before the container wakes, as the scene sets it.
        auto entry = container->Add<QuillAudioContainer>();
        if (asset) entry->ClipAsset = std::move(asset);
        Frames(1);
    }

    // A restart: the world goes, the preferences are closed and opened again.
    void Restart() {
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        device_->StopAll();
        Reopen();
    }

    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine::World::RunFrames(1, seconds);
            device_->Advance(seconds);
        }
    }

    static QuillAudioController& Controller() { return *QuillAudioController::pInstance; }
    static QuillAudioContainer& Container() { return *QuillAudioContainer::Instance; }
    static std::string ClipName(QuillAudioClip id) { return "sound/" + std::string(QuillAudioClipName(id)); }

    // The voices now listed for that clip.
    static std::vector<engine::Ref<AudioItem>> Listed(const std::vector<engine::Ref<AudioItem>>& items,
                                                      QuillAudioClip id) {
        std::vector<engine::Ref<AudioItem>> found;
        for (const auto& item : items)
            if (item && item->GetObject().Name() == ClipName(id)) found.push_back(item);
        return found;
    }
    bool Audible(const engine::Ref<AudioItem>& item) const {
        return item && item->pAudioSource && device_->IsAudible(item->pAudioSource->Voice());
    }

    engine::audio::HeadlessAudioDevice& Device() { return *device_; }

private:
    std::filesystem::path clips_;
    std::unique_ptr<engine::audio::HeadlessAudioDevice> device_;
};

}  // namespace Quillon::testing
