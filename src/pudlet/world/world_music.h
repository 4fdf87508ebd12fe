#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Pudlet::World {

class WorldMusicRegion;

/// The playset's three looping tracks, always playing and mixed by volume: in the hub by the music regions at
/// the camera, elsewhere by the override settings an entrance left on the way into its activity.
class WorldMusic : public Engine::Component {
public:
    enum class MusicTrackId : int32_t { Main = 0, Outdoor = 1, Dance = 2 };
    enum class MusicSettingOperation : int32_t { Play = 0, Attenuate = 1 };

    struct MusicTrackMapping {
        static void Describe(Engine::Schema<MusicTrackMapping>& schema);
        MusicTrackId TrackId = MusicTrackId::Main;
        std::shared_ptr<Engine::AudioClip> AudioClip;
    };

    struct MusicTrackSetting {
        static void Describe(Engine::Schema<MusicTrackSetting>& schema);
        MusicTrackSetting() = default;
        MusicTrackSetting(MusicTrackId track, float volume) : TrackId(track), Volume(volume) {}
        MusicTrackId TrackId = MusicTrackId::Main;
        MusicSettingOperation Operation = MusicSettingOperation::Play;
        float Volume = 1.0f;
    };

    static constexpr const char* TEMPLATE_GUID = "eb789cb279b34f2c89abc1303173f6b8";
    static constexpr int TRACK_COUNT = 3;

    static void Describe(Engine::Schema<WorldMusic>& schema);

    /// The one music object, found or made from its template on first use; none when the template is missing.
    static WorldMusic* Current();
    /// The instance if there is one, never making one: for disable hooks.
    static WorldMusic* Existing() { return s_Current.Get(); }
    static void Destroy();
    static bool IsQuitting() { return s_IsQuitting; }
    static const char* TrackName(MusicTrackId track);

    void SetOverrideSettings(const std::vector<MusicTrackSetting>& settings);
    void ClearOverrideSettings() { m_OverrideSettings.clear(); }
    const std::map<MusicTrackId, MusicTrackSetting>& OverrideSettings() const { return m_OverrideSettings; }
    void Add(WorldMusicRegion* region);
    void Remove(WorldMusicRegion* region);
    Engine::AudioSource* Source(MusicTrackId track) const;
    /// The volumes the regions ask for with the camera at x.
    std::map<MusicTrackId, float> RegionVolumes(float cameraX) const;
    virtual void UpdateVolume(Engine::AudioSource& source, float volume);
    void DebugOnGUI();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    std::vector<MusicTrackMapping> m_MusicTracks;
    std::map<MusicTrackId, MusicTrackSetting> m_OverrideSettings;
    std::map<MusicTrackId, Engine::Ref<Engine::AudioSource>> m_AudioSources;
    std::vector<Engine::Ref<WorldMusicRegion>> m_Regions;

    static inline Engine::Ref<WorldMusic> s_Current;
    static inline bool s_IsQuitting = false;
};

/// A stretch of the hub strip that asks for some tracks, or turns others down, with soft edges.
class WorldMusicRegion : public Engine::Component {
public:
    static void Describe(Engine::Schema<WorldMusicRegion>& schema);

    float FadeDistance() const { return m_FadeDistance; }
    bool IsValid() const { return m_LeftEdge && m_RightEdge; }
    Engine::Node* LeftEdge() const { return m_LeftEdge.Get(); }
    Engine::Node* RightEdge() const { return m_RightEdge.Get(); }
    const std::vector<WorldMusic::MusicTrackSetting>& MusicSettings() const { return m_MusicSettings; }
    void SetRegion(Engine::Node* left, Engine::Node* right, float fadeDistance,
                   std::vector<WorldMusic::MusicTrackSetting> settings) {
        m_LeftEdge = left;
        m_RightEdge = right;
        m_FadeDistance = fadeDistance;
        m_MusicSettings = std::move(settings);
    }

    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Node> m_LeftEdge;
    Engine::Ref<Engine::Node> m_RightEdge;
    float m_FadeDistance = 6.0f;
    std::vector<WorldMusic::MusicTrackSetting> m_MusicSettings;
};

}  // namespace Pudlet::World

ENGINE_ENUM(Pudlet::World::WorldMusic::MusicTrackId, {{"Main", Pudlet::World::WorldMusic::MusicTrackId::Main},
                                                      {"Outdoor", Pudlet::World::WorldMusic::MusicTrackId::Outdoor},
                                                      {"Dance", Pudlet::World::WorldMusic::MusicTrackId::Dance}});
ENGINE_ENUM(Pudlet::World::WorldMusic::MusicSettingOperation,
            {{"Play", Pudlet::World::WorldMusic::MusicSettingOperation::Play},
             {"Attenuate", Pudlet::World::WorldMusic::MusicSettingOperation::Attenuate}});
