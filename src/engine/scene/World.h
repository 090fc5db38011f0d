#pragma once

// The frame loop. One World drives every scene: each RunFrame advances the clocks and then runs, in
// order: physics steps (0.02 s of scaled time, accumulated), input, first-frame (Start) hooks, Update,
// tweens, routines and timed calls, LateUpdate, layout, drawing, end of frame, and the freeing of what
// was destroyed. The UI and platform layers plug their input, layout and drawing into the loop as hooks.
//
// An exception from any call into game code is caught by the loop, counted, written to standard error,
// and the frame goes on. Tests drive the loop with RunFrames; there is no wall clock inside.

#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

class World {
public:
    enum class Phase { Input, Layout, Draw, EndOfFrame };

    // One frame that took `unscaledSeconds` of real time (scaled by Time::TimeScale for game time).
    static void RunFrame(double unscaledSeconds);
    // `count` frames of `seconds` each; 1/60 s unless given.
    static void RunFrames(int count, double seconds = 1.0 / 60.0);

    // Adds a hook that runs in `phase` of every frame; answers an id for RemoveHook.
    static int AddHook(Phase phase, std::function<void()> hook);
    static void RemoveHook(int id);

    // Application events, sent to every live component of every scene.
    static void SendFocus(bool focused);
    static void SendPause(bool paused);
    static void SendQuit();
    // What the desktop does: minimising is focus loss then pause; restoring is resume then focus;
    // closing is focus loss, pause, then quit.
    static void Minimise();
    static void Restore();
    static void Close();
    // True once Close or SendQuit has run.
    static bool IsQuitting();

    // Runs `call` (a call into game code), catching, counting and reporting what it throws. Answers
    // whether it ran through.
    static bool Guard(std::string_view where, const std::function<void()>& call);
    static std::int64_t ErrorCount();

    // True while the frame loop is inside RunFrame.
    static bool InFrame();

    // Drops every scene and object (without their hooks), every tween, routine, timed call and frame
    // hook, and resets the clocks and the error count: a fresh world, for tests.
    static void Reset();
};

}  // namespace engine
