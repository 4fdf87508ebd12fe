#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoApp {

/// Base of the shell's UI panels: a canvas group to fade, the canvas to centre on, and show and hide routines.
class View : public Engine::Component {
public:
    static void Describe(Engine::Schema<View>& schema);

    Engine::Canvas* Canvas();
    Engine::CanvasGroup* Group();
    Engine::Node& Transform() { return GetNode(); }
    Engine::RectTransform* RectTransform();

    virtual Engine::Routine Appear(bool animated);
    virtual Engine::Routine Disappear(bool animated);
    /// Languages whose fonts draw no bold or italic get plain text.
    virtual void Repaint();

private:
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::CanvasGroup> m_Group;
};

}  // namespace KavoApp
