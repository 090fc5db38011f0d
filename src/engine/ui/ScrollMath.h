#pragma once

// The motion of scroll views as plain functions, one axis at a time: how far content may be dragged
// past its edge, how it springs back, how a flick coasts to a stop, and which page a pager settles on.

namespace engine::ui {

// How far content shows when it is dragged `overshoot` past its edge in a view `viewSize` long: it
// follows the finger less and less, never further than the view itself.
float RubberBand(float overshoot, float viewSize);

// One step of a critically damped spring from `current` towards `target`, which settles in about
// `smoothTime` seconds; `velocity` is carried between steps.
float SpringStep(float current, float target, float& velocity, float smoothTime, float dt);

// One step of coasting: the velocity is multiplied by `decelerationRate` every second, and stops below
// 1 unit a second. Returns the distance moved.
float CoastStep(float& velocity, float decelerationRate, float dt);

// How far content lying from `contentMin` to `contentMax` must move so that it covers the view from
// `viewMin` to `viewMax` (content smaller than the view is kept at `alignment`: 0 start, 1 end).
float OffsetIntoBounds(float contentMin, float contentMax, float viewMin, float viewMax, float alignment = 0);

// The page a pager settles on when released at `position` (fractional page index under the snap
// point) with `velocity` (pages a second): a flick faster than `flickSpeed` goes one page on from
// `startPage` in its direction, anything slower settles on the nearest page. Always within the pages.
int ChoosePage(float position, float velocity, int startPage, int pageCount, float flickSpeed);

}  // namespace engine::ui
