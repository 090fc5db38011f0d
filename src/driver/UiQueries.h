#pragma once

// What the driver reads of the UI as a player sees it: the visible objects with their texts and
// rectangles, whether a text shows, and the objects that a tap can reach.

#include "engine/scene/Object.h"
#include "engine/storage/JsonValue.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quillon::driver {

// Each visible object (active, in a drawn layer, with a graphic): name, text, rect and tappable.
engine::JsonValue VisibleTree();
// True when a visible label's text, as a reader sees it, contains `text`.
bool VisibleTextHolds(std::string_view text);
// The points at which a tap reaches something interactable now, one for each such visible object.
std::vector<engine::Vec2> TappablePoints();
// True when `point` lies on the canvas a player sees; a finger reaches nothing beyond it.
bool OnCanvas(engine::Vec2 point);
// Where a player would tap `object`: its tap point, when that lies on the canvas and the hit test gives
// a tap there to the object. A control slid off-screen has none.
std::optional<engine::Vec2> PlayerTapPoint(const engine::Object& object);
// The control of that name or label that a player could tap now: the topmost of those with a tap point.
engine::Ref<engine::Object> FindPlayerTappable(std::string_view nameOrText);
// The live objects of every loaded scene, inactive ones included.
int LiveObjectCount();

// Tracks whether a control holds still under a finger: a popup that scales or slides in carries its
// buttons away from under a finger pressed too early, and the release then misses. A control that only
// pulses in place is steady enough. Fed once a frame.
class SettledTarget {
public:
    // Where to tap `object` if it can be tapped and still covers the point it offered at the last call.
    std::optional<engine::Vec2> Point(const engine::Object* object);

private:
    std::optional<engine::Vec2> last_;
};

}  // namespace Quillon::driver
