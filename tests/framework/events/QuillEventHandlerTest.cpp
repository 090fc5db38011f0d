/*
 * Drives the static event table through small listeners that write their names into a shared
 * journal. A test subscribes listeners to an event, raises it, and compares the journal with the
 * expected calls, so order, duplicates and omissions all show up in one vector. Later tests use a
 * payload reader and a trackable owner in place of the journal. The table outlives a single test,
 * so the fixture empties it after each one.
 */
#include "framework/events/QuillEventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon::EventSystem {
namespace {

// A listener that notes its name in a shared journal whenever one of its methods runs.
struct Listener {
    std::string name;
    std::vector<std::string>* journal;
    // Runs after the name has been recorded, so a listener whose hook throws or changes the
    // subscriptions still appears in the journal.
    std::function<void()> onFirst;

    void First(const Payload&) {
        journal->push_back(name);
        if (onFirst) onFirst();
    }
    void Second(const Payload&) { journal->push_back(name + ".second"); }
};

class QuillEventHandlerTest : public ::testing::Test {
protected:
    // The callbacks were built from the addresses of fixture members and test locals, while the
    // table is static. Without this clearing, a later raise of the same event would still find
    // them.
    void TearDown() override { QuillEventHandler::CleanUpTable(); }

    void Raise(const Payload& arg = {}) { QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_STARTED, arg); }
    void Add(Listener& l, int priority = 5) {
        QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(&l, &Listener::First), priority);
    }
    void Remove(Listener& l) {
        QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(&l, &Listener::First));
    }

    std::vector<std::string> journal;
    Listener a{"a", &journal}, b{"b", &journal}, c{"c", &journal};
};

TEST_F(QuillEventHandlerTest, RaisingWithoutHandlersDoesNothing) {
    Raise();
    Add(a);
    Remove(a);
    Raise();
    EXPECT_TRUE(journal.empty());
    // Removing the last handler leaves an empty list under priority 5 instead of erasing the
    // entry. Both at() calls would throw if the event or the priority had gone.
    EXPECT_EQ(QuillEventHandler::EventTable().at(EventID::EVENT_ON_LEVEL_STARTED).at(5)->size(), 0u);
}

TEST_F(QuillEventHandlerTest, HigherPrioritiesFirstThenSubscriptionOrder) {
    Add(a, 2);
    Add(b, 5);
    Add(c, 20);
    // Shares priority 5 with b but is subscribed after c, so the expected c, b, d, a separates the
    // two rules: 20 comes before 5 and 2, and b precedes d within 5.
    Listener d{"d", &journal};
    Add(d, 5);
    Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "b", "d", "a"}));
}

TEST_F(QuillEventHandlerTest, DuplicateSubscriptionsRunTwiceAndLeaveOneAtATime) {
    Add(a);
    Add(a);
    Raise();
    EXPECT_EQ(journal.size(), 2u);
    // Within one priority a removal takes a single matching entry, so two runs become one rather
    // than none.
    Remove(a);
    journal.clear();
    Raise();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(QuillEventHandlerTest, OneRemoveTakesTheHandlerFromEveryPriority) {
    Add(a, 5);
    Add(a, 20);
    Add(b, 10);
    Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));
    // The removal names no priority. It takes one entry from 5 and one from 20, which leaves just
    // b at 10.
    Remove(a);
    journal.clear();
    Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
}

TEST_F(QuillEventHandlerTest, HandlersAreEqualByTargetAndMethod) {
    Add(a);
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(&a, &Listener::Second));
    // Another target with the same method, another method on the same target, another event: none match.
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(&b, &Listener::First));
    // This event has no subscriptions at all, so the call also shows that removing from an unknown
    // event is harmless.
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_COMPLETED, Callback(&a, &Listener::First));
    Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a.second"}));
    // A handler built anew for the same target and method removes the first one.
    Remove(a);
    journal.clear();
    Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.second"}));
}

TEST_F(QuillEventHandlerTest, ChangesDuringARaiseFollowTheSnapshotRule) {
    Listener removedSamePriority{"same", &journal};
    Listener removedLower{"lower", &journal};
    Listener addedLower{"addedLower", &journal};
    Listener addedNew{"addedNew", &journal};
    Listener keepLowerList{"keep", &journal};
    Add(a, 10);
    Add(removedSamePriority, 10);
    Add(removedLower, 5);
    Add(keepLowerList, 5);
    bool changed = false;
    a.onFirst = [&] {
        // Makes the changes during the first raise only. The listener runs again in the second
        // raise, and without this guard it would subscribe addedLower and addedNew a second time.
        if (std::exchange(changed, true)) return;
        Remove(removedSamePriority);
        Remove(removedLower);
        Add(addedLower, 5);
        Add(addedNew, 7);
    };
    Raise();
    // The list at 10 was already being walked, so "same" still runs after its removal. The list at
    // 5 is read when its turn comes, so "lower" is gone and "addedLower" is present. Priority 7
    // did not exist when the raise began, so "addedNew" waits for the next raise.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "same", "keep", "addedLower"}));
    journal.clear();
    Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "addedNew", "keep", "addedLower"}));
}

TEST_F(QuillEventHandlerTest, PayloadReachesEveryHandlerUnchanged) {
    std::vector<std::string> seen;
    struct Reader {
        std::vector<std::string>* seen;
        void Read(const Payload& arg) {
            // Emptiness is tested first because the by-value cast to int in the last branch would
            // throw on an empty payload. The pointer form of any_cast gives null on a type
            // mismatch, which lets an int fall through to that branch.
            if (!arg.has_value()) {
                seen->push_back("nothing");
            } else if (auto* table = std::any_cast<PayloadTable>(&arg)) {
                seen->push_back(std::any_cast<std::string>(table->at("key")));
            } else {
                seen->push_back(std::to_string(std::any_cast<int>(arg)));
            }
        }
    } r1{&seen}, r2{&seen};
    QuillEventHandler::AddListener(EventID::EVENT_PLAY_MATCH3_EFFECTS, Callback(&r1, &Reader::Read));
    QuillEventHandler::AddListener(EventID::EVENT_PLAY_MATCH3_EFFECTS, Callback(&r2, &Reader::Read), 9);
    QuillEventHandler::TriggerEvent(EventID::EVENT_PLAY_MATCH3_EFFECTS, 4);
    QuillEventHandler::TriggerEvent(EventID::EVENT_PLAY_MATCH3_EFFECTS);
    // The value is wrapped in std::string because any_cast needs the exact stored type; a bare
    // literal would be held as a const char* and the reader's cast would throw.
    QuillEventHandler::TriggerEvent(EventID::EVENT_PLAY_MATCH3_EFFECTS, PayloadTable{{"key", std::string("v")}});
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "4", "nothing", "nothing", "v", "v"}));
}

TEST_F(QuillEventHandlerTest, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
    Add(a, 10);
    Add(b, 5);
    // Throws after a has noted its name. The exception leaves through TriggerEvent, so b at
    // priority 5 is never reached and the journal holds one entry.
    a.onFirst = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(Raise(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

// A handler on a scene component is skipped once that component is gone, even if it never unsubscribed.
struct TrackedListener : engine::Trackable {
    int calls = 0;
    void OnEvent(const Payload&) { ++calls; }
    // Marks the owner as gone while the C++ object itself stays alive, so its call count can still
    // be read after the raise.
    void Kill() { MarkDead(); }
};

TEST_F(QuillEventHandlerTest, HandlersOfADestroyedOwnerAreSkipped) {
    TrackedListener alive, dead;
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(&alive, &TrackedListener::OnEvent));
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED, Callback(&dead, &TrackedListener::OnEvent));
    dead.Kill();
    Raise();
    EXPECT_EQ(alive.calls, 1);
    EXPECT_EQ(dead.calls, 0);
}

}  // namespace
}  // namespace Quillon::EventSystem
