/*
 * Drives lookups that keep what they find in a Ref held by the caller and search again while that
 * Ref reads none. The cases build a small tree of nodes, look up, change the tree and look up once
 * more, so the second answer shows whether the first was kept or sought afresh.
 */
#include <gtest/gtest.h>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "support/probe.h"

using namespace Engine;
using Testing::Probe;

namespace {

void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

}  // namespace

TEST(CachedLookup, OnNodeKeepsWhatIsSetUntilItDiesAndRetriesAMiss) {
    Node& node = Node::Create("Node");
    Node& other = Node::Create("Other");
    Ref<Probe> cache;
    EXPECT_EQ(CachedOnNode(cache, node), nullptr);
    Probe& own = node.AddComponent<Probe>();
    EXPECT_EQ(CachedOnNode(cache, node), &own);  // the miss is not remembered

    Probe& set = other.AddComponent<Probe>();
    cache = &set;  // as scene data would set it
    // The node has a Probe of its own by now, yet the live reference wins and no search replaces
    // it.
    EXPECT_EQ(CachedOnNode(cache, node), &set);
    Node::Destroy(other);
    Frame();
    // Once the frame has taken the other node away the Ref reads none, so the lookup falls back to
    // searching the node.
    EXPECT_EQ(CachedOnNode(cache, node), &own);
}

TEST(CachedLookup, SoughtOnceRemembersAMiss) {
    Node& node = Node::Create("Node");
    Ref<Probe> cache;
    bool sought = false;
    EXPECT_EQ(SoughtOnceOnNode(cache, sought, node), nullptr);
    node.AddComponent<Probe>();
    // Here the flag ends the search, not the Ref: the Probe added since the miss goes unseen.
    EXPECT_EQ(SoughtOnceOnNode(cache, sought, node), nullptr);
}

TEST(CachedLookup, InChildrenSearchesInactiveDescendantsOnlyWhenAsked) {
    Node& root = Node::Create("Root");
    Node& hidden = Node::Create("Hidden", &root);
    hidden.SetActive(false);
    Probe& probe = Node::Create("Leaf", &hidden).AddComponent<Probe>();
    Ref<Probe> active;
    Ref<Probe> all;
    EXPECT_EQ(CachedInChildren(active, root), nullptr);
    EXPECT_EQ(CachedInChildren(all, root, true), &probe);
    hidden.SetActive(true);
    EXPECT_EQ(CachedInChildren(active, root), &probe);
}

TEST(CachedLookup, InParentFindsTheNearestAbove) {
    Node& root = Node::Create("Root");
    Node& middle = Node::Create("Middle", &root);
    Node& leaf = Node::Create("Leaf", &middle);
    root.AddComponent<Probe>();
    Probe& nearest = middle.AddComponent<Probe>();
    Ref<Probe> cache;
    EXPECT_EQ(CachedInParent(cache, leaf), &nearest);
}
