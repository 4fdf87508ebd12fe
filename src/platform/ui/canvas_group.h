#pragma once

#include "platform/scene/component.h"

namespace Engine {

template <class T>
class Schema;

/// Fades and switches off input for a whole UI subtree at once.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

    /// The product of the alphas of every enabled group from the node up, as far as one that ignores its parents.
    static float EffectiveAlpha(const class Node& node);
    /// False when an enabled group on the way up is not interactable.
    static bool IsInteractable(const class Node& node);
    /// False when an enabled group on the way up does not block raycasts.
    static bool BlocksRaycastsAt(const class Node& node);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
