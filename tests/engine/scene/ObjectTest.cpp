/*
 * Pins down when the life cycle hooks of objects and components run, and when a reference to them
 * stops being valid. Tests build a small tree, put a Probe on it and compare the log with the
 * expected order. Adding a component to an active object runs Awake and OnEnable at once, unless a
 * Construction is open; Start waits for the next frame. The last tests cover tree queries and
 * moves between parents.
 */
#include "engine/scene/Object.h"

#include "WorldFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

using ObjectTest = WorldTest;

TEST_F(ObjectTest, RefGoesFalseOnlyAfterTheDestroyHooksAndThenThrows) {
    HookLog log;
    auto parent = Object::Create("Parent");
    auto child = Object::Create("Child", parent);
    auto probe = child->Add<Probe>(log, "child");
    Ref<Object> seenInHook;
    bool childAliveInDisable = false;
    bool childAliveInDestroy = false;
    probe->onDisable = [&] { childAliveInDisable = static_cast<bool>(child); };
    // The Ref stored here is taken while the probe is already being destroyed; it has to go false
    // with the others once Destroy returns.
    probe->onDestroy = [&] {
        childAliveInDestroy = static_cast<bool>(child);
        seenInHook = probe->GetObjectRef();
    };

    // Names the parent alone: the child and its probe go with it, and all hooks have run when the
    // call returns, without a frame in between.
    Object::Destroy(parent);

    EXPECT_TRUE(childAliveInDisable);
    EXPECT_TRUE(childAliveInDestroy);
    EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(seenInHook);
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_THROW(child->Name(), DeadReference);
    EXPECT_THROW((void)*probe, DeadReference);
    EXPECT_THROW(Ref<Object>()->Name(), DeadReference);
    EXPECT_EQ(SceneManager::Active()->RootCount(), 0) << "the object leaves its parent at once";
}

TEST_F(ObjectTest, DestroyRunsAllDisableHooksBeforeAnyDestroyHook) {
    HookLog log;
    auto root = Object::Create("Root");
    root->Add<Probe>(log, "root");
    auto child = Object::Create("Child", root);
    child->Add<Probe>(log, "child");
    auto hidden = Object::Create("Hidden", root);
    // Has to come before Add: on an active object Add would run Awake at once, and the probe would
    // then get both hooks.
    hidden->SetActive(false);
    hidden->Add<Probe>(log, "hidden");  // never awoken: neither hook runs for it
    log.clear();

    Object::Destroy(root);

    // Two passes over the tree, parents first in each, so no OnDestroy runs while a component
    // further down is still enabled.
    EXPECT_THAT(log, ElementsAre("root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"));
}

TEST_F(ObjectTest, DestroyInsideOwnCallbackAndTwiceIsSafe) {
    HookLog log;
    auto object = Object::Create("Self");
    auto probe = object->Add<Probe>(log, "self");
    // The first call already runs the probe's OnDestroy, which calls Destroy once more from
    // inside; the second finds the object gone. The name is read through Raw() because probe->
    // would throw by now.
    probe->onUpdate = [&] {
        Object::Destroy(object);
        Object::Destroy(object);
        // Still inside the callback: the memory is there until the frame ends.
        log.push_back("after " + probe.Raw()->Name());
    };
    probe->onDestroy = [&] { Object::Destroy(object); };

    World::RunFrames(3);

    EXPECT_THAT(Only(log, "OnDestroy"), ElementsAre("self.OnDestroy"));
    // The suffix fits LateUpdate too, so this also shows that the destroyed probe gets no later
    // hook of the same frame.
    EXPECT_THAT(Only(log, "Update"), ElementsAre("self.Update"));
    EXPECT_EQ(World::ErrorCount(), 0);
    // Both refs are dead by now, and destroying through a dead ref does nothing.
    Object::Destroy(object);
    Object::Destroy(Ref<Component>(probe));
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
    HookLog log;
    auto object = Object::Create("Holder");
    auto probe = object->Add<Probe>(log, "p");
    Object::Destroy(Ref<Component>(probe));
    EXPECT_FALSE(probe);
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->Get<Probe>());
    EXPECT_THAT(log, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"));
}

TEST_F(ObjectTest, ConstructionHoldsHooksBackUntilItClosesThenStartFollowsInCreationOrder) {
    HookLog log;
    Ref<Probe> first;
    {
        Construction outer;
        auto a = Object::Create("A");
        first = a->Add<Probe>(log, "a");
        {
            Construction inner;
            auto b = Object::Create("B", a);
            b->Add<Probe>(log, "b");
        }
        EXPECT_TRUE(log.empty()) << "the inner construction does not release the hooks";
        a->Add<Probe>(log, "a2");
        log.push_back("references set");
    }
    log.push_back("completion");
    // 1/60 s is shorter than the physics step of 0.02 s, so no FixedUpdate shows up in the log.
    World::RunFrame(1.0 / 60);

    // Closing the outer construction releases the hooks in creation order (a, b, a2), and Start
    // keeps that order. Update and LateUpdate go by the tree instead: both probes on A come before
    // the one on its child B.
    EXPECT_THAT(log, ElementsAre("references set", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a2.Awake",
                                 "a2.OnEnable", "completion", "a.Start", "b.Start", "a2.Start", "a.Update", "a2.Update",
                                 "b.Update", "a.LateUpdate", "a2.LateUpdate", "b.LateUpdate"));
}

TEST_F(ObjectTest, ActivationRunsHooksOnceAndRespectsInactiveAncestors) {
    HookLog log;
    auto parent = Object::Create("Parent");
    parent->SetActive(false);
    auto child = Object::Create("Child", parent);
    child->Add<Probe>(log, "child");
    EXPECT_TRUE(log.empty()) << "no hooks below an inactive parent";

    child->SetActive(true);  // already active in itself: nothing changes
    parent->SetActive(true);
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable"));

    child->SetActive(false);
    parent->SetActive(false);  // the child is already off: no second OnDisable
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable"));
    // Awake belongs to the first activation; this one brings OnEnable alone.
    child->SetActive(true);
    EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"));
}

TEST_F(ObjectTest, DisabledComponentGetsNoUpdateAndStartWaitsForItsFirstEnable) {
    HookLog log;
    auto object = Object::Create("O");
    auto probe = object->Add<Probe>(log, "p");
    // Turned off before any frame has run, so Start is still owed. It comes in the first frame
    // after the probe is enabled again, just ahead of Update.
    probe->SetEnabled(false);
    World::RunFrames(2);
    EXPECT_THAT(log, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable"));
    EXPECT_FALSE(probe->IsActiveAndEnabled());

    probe->SetEnabled(true);
    World::RunFrame(1.0 / 60);
    EXPECT_THAT(
        log, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"));
}

TEST_F(ObjectTest, TreeQueriesAndReparenting) {
    HookLog log;
    auto root = Object::Create("Root");
    auto panel = Object::Create("Panel", root);
    auto title = Object::Create("Title", panel);
    auto other = Object::Create("Other", root);
    title->Add<Probe>(log, "t");

    EXPECT_EQ(root->Find("Panel/Title"), title);
    EXPECT_FALSE(root->Find("Panel/Missing"));
    EXPECT_EQ(root->FindDeep("Title"), title);
    EXPECT_EQ(root->GetInChildren<Probe>(), title->Get<Probe>());
    // The search upwards begins with the object itself.
    EXPECT_EQ(title->GetInParent<Probe>(), title->Get<Probe>());
    EXPECT_TRUE(root->IsAncestorOf(*title));
    // Title lies below Panel, so this move would close a loop in the tree.
    EXPECT_THROW(panel->SetParent(title), std::invalid_argument);
    EXPECT_THROW(root->Child(5), std::out_of_range);

    other->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), other);
    EXPECT_EQ(panel->SiblingIndex(), 1);

    other->SetActive(false);
    title->SetParent(other);
    EXPECT_THAT(log, ElementsAre("t.Awake", "t.OnEnable", "t.OnDisable")) << "moving under an inactive parent";
    EXPECT_FALSE(root->GetInChildren<Probe>());
    EXPECT_TRUE(root->GetInChildren<Probe>(true));

    // Title was moved under Other and so is destroyed with it.
    Object::Destroy(other);
    EXPECT_FALSE(title);
    // A dead parent throws; the new object does not become a root instead.
    EXPECT_THROW(Object::Create("Orphan", other), DeadReference);
}

TEST_F(ObjectTest, SetParentCanKeepTheWorldPosition) {
    auto a = Object::Create("A");
    a->Rect().SetAnchoredPosition({100, 50});
    auto b = Object::Create("B");
    b->Rect().SetLocalScale(2);
    auto child = Object::Create("Child", a);
    child->Rect().SetAnchoredPosition({10, 10});
    // The canvas centre is (585, 1266), so this is (585 + 100 + 10, 1266 + 50 + 10) = (695, 1326).
    Vec2 before = child->Rect().WorldPosition();

    // B sits at the centre with scale 2, so the child needs the local position (55, 30) and the
    // local scale 0.5 to stay in place at its old size.
    child->SetParent(b, true);

    EXPECT_EQ(child->Parent(), b);
    EXPECT_NEAR(child->Rect().WorldPosition().x, before.x, 1e-3);
    EXPECT_NEAR(child->Rect().WorldPosition().y, before.y, 1e-3);
    EXPECT_NEAR(child->Rect().LossyScale().x, 1, 1e-6);
}

}  // namespace
}  // namespace engine::test
