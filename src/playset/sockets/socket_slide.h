#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Bezier {
class BezierRenderer;
}

namespace KavoPlayset::Rigs {
class BezierDock;
}

namespace KavoPlayset::Sockets {

class Socketable;

/// A curved chute along a Bézier path. It lines the path with slide sockets; a piece put into any of them rides
/// a moving socket down the rest of the path, faster where it is steep, and leaves into the exit socket with a
/// velocity that follows the moving socket's last motion. Unlike the other socket mechanisms it runs on frame
/// time, in seconds.
class SocketSlide final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SocketSlide>& schema);

    float Acceleration = 0;  // 0..10, progress per second gained per second on a stretch of slope 1
    Engine::Ref<Socket> LeftSlideSocket;
    float FinishXVelocity = 0;           // 0..1
    float FinishYVelocity = 0;           // 0..1
    float RandomVelocityMultiplier = 0;  // 0..1
    float SocketPathLength = 0;          // 0..1, slide sockets only below this progress
    float Density = 0;                   // slide sockets per unit of progress
    Engine::Ref<Engine::Node> SlideEnterSound;
    Engine::Ref<Engine::Node> SlideExitSound;
    Engine::Ref<Engine::Node> SlideSocketTemplate;
    Engine::Ref<Engine::Node> MovingSocketTemplate;

    Bezier::BezierRenderer* SlidePath() const { return m_SlidePath.Get(); }
    void SetSlidePath(Bezier::BezierRenderer* path) { m_SlidePath = path; }
    /// The set dock, else the one on this node.
    Rigs::BezierDock* Dock();
    const std::vector<Engine::Ref<Socket>>& MovingSockets() const { return m_MovingSockets; }
    bool IsSliding(const Socketable* socketable) const;

private:
    struct RunningSlide {
        Engine::Ref<Socketable> Piece;
        Engine::RoutineHandle Routine;
    };
    struct MovingSubscription {
        Engine::Ref<Socket> Moving;
        Engine::Connection Connection;
    };

    void OnStart() override;

    void PopulateSlideSockets(float density);
    void AddBezierSocket(float progress);
    void Slide(Socket& socket, ISocketable& piece);
    Engine::Routine SlideSocketAsync(Engine::Ref<Socket> socket, Engine::Ref<ISocketable> piece);
    void CancelAndDetach(Socket& socket, ISocketable& piece);
    /// The node's depth layer becomes the last child of the slide's own.
    void AddToOwnLayer(Engine::Node& node);
    void Record(Socketable& socketable, Engine::RoutineHandle routine);
    void StopSlide(const Socketable& socketable);
    /// Drops a slide's record from inside its own routine, which then ends by itself.
    void ForgetSlide(const Socketable& socketable);
    /// True while the piece still waits in the slide socket that it was put into.
    bool StillWaiting(const Engine::Ref<Socket>& socket, const Engine::Ref<ISocketable>& piece);

    Engine::Ref<Bezier::BezierRenderer> m_SlidePath;
    Engine::Ref<Rigs::BezierDock> m_Dock;
    std::vector<RunningSlide> m_RunningSlides;
    std::vector<Engine::Ref<Socket>> m_MovingSockets;
    std::vector<SocketSubscription> m_SlideSocketSubscriptions;
    std::vector<MovingSubscription> m_MovingSubscriptions;
};

}  // namespace KavoPlayset::Sockets
