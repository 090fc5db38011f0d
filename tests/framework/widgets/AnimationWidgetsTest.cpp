/*
 * Tests small interface widgets by running frames, or by calling their handlers directly, and then
 * reading the rotation, scale, picture or active state they leave. Most set up a box, add the
 * component, fill its public fields and let a first frame run before checking. Where timing
 * matters, the frame length is given, so that a check falls at a known moment of the animation.
 */
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "framework/state/GlobalVariables.h"
#include "framework/widgets/CustomVerticleScrollRect.h"
#include "framework/widgets/HeaderAnimation.h"
#include "framework/widgets/Rotate.h"
#include "framework/widgets/SnapScrollSnapEffect.h"
#include "framework/widgets/TapAnimation.h"
#include "framework/widgets/UIParticleEffect.h"
#include "framework/widgets/WidgetFixture.h"

namespace Quillon::testing {
namespace {

using engine::ui::PointerEvent;

using AnimationWidgetsTest = WidgetFixture;

TEST_F(AnimationWidgetsTest, RotateSpinsAHundredDegreesASecondAboutTheVerticalAxis) {
    auto object = Box("Coin");
    object->Rect().SetLocalRotation(30);
    auto rotate = object->Add<Rotate>();
    rotate->angle = {10, 20, 0};
    // Takes no time but brings in the object's own rotation, which is why z ends at 30 and not at
    // the 0 set above.
    Frames(1, 0);  // the first frame reads the rotation
    // Half a second at 100 degrees a second adds 50 to the 20 set above.
    Frames(30);
    EXPECT_NEAR(rotate->angle.x, 10, 1e-3);
    EXPECT_NEAR(rotate->angle.y, 70, 1e-3);
    EXPECT_NEAR(rotate->angle.z, 30, 1e-3);
    // On a flat picture the turn shows as a narrower width: the cosine of 70 degrees, about 0.34.
    EXPECT_NEAR(object->Rect().LocalScale().x, std::cos(70 * 3.14159265f / 180), 1e-4);
}

// The pager beneath a list: it hears which drags the list hands on.
class DragRecorder : public engine::Component,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler {
public:
    void OnBeginDrag(PointerEvent&) override { log.push_back("begin"); }
    void OnDrag(PointerEvent&) override { log.push_back("drag"); }
    void OnEndDrag(PointerEvent&) override { log.push_back("end"); }
    std::vector<std::string> log;
};

TEST_F(AnimationWidgetsTest, ADragAcrossAVerticalListGoesToThePagerForItsWholeLength) {
    auto pager = Box("Pager", {1000, 1000});
    auto recorder = pager->Add<DragRecorder>();
    // The list is a child of the pager, so a drag it does not want can be handed to the parent.
    auto list = kit::Place(pager, "List", {}, {800, 800});
    auto content = kit::Place(list, "Content", {}, {800, 3000});
    auto view = list->Add<CustomVerticleScrollRect>();
    view->content = content;
    view->horizontal = false;
    Frames(1);

    PointerEvent event;
    // 5 across against 2 down makes this a sideways drag. The choice is made once, at the
    // beginning, and holds until the end.
    event.delta = {5, 2};
    view->OnBeginDrag(event);
    event.delta = {0, 40};  // turning vertical later changes nothing
    view->OnDrag(event);
    view->OnEndDrag(event);
    EXPECT_THAT(recorder->log, ::testing::ElementsAre("begin", "drag", "end"));
    // Cleared at the end, so that the next drag is judged by its own direction.
    EXPECT_FALSE(view->routeToParent);

    recorder->log.clear();
    // More down than across: the list keeps this drag, and the pager hears nothing of it.
    event.delta = {2, 5};
    view->OnBeginDrag(event);
    view->OnDrag(event);
    view->OnEndDrag(event);
    EXPECT_TRUE(recorder->log.empty());
}

TEST_F(AnimationWidgetsTest, TheFingerStaysBentOnEverySecondCycleAndNotWhileHidden) {
    auto finger = Box("Finger");
    auto animation = finger->Add<TapAnimation>();
    animation->image = finger->Add<engine::ui::Image>();
    animation->straightFinger = "straight";
    animation->bentFinger = "bent";
    Frames(1);

    // The first cycle bends the finger, which straightens by itself within the quarter second
    // below.
    animation->OnComplete();
    EXPECT_EQ(animation->image->picture, "bent");
    Seconds(0.25);
    EXPECT_EQ(animation->image->picture, "straight");
    animation->OnComplete();  // an odd cycle straightens at once
    EXPECT_EQ(animation->image->picture, "straight");
    EXPECT_EQ(animation->alt, 2);

    finger->SetActive(false);
    // Hidden, the widget does not even count the cycle, so alt stays at 2.
    animation->OnComplete();
    EXPECT_EQ(animation->alt, 2);
}

TEST_F(AnimationWidgetsTest, AHeaderShownAgainStartsOverFromInvisibleLetters) {
    auto header = Box("Header");
    // Inactive while the letters are added, so that switching it on finds the list complete.
    header->SetActive(false);
    auto animation = header->Add<HeaderAnimation>();
    for (int i = 0; i < 4; ++i)
        animation->headerLetter.push_back(kit::Place(header, "L" + std::to_string(i), {}, {40, 40}));
    header->SetActive(true);
    EXPECT_FLOAT_EQ(animation->wait, 0.05f);
    // The first letter has already grown past its full size, while the fourth has not started and
    // is still at 0.
    Frames(1, 0.0375);  // the first letter on its way back down
    EXPECT_GT(animation->headerLetter[0]->Rect().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(animation->headerLetter[3]->Rect().LocalScale().x, 0);

    header->SetActive(false);
    header->SetActive(true);
    // The first letter was left larger than 1, so it has to be set back and not continued from
    // there.
    for (auto& letter : animation->headerLetter)
        EXPECT_FLOAT_EQ(letter->Rect().LocalScale().x, 0);
    // Half a second in all, enough for every letter to settle at full size.
    Frames(20, 0.025);
    for (auto& letter : animation->headerLetter)
        EXPECT_NEAR(letter->Rect().LocalScale().x, 1, 1e-4);
}

TEST_F(AnimationWidgetsTest, AnEffectShowsOnlyWhileUiEffectsAreOn) {
    auto holder = Box("Effect");
    auto effect = holder->Add<UIParticleEffect>();
    effect->uiParticle = kit::Place(holder, "Particles", {}, {10, 10});
    GlobalVariables::enableUIEffects = false;
    // The global switch wins over the request. It is looked at in each call, so the same request
    // succeeds once the switch is on.
    effect->EnableAndDisableEffect(true);
    EXPECT_FALSE(effect->uiParticle->ActiveSelf());
    GlobalVariables::enableUIEffects = true;
    effect->EnableAndDisableEffect(true);
    EXPECT_TRUE(effect->uiParticle->ActiveSelf());
    effect->EnableAndDisableEffect(false);
    EXPECT_FALSE(effect->uiParticle->ActiveSelf());
}

TEST_F(AnimationWidgetsTest, TheCarouselItemHalfwayToItsReachIsHalfwayInSizeAndScale) {
    auto content = Box("Content");
    auto item = kit::Place(content, "Item", {}, {1, 1});
    auto picture = kit::Place(item, "Picture", {}, {1, 1});
    SnapScrollSnapEffect effect;
    effect.content = content;
    effect.selectedItemSize = {500, 600};
    effect.unselectedItemSize = {300, 400};
    // Halfway between 300 and 500 is 400, and between 400 and 600 it is 500. The item itself is
    // resized, while the picture inside it is scaled.
    effect.OnItemUpdated(item->Rect(), 0.5f);
    EXPECT_EQ(item->Rect().SizeDelta(), (engine::Vec2{400, 500}));
    EXPECT_EQ(picture->Rect().LocalScale(), (engine::Vec2{1.125f, 1.125f}));
    // A full reach away on the other side: the picture is back at its plain size.
    effect.OnItemUpdated(item->Rect(), -1);
    EXPECT_EQ(picture->Rect().LocalScale(), (engine::Vec2{1, 1}));
}

}  // namespace
}  // namespace Quillon::testing
