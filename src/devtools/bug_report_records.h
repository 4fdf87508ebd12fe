#pragma once

#include <string>
#include <vector>

#include "devtools/console_message.h"
#include "platform/core/data.h"

namespace KavoDebug {
class DevUI;
}

/// The records of a bug report, written as compact JSON with their members in a fixed order.
namespace KavoDebug::Json {

/// The built-in text resource with the build service's facts, a JSON object of strings.
inline constexpr const char* BUILD_MANIFEST_RESOURCE = "BuildManifest";

/// "productName", "platform", "bundleIdentifier", "applicationVersion".
Engine::Data ProductInfo();
/// The nine manifest strings; all empty without the manifest resource.
Engine::Data BuildManifest();
/// The 31 device facts.
Engine::Data SystemInfo();
/// "message" and "logType".
Engine::Data ConsoleMessage(const KavoDebug::ConsoleMessage& message);
/// The overlay's section "appInfo": product, time, manifest, device and every console message, oldest first.
Engine::Data DevUI(const KavoDebug::DevUI& overlay);
/// "System Info:" and, for each device fact, "\n<name>:\n\t<value>" (flags as True or False).
std::string SystemInfoFields();

/// The support service's answer to an upload.
struct ExportUploadResponse {
    int Status = 0;
    std::string ErrorTitle;
    std::string ErrorDescription;

    /// False when the text is not a JSON object.
    static bool TryParse(const std::string& text, ExportUploadResponse& response);
};

}  // namespace KavoDebug::Json
