#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoAudio {

/// Marks an object that only sound designers listen to: it removes itself as soon as the app starts it.
class AudioPreview final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioPreview>& schema);

private:
    void OnStart() override;
};

}  // namespace KavoAudio
