// clock SECONDS, pause, resume.

#include "driver/Driver.h"
#include "engine/storage/Clock.h"

#include <cmath>

namespace Quillon::driver {

namespace {

engine::JsonValue ClockCommand(Driver&, const CommandLine& command) {
    command.Expect(1, "clock SECONDS");
    double seconds = command.Number(0, "SECONDS");
    if (!engine::Clock::IsManual()) throw CommandError("clock: the driver's clock is not in use");
    // Forward steps are in milliseconds, so 1.5 advances the clock by 1500. Backward steps are
    // rounded to whole seconds: -90 sets the device clock 90 seconds earlier, while -0.4 rounds to
    // 0 and leaves the time as it was.
    if (seconds >= 0)
        engine::Clock::Advance(static_cast<std::int64_t>(std::llround(seconds * 1000)));
    else  // the player sets the device clock back; the boot clock goes on
        engine::Clock::SetDevice(engine::Clock::Now() + static_cast<std::int64_t>(std::llround(seconds)));
    auto answer = engine::JsonValue::Object();
    answer.Set("now", engine::Clock::Now());
    return answer;
}

engine::JsonValue Pause(Driver& driver, const CommandLine& command) {
    command.Expect(0, "pause");
    // Refusing a second pause keeps each Minimised call paired with one Restored call from these
    // commands.
    if (driver.Life().Paused()) throw CommandError("pause: the game is already paused");
    driver.Life().Minimised();
    return {};
}

engine::JsonValue Resume(Driver& driver, const CommandLine& command) {
    command.Expect(0, "resume");
    if (!driver.Life().Paused()) throw CommandError("resume: the game is not paused");
    driver.Life().Restored();
    // One frame runs before the answer, so the next command finds a game that has already played
    // on after its return.
    driver.Frame();
    return {};
}

}  // namespace

void AddClockCommands(CommandTable& table) {
    table.Add("clock", ClockCommand);
    table.Add("pause", Pause);
    table.Add("resume", Resume);
}

}  // namespace Quillon::driver
