#pragma once

// A canvas the size of the screen, boxes placed on it in canvas units, and the headless painter, for
// UI tests that need a scene.

#include "engine/render/HeadlessPainter.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace engine::ui {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        render::Painter::SetCurrent(&painter);
        EventSystem::Current().Reset();
        EventSystem::Current().dragThreshold = 20;
        root = Object::Create("Canvas");
        root->Rect().SetAnchors({0, 0}, {0, 0});
        root->Rect().SetPivot({0, 0});
        root->Rect().SetAnchoredPosition({0, 0});
        root->Rect().SetSizeDelta({1170, 2532});
        canvas = root->Add<Canvas>();
    }
    void TearDown() override {
        EventSystem::Current().Reset();
        for (auto& extra : extraRoots)
            if (extra) Object::Destroy(extra);
        if (root) Object::Destroy(root);
        World::Reset();
        render::Painter::SetCurrent(nullptr);
    }

    // An object under `parent` covering `rect`, measured from the parent's bottom-left corner.
    static Ref<Object> Box(Ref<Object> parent, std::string name, engine::Rect rect) {
        auto box = Object::Create(std::move(name), parent);
        box->Rect().SetAnchors({0, 0}, {0, 0});
        box->Rect().SetPivot({0, 0});
        box->Rect().SetAnchoredPosition({rect.x, rect.y});
        box->Rect().SetSizeDelta({rect.width, rect.height});
        return box;
    }
    // A box with a plain image, which catches the pointer.
    static Ref<Object> Panel(Ref<Object> parent, std::string name, engine::Rect rect) {
        auto box = Box(parent, std::move(name), rect);
        box->Add<Image>();
        return box;
    }
    // Runs the first-frame hooks that the frame loop would, since nothing takes input before them.
    static void StartAll(const Ref<Object>& from) {
        from->Walk(true, [](const Object& node) {
            for (auto& component : node.Components())
                if (component->IsActiveAndEnabled() && !component->HasStarted()) component->RunStart();
            return true;
        });
    }
    void StartAll() { StartAll(root); }

    std::string Hit(Vec2 point) {
        auto hit = EventSystem::Raycast(point);
        return hit ? hit->Name() : "";
    }

    render::HeadlessPainter painter;
    Ref<Object> root;
    Ref<Canvas> canvas;
    std::vector<Ref<Object>> extraRoots;
};

}  // namespace engine::ui
