#include "devtools/bug_report_records.h"

#include <functional>

#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "devtools/dev_ui.h"
#include "foundation/data/date_time_util.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/device/device.h"
#include "platform/device/system_info.h"

namespace KavoDebug::Json {

namespace {

constexpr const char* MANIFEST_KEYS[] = {"projectId", "bundleId",    "buildTargetName", "buildNumber", "buildStartTime",
                                         "scmBranch", "scmCommitId", "engineVersion",   "xcodeVersion"};

/// One device fact: its name and how it reads from the facts.
struct Fact {
    const char* Name;
    std::function<Engine::Data(const Engine::SystemInfo&)> Read;
};

const std::vector<Fact>& Facts() {
    using Info = Engine::SystemInfo;
    static const std::vector<Fact> facts = {
        {"deviceType", [](const Info& i) { return Engine::Data(i.DeviceType); }},
        {"deviceName", [](const Info& i) { return Engine::Data(i.DeviceName); }},
        {"deviceModel", [](const Info& i) { return Engine::Data(i.DeviceModel); }},
        {"deviceUniqueIdentifier", [](const Info& i) { return Engine::Data(i.DeviceUniqueIdentifier); }},
        {"operatingSystem", [](const Info& i) { return Engine::Data(i.OperatingSystem); }},
        {"deviceSystemVersion", [](const Info&) { return Engine::Data(""); }},
        {"deviceGeneration", [](const Info&) { return Engine::Data(""); }},
        {"graphicsDeviceName", [](const Info& i) { return Engine::Data(i.GraphicsDeviceName); }},
        {"graphicsDeviceID", [](const Info& i) { return Engine::Data(i.GraphicsDeviceId); }},
        {"graphicsDeviceType", [](const Info& i) { return Engine::Data(i.GraphicsDeviceType); }},
        {"graphicsDeviceVendor", [](const Info& i) { return Engine::Data(i.GraphicsDeviceVendor); }},
        {"graphicsDeviceVendorID", [](const Info& i) { return Engine::Data(i.GraphicsDeviceVendorId); }},
        {"graphicsDeviceVersion", [](const Info& i) { return Engine::Data(i.GraphicsDeviceVersion); }},
        {"graphicsMemorySize", [](const Info& i) { return Engine::Data(i.GraphicsMemorySize); }},
        {"graphicsMultiThreaded", [](const Info& i) { return Engine::Data(i.GraphicsMultiThreaded); }},
        {"graphicsShaderLevel", [](const Info& i) { return Engine::Data(i.GraphicsShaderLevel); }},
        {"supportedRenderTargetCount", [](const Info& i) { return Engine::Data(i.SupportedRenderTargetCount); }},
        {"supports2DArrayTextures", [](const Info& i) { return Engine::Data(i.Supports2DArrayTextures); }},
        {"supports3DTextures", [](const Info& i) { return Engine::Data(i.Supports3DTextures); }},
        {"supportsAccelerometer", [](const Info& i) { return Engine::Data(i.SupportsAccelerometer); }},
        {"supportsAudio", [](const Info& i) { return Engine::Data(i.SupportsAudio); }},
        {"supportsComputeShaders", [](const Info& i) { return Engine::Data(i.SupportsComputeShaders); }},
        {"supportsGyroscope", [](const Info& i) { return Engine::Data(i.SupportsGyroscope); }},
        {"supportsImageEffects", [](const Info&) { return Engine::Data(true); }},
        {"supportsInstancing", [](const Info& i) { return Engine::Data(i.SupportsInstancing); }},
        {"supportsLocationService", [](const Info& i) { return Engine::Data(i.SupportsLocationService); }},
        {"supportsMotionVectors", [](const Info& i) { return Engine::Data(i.SupportsMotionVectors); }},
        {"supportsRawShadowDepthSampling",
         [](const Info& i) { return Engine::Data(i.SupportsRawShadowDepthSampling); }},
        {"supportsRenderToCubemap", [](const Info&) { return Engine::Data(true); }},
        {"supportsSparseTextures", [](const Info& i) { return Engine::Data(i.SupportsSparseTextures); }},
        {"supportsVibration", [](const Info& i) { return Engine::Data(i.SupportsVibration); }},
    };
    return facts;
}

std::string AsText(const Engine::Data& value) {
    if (value.IsBool())
        return value.AsBool() ? "True" : "False";
    if (value.IsNumber())
        return std::to_string(value.AsInt());
    return value.AsString();
}

}  // namespace

Engine::Data ProductInfo() {
    auto* product = KavoPlatform::PlatformUtil::GetSettings<KavoPlatform::ProductInfo>();
    Engine::Data record = Engine::Data::MakeObject();
    record["productName"] = product ? product->DisplayName() : std::string();
    record["platform"] = Engine::Device::PlatformName();
    record["bundleIdentifier"] = product ? product->Identifier() : std::string();
    record["applicationVersion"] = product ? product->Version() : std::string();
    return record;
}

Engine::Data BuildManifest() {
    auto manifest = Engine::Resources::Load<Engine::TextAsset>(BUILD_MANIFEST_RESOURCE);
    std::optional<Engine::Data> read = manifest ? Engine::Data::ParseJson(manifest->Text()) : std::nullopt;
    Engine::Data record = Engine::Data::MakeObject();
    for (const char* key : MANIFEST_KEYS) {
        const Engine::Data* value = read ? read->Find(key) : nullptr;
        record[key] = value && value->IsString() ? value->AsString() : std::string();
    }
    return record;
}

Engine::Data SystemInfo() {
    const Engine::SystemInfo& info = Engine::SystemInfo::Get();
    Engine::Data record = Engine::Data::MakeObject();
    for (const Fact& fact : Facts())
        record[fact.Name] = fact.Read(info);
    return record;
}

std::string SystemInfoFields() {
    const Engine::SystemInfo& info = Engine::SystemInfo::Get();
    std::string dump = "System Info:";
    for (const Fact& fact : Facts())
        dump += "\n" + std::string(fact.Name) + ":\n\t" + AsText(fact.Read(info));
    return dump;
}

Engine::Data ConsoleMessage(const KavoDebug::ConsoleMessage& message) {
    Engine::Data record = Engine::Data::MakeObject();
    record["message"] = message.Message;
    record["logType"] = LogTypeName(message.LogType);
    return record;
}

Engine::Data DevUI(const KavoDebug::DevUI& overlay) {
    Engine::Data record = Engine::Data::MakeObject();
    record["productInfo"] = ProductInfo();
    record["dateTime"] = KavoUtils::DateTimeUtil::ToString(Engine::Dates::UtcNow());
    record["buildManifest"] = BuildManifest();
    record["systemInfo"] = SystemInfo();
    Engine::Data& messages = record["consoleMessages"] = Engine::Data::MakeArray();
    for (const KavoDebug::ConsoleMessage& message : overlay.ConsoleMessagesCopy())
        messages.Append(ConsoleMessage(message));
    return record;
}

bool ExportUploadResponse::TryParse(const std::string& text, ExportUploadResponse& response) {
    std::optional<Engine::Data> data = Engine::Data::ParseJson(text);
    if (!data || !data->IsObject())
        return false;
    response.Status = data->Get("status").AsInt();
    const Engine::Data& title = data->Get("errorTitle");
    response.ErrorTitle = title.IsString() ? title.AsString() : std::string();
    const Engine::Data& description = data->Get("errorDescription");
    response.ErrorDescription = description.IsString() ? description.AsString() : std::string();
    return true;
}

}  // namespace KavoDebug::Json
