// tap NAME, tap X Y, drag X1 Y1 X2 Y2, key NAME, type TEXT: input as a player gives it, through the
// real hit test, a frame at a time.

#include "driver/Driver.h"
#include "driver/UiQueries.h"
#include "engine/ui/EventSystem.h"

#include <charconv>

namespace Quillon::driver {

namespace {

constexpr double TapLimit = 10;
constexpr int DragSteps = 8;

bool IsNumber(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The point given by the arguments at `index` and the one after; a finger reaches nothing off the canvas.
engine::Vec2 CanvasPoint(const CommandLine& command, std::size_t index, std::string_view x, std::string_view y) {
    engine::Vec2 point{static_cast<float>(command.Number(index, x)), static_cast<float>(command.Number(index + 1, y))};
    if (!OnCanvas(point))
        throw CommandError(command.name + ": " + command.args[index] + " " + command.args[index + 1] +
                           " lies off the canvas");
    return point;
}

// A press in one frame and its release in the next; then one more frame, so that what the release
// started (a button's handlers, a window's request) has run.
void TapAt(Driver& driver, engine::Vec2 at) {
    driver.Host().PointerMove(at);
    driver.Host().PointerDown(at, 0);
    driver.Frame();
    driver.Host().PointerUp(at, 0);
    driver.Frame();
    driver.Frame();
}

engine::JsonValue Tap(Driver& driver, const CommandLine& command) {
    if (command.args.size() == 2 && IsNumber(command.args[0]) && IsNumber(command.args[1])) {
        TapAt(driver, CanvasPoint(command, 0, "X", "Y"));
        return {};
    }
    if (command.rest.empty()) throw CommandError("usage: tap NAME | tap X Y");
    std::optional<engine::Vec2> point;
    SettledTarget settled;
    bool found = driver.RunUntil(
        [&] {
            point = settled.Point(FindPlayerTappable(command.rest).Get());
            return point.has_value();
        },
        TapLimit);
    if (!found) throw CommandError("tap: nothing named or labelled \"" + command.rest + "\" could be tapped in 10 s");
    TapAt(driver, *point);
    auto answer = engine::JsonValue::Object();
    auto at = engine::JsonValue::Array();
    at.Push(static_cast<double>(point->x));
    at.Push(static_cast<double>(point->y));
    answer.Set("at", std::move(at));
    return answer;
}

engine::JsonValue Drag(Driver& driver, const CommandLine& command) {
    command.Expect(4, "drag X1 Y1 X2 Y2");
    engine::Vec2 from = CanvasPoint(command, 0, "X1", "Y1");
    engine::Vec2 to = CanvasPoint(command, 2, "X2", "Y2");
    driver.Host().PointerMove(from);
    driver.Host().PointerDown(from, 0);
    driver.Frame();
    for (int step = 1; step <= DragSteps; ++step) {
        driver.Host().PointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(step) / DragSteps));
        driver.Frame();
    }
    driver.Host().PointerUp(to, 0);
    driver.Frame();
    driver.Frame();
    return {};
}

engine::JsonValue Key(Driver& driver, const CommandLine& command) {
    command.Expect(1, "key NAME");
    engine::ui::KeyEvent key;
    key.key = command.args[0];
    driver.Host().Key(key);
    driver.Frame();
    return {};
}

engine::JsonValue Type(Driver& driver, const CommandLine& command) {
    if (command.rest.empty()) throw CommandError("usage: type TEXT");
    driver.Host().Text(command.rest);
    driver.Frame();
    return {};
}

}  // namespace

void AddInputCommands(CommandTable& table) {
    table.Add("tap", Tap);
    table.Add("drag", Drag);
    table.Add("key", Key);
    table.Add("type", Type);
}

}  // namespace Quillon::driver
