/*
 * Carries pieces down a curved path. OnStart places slide sockets along the path, and a piece
 * attached to one of them starts a routine that clones a moving socket, puts the piece into it and
 * moves it along the path with growing speed until progress reaches 1. The piece then goes to
 * LeftSlideSocket with a finishing velocity. m_RunningSlides holds one record per riding piece,
 * which stops a second ride from starting. If the piece leaves the moving socket, CancelAndDetach
 * ends the ride and clears away empty moving sockets.
 */
#include "playset/sockets/socket_slide.h"

#include <algorithm>
#include <cmath>

#include "foundation/depth/layer.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/rigs/bezier/bezier_dock.h"
#include "playset/rigs/bezier/bezier_renderer.h"
#include "playset/sockets/socket_proximity_point.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SocketSlide, "KavoPlayset.Sockets.SocketSlide");

namespace {

constexpr const char* SLIDE_SOCKET_NAME = "SlideSocket";
constexpr const char* MOVING_SOCKET_NAME = "Moving Socket";
constexpr float MIN_SLOPE = 0.1f;  // a flat stretch still speeds the piece up a little
constexpr float MAX_SLOPE = 1.5f;

// |dy / dx| of the path, within its limits. A vertical tangent is as steep as allowed; a vanishing one, where
// the path has no direction, counts as flat.
float Slope(Engine::Vector3 tangent) {
    // Handled apart to avoid dividing by zero. Otherwise a tangent of (2, 1) gives 0.5, while (1,
    // 5) gives 5 and is cut to 1.5.
    if (tangent.x == 0.0f)
        return tangent.y == 0.0f ? MIN_SLOPE : MAX_SLOPE;
    return std::clamp(std::fabs(tangent.y / tangent.x), MIN_SLOPE, MAX_SLOPE);
}

}  // namespace

void SocketSlide::Describe(Engine::Schema<SocketSlide>& schema) {
    schema.Field("Acceleration", &SocketSlide::Acceleration);
    schema.Field("LeftSlideSocket", &SocketSlide::LeftSlideSocket);
    schema.Field("FinishXVelocity", &SocketSlide::FinishXVelocity);
    schema.Field("FinishYVelocity", &SocketSlide::FinishYVelocity);
    schema.Field("RandomVelocityMultiplier", &SocketSlide::RandomVelocityMultiplier);
    schema.Field("SlidePath", &SocketSlide::m_SlidePath);
    schema.Field("SocketPathLength", &SocketSlide::SocketPathLength);
    schema.Field("Density", &SocketSlide::Density);
    schema.Field("SlideEnterSound", &SocketSlide::SlideEnterSound);
    schema.Field("SlideExitSound", &SocketSlide::SlideExitSound);
    schema.Field("SlideSocketTemplate", &SocketSlide::SlideSocketTemplate);
    schema.Field("MovingSocketTemplate", &SocketSlide::MovingSocketTemplate);
    schema.Field("Dock", &SocketSlide::m_Dock);
}

Rigs::BezierDock* SocketSlide::Dock() {
    return CachedOnNode(m_Dock, GetNode());
}

bool SocketSlide::IsSliding(const Socketable* socketable) const {
    return std::any_of(m_RunningSlides.begin(), m_RunningSlides.end(),
                       [socketable](const RunningSlide& slide) { return slide.Piece.Get() == socketable; });
}

void SocketSlide::AddToOwnLayer(Engine::Node& node) {
    auto* own = GetNode().GetComponent<KavoUtils::Depth::Layer>();
    auto* layer = node.GetComponent<KavoUtils::Depth::Layer>();
    // Without a layer on both nodes, plain parenting still puts the node under the slide.
    if (own && layer)
        own->Add(*layer);
    else
        node.SetParent(&GetNode(), true);
}

// The slide sockets, placed once

void SocketSlide::OnStart() {
    PopulateSlideSockets(Density);
}

void SocketSlide::PopulateSlideSockets(float density) {
    AddBezierSocket(0.0f);
    // Density 4 asks for 0, 0.25, 0.5, 0.75 and 1, and AddBezierSocket turns the 1 down. Density
    // 2.5 gives 0, 0.4 and 0.8, its last step being capped to 1. Density 0 leaves just the socket
    // at 0.
    for (int k = 1; static_cast<float>(k - 1) < density; ++k)
        AddBezierSocket(std::min(1.0f, static_cast<float>(k) / density));
}

void SocketSlide::AddBezierSocket(float progress) {
    Engine::Node* original = SlideSocketTemplate.Get();
    // No socket stands at the end of the path or beyond SocketPathLength, which is compared with
    // progress and so is a share of the path.
    if (!original || progress >= 1.0f || progress >= SocketPathLength)
        return;
    Engine::Node& clone = Engine::Node::Clone(*original);
    // Kept inactive until it is named, anchored and subscribed to, so it does not go live half set
    // up or at the template's place.
    clone.SetActive(false);
    clone.SetName(SLIDE_SOCKET_NAME);
    AddToOwnLayer(clone);
    if (auto* anchor = clone.GetComponent<Rigs::BezierAnchor>()) {
        anchor->SetCurveProgress(progress);
        anchor->SetDock(Dock());
        anchor->ApplyAnchor();
    }
    m_SlideSocketSubscriptions.emplace_back().Subscribe(clone.GetComponentInChildren<Socket>(true),
                                                        &Socket::OnDidAttach, this, &SocketSlide::Slide);
    clone.SetActive(true);
}

// A ride down the path

void SocketSlide::Slide(Socket& socket, ISocketable& piece) {
    Socketable* socketable = piece.GetSocketable();
    if (!socketable)
        return;
    // A riding piece that touches another slide socket gets here again; a second routine would
    // pull the same piece along twice.
    if (IsSliding(socketable)) {
        Engine::Log::Warning("Socketable {0} is already sliding!", socketable->GetNode().Name());
        return;
    }
    Engine::RoutineHandle routine = StartRoutine(SlideSocketAsync(&socket, &piece));
    Record(*socketable, routine);
}

void SocketSlide::Record(Socketable& socketable, Engine::RoutineHandle routine) {
    if (!IsSliding(&socketable))
        m_RunningSlides.push_back({&socketable, std::move(routine)});
}

void SocketSlide::StopSlide(const Socketable& socketable) {
    std::erase_if(m_RunningSlides, [this, &socketable](RunningSlide& slide) {
        if (slide.Piece.Get() != &socketable)
            return false;
        // Unlike ForgetSlide, this also stops the routine, for use when the ride is ended from
        // outside it.
        StopRoutine(slide.Routine);
        return true;
    });
}

bool SocketSlide::StillWaiting(const Engine::Ref<Socket>& socket, const Engine::Ref<ISocketable>& piece) {
    if (!socket || !piece)
        return false;
    // Moved on to another of this slide's sockets, it is still on the slide; that attach was refused as
    // already sliding, so this slide carries it.
    Socket* holder = piece->GetSocketable() ? piece->GetSocketable()->GetSocket() : nullptr;
    if (holder && std::any_of(m_SlideSocketSubscriptions.begin(), m_SlideSocketSubscriptions.end(),
                              [holder](const SocketSubscription& slot) { return slot.GetSocket() == holder; }))
        return true;
    // A finger or a stash took the piece before the slide carried it off: this slide ends here.
    if (Socketable* socketable = piece ? piece->GetSocketable() : nullptr)
        ForgetSlide(*socketable);
    return false;
}

void SocketSlide::ForgetSlide(const Socketable& socketable) {
    // The record goes but the routine is not stopped: the callers are steps of that very routine,
    // which then ends itself with co_return.
    std::erase_if(m_RunningSlides,
                  [&socketable](const RunningSlide& slide) { return slide.Piece.Get() == &socketable; });
}

Engine::Routine SocketSlide::SlideSocketAsync(Engine::Ref<Socket> socket, Engine::Ref<ISocketable> piece) {
    Audio::AudioUtil::PlayAudio(SlideEnterSound.Get());
    // The piece or the sockets may be destroyed or taken over during a wait, so the references are
    // checked again after each one.
    co_await Engine::NextFrame();

    Bezier::BezierRenderer* path = m_SlidePath.Get();
    Engine::Node* original = MovingSocketTemplate.Get();
    if (!StillWaiting(socket, piece))
        co_return;
    if (!path || !original) {
        // The ride cannot take place, so its record is dropped; otherwise the piece would count as
        // sliding and be refused from then on.
        if (Socketable* socketable = piece->GetSocketable())
            ForgetSlide(*socketable);
        co_return;
    }
    Engine::Node& movingNode = Engine::Node::Clone(*original);
    movingNode.SetActive(false);
    movingNode.SetName(MOVING_SOCKET_NAME);
    AddToOwnLayer(movingNode);
    Engine::Ref<Core::Moveable> moveable = movingNode.GetComponent<Core::Moveable>();
    Engine::Ref<Socket> moving = movingNode.GetComponent<Socket>();
    // Nothing snaps into a moving socket.
    if (auto* point = movingNode.GetComponentInChildren<SocketProximityPoint>(true))
        point->SetEnabled(false);
    auto* anchor = socket->GetNode().GetComponentInParent<Rigs::BezierAnchor>(true);
    // The ride begins where the piece was caught: a slide socket at 0.25 starts it a quarter of
    // the way down, and one without an anchor at the top.
    float progress = anchor ? anchor->CurveProgress() : 0.0f;
    Engine::Vector3 start = path->PointAt(progress);
    // A point of the path is used as a local position, so the path and the moving node's parent
    // have to share one space. The node keeps its own depth.
    movingNode.SetLocalPosition({start.x, start.y, movingNode.LocalPosition().z});
    movingNode.SetActive(true);
    // A plain reference cannot tell that the node was destroyed during the wait; this one can, and
    // the cleanup below relies on it.
    Engine::Ref<Engine::Node> movingRef = &movingNode;
    co_await Engine::NextFrame();

    if (!StillWaiting(socket, piece) || !moving || !moveable) {
        if (piece && piece->GetSocketable())
            ForgetSlide(*piece->GetSocketable());
        if (movingRef)
            Engine::Node::Destroy(*movingRef);
        co_return;
    }
    // Listed no earlier than this, right before it is filled, because CancelAndDetach destroys the
    // listed sockets that are empty. Listed before the wait, it could be lost when another piece's
    // ride ends.
    m_MovingSockets.push_back(moving);
    moving->Attach(piece.Get());
    m_MovingSubscriptions.push_back({moving, moving->OnDidDetach.Subscribe(this, &SocketSlide::CancelAndDetach)});
    float speed = 0.0f;  // progress per second

    while (progress < 1.0f) {
        float slope = Slope(path->TangentAt(progress));
        float delta = Engine::Time::DeltaTime();
        // Progress uses the speed from before this step, so the first step does not move. With
        // slope 1.5, Acceleration 2 and steps of 0.02 s, speed becomes 0.06, then progress grows
        // by 0.0012 and speed reaches 0.12.
        progress += delta * speed;
        speed += slope * Acceleration * delta;
        // The last step may overshoot the end a little; the path's own extension past 1 is where it lands.
        Engine::Vector3 target = path->PointAt(progress);
        // The velocity is the whole way to the target, not divided by the frame time: from (1, 2)
        // to (1.5, 1.8) it is (0.5, -0.2). Setting out from the actual position keeps errors from
        // adding up.
        moveable->SetLocalVelocity(Engine::Vector2(target) - moveable->LocalPosition());
        moveable->ApplyVelocity();
        co_await Engine::NextFrame();
        if (!moveable || !piece)
            co_return;
    }

    Audio::AudioUtil::PlayAudio(SlideExitSound.Get());
    // Leaving the moving socket ends this slide's record and destroys the socket at the frame's end.
    if (Socket* exit = LeftSlideSocket.Get())
        exit->Attach(piece.Get());
    // A RandomVelocityMultiplier of 0.2 gives a factor between 1 and 1.2, so pieces do not all
    // leave alike; 0 switches the variation off.
    float boost = 1.0f + Engine::Random::Range(0.0f, RandomVelocityMultiplier);
    // This is the last step's displacement, so the finishing velocity follows the direction of the
    // path's end, scaled separately in x and y.
    Engine::Vector2 last = moveable->Velocity();
    if (Core::Moveable* body = piece ? piece->GetMoveable() : nullptr)
        body->SetVelocity(Engine::Vector2(FinishXVelocity * last.x, FinishYVelocity * last.y) * boost);
    auto alive = std::find(m_MovingSockets.begin(), m_MovingSockets.end(), moving);
    // Still listed means that CancelAndDetach has not cleared the socket away, for instance
    // because there is no exit socket. Once it is off the list its node may be gone, so movingNode
    // is not touched then.
    if (alive != m_MovingSockets.end()) {
        m_MovingSockets.erase(alive);
        Engine::Node::Destroy(movingNode);
    }
}

void SocketSlide::CancelAndDetach(Socket& socket, ISocketable& piece) {
    // Unsubscribed first, so that the Detach below cannot lead back into this handler.
    std::erase_if(m_MovingSubscriptions, [&socket](MovingSubscription& subscription) {
        if (subscription.Moving.Get() != &socket)
            return false;
        socket.OnDidDetach.Unsubscribe(subscription.Connection);
        return true;
    });
    socket.Detach(&piece);
    if (Socketable* socketable = piece.GetSocketable())
        StopSlide(*socketable);
    // Walked from the back, since erasing shifts the later entries, which have been visited by
    // then. Sockets that still hold a piece belong to other rides and stay; references to
    // destroyed ones are dropped.
    for (size_t i = m_MovingSockets.size(); i-- > 0;) {
        Socket* moving = m_MovingSockets[i].Get();
        if (moving && !moving->IsEmpty())
            continue;
        if (moving)
            Engine::Node::Destroy(moving->GetNode());
        m_MovingSockets.erase(m_MovingSockets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace KavoPlayset::Sockets
