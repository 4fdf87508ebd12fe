/*
 * Checks how an event's list of handlers follows the lives of their owners: calls run in order of
 * subscription, and an owner's end silences its handler without an Unsubscribe.
 */
#include "platform/scene/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

class Owner final : public Object {};

}  // namespace

TEST(Event, HandlersRunInOrderAndThoseOfGoneOwnersAreSkipped) {
    Event<int> event;
    std::vector<int> heard;
    auto gone = std::make_unique<Owner>();
    Owner kept;
    event.Subscribe([&heard](int v) { heard.push_back(v); });
    event.Subscribe(gone.get(), [&heard](int v) { heard.push_back(10 * v); });
    Connection last = event.Subscribe(&kept, [&heard](int v) { heard.push_back(100 * v); });
    event(1);
    gone.reset();
    event(2);
    event.Unsubscribe(last);
    event(3);
    // The call with 2 passes over the handler of the gone owner, and the call with 3 reaches just
    // the first, which has no owner to outlive.
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 100, 2, 200, 3}));
}

// A persistent event heard by one short-lived owner after another, none of which unsubscribes: the list keeps
// only the living.
TEST(Event, OwnersThatNeverUnsubscribeDoNotPileUp) {
    Event<> event;
    Owner kept;
    event.Subscribe(&kept, [] {});
    int calls = 0;
    for (int round = 0; round < 1000; ++round) {
        Owner visitor;
        event.Subscribe(&visitor, [&calls] { ++calls; });
        event();
    }
    EXPECT_EQ(calls, 1000);
    // The last visitor dies after the last call, so its entry may still stand beside that of the
    // kept owner.
    EXPECT_LE(event.Count(), 2u);
}
