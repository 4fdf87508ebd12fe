#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/depth/layer.h"
#include "foundation/touch/touch.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/flooring/floor_segment.h"
#include "playset/flooring/floorable.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/rigs/panning/confiner.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_interfaces.h"
#include "playset/sockets/socketable.h"

namespace SocketTesting {

/// The playset tests' piece: a body, a mass, a socketable and, when it has them, a socket on its top, a grabbable,
/// an alignable and a floorable. It may be edible or trashable.
class TestPiece final : public Engine::Component, public KavoPlayset::Pieces::IPiece {
public:
    // Stored, so that the pieces a pool clones keep their top and their kind.
    static void Describe(Engine::Schema<TestPiece>& schema) {
        schema.Field("PieceMass", &TestPiece::PieceMass);
        schema.Field("Top", &TestPiece::Top);
        schema.Field("Sku", &TestPiece::Sku);
        schema.Field("Edible", &TestPiece::Edible);
        schema.Field("Trashable", &TestPiece::Trashable);
    }

    KavoPlayset::Core::Moveable* GetMoveable() const override {
        return GetNode().GetComponent<KavoPlayset::Core::Moveable>();
    }
    float Mass() const override { return PieceMass; }
    KavoPlayset::Sockets::Socketable* GetSocketable() const override {
        return GetNode().GetComponent<KavoPlayset::Sockets::Socketable>();
    }
    KavoPlayset::Sockets::Socket* GetSocket() const override { return Top.Get(); }
    KavoPlayset::Core::Alignable* GetAlignable() const override {
        return GetNode().GetComponent<KavoPlayset::Core::Alignable>();
    }
    KavoPlayset::Flooring::Floorable* GetFloorable() const override {
        return GetNode().GetComponent<KavoPlayset::Flooring::Floorable>();
    }
    KavoPlayset::Core::Grabbable* GetGrabbable() const override {
        return GetNode().GetComponent<KavoPlayset::Core::Grabbable>();
    }

    const std::string& SKU() const override { return Sku; }
    bool IsEdible() const override { return Edible; }
    const std::vector<Engine::Color>& EdibleColors() const override { return Colors; }
    bool IsTrashable() const override { return Trashable; }
    KavoPlayset::Spots::SpotMessageRouter* GetSpotMessageRouter() const override { return nullptr; }

    float PieceMass = 1.0f;
    Engine::Ref<KavoPlayset::Sockets::Socket> Top;
    std::string Sku;
    bool Edible = false;
    bool Trashable = false;
    std::vector<Engine::Color> Colors;
};

/// A socket of its own node (a spot's, a hand's) with the depth layer it needs.
inline KavoPlayset::Sockets::Socket& MakeSocket(const std::string& name, Engine::Node* parent = nullptr,
                                                Engine::Vector2 position = {0.0f, 0.0f}) {
    Engine::Node& node = Engine::Node::Create(name, parent);
    node.SetPosition({position.x, position.y, node.Position().z});
    node.AddComponent<KavoUtils::Depth::Layer>();
    return node.AddComponent<KavoPlayset::Sockets::Socket>();
}

/// A loose piece; with a top, it carries a socket of its own in a child node named after it with "Top".
inline TestPiece& MakePiece(const std::string& name, float mass = 1.0f, bool withTop = false,
                            Engine::Vector2 position = {0.0f, 0.0f}) {
    Engine::Node& node = Engine::Node::Create(name);
    node.SetPosition({position.x, position.y, 0.0f});
    node.AddComponent<KavoUtils::Depth::Layer>();
    node.AddComponent<KavoPlayset::Core::Moveable>();
    node.AddComponent<KavoPlayset::Sockets::Socketable>();
    TestPiece& piece = node.AddComponent<TestPiece>();
    piece.PieceMass = mass;
    if (withTop) {
        // The piece names its top before the socket wakes, so that the socket finds its owner when enabled.
        Engine::Node& top = Engine::Node::Create(name + "Top", &node);
        top.SetActive(false);
        top.AddComponent<KavoUtils::Depth::Layer>();
        piece.Top = &top.AddComponent<KavoPlayset::Sockets::Socket>();
        top.SetActive(true);
    }
    return piece;
}

/// A piece that stands on floors: its foot anchor lies the given distance below its origin.
inline TestPiece& MakeFloorPiece(const std::string& name, Engine::Vector2 position, float footDepth = 1.0f,
                                 float mass = 1.0f) {
    TestPiece& piece = MakePiece(name, mass, false, position);
    Engine::Node& node = piece.GetNode();
    Engine::Node& foot = Engine::Node::Create(name + "Foot", &node);
    foot.SetLocalPosition({0.0f, -footDepth, 0.0f});
    foot.AddComponent<KavoPlayset::Core::FootAnchor>();
    node.AddComponent<KavoPlayset::Core::Alignable>();
    node.AddComponent<KavoPlayset::Core::Grabbable>();
    node.AddComponent<KavoPlayset::Flooring::Floorable>();
    return piece;
}

/// A floor segment from one world point to another, under the node of its floor socket.
inline KavoPlayset::Flooring::FloorSegment& MakeFloor(Engine::Vector2 from, Engine::Vector2 to,
                                                      const std::string& name = "Floor") {
    KavoPlayset::Sockets::Socket& socket = MakeSocket(name);
    Engine::Node& node = Engine::Node::Create(name + "Segment", &socket.GetNode());
    for (Engine::Vector2 point : {from, to}) {
        Engine::Node& end = Engine::Node::Create(name + "End", &node);
        end.SetPosition({point.x, point.y, 0.0f});
        end.AddComponent<KavoPlayset::Core::Moveable>();
    }
    return node.AddComponent<KavoPlayset::Flooring::FloorSegment>();
}

/// A confiner over the camera's pan range [marginLeft, marginRight], the camera's parallax x at cameraX, with a
/// measured view of the given half size.
inline KavoPlayset::Panning::Confiner& MakeConfiner(float marginLeft, float marginRight, float cameraX,
                                                    Engine::Vector2 screenExtents) {
    Engine::Node& node = Engine::Node::Create("Confiner");
    auto& bounds = node.AddComponent<KavoPlayset::Panning::PanBounds>();
    bounds.SetMargins(marginLeft, marginRight);
    Engine::Node& world = Engine::Node::Create("Parallax", &node);
    world.AddComponent<KavoPlayset::Parallax::ParallaxTransform>();
    auto& projector = world.AddComponent<KavoPlayset::Parallax::ParallaxProjector>();
    projector.SetParallaxPosition({cameraX, 0.0f});
    auto& confiner = node.AddComponent<KavoPlayset::Panning::Confiner>();
    confiner.SetBounds(&bounds);
    confiner.SetProjector(&projector);
    confiner.SetScreenExtents(screenExtents);
    return confiner;
}

/// The main camera, 10 units high and 20 wide, centred on the origin.
inline Engine::Camera& MakeCamera() {
    Engine::Node& node = Engine::Node::Create("Camera");
    node.SetTag("MainCamera");
    node.SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = node.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    camera.SetAspect(2.0f);
    return camera;
}

/// A finger that goes down now and takes hold of the piece; the piece must be able to be grabbed.
inline std::shared_ptr<KavoTouch::Touch> Grab(TestPiece& piece, Engine::Camera& camera) {
    auto touch = std::make_shared<KavoTouch::Touch>(1, Engine::Time::Now());
    piece.GetGrabbable()->Grab(&camera, touch);
    return touch;
}

inline void Frame() {
    Engine::World::Get().Frame(1.0f / 60.0f);
}

inline Engine::Vector2 FootOf(TestPiece& piece) {
    return piece.GetFloorable()->FootAnchor()->Position();
}

/// Writes down socket and piece events in the order they are raised, as "Owner.Event(socket)".
class EventJournal {
public:
    void Watch(KavoPlayset::Sockets::Socket& socket) {
        Follow(socket, socket.OnWillAttach, "WillAttach");
        Follow(socket, socket.OnContentAdded, "ContentAdded");
        Follow(socket, socket.OnDidAttach, "DidAttach");
        Follow(socket, socket.OnWillDetach, "WillDetach");
        Follow(socket, socket.OnDidDetach, "DidDetach");
        Follow(socket, socket.OnWillAttachInChildren, "WillAttachInChildren");
        Follow(socket, socket.OnDidAttachInChildren, "DidAttachInChildren");
        Follow(socket, socket.OnWillDetachInChildren, "WillDetachInChildren");
        Follow(socket, socket.OnDidDetachInChildren, "DidDetachInChildren");
    }
    void Watch(KavoPlayset::Sockets::Socketable& piece) {
        Follow(piece, piece.OnWillAttach, "WillAttach");
        Follow(piece, piece.OnDidAttach, "DidAttach");
        Follow(piece, piece.OnWillDetach, "WillDetach");
        Follow(piece, piece.OnDidDetach, "DidDetach");
    }

    std::vector<std::string> Entries;

private:
    template <class Owner, class Event>
    void Follow(Owner& owner, Event& event, const std::string& name) {
        std::string entry = owner.GetNode().Name() + "." + name + "(";
        event.Subscribe([this, entry](KavoPlayset::Sockets::Socket& socket, auto&) {
            Entries.push_back(entry + socket.GetNode().Name() + ")");
        });
    }
};

}  // namespace SocketTesting
