/*
 * Opens and closes windows built directly from the templates in the manager's own map. An accepted
 * opening moves the keys at once and builds the instance either now or through CallNextFrame.
 * Additive instances and their keys lie in two parallel lists, top last, which must change
 * together. A close takes the top window, lets a popup animate out, then goes back to the window
 * below or to the full screen.
 */
#include "framework/windows/ScreenManager2.h"

#include "engine/scene/Templates.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/NextFrameCall.h"
#include "framework/windows/PopupBase.h"
#include "framework/windows/ScreenManager.h"
#include "framework/windows/WindowBase.h"

#include <algorithm>

namespace Quillon {

engine::Ref<engine::Object> WindowObject::Instantiate(engine::Ref<engine::Object> parent,
                                                      bool /*instantiateInWorldSpace*/) {
    gameObject = engine::Templates::Instantiate(gameObjectRef, parent);
    return gameObject;
}

void WindowObject::Release() {
    if (gameObject) engine::Object::Destroy(gameObject);
    gameObject.Reset();
}

void ScreenManager2::Awake() {
    Instance = this;
}

void ScreenManager2::Start() {
    ChangeScreen(m_StartupScreen, ScreenType::Replace, true);
}

void ScreenManager2::OnDestroy() {
    // A manager destroyed after another has registered itself in Awake leaves the newer one in
    // place.
    if (Instance.Get() == this) Instance.Reset();
}

engine::Ref<engine::Object> ScreenManager2::GetCanvasTransform() {
    return ScreenManager::GetCanvasTransform();
}

void ScreenManager2::OnIsntantiateComplete(Window window) {
    if (OnScreenChange.Count() > 0) OnScreenChange.Invoke(window);
}

void ScreenManager2::ChangeScreen(Window newScreen, ScreenType screenType, bool enableDelay) {
    const std::string name = WindowName(newScreen);
    QuillonUtils::Log("ChangeScreen   " + name + "  ScreenType " + ScreenTypeName(screenType));
    // The three checks come before the first change, so a refused request leaves windows, lists
    // and keys as they were. This one looks at the current key alone; a key lower in the stack
    // passes it.
    if (newScreen == m_CurrentScreenType) {
        QuillonUtils::LogError("Same active screen is trying to open   " + name +
                               "chekout if same screen is already active in screen or not");
        return;
    }
    auto found = m_Screens.find(newScreen);
    if (found == m_Screens.end()) {
        QuillonUtils::LogError("Could not find " + name + " screen key/enum within Screen Manager inspector window");
        return;
    }
    if (found->second.empty()) {
        QuillonUtils::LogError("Could not find prefab for " + name +
                               " screen you can assign the empty field through the Screen Manager inspector window");
        return;
    }

    switch (screenType) {
        case ScreenType::Additive_Hide:
            if (std::find(additiveScreenTracker.begin(), additiveScreenTracker.end(), newScreen) !=
                additiveScreenTracker.end())
                break;
            // The full screen is hidden and not destroyed, because closing the last additive
            // window shows it again. The new window goes through CallNextFrame whatever
            // enableDelay says.
            if (m_CurrentScreen) m_CurrentScreen->SetActive(false);
            Create(newScreen, true, true);
            break;
        case ScreenType::Replace:
            if (m_CurrentScreen) engine::Object::Destroy(m_CurrentScreen);
            for (auto& window : m_AdditiveScreenStack)
                if (window) engine::Object::Destroy(window);
            additiveScreenTracker.clear();
            m_AdditiveScreenStack.clear();
            m_CurrentReplaceScreen.Reset();
            // Kept apart from the current key, which additive windows overwrite, so that closing
            // the last of them can restore it.
            m_CurrentReplaceScreenType = newScreen;
            Create(newScreen, false, enableDelay);
            break;
        case ScreenType::Additive:
        default: Create(newScreen, true, enableDelay); break;
    }
    // The old key must be saved before it is overwritten: ShopScreen opened over MainNavigation
    // gives previous MainNavigation, current ShopScreen. A delayed window is not built yet here,
    // but a second request for its key is already refused.
    m_PreviousScreenType = m_CurrentScreenType;
    m_CurrentScreenType = newScreen;
}

engine::Ref<engine::Object> ScreenManager2::MakeInstance(Window key) {
    if (m_CanvasParent.RawLifetime() && !m_CanvasParent) m_CanvasParent = GetCanvasTransform();
    try {
        return engine::Templates::Instantiate(m_Screens[key], m_CanvasParent);
    } catch (const std::exception& error) {
        QuillonUtils::LogError("Could not open " + WindowName(key) + ": " + error.what());
        return {};
    }
}

void ScreenManager2::Create(Window key, bool additive, bool delayed) {
    auto create = [this, key, additive] {
        auto instance = MakeInstance(key);
        // Leaving before either push keeps the two lists the same length after a failed creation.
        if (!instance) return;
        if (additive) {
            m_CurrentReplaceScreen = instance;
            m_AdditiveScreenStack.push_back(instance);
            additiveScreenTracker.push_back(key);
        } else {
            m_CurrentScreen = instance;
        }
    };
    if (delayed)
        CallNextFrame(this, create);
    else
        create();
}

void ScreenManager2::CloseLastAdditiveScreen() {
    if (m_AdditiveScreenStack.empty()) return;
    auto top = m_AdditiveScreenStack.back();
    if (!top) return;
    auto window = top->Get<WindowBase>();
    if (!window) {
        QuillonUtils::LogError("Couldn't find WindowBase, ScreenBase or PopupBase is missing in the gameobject " +
                               top->Name());
        return;
    }
    if (window->IsClosing()) return;
    window->MarkClosing();
    // A popup's animation may end much later, so the step checks that the manager still exists and
    // finds the window again by its instance. Another window may lie over it by then, or a Replace
    // may have removed it, and then nothing is left to do.
    auto closeStep = [self = engine::Ref<ScreenManager2>(this), top] {
        if (!self) return;
        auto& stack = self->m_AdditiveScreenStack;
        auto found = std::find(stack.begin(), stack.end(), top);
        if (found == stack.end()) return;
        QuillonUtils::Log("CloseLastAdditiveScreen: " + top->Name());
        engine::Object::Destroy(top);
        QuillonUtils::Log("CloseLastAdditiveScreen case1: " + std::to_string(stack.size()));
        auto index = found - stack.begin();
        stack.erase(found);
        // Erased by position, since a key can be tracked twice: ShopScreen, StorePopup, ShopScreen
        // is accepted. Closing the top one gives index 2 and keeps the lower ShopScreen.
        if (index < static_cast<long>(self->additiveScreenTracker.size()))
            self->additiveScreenTracker.erase(self->additiveScreenTracker.begin() + index);
        QuillonUtils::Log("CloseLastAdditiveScreen case2: " + std::to_string(stack.size()));
        if (!stack.empty()) {
            self->m_PreviousScreenType = self->additiveScreenTracker.back();
            self->m_CurrentScreenType = self->additiveScreenTracker.back();
            self->m_CurrentReplaceScreen = stack.back();
        } else {
            self->m_CurrentReplaceScreen.Reset();
            // With MainNavigation as the full screen and ShopScreen alone over it, the close shows
            // MainNavigation again and makes its key current.
            if (self->m_CurrentScreen) self->m_CurrentScreen->SetActive(true);
            self->m_CurrentScreenType = self->m_CurrentReplaceScreenType;
            self->additiveScreenTracker.clear();
        }
        if (OnScreenChange.Count() > 0) OnScreenChange.Invoke(self->m_CurrentScreenType);
    };
    // A popup receives the step as its completion and stays in both lists until that runs; other
    // windows go at once.
    if (auto popup = window.As<PopupBase>())
        popup->EndAnimation(closeStep);
    else
        closeStep();
}

void ScreenManager2::RemoveAllScreens() {
    for (auto& window : m_AdditiveScreenStack)
        if (window) engine::Object::Destroy(window);
    m_AdditiveScreenStack.clear();
    additiveScreenTracker.clear();
    m_CurrentReplaceScreen.Reset();
    if (m_CurrentScreen) engine::Object::Destroy(m_CurrentScreen);
    m_CurrentScreen.Reset();
}

}  // namespace Quillon
