#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoEngine {

class MeshAnimator;

/// The one receiver an older mesh animator reports to.
class IMeshAnimatorDelegate {
public:
    virtual ~IMeshAnimatorDelegate() = default;
    virtual void OnMeshAnimatorFrame(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorPlay(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorStop(MeshAnimator& animator) = 0;
};

/// Plays the sounds that the animation binds to each frame reached while playing, under its own node.
class MeshAnimatorDelegate final : public Engine::Component, public IMeshAnimatorDelegate {
public:
    static void Describe(Engine::Schema<MeshAnimatorDelegate>& schema);

    void OnMeshAnimatorFrame(MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(MeshAnimator&) override {}
    void OnMeshAnimatorStop(MeshAnimator&) override {}
};

}  // namespace KavoEngine
