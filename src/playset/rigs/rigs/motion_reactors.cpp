#include "playset/rigs/rigs/motion_reactors.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/scale_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/rigs/rigs/dock_following.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(RotatingMotionReactor, "KavoPlayset.Rigs.RotatingMotionReactor");
ENGINE_REGISTER(ScalingMotionReactor, "KavoPlayset.Rigs.ScalingMotionReactor");
ENGINE_REGISTER(StretchingMotionReactor, "KavoPlayset.Rigs.StretchingMotionReactor");

template <class Spring>
Core::Moveable* MotionReactor<Spring>::MotionSource() {
    return Engine::CachedInParent(m_MotionSource, this->GetNode());
}

template <class Spring>
void MotionReactor<Spring>::SetMotionSource(Core::Moveable* source) {
    Unsubscribe();
    m_MotionSource = source;
    if (this->IsActiveAndEnabled())
        Subscribe();
}

template <class Spring>
Spring* MotionReactor<Spring>::GetSpring() {
    if (!m_Spring)
        m_Spring = this->GetNode().template GetComponent<Spring>();
    return m_Spring.Get();
}

template <class Spring>
void MotionReactor<Spring>::OnEnable() {
    Subscribe();
}

template <class Spring>
void MotionReactor<Spring>::OnDisable() {
    Unsubscribe();
}

template <class Spring>
void MotionReactor<Spring>::Subscribe() {
    if (Core::Moveable* source = MotionSource())
        DockFollowing::Subscribe(source->OnDidAccelerate, this, &MotionReactor::OnAccelerate);
}

template <class Spring>
void MotionReactor<Spring>::Unsubscribe() {
    if (Core::Moveable* source = m_MotionSource.Get())
        source->OnDidAccelerate.UnsubscribeAll(this);
}

template <class Spring>
void MotionReactor<Spring>::OnAccelerate(Core::Moveable&, Engine::Vector2 acceleration) {
    if (Spring* spring = GetSpring())
        spring->ApplyForce(-acceleration);
}

template class MotionReactor<Core::RotationSpring>;
template class MotionReactor<Core::ScaleSpring>;
template class MotionReactor<Core::StretchSpring>;

void RotatingMotionReactor::Describe(Engine::Schema<RotatingMotionReactor>& schema) {
    DescribeReactor(schema);
}

void ScalingMotionReactor::Describe(Engine::Schema<ScalingMotionReactor>& schema) {
    DescribeReactor(schema);
}

void StretchingMotionReactor::Describe(Engine::Schema<StretchingMotionReactor>& schema) {
    DescribeReactor(schema);
}

}  // namespace KavoPlayset::Rigs
