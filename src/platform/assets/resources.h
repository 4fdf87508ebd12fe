#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/assets/asset_request.h"

namespace Engine {

class Asset;

/// The app's built-in resources: the bundle files of its resources folder. A resource's name is its packed path
/// without the extension. Loading gives the same instance each time, none when the type does not match, and for
/// a component type the component on the root of the named template.
class Resources {
public:
    static constexpr const char* BUNDLE_EXTENSION = ".bundle";

    /// Opens every bundle file in the folder, in name order, and makes their scenes loadable. False, with the
    /// reasons, when one cannot be read; the others stay open.
    static bool Mount(const std::string& folder, std::string* error = nullptr);
    /// Mounts the app's own resources folder.
    static bool MountBuiltIn(std::string* error = nullptr);
    static bool MountFile(const std::string& filePath, std::string* error = nullptr);

    static std::shared_ptr<Object> Load(std::string_view name, std::type_index type);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(name, typeid(T)));
    }
    /// Puts an object in front of the mounted resources under that name, for tests and tools that make their
    /// own; none takes it back.
    static void Put(const std::string& name, std::shared_ptr<Asset> asset);
    /// The same load, finished in a later frame.
    static std::shared_ptr<AssetRequest> LoadAsync(std::string name, std::type_index type);

    /// Lets go of every loaded asset that nothing holds any more, at the start of the next frame.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace Engine
