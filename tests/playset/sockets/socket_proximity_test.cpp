// Sockets found by where they are: the proximity points, their map and queries over several maps.
#include <gtest/gtest.h>

#include "playset/sockets/socket_fixture.h"
#include "playset/sockets/socket_proximity_point.h"

using namespace KavoPlayset::Sockets;
using namespace SocketTesting;
using Engine::Vector2;

namespace {

/// A socket with a body, a proximity point and a place under a map.
SocketProximityPoint& Target(const std::string& name, SocketProximityMap& map, Vector2 position) {
    Socket& socket = MakeSocket(name, &map.GetNode(), position);
    socket.GetNode().AddComponent<KavoPlayset::Core::Moveable>();
    return socket.GetNode().AddComponent<SocketProximityPoint>();
}

SocketProximityMap& MakeMap(const std::string& name) {
    return Engine::Node::Create(name).AddComponent<SocketProximityMap>();
}

}  // namespace

TEST(SocketProximityMap, FindsTheSocketsBetweenTwoXsAndFollowsTheirMoves) {
    SocketProximityMap& map = MakeMap("Map");
    SocketProximityPoint& one = Target("One", map, {1.0f, 5.0f});
    SocketProximityPoint& two = Target("Two", map, {2.0f, -5.0f});
    SocketProximityPoint& three = Target("Three", map, {3.0f, 0.0f});
    EXPECT_EQ(one.ProximityMap(), &map);
    EXPECT_EQ(SocketProximityPoint::FindInstance(two.GetSocket()), &two);
    EXPECT_EQ(map.GetPoints({1.5f, 0.0f}, {2.5f, 0.0f}), (std::vector<SocketProximityPoint*>{&two}));

    // The socket's body moves, and the point is found at its new x.
    two.GetSocket()->GetNode().GetComponent<KavoPlayset::Core::Moveable>()->SetPosition({3.5f, 0.0f});
    EXPECT_TRUE(map.GetPoints({1.5f, 0.0f}, {2.5f, 0.0f}).empty());
    EXPECT_EQ(map.GetPoints({2.5f, 0.0f}, {4.0f, 0.0f}), (std::vector<SocketProximityPoint*>{&three, &two}));

    // Switched off, a point leaves the map.
    three.SetEnabled(false);
    EXPECT_EQ(map.GetPoints({0.0f, 0.0f}, {4.0f, 0.0f}), (std::vector<SocketProximityPoint*>{&one, &two}));
}

TEST(SocketProximityMap, APointWithoutASocketIsNeverRegisteredAndMapsAreAskedInTurn) {
    SocketProximityMap& first = MakeMap("First");
    SocketProximityMap& second = MakeMap("Second");
    Engine::Node& bare = Engine::Node::Create("Bare", &first.GetNode());
    bare.SetPosition({1.0f, 0.0f, 0.0f});
    auto& stray = bare.AddComponent<SocketProximityPoint>();
    EXPECT_FALSE(first.Contains(&stray));
    EXPECT_FLOAT_EQ(stray.Position().x, 1.0f);

    SocketProximityPoint& a = Target("A", first, {2.0f, 0.0f});
    SocketProximityPoint& b = Target("B", second, {1.0f, 0.0f});
    std::vector<Engine::Ref<SocketProximityMap>> maps{&first, &second};
    EXPECT_EQ(SocketProximityUtil::GetPoints({0.0f, 0.0f}, {3.0f, 0.0f}, maps),
              (std::vector<SocketProximityPoint*>{&a, &b}));
}
