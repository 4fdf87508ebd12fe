#pragma once

#include <memory>
#include <string>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/birthday/gift_types.h"

namespace Engine {
template <class T>
class Schema;
class ParticleSystem;
class Renderer;
}  // namespace Engine
namespace KavoAudio {
class AudioSet;
}
namespace KavoTouch {
class TouchArea;
}
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Birthday {

class Giftbox;

/// A gift at the party: it falls onto the table or the floor, follows a finger, hops back onto the table when let
/// go just below its top, flies to the baby on an arc once given, and squishes on a damped spring when it lands.
/// A wrapped gift hides its contents in a box that shrinks away at the baby. Motion is in world units per frame.
class Gift : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<Gift>& schema);

    /// What every event of a gift hands its handlers.
    using OnInteract = Engine::Event<Gift&>;

    static constexpr float DragResponse = 0.2f;      // of the gap to the finger covered per frame
    static constexpr float Gravity = 0.0035f;        // units per frame, added each frame
    static constexpr float OffscreenKillTime = 1;    // s out of view before a handled gift is discarded
    static constexpr float SquishStiffness = 0.08f;  // of the squish pulled back per frame
    static constexpr float SquishDamping = 0.85f;    // of the squish speed kept per frame
    static constexpr float SquishEnergyLimit = 0.0016f;
    static constexpr float FloorY = -5;             // below the table: far under the view
    static constexpr float GrabDrop = 0.08f;        // the grab point sits this far below the finger
    static constexpr float HopDepth = 0.5f;         // a release this far below the table top hops back up
    static constexpr float TableTolerance = 1e-4f;  // a bottom put on the table reads as on it, whatever the rounding
    static constexpr float GiveSpeed = 0.2f;        // a gift let go this fast or faster is thrown, not given
    static constexpr float GiveReach = 1;           // a gift let go this near the baby is given however it moves
    static constexpr float GiveDrop = -0.6f;        // nor one falling this fast
    static constexpr float ArcRise = 0.7f;          // how far above the higher end an arc peaks
    static constexpr float BoxShrinkDelay = 0.5f;   // s
    static constexpr float BoxShrinkTime = 0.5f;    // s
    static constexpr float BoxParticleDelay = 0.5f;

    OnInteract OnPickUp;
    OnInteract OnLetGo;
    OnInteract OnDiscard;
    OnInteract OnOpen;  // never raised
    OnInteract OnUnwrap;
    OnInteract OnFeed;

    GiftTypes Type = GiftTypes::Animation;
    Engine::Vector2 TableCorner{0.0f};  // the table top's right end
    Engine::Vector2 Velocity{0.0f};
    Engine::Vector2 LocalGrabPoint{0.0f};  // in the gift's own frame
    bool WasGrabbed = false;
    bool IsOpening = false;  // at the baby, being unwrapped
    bool WasOpened = false;
    float OffscreenTimer = OffscreenKillTime;
    float SquishVelocity = 0;
    bool ShouldSquish = true;

    Engine::Node* LookTarget() const { return m_LookTarget.Get(); }
    void SetLookTarget(Engine::Node* node) { m_LookTarget = node; }
    Giftbox* GetGiftbox() const;
    void SetGiftbox(Giftbox* box);
    const std::shared_ptr<KavoTouch::Touch>& GetTouch() const { return m_Touch; }
    bool IsGrabbed() const { return m_Touch != nullptr; }

    Engine::Vector2 Position() const;
    /// Keeps the node's depth.
    void SetPosition(Engine::Vector2 position);
    /// The gift's bottom.
    float TablePoint() { return Position().y - Height(); }
    Engine::Vector2 GrabPoint() const;

    /// How flat the gift is: 0 at rest, read from its picture's height.
    float Squish();
    /// Flattens and widens the picture, keeping its area.
    void SetSquish(float squish);
    float SquishEnergy();
    void AddSquishForce(float amount);
    void SquishOnLand(float impact);
    void SquishOnGrab();

    KavoTouch::TouchArea* GetTouchArea();
    Engine::ParticleSystem* ParticleEffect();
    /// Woken on every use, as it may sit in a content the box hid.
    KavoAudio::AudioSet* Sounds();
    /// The box's picture while wrapped, else the first picture among the gift's children; kept once found.
    Engine::Renderer* GetRenderer();
    Engine::Node* RendererNode();
    /// The touch's screen point as a world point of the touch area's camera.
    Engine::Vector2 WorldPointForTouch(const KavoTouch::Touch& touch);

    // KavoTouch::ITouchAreaObserver
    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

    /// What the baby looks at while the gift is held.
    virtual Engine::Node* GrabTarget();
    virtual std::string FaceReaction();
    virtual std::string BodyReaction();
    virtual bool StartUnwrapped();
    /// From the gift's node down to its bottom.
    virtual float Height();
    /// Whether the gift, just let go, goes to the baby.
    virtual bool CheckGiveBounds(BabyPuppet::Puppet& puppet);
    virtual void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    virtual void Release(const std::shared_ptr<KavoTouch::Touch>& touch);
    virtual void GiveGiftToPuppet(BabyPuppet::Puppet& puppet);
    virtual void ActivateContents();
    virtual Engine::Routine OpenAsync();
    /// Sets the velocity of an arc that reaches the target under the gift's gravity; returns the frames it takes.
    virtual int SetTrajectory(Engine::Vector2 target);

    /// For good out of the child's hands, and on its way to the baby.
    void Give(BabyPuppet::Puppet& puppet);
    /// Hides the contents and puts the box round them.
    void Wrap(Giftbox& giftbox);
    /// Opens the gift; others may wait for the opening that this returns.
    Engine::RoutineHandle Open();

    Engine::Routine MoveAsync(Engine::Ref<BabyPuppet::Puppet> puppet);
    Engine::Routine ScaleDownAndKillAsync();

    /// Whether a velocity heads for a place: a zero or positive x counts as heading right.
    static bool HeadsToward(float velocityX, float fromX, float toX);

protected:
    void OnWake() override;
    void OnUpdate() override;
    void PlaySound(const std::string& name);

private:
    Engine::Ref<Engine::Node> m_LookTarget;
    Engine::Ref<Giftbox> m_Giftbox;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<Engine::ParticleSystem> m_ParticleEffect;
    Engine::Ref<KavoAudio::AudioSet> m_Sounds;
    Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Pudlet::Birthday
