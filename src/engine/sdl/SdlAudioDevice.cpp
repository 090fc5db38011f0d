/*
 * Plays sound clips through SDL_mixer and maps the caller's clip and voice ids to its chunks and
 * channels. Open starts the audio subsystem and the mixer, Load turns an address into a numbered
 * chunk, and Play puts a chunk on a silent channel under a fresh voice id. Voice ids are not
 * reused but channels are, so later calls on a voice go through ChannelOf, which rejects ids whose
 * channel has ended or moved on. Volume and mute state live in the channel's options, and
 * ApplyVolume alone turns them into a mixer volume.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
constexpr int kClipRate = 44100;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(audio::ClipLocator locate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    // The clips are 44.1 kHz; a device at their rate loads them without resampling, which for a piece of
    // music takes longer than the rest of the start-up.
    if (Mix_OpenAudio(kClipRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no sound device, playing silently: ") + Mix_GetError());
        // The subsystem is already up here and no device object exists to shut it down, so it is
        // released by hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Taken from what the mixer reports, since chunks are converted to its output format on
    // loading: 44100 frames of 2 channels at 2 bytes give 176400 bytes a second.
    int bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(locate), frequency, bytesPerSecond));
}

SdlAudioDevice::SdlAudioDevice(audio::ClipLocator locate, int /*frequency*/, int bytesPerSecond)
    : locate_(std::move(locate)), bytesPerSecond_(std::max(1, bytesPerSecond)) {
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(16)));
}

SdlAudioDevice::~SdlAudioDevice() {
    // Order matters: channels stop before their chunks are freed, and the chunks go while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

audio::ClipId SdlAudioDevice::Load(std::string_view address) {
    if (auto found = byAddress_.find(address); found != byAddress_.end()) return found->second;
    auto path = locate_(address);
    // Id 0 means no clip. Failures are not remembered, so the next Load of the same address tries
    // again.
    if (!path) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
    if (!chunk) {
        Log::Warning("cannot load sound \"" + std::string(address) + "\": " + Mix_GetError());
        return 0;
    }
    chunks_.push_back(chunk);
    // Taken after the push, so ids start at 1 and clip n sits at chunks_[n - 1].
    auto id = static_cast<audio::ClipId>(chunks_.size());
    byAddress_.emplace(std::string(address), id);
    return id;
}

double SdlAudioDevice::Length(audio::ClipId clip) const {
    if (clip < 1 || clip > chunks_.size()) return 0;
    // With 176400 bytes a second, a chunk of 352800 bytes lasts 2 seconds.
    return static_cast<double>(chunks_[clip - 1]->alen) / bytesPerSecond_;
}

int SdlAudioDevice::ChannelOf(audio::VoiceId voice) const {
    auto found = voiceChannel_.find(voice);
    if (found == voiceChannel_.end()) return -1;
    int channel = found->second;
    // The channel may have been given to a newer voice since, so its owner must match as well as
    // its being active. A paused channel still counts as playing to the mixer.
    if (channels_[channel].voice != voice || !Mix_Playing(channel)) return -1;
    return channel;
}

audio::VoiceId SdlAudioDevice::Play(audio::ClipId clip, const audio::PlayOptions& options) {
    if (clip < 1 || clip > chunks_.size()) return 0;
    // Forget voices whose channel has fallen silent.
    for (auto it = voiceChannel_.begin(); it != voiceChannel_.end();)
        it = Mix_Playing(it->second) ? std::next(it) : voiceChannel_.erase(it);
    int channel = -1;
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) {
            channel = static_cast<int>(i);
            break;
        }
    if (channel < 0) {
        // All channels are busy: the count doubles, say from 16 to 32, and the first new one, 16,
        // is used.
        channel = static_cast<int>(channels_.size());
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
        if (channel >= static_cast<int>(channels_.size())) return 0;
    }
    auto voice = nextVoice_++;
    channels_[channel] = Channel{voice, options};
    voiceChannel_[voice] = channel;
    // Set before the clip starts, so that its first samples do not sound at the volume the
    // channel's previous voice left.
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, chunks_[clip - 1], options.loop ? -1 : 0) < 0) {
        voiceChannel_.erase(voice);
        channels_[channel].voice = 0;
        return 0;
    }
    // Pausing all channels does not touch one started afterwards, so a voice begun during a pause
    // is held here until ResumeAll.
    if (paused_) Mix_Pause(channel);
    return voice;
}

void SdlAudioDevice::ApplyVolume(int channel) {
    auto& options = channels_[channel].options;
    bool silent = options.muted || mutedGroups_.contains(options.group);
    // The stored volume is left as given and clamped only here; 0.5 becomes 64 of the mixer's 128.
    // Muting does not overwrite it, so unmuting brings it back.
    float volume = silent ? 0 : std::clamp(options.volume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::Stop(audio::VoiceId voice) {
    // Looked up before the erase below, which would make the voice unfindable.
    int channel = ChannelOf(voice);
    voiceChannel_.erase(voice);
    if (channel < 0) return;
    channels_[channel].voice = 0;
    Mix_HaltChannel(channel);
}

void SdlAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
    voiceChannel_.clear();
    for (auto& channel : channels_)
        channel.voice = 0;
}

bool SdlAudioDevice::IsPlaying(audio::VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

void SdlAudioDevice::SetVolume(audio::VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        channels_[channel].options.volume = volume;
        ApplyVolume(channel);
    }
}

void SdlAudioDevice::SetMuted(audio::VoiceId voice, bool muted) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        channels_[channel].options.muted = muted;
        ApplyVolume(channel);
    }
}

void SdlAudioDevice::SetGroupMuted(int group, bool muted) {
    if (muted)
        mutedGroups_.insert(group);
    else
        mutedGroups_.erase(group);
    // Voices already playing need their volume reapplied; ones started later pick up the group's
    // state in Play.
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice != 0 && channels_[i].options.group == group) ApplyVolume(static_cast<int>(i));
}

void SdlAudioDevice::PauseAll() {
    paused_ = true;
    Mix_Pause(-1);
}

void SdlAudioDevice::ResumeAll() {
    paused_ = false;
    Mix_Resume(-1);
}

}  // namespace engine::sdl
