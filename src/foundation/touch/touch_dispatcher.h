#pragma once

#include <array>
#include <memory>
#include <span>

#include "foundation/touch/multi_touch_handler.h"
#include "foundation/touch/single_touch_handler.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoTouch {

enum class TouchDispatcherState { Unknown = 0, Quit = 1 };

/// What the device reports in one frame: its fingers and the primary mouse button.
struct DeviceTouches {
    std::span<const Engine::TouchState> Fingers;
    bool MouseHeld = false;
    bool MouseWentDown = false;
    Engine::Vector2 MousePosition{0.0f};
};

/// The one place where the device's touches enter the app: keeps a record per finger from frame to frame and
/// hands each frame's records, phase by phase, to the single-touch observers by priority, then to the
/// multi-touch observers. Switching it off cancels every touch.
class TouchDispatcher final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TouchDispatcher>& schema);

    /// Found in the loaded scenes or made on first use; after quit, whatever it held, and nothing is made.
    static TouchDispatcher* Instance();
    static TouchDispatcherState State() { return s_State; }
    /// The dispatcher if there is one, never making one: for those that only unregister.
    static TouchDispatcher* ExistingInstance() { return s_Instance.Get(); }

    void Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches);
    void Remove(ISingleTouchObserver* observer);
    void Add(IMultiTouchObserver* observer, int priority);
    void Remove(IMultiTouchObserver* observer);
    /// Forgets every registration and every touch. Fails while a dispatch runs.
    void Clear();
    /// Current records, those ending in this frame included.
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    const TouchList& Touches() const { return m_Touches; }

    /// One frame's update from the given device state: what the per-frame update does with the device's own.
    void Step(const DeviceTouches& device);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnQuit() override;

    void UpdateRecords(const DeviceTouches& device);
    void AddNewRecords(const DeviceTouches& device);
    void SortIntoPhases();
    void DispatchPhases();
    std::shared_ptr<Touch> FindRecord(int identifier) const;
    std::shared_ptr<Touch> NewRecord(int identifier, Engine::Vector2 position) const;

    static inline Engine::Ref<TouchDispatcher> s_Instance;
    static inline TouchDispatcherState s_State = TouchDispatcherState::Unknown;

    MultiTouchHandler m_MultiTouchHandler;
    SingleTouchHandler m_SingleTouchHandler;
    std::array<TouchList, TOUCH_PHASE_COUNT> m_Phases;  // indexed by phase value
    TouchList m_Touches;                                // in the order first seen
    bool m_MouseWasHeld = false;                        // for telling the frame the button went down
};

}  // namespace KavoTouch
