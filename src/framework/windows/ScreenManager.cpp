/*
 * Opens and closes windows by key, tracking the current one, the previous one, the last Replace
 * screen and the stack of additive windows over it. ChangeScreen checks the request, snapshots the
 * keys, starts a load and moves the keys on; when the load ends, its callback either reports and
 * tidies up or rolls the keys back. Closing runs through CloseAdditiveScreen to CloseStep, which
 * releases the window and uncovers what lies below. Keys in closing_ are passed over by further
 * close requests. SetScreen or SetDefaultScreens has to fill the entries first, as a key without
 * one cannot open.
 */
#include "framework/windows/ScreenManager.h"

#include "engine/core/Memory.h"
#include "engine/scene/Scene.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/NextFrameCall.h"
#include "framework/windows/PopupBase.h"
#include "framework/windows/WindowBase.h"

#include <algorithm>

namespace Quillon {

namespace {

bool Contains(const std::vector<Window>& keys, Window key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void EraseLast(std::vector<Window>& keys, Window key) {
    auto found = std::find(keys.rbegin(), keys.rend(), key);
    // A reverse iterator's base() lies one element further on, hence the next: for {A, B, A} and
    // key A this erases index 2.
    if (found != keys.rend()) keys.erase(std::next(found).base());
}

}  // namespace

void ScreenManager::Awake() {
    Instance = this;
}

void ScreenManager::OnDestroy() {
    // A newer manager may have taken Instance over in its Awake; the end of the old one must not
    // clear it.
    if (Instance.Get() == this) Instance.Reset();
}

void ScreenManager::SetScreen(Window window, std::string address) {
    // try_emplace copies address, so it is still intact to be moved when the key exists already;
    // that entry then changes only its address.
    auto [entry, added] = m_Screens.try_emplace(window, address);
    if (!added) entry->second.assetRefObj.address = std::move(address);
}

void ScreenManager::SetDefaultScreens() {
    for (Window window : AllWindows())
        SetScreen(window, WindowAddress(window));
}

void ScreenManager::Reset() {
    m_Screens.clear();
}

WindowAddressableObject* ScreenManager::Entry(Window window) {
    auto found = m_Screens.find(window);
    return found == m_Screens.end() ? nullptr : &found->second;
}

engine::Ref<engine::Object> ScreenManager::GetScreenObject(Window window) {
    auto* entry = Entry(window);
    return entry && entry->HasLiveInstance() ? entry->GetObj() : engine::Ref<engine::Object>();
}

engine::Ref<engine::Object> ScreenManager::GetCanvasTransform() {
    for (auto* scene : engine::SceneManager::Loaded())
        for (auto& root : scene->RootObjects()) {
            if (root->Name() == "Canvas") return root;
            if (auto found = root->FindDeep("Canvas")) return found;
        }
    return {};
}

engine::Ref<engine::Object> ScreenManager::CanvasParent() {
    // Set once but destroyed since (its scene went): find the canvas again. Never set: the top level.
    if (m_CanvasParent.RawLifetime() && !m_CanvasParent) m_CanvasParent = GetCanvasTransform();
    return m_CanvasParent;
}

// The keys move to newScreen when its load is started, not when it ends, so a repeated request for
// it stops at the first check. Each early return leaves the keys as they were.
void ScreenManager::ChangeScreen(Window newScreen, ScreenType screenType, bool enableDelay, Action onComplete) {
    const std::string name = WindowName(newScreen);
    QuillonUtils::Log("ChangeScreen   " + name + "  ScreenType " + ScreenTypeName(screenType));
    if (newScreen == m_CurrentScreenType) {
        QuillonUtils::LogError("Same active screen is trying to open   " + name +
                               "chekout if same screen is already active in screen or not");
        return;
    }
    auto* entry = Entry(newScreen);
    if (!entry) {
        QuillonUtils::LogError("Could not find " + name + " screen key/enum within Screen Manager inspector window");
        return;
    }
    // No template under the entry's address (none yet, or an empty one): nothing to open.
    if (!entry->assetRefObj.RuntimeKeyIsValid()) {
        QuillonUtils::LogError("Could not find prefab for " + name +
                               " screen you can assign the empty field through the Screen Manager inspector window");
        return;
    }

    // Taken before BeginReplaceLoad overwrites the replace key; each failure callback holds its
    // own copy to roll back to.
    const Snapshot before{m_CurrentScreenType, m_PreviousScreenType, m_CurrentReplaceScreenType};
    switch (screenType) {
        case ScreenType::Additive_Hide: {
            if (Contains(m_AdditiveScreenStack, newScreen)) break;  // already open: only the keys change
            // Copied now, because m_CurrentScreenType moves on to the new window before the load
            // ends.
            const Window hidden = m_CurrentScreenType;
            QuillonUtils::Log("Change Screen aditive hide " + name);
            BeginAdditiveLoad(
                newScreen, enableDelay,
                [this, newScreen, hidden, onComplete] {
                    Report(newScreen, onComplete);
                    if (auto below = GetScreenObject(hidden)) below->SetActive(false);
                },
                [this, newScreen, before](bool appended) { RollBack(newScreen, before, appended); });
            break;
        }
        case ScreenType::Replace:
            BeginReplaceLoad(
                newScreen,
                [this, newScreen, before, onComplete] {
                    Report(newScreen, onComplete);
                    // Everything under the new screen goes, whenever it was opened; the new screen stays
                    // even when it was open below already.
                    std::vector<Window> released{before.current};
                    // With A as the Replace screen, B and C stacked and C current, opening D
                    // collects {C, B, A} and releases all three; opening B instead spares B. The
                    // Contains tests keep a key from being released twice.
                    for (Window key : m_AdditiveScreenStack)
                        if (!Contains(released, key)) released.push_back(key);
                    if (!Contains(released, before.replace)) released.push_back(before.replace);
                    for (Window key : released)
                        if (key != newScreen && key != Window::None) ReleaseKey(key);
                    m_AdditiveScreenStack.clear();
                    closing_.clear();
                    // What they held is freed at the end of this frame. Unless asked, the heap keeps it, as
                    // holes and as an untrimmed top, and a level's worth at a time adds up over a session.
                    CallNextFrame(this, engine::ReleaseFreedMemory);
                },
                [this, newScreen, before] { RollBack(newScreen, before, false); });
            break;
        case ScreenType::Additive:
        default:
            // The request is dropped, not queued, and its onComplete is not called. Additive_Hide
            // and Replace do not test this flag.
            if (!isReadyForNewScreen) return;  // another additive window is still loading
            isReadyForNewScreen = false;
            BeginAdditiveLoad(
                newScreen, enableDelay,
                [this, newScreen, onComplete] {
                    Report(newScreen, onComplete);
                    isReadyForNewScreen = true;
                },
                [this, newScreen, before](bool appended) {
                    RollBack(newScreen, before, appended);
                    isReadyForNewScreen = true;
                });
            break;
    }
    m_PreviousScreenType = m_CurrentScreenType;
    m_CurrentScreenType = newScreen;
}

void ScreenManager::BeginAdditiveLoad(Window key, bool enableDelay, std::function<void()> onSuccess,
                                      std::function<void(bool)> onFailure) {
    // The delayed call belongs to this manager and is dropped if the manager goes first.
    if (enableDelay)
        CallNextFrame(this, [this, key, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
            AdditiveLoad(key, onSuccess, onFailure);
        });
    else
        AdditiveLoad(key, std::move(onSuccess), std::move(onFailure));
}

void ScreenManager::AdditiveLoad(Window key, std::function<void()> onSuccess, std::function<void(bool)> onFailure) {
    auto* entry = Entry(key);
    if (!entry) return;
    // The key goes on the stack as its load starts; a failed load takes it off again.
    bool appended = !Contains(m_AdditiveScreenStack, key);
    // When the key was stacked already, appended is false, so a failed second load leaves the
    // earlier entry in place.
    if (appended) m_AdditiveScreenStack.push_back(key);
    entry->Instantiate(CanvasParent(), false,
                       [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure), appended](bool ok) {
                           if (ok)
                               onSuccess();
                           else
                               onFailure(appended);
                       });
}

void ScreenManager::BeginReplaceLoad(Window key, std::function<void()> onSuccess, std::function<void()> onFailure) {
    auto* entry = Entry(key);
    if (!entry) return;
    // Set as the load starts; CloseStep falls back on this key once the stack is empty, and
    // RollBack restores the old one if the load fails.
    m_CurrentReplaceScreenType = key;
    entry->Instantiate(CanvasParent(), false,
                       [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool ok) {
                           if (ok)
                               onSuccess();
                           else
                               onFailure();
                       });
}

// The success callbacks call this before they hide or release older windows, so listeners still
// find those in place.
void ScreenManager::Report(Window opened, const Action& onComplete) {
    if (OnScreenChange.Count() > 0) OnScreenChange.Invoke(opened);
    if (onComplete) onComplete();
}

void ScreenManager::RollBack(Window key, Snapshot before, bool appended) {
    QuillonUtils::LogError("Could not open " + WindowName(key));
    if (appended) EraseLast(m_AdditiveScreenStack, key);
    // Only what this request changed is put back: a later request may have moved on already.
    if (m_CurrentScreenType == key) {
        m_CurrentScreenType = before.current;
        m_PreviousScreenType = before.previous;
    }
    if (m_CurrentReplaceScreenType == key) m_CurrentReplaceScreenType = before.replace;
}

void ScreenManager::CloseLastAdditiveScreen(Action onComplete) {
    // The topmost window whose close has not begun: a second tap on a closing window's button finds
    // that window closing and acts on the one below only when code asks twice.
    auto top = std::find_if(m_AdditiveScreenStack.rbegin(), m_AdditiveScreenStack.rend(),
                            [this](Window key) { return !Contains(closing_, key); });
    if (top == m_AdditiveScreenStack.rend()) return;
    CloseAdditiveScreen(*top, std::move(onComplete));
}

// Accepts a key anywhere on the stack, not just the top. One that is not stacked or is already
// closing is ignored, and its onComplete is not called.
void ScreenManager::CloseAdditiveScreen(Window key, Action onComplete) {
    if (!Contains(m_AdditiveScreenStack, key) || Contains(closing_, key)) return;
    auto instance = GetScreenObject(key);
    if (!instance) {
        // Still loading: closing it cancels the load.
        CloseStep(key, {}, onComplete);
        return;
    }
    auto window = instance->Get<WindowBase>();
    if (!window) {
        QuillonUtils::LogError("Couldn't find WindowBase, ScreenBase or PopupBase is missing in the gameobject " +
                               instance->Name());
        return;
    }
    // Marked before EndAnimation, which calls back at once when the popup has no panel group:
    // CloseStep has to find the key here to erase it, or later closes would skip this window.
    closing_.push_back(key);
    window->MarkClosing();
    // Only popups are waited for; ScreenBase's EndAnimation never calls back, so other windows go
    // straight to CloseStep.
    if (auto popup = window.As<PopupBase>()) {
        // The callback can come after the manager is destroyed; self is then empty and the step is
        // skipped.
        engine::Ref<ScreenManager> self(this);
        popup->EndAnimation([self, key, window, onComplete] {
            if (self) self->CloseStep(key, window, onComplete);
        });
    } else {
        CloseStep(key, window, onComplete);
    }
}

// Finishes a close by making what is left current. With {A, B} stacked, closing B leaves {A},
// switches A on and sets both current and previous to A; closing A instead leaves B current.
void ScreenManager::CloseStep(Window key, engine::Ref<WindowBase> /*window*/, const Action& onComplete) {
    EraseLast(closing_, key);
    // A Replace that came meanwhile has released it already.
    if (!Contains(m_AdditiveScreenStack, key)) return;

    QuillonUtils::Log("CloseLastAdditiveScreen: " + WindowName(key));
    ReleaseKey(key);
    QuillonUtils::Log("CloseLastAdditiveScreen case1: " + std::to_string(m_AdditiveScreenStack.size()));
    EraseLast(m_AdditiveScreenStack, key);
    QuillonUtils::Log("CloseLastAdditiveScreen case2: " + std::to_string(m_AdditiveScreenStack.size()));

    if (!m_AdditiveScreenStack.empty()) {
        const Window top = m_AdditiveScreenStack.back();
        m_PreviousScreenType = top;
        if (top == Window::None) {
            m_CurrentScreenType = Window::None;
        } else {
            if (auto below = GetScreenObject(top)) below->SetActive(true);
            m_CurrentScreenType = top;
        }
    } else if (m_CurrentReplaceScreenType != Window::None) {
        // With the stack empty, the Replace screen shows again, as an Additive_Hide window may
        // have switched it off, and nothing counts as previous.
        if (auto screen = GetScreenObject(m_CurrentReplaceScreenType)) screen->SetActive(true);
        m_PreviousScreenType = Window::None;
        m_CurrentScreenType = m_CurrentReplaceScreenType;
    }
    if (OnScreenChange.Count() > 0) OnScreenChange.Invoke(m_CurrentScreenType);
    if (onComplete) onComplete();
}

void ScreenManager::ReleaseKey(Window key) {
    if (auto* entry = Entry(key)) entry->Release();
}

void ScreenManager::RemoveAllScreens() {
    // Works on a copy with both lists already cleared, so a CloseStep arriving for one of these
    // windows finds its key gone and returns. No OnScreenChange is raised here.
    const std::vector<Window> stack = m_AdditiveScreenStack;
    m_AdditiveScreenStack.clear();
    closing_.clear();
    for (Window key : stack)
        if (key != Window::None) ReleaseKey(key);
    if (m_CurrentReplaceScreenType != Window::None) ReleaseKey(m_CurrentReplaceScreenType);
    m_PreviousScreenType = Window::None;
    m_CurrentReplaceScreenType = Window::None;
    m_CurrentScreenType = Window::None;
}

}  // namespace Quillon
