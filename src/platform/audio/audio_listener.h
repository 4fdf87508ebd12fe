#pragma once

#include "platform/scene/component.h"

namespace Engine {

template <class T>
class Schema;

/// The ears of the scene. All sources are heard flat, so what it carries is the one global volume.
class AudioListener final : public Component {
public:
    static void Describe(Schema<AudioListener>& schema);

    /// The master volume over every source, 0..1.
    static float Volume() { return s_Volume; }
    static void SetVolume(float volume);

private:
    static inline float s_Volume = 1;
};

}  // namespace Engine
