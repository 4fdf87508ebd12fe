#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class MeshRenderer;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoEngine {

class MeshAnimator;

/// One animator of a mesh set, under its path key.
class MeshSetElement final {
public:
    MeshSetElement(std::string key, MeshAnimator* animator);

    MeshAnimator* Animator() const { return m_Animator.Get(); }
    const std::string& Key() const { return m_Key; }
    /// The mesh renderer on the animator's node; none without an animator.
    Engine::MeshRenderer* Renderer() const { return m_Renderer.Get(); }

private:
    Engine::Ref<MeshAnimator> m_Animator;
    std::string m_Key;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
};

/// Shows one of the older animators below it by the path of node names ("Body/Wave") and stops and hides the
/// others. The map is built once, when it wakes or at first use.
class MeshSet final : public Engine::Component {
public:
    using Block = std::function<void(MeshSetElement&)>;
    using ElementMap = std::vector<std::pair<std::string, std::shared_ptr<MeshSetElement>>>;

    static void Describe(Engine::Schema<MeshSet>& schema);

    /// The element last activated; none until then.
    const std::shared_ptr<MeshSetElement>& ActiveElement() const { return m_ActiveElement; }
    /// Every element in hierarchy order.
    const ElementMap& Elements();

    /// None for an empty or unknown key.
    std::shared_ptr<MeshSetElement> Find(const std::string& key);
    MeshAnimator* FindAnimator(const std::string& key);

    void Activate(const std::string& key, const Block& activate);
    void Activate(const std::string& key, const Block& activate, const Block& deactivate);
    void Activate(const std::shared_ptr<MeshSetElement>& element, const Block& activate);
    /// Every other element is deactivated, then hidden; the given one is shown and activated.
    void Activate(const std::shared_ptr<MeshSetElement>& element, const Block& activate, const Block& deactivate);
    void Each(const Block& action);

    void Jump(const std::string& key, int frame);
    void Play(const std::string& key);
    void Play(const std::string& key, int frame);
    void Stop(const std::string& key);

private:
    void OnWake() override;
    void Build();
    static void Toggle(MeshSetElement& element, bool shown);

    std::shared_ptr<MeshSetElement> m_ActiveElement;
    ElementMap m_Elements;
    bool m_Built = false;
};

}  // namespace KavoEngine
