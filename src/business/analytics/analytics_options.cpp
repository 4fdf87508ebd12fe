/*
 * Ties the analytics mode to the component system: the enum gets its text names, and the
 * component's one field is described to the schema. The token getters look their text up in the
 * settings at each call and keep no copy.
 */
#include "business/analytics/analytics_options.h"

#include "platform/scene/schema.h"
#include "platform/storage/settings.h"

ENGINE_ENUM(KavoBiz::AnalyticsMode, {{"Disabled", KavoBiz::AnalyticsMode::Disabled},
                                     {"Development", KavoBiz::AnalyticsMode::Development},
                                     {"Production", KavoBiz::AnalyticsMode::Production}});

namespace KavoBiz {

ENGINE_REGISTER(AnalyticsOptions, "KavoBiz.AnalyticsOptions");

void AnalyticsOptions::Describe(Engine::Schema<AnalyticsOptions>& schema) {
    schema.Field("Mode", &AnalyticsOptions::m_Mode);
}

std::string MixpanelConstants::TokenDebug() {
    return Engine::Settings::Token(TOKEN_DEBUG_SETTING);
}

std::string MixpanelConstants::TokenRelease() {
    return Engine::Settings::Token(TOKEN_RELEASE_SETTING);
}

}  // namespace KavoBiz
