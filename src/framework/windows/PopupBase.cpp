/*
 * Plays a popup's opening and closing as tween sequences that move panel scale, panel alpha and
 * backdrop alpha together. OnEnable looks up the panel's canvas group and then starts the opening;
 * EndAnimation replaces that sequence with the closing one and calls back when it ends. Both are
 * held in animation_, so starting either kills the one before it.
 */
#include "framework/windows/PopupBase.h"

#include "engine/tween/TransformTweens.h"
#include "framework/utils/QuillonUtils.h"

#include <memory>

namespace Quillon {

namespace {

engine::Tween FadeGroup(engine::Ref<engine::ui::CanvasGroup> group, float alpha, float seconds) {
    return engine::Tween::To<float>(
        group, [group] { return group->alpha; }, [group](float value) { group->alpha = value; }, alpha, seconds);
}

}  // namespace

void PopupBase::OnEnable() {
    auto group = popupPanel ? popupPanel->Get<engine::ui::CanvasGroup>() : engine::Ref<engine::ui::CanvasGroup>();
    if (!group) {
        QuillonUtils::LogError("ComponentMissing : CanvasGroup component missing on popupPanel" + GetObject().Name());
        // With the group cleared, StartAnimation does nothing and EndAnimation calls back at once.
        popupPanelCanvasGroup.Reset();
        return;
    }
    popupPanelCanvasGroup = group;
    StartAnimation();
}

void PopupBase::StartAnimation() {
    if (!popupPanel || !popupPanelCanvasGroup) return;
    animation_.Kill();
    // Back to zero first, since a popup enabled again may still hold the values of its last run.
    popupPanel->Rect().SetLocalScale(0);
    popupPanelCanvasGroup->alpha = 0;
    if (transparentBGCanvasGroup) transparentBGCanvasGroup->alpha = 0;

    animation_ = engine::Tween::Sequence(this);
    animation_.Append(engine::tween::Scale(popupPanel, 1, kOpenSeconds).SetEase(engine::Ease::OutBack))
        .Join(FadeGroup(popupPanelCanvasGroup, 1, kOpenSeconds).SetEase(engine::Ease::OutBack));
    if (transparentBGCanvasGroup)
        animation_.Join(FadeGroup(transparentBGCanvasGroup, 1, kBackdropOpenSeconds).SetEase(engine::Ease::OutBack));
    animation_.SetUnscaled();
}

void PopupBase::EndAnimation(std::function<void()> OnAnimationComplete) {
    // Without its panel group the popup never animated in; it closes at once rather than never.
    if (!popupPanel || !popupPanelCanvasGroup) {
        if (OnAnimationComplete) OnAnimationComplete();
        return;
    }
    // Stops an opening still under way, so that two sequences don't write the same scale and
    // alpha.
    animation_.Kill();
    animation_ = engine::Tween::Sequence(this);
    animation_.Append(engine::tween::Scale(popupPanel, 0, kCloseSeconds).SetEase(engine::Ease::InBack))
        .Join(FadeGroup(popupPanelCanvasGroup, 0, kCloseSeconds).SetEase(engine::Ease::InBack));
    if (transparentBGCanvasGroup)
        animation_.Join(FadeGroup(transparentBGCanvasGroup, 0, kCloseSeconds).SetEase(engine::Ease::InBack));
    // Should the animation be cut short, the close still completes, once.
    auto done = std::make_shared<bool>(false);
    // finish is copied into both OnComplete and OnKill; the shared flag lets whichever copy runs
    // first silence the other, which a plain captured bool could not.
    auto finish = [done, callback = std::move(OnAnimationComplete)] {
        if (*done) return;
        *done = true;
        if (callback) callback();
    };
    animation_.SetUnscaled().OnComplete(finish).OnKill(finish);
}

}  // namespace Quillon
