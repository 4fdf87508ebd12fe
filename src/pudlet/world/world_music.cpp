/*
 * Keeps one looping audio source per track and mixes them by volume alone. Each frame OnUpdate
 * builds a target volume for all tracks, either from the override settings or from the regions
 * around the camera, and UpdateVolume moves each source towards its target. Regions add themselves
 * to the one music object when enabled and leave it when disabled. Overrides win over regions as
 * long as their map holds any entry, so it has to be emptied before the regions are heard again.
 */
#include "pudlet/world/world_music.h"

#include <algorithm>
#include <cmath>

#include "devtools/dev_ui.h"
#include "foundation/core/persistent_singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/gui/gui.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activity/world_navigation.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/world_scene_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(WorldMusic::MusicTrackMapping, "Pudlet.World.WorldMusic.MusicTrackMapping");
ENGINE_REGISTER(WorldMusic::MusicTrackSetting, "Pudlet.World.WorldMusic.MusicTrackSetting");
ENGINE_REGISTER(WorldMusic, "Pudlet.World.WorldMusic");
ENGINE_REGISTER(WorldMusicRegion, "Pudlet.World.WorldMusicRegion");

using Track = WorldMusic::MusicTrackId;

constexpr float VOLUME_SNAP = 0.01f;
constexpr float VOLUME_APPROACH = 0.5f;         // share of the way to the target covered each frame
constexpr Engine::Vector2 DEBUG_BOX{200, 100};  // pixels

void WorldMusic::MusicTrackMapping::Describe(Engine::Schema<MusicTrackMapping>& schema) {
    schema.Field("TrackId", &MusicTrackMapping::TrackId);
    schema.Field("AudioClip", &MusicTrackMapping::AudioClip);
}

void WorldMusic::MusicTrackSetting::Describe(Engine::Schema<MusicTrackSetting>& schema) {
    schema.Field("TrackId", &MusicTrackSetting::TrackId);
    schema.Field("Operation", &MusicTrackSetting::Operation);
    schema.Field("Volume", &MusicTrackSetting::Volume);
}

void WorldMusic::Describe(Engine::Schema<WorldMusic>& schema) {
    schema.Field("m_MusicTracks", &WorldMusic::m_MusicTracks);
}

const char* WorldMusic::TrackName(MusicTrackId track) {
    switch (track) {
        case Track::Main:
            return "Main";
        case Track::Outdoor:
            return "Outdoor";
        case Track::Dance:
            return "Dance";
    }
    return "Main";
}

WorldMusic* WorldMusic::Current() {
    // While quitting, hand out only what already exists. Searching or cloning here would bring a
    // new music object to life in the middle of the teardown.
    if (s_IsQuitting || Engine::World::Get().IsQuitting())
        return s_Current.Get();
    if (s_Current)
        return s_Current.Get();
    if (WorldMusic* found = KavoUtils::FindInLoadedScenes<WorldMusic>()) {
        s_Current = found;
        return found;
    }
    Engine::Node* node = Activity::ClonePersistentTemplate(TEMPLATE_GUID, "Music");
    if (!node)
        return nullptr;
    s_Current = node->GetComponentInChildren<WorldMusic>(true);
    return s_Current.Get();
}

void WorldMusic::Destroy() {
    if (WorldMusic* current = s_Current.Get())
        Engine::Node::Destroy(current->GetNode());
    s_Current.Reset();
}

void WorldMusic::SetOverrideSettings(const std::vector<MusicTrackSetting>& settings) {
    m_OverrideSettings.clear();
    for (const MusicTrackSetting& setting : settings)
        m_OverrideSettings.emplace(setting.TrackId, setting);
}

void WorldMusic::Add(WorldMusicRegion* region) {
    // Keeps a region that is enabled again from being listed twice.
    if (std::find(m_Regions.begin(), m_Regions.end(), region) == m_Regions.end())
        m_Regions.emplace_back(region);
}

void WorldMusic::Remove(WorldMusicRegion* region) {
    // A region that was never added, for example one without edges, matches nothing and the list
    // stays as it is.
    std::erase_if(m_Regions, [region](const auto& entry) { return entry.Unchecked() == region; });
}

Engine::AudioSource* WorldMusic::Source(MusicTrackId track) const {
    auto found = m_AudioSources.find(track);
    return found == m_AudioSources.end() ? nullptr : found->second.Get();
}

void WorldMusic::OnStart() {
    for (const MusicTrackMapping& mapping : m_MusicTracks) {
        // The first mapping of a track wins, and a repeated one creates no second source.
        if (m_AudioSources.contains(mapping.TrackId))
            continue;
        Engine::Node& node =
            Engine::Node::Create(std::string("Audio Source - ") + TrackName(mapping.TrackId), &GetNode());
        auto& source = node.AddComponent<Engine::AudioSource>();
        source.SetClip(mapping.AudioClip);
        // Every source starts silent but playing, so a track that becomes audible later fades in
        // mid-loop and does not start from its beginning.
        source.SetVolume(0.0f);
        source.SetLoop(true);
        source.Play();
        m_AudioSources[mapping.TrackId] = &source;
    }
    // The mixer's window is for development only; release builds refuse it.
    Engine::Ref<WorldMusic> self(this);
    KavoDebug::DevUI::AddDebugOnGUI(
        "Music", this,
        [self]() {
            if (self)
                self->DebugOnGUI();
        },
        false, false);
}

void WorldMusic::DebugOnGUI() {
    Engine::Vector2 screen(Engine::Device::ScreenSize());
    Engine::Gui::SetNextWindowPos({screen.x - DEBUG_BOX.x, screen.y - DEBUG_BOX.y});
    Engine::Gui::SetNextWindowSize(DEBUG_BOX);
    Engine::Gui::Begin("Music");
    for (const auto& [track, source] : m_AudioSources)
        Engine::Gui::Text(fmt::format("{0}: {1:.2f}", TrackName(track), source ? source->Volume() : 0.0f));
    Engine::Gui::End();
}

static float InverseLerp(float a, float b, float x) {
    return Engine::Math::InverseLerp(a, b, x);
}

std::map<Track, float> WorldMusic::RegionVolumes(float cx) const {
    std::map<Track, float> plays;
    std::map<Track, float> cuts;
    for (const auto& entry : m_Regions) {
        WorldMusicRegion* region = entry.Get();
        if (!region || !region->IsValid())
            continue;
        float fade = region->FadeDistance();
        // The fade straddles the edge, half outside and half inside. With the left edge at 10 and
        // a fade of 6 the region begins at 7 and is at full strength from 13.
        float left = region->LeftEdge()->Position().x - fade * 0.5f;
        float right = region->RightEdge()->Position().x + fade * 0.5f;
        // In the looping strip a region over the seam has its left end at a larger x than its
        // right end. With left 40 and right -40 it covers 45 and -45 but not 0, hence the "or" in
        // the test below.
        bool across = left > right;
        bool applies = across ? (cx > left || cx < right) : (left < cx && cx < right);
        if (!applies)
            continue;
        float f;
        // Over the seam the camera is near one end at a time, so the larger ramp counts. With left
        // 40, right -40 and fade 6, a camera at 43 gets 0.5 from the left ramp.
        if (across)
            f = std::max(InverseLerp(left, left + fade, cx), 1.0f - InverseLerp(right - fade, right, cx));
        else if (cx < left + fade)
            f = InverseLerp(left, left + fade, cx);
        else if (cx > right - fade)
            f = 1.0f - InverseLerp(right - fade, right, cx);
        else
            f = 1.0f;
        // A sine curve holds the loudness steady where two regions cross: at f = 0.5 each gives
        // about 0.71, and the squares of the two add up to 1.
        float v = Engine::Math::Clamp01(std::sin(f * Engine::Math::PI * 0.5f));
        for (const MusicTrackSetting& setting : region->MusicSettings()) {
            if (setting.Operation == MusicSettingOperation::Play) {
                float value = v * setting.Volume;
                auto [at, added] = plays.emplace(setting.TrackId, value);
                // Regions that ask for the same track don't add up, the loudest wins: 0.4 and 0.7
                // give 0.7.
                if (!added)
                    at->second = std::max(at->second, value);
            } else if (setting.Operation == MusicSettingOperation::Attenuate) {
                // Slides from 1 at the region's rim to the set volume inside. For a setting of
                // 0.3, v = 0.5 gives 0.65 and v = 1 gives 0.3.
                float value = 1.0f - v * (1.0f - setting.Volume);
                auto [at, added] = cuts.emplace(setting.TrackId, value);
                if (!added)
                    at->second = std::min(at->second, value);
            }
        }
    }
    // Cuts only scale tracks that some region plays, and a cut for any other track has no effect.
    for (auto& [track, volume] : plays)
        if (auto cut = cuts.find(track); cut != cuts.end())
            volume *= cut->second;
    return plays;
}

void WorldMusic::OnUpdate() {
    Engine::Node* camera = nullptr;
    if (WorldSceneController* scene = WorldSceneController::Current())
        if (CameraController* controller = scene->GetCameraController())
            camera = &controller->GetNode();
    std::map<Track, float> volumes;
    if (!camera || !m_OverrideSettings.empty()) {
        // Tracks without an override get silence, while emplace leaves the given ones alone. These
        // zeros stay in m_OverrideSettings, so after even one frame without a camera the regions
        // stay out of the mix until the map is cleared.
        for (int i = 0; i < TRACK_COUNT; ++i)
            m_OverrideSettings.emplace(static_cast<Track>(i), MusicTrackSetting(static_cast<Track>(i), 0.0f));
        for (const auto& [track, setting] : m_OverrideSettings)
            volumes[track] = setting.Volume;
    } else {
        volumes = RegionVolumes(camera->Position().x);
        // Tracks no region asks for still need a target of 0, or their sources would stay at their
        // last volume.
        for (int i = 0; i < TRACK_COUNT; ++i)
            volumes.emplace(static_cast<Track>(i), 0.0f);
    }
    for (const auto& [track, volume] : volumes)
        if (Engine::AudioSource* source = Source(track))
            UpdateVolume(*source, volume);
}

void WorldMusic::UpdateVolume(Engine::AudioSource& source, float volume) {
    float current = source.Volume();
    // Halving the gap never quite reaches the target, so the last step snaps. From 0 to 1 the
    // volume goes 0.5, 0.75, 0.875 and so on, and snaps once it is within 0.01. The step is per
    // frame, so a higher frame rate fades faster.
    if (std::abs(current - volume) <= VOLUME_SNAP)
        source.SetVolume(volume);
    else
        source.SetVolume(current + (volume - current) * VOLUME_APPROACH);
}

void WorldMusic::OnDestroy() {
    // Another instance may be the current one, and its entry must survive this one's end.
    if (s_Current == this)
        s_Current.Reset();
}

void WorldMusic::OnQuit() {
    // Never set back, so from here on Current() creates nothing.
    s_IsQuitting = true;
}

void WorldMusicRegion::Describe(Engine::Schema<WorldMusicRegion>& schema) {
    schema.Field("m_LeftEdge", &WorldMusicRegion::m_LeftEdge);
    schema.Field("m_RightEdge", &WorldMusicRegion::m_RightEdge);
    schema.Field("m_FadeDistance", &WorldMusicRegion::m_FadeDistance);
    schema.Field("m_MusicSettings", &WorldMusicRegion::m_MusicSettings);
}

void WorldMusicRegion::Reset() {
    m_FadeDistance = 6.0f;
}

void WorldMusicRegion::OnEnable() {
    WorldMusic* music = WorldMusic::Current();
    // Without both edges a region has no extent. RegionVolumes checks this again each frame, as an
    // edge can be lost after the region was added.
    if (music && IsValid())
        music->Add(this);
}

void WorldMusicRegion::OnDisable() {
    // A region can only be registered with a music that exists; the teardown must not make one.
    if (WorldMusic* music = WorldMusic::Existing())
        music->Remove(this);
}

}  // namespace Pudlet::World
