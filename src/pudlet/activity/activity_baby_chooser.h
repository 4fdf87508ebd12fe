#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/world/baby_names.h"

namespace Pudlet::Activity {

/// Holds the one active baby of the playset for the whole run, and marks a scene object as belonging to a baby.
class ActivityBabyChooser : public Engine::Component {
public:
    static void Describe(Engine::Schema<ActivityBabyChooser>& schema);

    /// The active baby; the first read with none set draws one at random and keeps it.
    static BabyPuppet::BabyName ActiveBaby();
    static void SetActiveBaby(BabyPuppet::BabyName baby) { s_ActiveBaby = baby; }

    BabyPuppet::BabyName Name() const { return m_Name; }
    void SetName(BabyPuppet::BabyName name) { m_Name = name; }
    /// Shows the object only when it belongs to the active baby.
    void SetActive();

private:
    BabyPuppet::BabyName m_Name = BabyPuppet::BabyName::Wubbin;

    static inline std::optional<BabyPuppet::BabyName> s_ActiveBaby;
};

}  // namespace Pudlet::Activity
