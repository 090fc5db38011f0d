#pragma once

// A fresh world with a canvas, the content loader and a window manager, and test windows built from
// the kit: a full screen and popups whose close buttons close them, as the game's windows do.

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/content/AdressableAssetLoader.h"
#include "framework/kit/Kit.h"
#include "framework/windows/PopupBase.h"
#include "framework/windows/ScreenBase.h"
#include "framework/windows/ScreenManager.h"
#include "framework/windows/WindowTemplates.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon::testing {

class TestScreen : public ScreenBase {};

class TestPopup : public PopupBase {
public:
    void OnCloseClick() override { ScreenManager::Instance->CloseLastAdditiveScreen(); }
};

// The world itself, for fixtures that need it beside other set-up.
class WindowsWorld {
public:
    void StartWorld() {
        engine::World::Reset();
        engine::Templates::Clear();
        ScreenManager::OnScreenChange.RemoveAll();
        PopupBase::onPopupClosed = {};

        canvas = engine::Object::Create("Canvas");
        canvas->Rect().SetAnchors({0, 0}, {0, 0});
        canvas->Rect().SetPivot({0, 0});
        canvas->Rect().SetSizeDelta({1170, 2532});
        canvas->Add<engine::ui::Canvas>();
        auto services = engine::Object::Create("Services");
        services->Add<Addressable::AdressableAssetLoader>();
        manager = services->Add<ScreenManager>();
        manager->m_CanvasParent = canvas;
        manager->SetDefaultScreens();

        for (Window screen : {Window::MainNavigation, Window::Gameplay, Window::GameOverScreen})
            RegisterWindowTemplate(screen, [screen](engine::Ref<engine::Object> parent) {
                return kit::Screen<TestScreen>(parent, {.name = WindowName(screen)})->GetObjectRef();
            });
        for (Window popup : {Window::SettingPopup, Window::StorePopup, Window::CoinBankPopup, Window::OutOfLivesPopup})
            RegisterWindowTemplate(popup, [popup](engine::Ref<engine::Object> parent) {
                auto window = kit::Popup<TestPopup>(
                    parent, {.title = WindowName(popup), .close = &TestPopup::OnCloseClick, .name = WindowName(popup)});
                return window->GetObjectRef();
            });
        // A template that cannot be built, as a broken content file would give.
        RegisterWindowTemplate(Window::OutOfTimePopup, [](engine::Ref<engine::Object>) -> engine::Ref<engine::Object> {
            throw std::runtime_error("broken template");
        });
        ScreenManager::OnScreenChange.Add([this](Window window) { reports.push_back(window); });
    }

    void StopWorld() {
        ScreenManager::OnScreenChange.RemoveAll();
        engine::World::Reset();
        engine::Templates::Clear();
    }

    static void Frames(int count = 1, double seconds = 1.0 / 60.0) { engine::World::RunFrames(count, seconds); }
    // Long enough for any load and any popup animation.
    static void Settle() { Frames(60); }

    void Open(Window window, ScreenType type, std::function<void()> onComplete = {}) {
        manager->ChangeScreen(window, type, false, std::move(onComplete));
    }
    engine::Ref<engine::Object> Live(Window window) { return manager->GetScreenObject(window); }
    template <class T>
    engine::Ref<T> WindowOf(Window window) {
        auto object = Live(window);
        return object ? object->Get<T>() : engine::Ref<T>();
    }
    // The close button of an open popup, pressed as a tap would (QuillonButton's bounce aside).
    void PressClose(Window window) {
        auto close = Live(window)->Find("Panel/close");
        ASSERT_TRUE(close);
        close->Get<kit::QuillonButton>()->Press();
    }
    std::vector<Window> Stack() const { return manager->AdditiveStack(); }

    engine::Ref<engine::Object> canvas;
    engine::Ref<ScreenManager> manager;
    std::vector<Window> reports;
};

class WindowsFixture : public ::testing::Test, public WindowsWorld {
protected:
    void SetUp() override { StartWorld(); }
    void TearDown() override { StopWorld(); }
};

}  // namespace Quillon::testing
