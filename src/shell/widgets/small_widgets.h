#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/resources/submodule_info.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoUtils {
class DepthGroup;
class IDepthGroupElement;
}  // namespace KavoUtils

namespace KavoApp::Content {
class ContentInfo;
}

// The app shell module's marker, through which the submodule map gives its name and folder.
KAVO_SUBMODULE_MARKER(KavoApp)

namespace KavoApp {

/// An offset of position and a factor of scale that a transform controller combines with its base values.
class ITransformEffect {
public:
    virtual ~ITransformEffect() = default;
    virtual Engine::Vector3 LocalPositionOffset() const = 0;
    virtual Engine::Vector3 LocalScaleFactor() const = 0;
};

/// Sets its node from base values and every effect on it.
class TransformController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TransformController>& schema);
    const std::set<ITransformEffect*>& Effects();
    void RefreshEffects();
    const Engine::Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Engine::Vector3& position);
    const Engine::Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Engine::Vector3& scale);
    Engine::Node& Transform() const { return GetNode(); }

private:
    void ApplyEffects();
    std::set<ITransformEffect*> m_Effects;
    bool m_EffectsCollected = false;
    Engine::Vector3 m_LocalPosition{0.0f};
    Engine::Vector3 m_LocalScale{1.0f};
};

/// Gives each element's touch area of a depth group a priority by its place in the group.
class DepthGroupTouchAreaPrioritizer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DepthGroupTouchAreaPrioritizer>& schema);
    KavoUtils::DepthGroup* DepthGroup();
    int32_t BasePriority = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetElementDepth(KavoUtils::DepthGroup& group, KavoUtils::IDepthGroupElement& element);
    Engine::Ref<KavoUtils::DepthGroup> m_DepthGroup;
    Engine::Connection m_Subscription;
};

/// A persistent host of delayed calls.
class CoroutineRunner final : public Engine::Component {
public:
    static constexpr float DEFAULT_DELAY = 0.1f;  // seconds
    static void Describe(Engine::Schema<CoroutineRunner>& schema);
    static CoroutineRunner* Instance();
    static void Delay(std::function<void()> action);
    static void DelayForSeconds(float seconds, std::function<void()> action);

private:
    static Engine::Routine DelayAsync(float seconds, std::function<void()> action);
};

/// The contents a dedicated build carries; nothing in the app reads it.
class DedicatedBuild final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DedicatedBuild>& schema);
    const std::vector<std::shared_ptr<Content::ContentInfo>>& ContentInfo() const { return m_ContentInfo; }

private:
    std::vector<std::shared_ptr<Content::ContentInfo>> m_ContentInfo;
};

/// Another app of the maker's, by its link scheme.
struct App {
    std::string UrlScheme;
    bool Installed = false;
};

/// Whether other apps are installed: on this platform none is looked up.
class InstalledAppsHelper final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InstalledAppsHelper>& schema);
    static std::vector<App> CheckAppsAvailability(std::vector<App> apps) { return apps; }
};

}  // namespace KavoApp
