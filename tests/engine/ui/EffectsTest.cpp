/*
 * Steps particles and clip animations by explicit amounts of time instead of world frames, so
 * counts and poses can be worked out exactly. Particle tests read the live count and the generated
 * mesh; the animator test changes an integer parameter and watches the clip, the animated
 * rectangles and the callbacks. The last test checks how text is cut for a typing effect without
 * breaking its markup.
 */
#include "UiFixture.h"

#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {
namespace {

using Effects = UiFixture;

TEST_F(Effects, ParticlesBurstFallAndDie) {
    auto box = Box(root, "sparkles", {500, 500, 10, 10});
    auto particles = box->Add<ParticleSystem>();
    particles->playOnEnable = false;
    // A burst is a time and a count. The one at 0 is emitted by Play itself, before any simulation
    // step.
    particles->bursts = {{0, 12}, {0.5f, 6}};
    particles->lifetime = {1, 1};
    particles->speed = {0, 0};
    particles->gravity = {0, -1000};
    particles->duration = 2;
    particles->Play();
    EXPECT_EQ(particles->ParticleCount(), 12);
    // 0.6 s passes the second burst at 0.5 s while the first twelve are still within their
    // one-second life.
    particles->Simulate(0.6f);
    EXPECT_EQ(particles->ParticleCount(), 18);
    particles->Simulate(0.5f);  // the first twelve are past their second
    EXPECT_EQ(particles->ParticleCount(), 6);
    Mesh mesh;
    particles->PopulateMesh(mesh);
    // Four vertices for each of the six particles left.
    ASSERT_EQ(mesh.vertices.size(), 24u);
    // Vertices 0 and 2 are opposite corners of the quad, so their mean is its centre. A fall of
    // about 0.6 s at 1000 gives roughly 180 units.
    float centreY = (mesh.vertices[0].position.y + mesh.vertices[2].position.y) / 2;
    EXPECT_LT(centreY, -100);  // fallen under gravity
    // At 2.1 s the duration of 2 has passed and the last six, born at 0.5 s, are dead; both are
    // needed for the system to count as finished.
    particles->Simulate(1);
    EXPECT_FALSE(particles->IsRunning());
    EXPECT_FALSE(box->Get<ParticleSystem>()->raycastTarget);
}

TEST_F(Effects, ParticlesEmitAtTheirRateAndShareOneSeededSource) {
    auto make = [&](std::string name) {
        auto p = Box(root, std::move(name), {0, 0, 10, 10})->Add<ParticleSystem>();
        p->playOnEnable = false;
        p->emissionRate = 30;
        p->looping = true;
        p->lifetime = {0.5f, 0.5f};
        return p;
    };
    ParticleSystem::SeedEffects(7);
    auto a = make("a");
    a->Play();
    for (int i = 0; i < 60; ++i)
        a->Simulate(1.0f / 60);
    EXPECT_NEAR(a->ParticleCount(), 15, 1);  // a second of emission, half of it past its life
    Mesh first;
    a->PopulateMesh(first);
    // The random source is shared by all systems, so it is seeded again just before the second one
    // plays. Anything drawing from it in between would make the meshes differ.
    ParticleSystem::SeedEffects(7);
    auto b = make("b");
    b->Play();
    for (int i = 0; i < 60; ++i)
        b->Simulate(1.0f / 60);
    Mesh second;
    b->PopulateMesh(second);
    EXPECT_EQ(first.vertices, second.vertices);
}

TEST_F(Effects, AnimatorFollowsItsParameter) {
    auto tile = Box(root, "tile", {0, 0, 100, 100});
    auto piece = Box(tile, "Piece", {0, 0, 50, 50});
    auto animator = tile->Add<Animator>();
    animator->parameter = "BrokenPart";
    std::vector<std::string> ended;
    animator->onClipEnded.Add([&](const std::string& name) { ended.push_back(name); });
    AnimationClip idle{"Idle", 1, true, {}, {}};
    AnimationClip crack{"Crack", 0.5f, false, {}, {}};
    // The track names a child by path; the empty path further down means the animator's own
    // object.
    crack.tracks.push_back({"Piece", AnimatedProperty::Scale, {{0, {1, 1}}, {0.5f, {2, 3}}}});
    // The fourth value of the middle key makes it hold: the angle stays at 10 until the key at 0.5
    // s instead of moving towards 20.
    crack.tracks.push_back(
        {"", AnimatedProperty::Rotation, {{0, {0}}, {0.25f, {10}, Ease::Linear, true}, {0.5f, {20}}}});
    int events = 0;
    crack.events.push_back({0.5f, [&] { ++events; }});
    animator->clips = {idle, crack};
    animator->transitions = {{0, "Idle"}, {1, "Crack"}, {2, "Crack"}};
    animator->defaultClip = "Idle";
    // The clips were filled in after the component was added, so it is switched off and on to
    // enter the default clip.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentClip(), "Idle");

    animator->SetInteger("BrokenPart", 1);
    EXPECT_EQ(animator->CurrentClip(), "Crack");
    animator->Advance(0.25f);
    // Half way between (1, 1) and (2, 3).
    EXPECT_EQ(piece->Rect().LocalScale(), (Vec2{1.5f, 2}));
    EXPECT_FLOAT_EQ(tile->Rect().LocalRotation(), 10);
    animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(tile->Rect().LocalRotation(), 10);  // held
    animator->SetInteger("BrokenPart", 2);              // same clip: keeps playing
    EXPECT_FLOAT_EQ(animator->ClipTime(), 0.35f);
    // Runs far past the 0.5 s clip: it stops on its last keys, and both its event and its end are
    // reported once.
    animator->Advance(1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(piece->Rect().LocalScale(), (Vec2{2, 3}));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(ended, (std::vector<std::string>{"Crack"}));
    // Transitions watch the one named parameter, so a 0 given to another does not lead back to
    // Idle.
    animator->SetInteger("Other", 0);
    EXPECT_EQ(animator->CurrentClip(), "Crack");
}

TEST_F(Effects, TypedTextKeepsMarkupWhole) {
    EXPECT_EQ(VisibleLength("a<b>bc</b>", true), 3);
    // With markup not recognised, the tags count as text: 1 + 3 + 2 + 4 = 10.
    EXPECT_EQ(VisibleLength("a<b>bc</b>", false), 10);
    // The closing tag is kept though the cut falls before it, so the colour stays balanced while
    // the text is typed.
    EXPECT_EQ(TypedPrefix("a<color=red>bc</color>d", 2, true), "a<color=red>b</color>");
    EXPECT_EQ(TypedPrefix("a<color=red>bc</color>d", 0, true), "<color=red></color>");
    EXPECT_EQ(TypedPrefix(" March 5 Completed", 6, false), " March");
    // A line break after the cut is left out, unlike the paired colour tags, which are kept even
    // at length 0.
    EXPECT_EQ(TypedPrefix("x<br>y", 1, true), "x");
}

}  // namespace
}  // namespace engine::ui
