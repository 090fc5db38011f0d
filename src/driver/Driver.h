#pragma once

// The test driver's session: the game running headless on a virtual clock, driven by one command a
// line. Each frame is 1/60 s; the device clock moves with the frames, so the same seed, clock and
// commands give the same run. Commands are small handlers in a table (see CommandTable.h), and the
// fields of `state` come from registered providers, so each part of the game adds its own.

#include "driver/CommandTable.h"
#include "engine/device/FrameHost.h"
#include "engine/device/LifeCycle.h"
#include "engine/storage/JsonValue.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::driver {

class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct Options {
        std::filesystem::path contentDir;  // for shots: the pictures
    };

    Driver(engine::device::FrameHost& host, Options options);
    ~Driver();

    CommandTable& Commands() { return commands_; }

    // Reads commands from `in` until its end or `quit`, answering each on `out`. Answers the exit
    // status: 1 when a command failed or the game raised an error, else 0.
    int Run(std::istream& in, std::ostream& out);
    // Runs one line; answers what it printed (nothing for a blank line or comment).
    std::optional<engine::JsonValue> Execute(const std::string& line);

    // Frames.
    void Frame();
    void RunFor(double seconds);
    // Runs frames until `done` answers true, at most `seconds` of them; answers whether it did.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    std::int64_t Frames() const { return frames_; }

    // The desktop's life cycle as the driver plays it: pause, resume, quit.
    engine::device::LifeCycle& Life() { return life_; }
    engine::device::FrameHost& Host() { return host_; }
    bool Finished() const { return finished_; }
    // Ends the run after this command's answer: properly (quit), or at once with no hook run (kill).
    void Finish() { finished_ = true; }
    void Kill() { finished_ = killed_ = true; }

    // The fields of `state`, in the order they were added. A provider answering null leaves its field out.
    void AddStateField(std::string name, std::function<engine::JsonValue()> provider);
    engine::JsonValue State() const;
    bool HasStateField(std::string_view name) const;

    // Answers whether the window named so is current and ready for input; registered by the game's probes.
    using WindowProbe = std::function<bool(std::string_view window, std::string& error)>;
    void SetWindowProbe(WindowProbe probe) { windowProbe_ = std::move(probe); }
    const WindowProbe& GetWindowProbe() const { return windowProbe_; }

    // The frame as a picture of 585 by 1266 pixels, or of the window size given (the canvas letterboxed
    // into it, as in a resized window), written as PNG. Throws CommandError.
    void Shot(const std::filesystem::path& file, int width = 585, int height = 1266);
    // The frame drawn offscreen, for the game's own screen capture.
    std::optional<engine::device::Image> Capture(int width, int height);

private:
    engine::device::FrameHost& host_;
    Options options_;
    engine::device::LifeCycle life_;
    CommandTable commands_;
    std::vector<std::pair<std::string, std::function<engine::JsonValue()>>> fields_;
    WindowProbe windowProbe_;
    std::int64_t frames_ = 0;
    double clockCarry_ = 0;  // milliseconds of frames not yet given to the device clock
    double longestFrameMs_ = 0;
    bool finished_ = false;
    bool killed_ = false;
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace Quillon::driver
