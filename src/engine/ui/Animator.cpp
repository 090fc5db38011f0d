/*
 * Plays keyframed clips on an object and the objects below it. An integer parameter picks the
 * clip, Play starts it, and Update moves its time forward. Each step fires the events it passed
 * and then writes the tracks at the new time. Event actions may switch clips or destroy the
 * object, so the code checks for both after firing and before touching the clip again.
 */
#include "engine/ui/Animator.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Keys must be sorted by time. Times outside the keys hold the first or last value, and a track
// without keys gives four zeros. Linear keys of 10 at time 0 and 20 at time 2 give 12.5 at time
// 0.5.
std::array<float, 4> EvaluateTrack(const AnimationTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two range checks above make sure that a key exists on both sides of `time`, so `next`
    // and the one before it can be read.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1;
    // The earlier key decides how the stretch is crossed; with hold its value stays until the next
    // key is reached.
    t = a.hold ? 0 : a.ease == Ease::Linear ? t : EaseValue(a.ease, t);
    std::array<float, 4> value;
    for (int i = 0; i < 4; ++i)
        value[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
    return value;
}

const AnimationClip* Animator::Find(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (name != parameter) return;
    bool changed = value != value_;
    value_ = value;
    if (changed) FollowParameter(false);
}

int Animator::GetInteger(std::string_view name) const {
    return name == parameter ? value_ : 0;
}

// The last matching transition wins, and the default clip is used when none matches. With no clip
// name at all, whatever is playing goes on. A clip still running is not started over unless
// `restart` is set, but one that has ended is.
void Animator::FollowParameter(bool restart) {
    std::string wanted = defaultClip;
    for (const auto& transition : transitions)
        if (transition.value == value_) wanted = transition.clip;
    if (wanted.empty()) return;
    if (!restart && wanted == current_ && playing_) return;
    Play(wanted);
}

void Animator::OnEnable() {
    FollowParameter(true);
}

void Animator::Play(std::string_view name, float time) {
    const AnimationClip* clip = Find(name);
    if (!clip) {
        playing_ = false;
        current_.clear();
        return;
    }
    current_ = clip->name;
    time_ = std::clamp(time, 0.0f, clip->length);
    playing_ = true;
    // Events exactly at the starting time fire here, since the steps in Advance leave their own
    // starting time out.
    FireEvents(*clip, time_, time_, true);
    if (Find(current_) == clip && playing_) Apply(*clip, time_);
}

// Without `includeFrom` the start is left out and the end is included, so steps that meet do not
// fire an event twice: one at 0.5 fires in the step 0.4 to 0.5 and not in 0.5 to 0.6.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    std::string playing = current_;
    for (const auto& event : clip.events) {
        bool inside = (includeFrom ? event.time >= from : event.time > from) && event.time <= to;
        if (!inside || !event.action) continue;
        event.action();
        // An event may start another clip or destroy the object; this run ends then.
        if (!IsAlive() || current_ != playing) return;
    }
}

void Animator::Advance(float dt) {
    if (!playing_) return;
    const AnimationClip* clip = Find(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    std::string name = current_;
    float from = time_;
    float to = time_ + dt * speed;
    if (clip->loop && clip->length > 0) {
        // With length 1, a step from 0.9 to 1.2 fires the events up to 1, then those at 0, and
        // goes on from 0 to 0.2. Landing exactly on the length does not wrap until the next step,
        // so the last pose is shown.
        while (to > clip->length) {
            FireEvents(*clip, from, clip->length, false);
            if (!IsAlive() || current_ != name) return;
            to -= clip->length;
            from = 0;
            FireEvents(*clip, 0, 0, true);
            if (!IsAlive() || current_ != name) return;
        }
        time_ = to;
        FireEvents(*clip, from, to, false);
        if (IsAlive() && current_ == name) Apply(*clip, time_);
        return;
    }
    time_ = std::min(to, clip->length);
    FireEvents(*clip, from, time_, false);
    if (!IsAlive() || current_ != name) return;
    Apply(*clip, time_);
    if (time_ >= clip->length) {
        // Cleared before the listeners run, so a clip they start with Play keeps playing.
        playing_ = false;
        onClipEnded.Invoke(name);
    }
}

void Animator::Update() {
    Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Apply(const AnimationClip& clip, float time) {
    for (const auto& track : clip.tracks) {
        Ref<Object> target = track.path.empty() ? GetObjectRef() : GetObject().Find(track.path);
        if (!target) continue;
        auto v = EvaluateTrack(track, time);
        RectTransform& rect = target->Rect();
        switch (track.property) {
            case AnimatedProperty::Scale: rect.SetLocalScale({v[0], v[1]}); break;
            case AnimatedProperty::Position: rect.SetAnchoredPosition({v[0], v[1]}); break;
            case AnimatedProperty::Rotation: rect.SetLocalRotation(v[0]); break;
            case AnimatedProperty::Alpha:
                // A CanvasGroup takes precedence; the object's own graphic is faded only when
                // there is no group.
                if (auto group = target->Get<CanvasGroup>())
                    group->alpha = v[0];
                else if (auto graphic = target->Get<Graphic>())
                    graphic->SetAlpha(v[0]);
                break;
            case AnimatedProperty::Color:
                if (auto graphic = target->Get<Graphic>()) graphic->color = {v[0], v[1], v[2], v[3]};
                break;
            case AnimatedProperty::Fill:
                if (auto image = target->Get<Image>()) image->fillAmount = v[0];
                break;
            case AnimatedProperty::Active:
                // A track cannot switch the animator's own object. Linear keys from 0 to 1 switch
                // a child on just past halfway.
                if (target.Get() != &GetObject()) target->SetActive(v[0] > 0.5f);
                break;
        }
    }
}

}  // namespace engine::ui
