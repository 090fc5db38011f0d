#pragma once

// A fresh world for widget tests, with boxes on a canvas and the frame loop at 60 frames a second.

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "framework/kit/Layout.h"

#include <gtest/gtest.h>

namespace Quillon::testing {

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        canvas = engine::Object::Create("Canvas");
        canvas->Rect().SetAnchors({0, 0}, {0, 0});
        canvas->Rect().SetPivot({0, 0});
        canvas->Rect().SetSizeDelta({1170, 2532});
        canvas->Add<engine::ui::Canvas>();
    }
    void TearDown() override { engine::World::Reset(); }

    engine::Ref<engine::Object> Box(std::string name, engine::Vec2 size = {200, 200}) {
        return kit::Place(canvas, std::move(name), {}, size);
    }
    static void Frames(int count, double seconds = 1.0 / 60.0) { engine::World::RunFrames(count, seconds); }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    engine::Ref<engine::Object> canvas;
};

}  // namespace Quillon::testing
