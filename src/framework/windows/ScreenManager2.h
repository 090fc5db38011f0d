#pragma once

// A second, simpler window manager that builds windows straight from templates in its own map, with
// no content loader and no completions. It shares the keys, the texts and the close rules of
// ScreenManager, but announces only closes. The game's windows all go through ScreenManager.

#include "engine/scene/Object.h"
#include "engine/ui/Signal.h"
#include "framework/windows/Window.h"

#include <map>
#include <string>
#include <vector>

namespace Quillon {

// A template and the instance made from it.
class WindowObject {
public:
    std::string gameObjectRef;  // template address
    engine::Ref<engine::Object> gameObject;

    engine::Ref<engine::Object> Instantiate(engine::Ref<engine::Object> parent, bool instantiateInWorldSpace);
    void Release();
    engine::Ref<engine::Object> GetObj() const { return gameObject; }
};

// Key to template address; an empty address stands for a missing template.
using ScreenObjectDictionary = std::map<Window, std::string>;

class ScreenManager2 : public engine::Component {
public:
    static inline engine::Ref<ScreenManager2> Instance;
    static inline engine::ui::Signal<Window> OnScreenChange;

    ScreenObjectDictionary m_Screens;
    engine::Ref<engine::Object> m_CanvasParent;
    Window m_StartupScreen = Window::None;

    void ChangeScreen(Window newScreen, ScreenType screenType, bool enableDelay = false);
    void CloseLastAdditiveScreen();
    Window GetCurrentScreen() const { return m_CurrentScreenType; }
    Window GetPreviousScreenScreen() const { return m_PreviousScreenType; }
    // Destroys every window and empties the lists, so a later close finds nothing stale.
    void RemoveAllScreens();
    void Reset() { m_Screens.clear(); }
    static engine::Ref<engine::Object> GetCanvasTransform();
    void OnIsntantiateComplete(Window window);

    const std::vector<engine::Ref<engine::Object>>& AdditiveScreens() const { return m_AdditiveScreenStack; }
    engine::Ref<engine::Object> CurrentScreenObject() const { return m_CurrentScreen; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Create(Window key, bool additive, bool delayed);
    engine::Ref<engine::Object> MakeInstance(Window key);

    Window m_CurrentReplaceScreenType = Window::None;
    Window m_CurrentScreenType = Window::None;
    Window m_PreviousScreenType = Window::None;
    std::vector<engine::Ref<engine::Object>> m_AdditiveScreenStack;
    engine::Ref<engine::Object> m_CurrentScreen;
    engine::Ref<engine::Object> m_CurrentReplaceScreen;
    std::vector<Window> additiveScreenTracker;  // top last
};

}  // namespace Quillon
