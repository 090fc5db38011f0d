#pragma once

// Plays named clips on an object and its children: keyframed scale, position, rotation, alpha, colour,
// fill and visibility, with events at set times (a clip end that game code listens for). Which clip
// plays follows one integer or boolean parameter through a table of transitions, as a golden tile's
// break effect picks its picture by how many parts are broken.

#include "engine/tween/Ease.h"
#include "engine/ui/Signal.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

enum class AnimatedProperty : std::uint8_t {
    Scale,     // x, y
    Position,  // anchored position x, y
    Rotation,  // degrees
    Alpha,     // the canvas group's alpha, or the graphic's when there is no group
    Color,     // the graphic's colour r, g, b, a
    Fill,      // an image's fill amount
    Active,    // shown while the value is above 0.5
};

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};
    Ease ease = Ease::Linear;  // shapes the way from this key to the next
    bool hold = false;         // keeps this value until the next key instead
};

struct AnimationTrack {
    std::string path;  // a child path from the animator's object; empty for the object itself
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<Keyframe> keys;  // in time order
};

struct AnimationEvent {
    float time = 0;
    std::function<void()> action;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

// The track's value at `time`: held before the first key and after the last.
std::array<float, 4> EvaluateTrack(const AnimationTrack& track, float time);

class Animator : public Component {
public:
    struct Transition {
        int value = 0;
        std::string clip;
    };

    std::vector<AnimationClip> clips;
    std::string parameter;  // the one parameter's name
    std::vector<Transition> transitions;
    std::string defaultClip;  // played on enable when no transition matches
    float speed = 1;
    bool unscaledTime = false;

    Signal<const std::string&> onClipEnded;  // a clip that does not loop reached its end

    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }

    // Starts `clip` from `time` seconds; an unknown name stops playing.
    void Play(std::string_view clip, float time = 0);
    void Stop() { playing_ = false; }
    const std::string& CurrentClip() const { return current_; }
    float ClipTime() const { return time_; }
    bool IsPlaying() const { return playing_; }
    // Advances by `dt` seconds, firing events passed, and applies the values.
    void Advance(float dt);

    void Update() override;

protected:
    void OnEnable() override;

private:
    const AnimationClip* Find(std::string_view name) const;
    void Apply(const AnimationClip& clip, float time);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void FollowParameter(bool restart);

    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    int value_ = 0;
};

}  // namespace engine::ui
