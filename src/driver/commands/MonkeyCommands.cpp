// monkey N: N random actions at random speeds, as a restless player gives them: taps and double taps on
// whatever can be tapped, drags across the screen, pauses and jumps of the clock. The actions come from
// the game's own seeded source, so a seed replays the same run.

#include "driver/Driver.h"
#include "driver/UiQueries.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/storage/Clock.h"

namespace Quillon::driver {

namespace {

void Press(Driver& driver, engine::Vec2 at, int framesHeld) {
    driver.Host().PointerMove(at);
    driver.Host().PointerDown(at, 0);
    for (int frame = 0; frame < framesHeld; ++frame)
        driver.Frame();
    driver.Host().PointerUp(at, 0);
    driver.Frame();
}

engine::Vec2 AnywhereOnCanvas(engine::Random& random) {
    return {random.Range(0.0f, engine::RectTransform::CanvasSize.x),
            random.Range(0.0f, engine::RectTransform::CanvasSize.y)};
}

engine::JsonValue Monkey(Driver& driver, const CommandLine& command) {
    command.Expect(1, "monkey N");
    auto count = static_cast<int>(command.Number(0, "N"));
    if (count < 0) throw CommandError("monkey: N must not be negative");
    auto& random = engine::Random::Shared();
    int taps = 0;
    for (int action = 0; action < count && !driver.Finished(); ++action) {
        auto points = TappablePoints();
        int kind = random.Range(0, 100);
        if (kind < 70 && !points.empty()) {  // a tap, sometimes two in a row, fast or slow
            engine::Vec2 at = points[static_cast<std::size_t>(random.Range(0, static_cast<int>(points.size())))];
            Press(driver, at, random.Range(1, 4));
            if (random.Range(0, 4) == 0) Press(driver, at, 1);
            ++taps;
        } else if (kind < 80) {  // a drag from anywhere to anywhere
            engine::Vec2 from = AnywhereOnCanvas(random), to = AnywhereOnCanvas(random);
            driver.Host().PointerMove(from);
            driver.Host().PointerDown(from, 0);
            int steps = random.Range(2, 12);
            for (int step = 1; step <= steps; ++step) {
                driver.Host().PointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(step) / steps));
                driver.Frame();
            }
            driver.Host().PointerUp(to, 0);
            driver.Frame();
        } else if (kind < 85) {  // a tap on nothing in particular
            Press(driver, AnywhereOnCanvas(random), 1);
        } else if (kind < 97) {  // the player looks before acting
            driver.RunFor(random.Range(0.05f, 2.0f));
        } else if (engine::Clock::IsManual()) {  // time passes while the game is away
            engine::Clock::Advance(static_cast<std::int64_t>(random.Range(1, 3600)) * 1000);
            driver.Frame();
        }
    }
    auto answer = engine::JsonValue::Object();
    answer.Set("taps", taps);
    return answer;
}

}  // namespace

void AddMonkeyCommands(CommandTable& table) {
    table.Add("monkey", Monkey);
}

}  // namespace Quillon::driver
