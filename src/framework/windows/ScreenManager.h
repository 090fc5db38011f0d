#pragma once

// The one component that opens and closes windows. Features name a window by its key and say how it
// is shown (ScreenType); the manager creates it from the window map through the content loader, keeps
// the stack of additive windows over the one full screen, and the current and previous keys that many
// features read to decide where to go next. Every finished opening and every close is announced
// through OnScreenChange.
//
// Each accepted request owns its completion, which runs once, after its window has opened (or after
// its close step); a refused or dropped request changes nothing. A load that fails puts back the
// stack, the keys and the readiness for a new additive window as they were before it. A close acts on
// the topmost window that is not already closing, so a double tap closes one window, while two calls
// from code close two.

#include "engine/scene/Object.h"
#include "engine/ui/Signal.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowAddressableObject.h"

#include <functional>
#include <map>
#include <vector>

namespace Quillon {

class WindowBase;

// The window map, key to entry. Entries do not move, so a running instantiation may keep one.
using ScreenSystemObjectDictionary = std::map<Window, WindowAddressableObject>;

class ScreenManager : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<ScreenManager> Instance;
    // The key of the window that became current, after every finished opening and every close.
    static inline engine::ui::Signal<Window> OnScreenChange;

    // Where window instances are created; looked up again by the tag "Canvas" if it was destroyed.
    engine::Ref<engine::Object> m_CanvasParent;
    bool isReadyForNewScreen = true;

    // Registers `address` as the template of `window`. An entry whose address names no registered
    // template (an empty one, say) is refused by every opening.
    void SetScreen(Window window, std::string address);
    // Every key of Window with its template at WindowAddress(key).
    void SetDefaultScreens();

    // Opens a window; success is told through OnScreenChange and `onComplete`. enableDelay starts an
    // additive load one frame later; it means nothing for Replace.
    void ChangeScreen(Window newScreen, ScreenType screenType, bool enableDelay = false, Action onComplete = {});
    // Closes the topmost additive window that is not already closing; a popup animates out first.
    void CloseLastAdditiveScreen(Action onComplete = {});
    // Closes that additive window wherever it stands, unless it is closing already: a window's own close
    // button, pressed as another window opens over it, closes its own window and not the new one.
    void CloseAdditiveScreen(Window key, Action onComplete = {});

    Window GetCurrentScreen() const { return m_CurrentScreenType; }
    Window GetPreviousScreenScreen() const { return m_PreviousScreenType; }
    Window GetCurrentReplaceScreen() const { return m_CurrentReplaceScreenType; }
    bool IsAdditiveStackEmpty() const { return m_AdditiveScreenStack.empty(); }
    const std::vector<Window>& AdditiveStack() const { return m_AdditiveScreenStack; }

    // Releases every window and sets the three keys to None; announces nothing.
    void RemoveAllScreens();
    // A new, empty window map.
    void Reset();
    // The object named "Canvas" among the loaded scenes' roots, or none.
    static engine::Ref<engine::Object> GetCanvasTransform();

    // The entry of a key, or nullptr.
    WindowAddressableObject* Entry(Window window);
    // The live instance of a key, or none.
    engine::Ref<engine::Object> GetScreenObject(Window window);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Snapshot {
        Window current, previous, replace;
    };
    void BeginAdditiveLoad(Window key, bool enableDelay, std::function<void()> onSuccess,
                           std::function<void(bool appended)> onFailure);
    void AdditiveLoad(Window key, std::function<void()> onSuccess, std::function<void(bool appended)> onFailure);
    void BeginReplaceLoad(Window key, std::function<void()> onSuccess, std::function<void()> onFailure);
    void Report(Window opened, const Action& onComplete);
    void RollBack(Window key, Snapshot before, bool appended);
    void CloseStep(Window key, engine::Ref<WindowBase> window, const Action& onComplete);
    void ReleaseKey(Window key);
    engine::Ref<engine::Object> CanvasParent();

    ScreenSystemObjectDictionary m_Screens;
    std::vector<Window> m_AdditiveScreenStack;
    std::vector<Window> closing_;  // keys whose close has begun, until their close step
    Window m_CurrentReplaceScreenType = Window::None;
    Window m_CurrentScreenType = Window::None;
    Window m_PreviousScreenType = Window::None;
};

}  // namespace Quillon
