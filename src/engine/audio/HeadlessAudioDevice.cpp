/*
 * Keeps time for voices that nobody hears. Load turns an address into a clip id and a length, Play
 * starts a countdown from that length, and Advance runs the countdowns and erases voices that are
 * over, which is what makes IsPlaying false. Volume and mute settings are only recorded for
 * IsAudible and Volume to report; they never alter the timing.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include "engine/audio/WavInfo.h"

#include <cmath>

namespace engine::audio {

ClipId HeadlessAudioDevice::Load(std::string_view address) {
    if (auto found = byAddress_.find(address); found != byAddress_.end()) return found->second;
    auto path = locate_(address);
    // A failed address is not remembered, so the next Load looks for it again.
    if (!path) return 0;
    auto length = WavLength(*path);
    if (!length) return 0;
    lengths_.push_back(*length);
    // Taken after the push, so the first clip is 1 and 0 stays free for no clip.
    auto id = static_cast<ClipId>(lengths_.size());
    byAddress_.emplace(std::string(address), id);
    return id;
}

double HeadlessAudioDevice::Length(ClipId clip) const {
    return clip >= 1 && clip <= lengths_.size() ? lengths_[clip - 1] : 0;
}

VoiceId HeadlessAudioDevice::Play(ClipId clip, const PlayOptions& options) {
    if (clip < 1 || clip > lengths_.size()) return 0;
    auto id = nextVoice_++;
    voices_[id] = Voice{clip, lengths_[clip - 1], options};
    return id;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto found = voices_.find(voice); found != voices_.end()) found->second.options.volume = volume;
}

void HeadlessAudioDevice::SetMuted(VoiceId voice, bool muted) {
    if (auto found = voices_.find(voice); found != voices_.end()) found->second.options.muted = muted;
}

void HeadlessAudioDevice::SetGroupMuted(int group, bool muted) {
    if (muted)
        mutedGroups_.insert(group);
    else
        mutedGroups_.erase(group);
}

void HeadlessAudioDevice::Advance(double seconds) {
    if (paused_ || seconds <= 0) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        auto& voice = it->second;
        voice.left -= seconds;
        if (voice.left > 0) {
            ++it;
        } else if (voice.options.loop && lengths_[voice.clip - 1] > 0) {
            auto length = lengths_[voice.clip - 1];
            // left is zero or below here, so fmod carries the overshoot into the next round: a 2 s
            // clip at -0.5 goes on with 1.5 s, and a long frame that ends at -4.5 also gives 1.5
            // s.
            voice.left = length + std::fmod(voice.left, length);
            ++it;
        } else if (voice.options.loop) {
            ++it;  // a looping clip of no length plays silence for ever
        } else {
            it = voices_.erase(it);
        }
    }
}

bool HeadlessAudioDevice::IsAudible(VoiceId voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end() || paused_) return false;
    auto& options = found->second.options;
    return !options.muted && !mutedGroups_.contains(options.group) && options.volume > 0;
}

float HeadlessAudioDevice::Volume(VoiceId voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? 0 : found->second.options.volume;
}

}  // namespace engine::audio
