#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/asset_request.h"
#include "platform/assets/bundle_file.h"

namespace Engine {

class BundleOpenRequest;
class BundleScenes;

/// A bundle file opened at run time: its assets load by packed path and type, and its scenes become loadable by
/// the world while it is open. It stays open until Unload, whoever holds it.
class AssetBundle final {
public:
    /// Reads the file over as many frames as it takes; the request's GetBundle() is the open bundle.
    static std::shared_ptr<BundleOpenRequest> LoadFromFileAsync(std::string filePath);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& filePath, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromBytes(std::string name, Bytes bytes, std::string* error = nullptr);
    static const std::vector<std::shared_ptr<AssetBundle>>& AllLoaded();

    ~AssetBundle();

    /// The file's name without folder and extension.
    const std::string& Name() const { return m_Name; }
    bool IsLoaded() const { return m_Reader.IsOpen(); }

    std::shared_ptr<Object> LoadAsset(std::string_view path, std::type_index type, std::string* error = nullptr);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(path, typeid(T)));
    }
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string path, std::type_index type);
    std::vector<std::string> AllAssetNames() const;
    std::vector<std::string> AllScenePaths() const;

    /// Closes the file and takes its scenes away. Objects already loaded stay usable; with unloadAllObjects the
    /// library also stops holding them, so they go once nobody else holds them.
    void Unload(bool unloadAllObjects);

private:
    friend class BundleOpenRequest;
    AssetBundle() = default;
    static std::shared_ptr<AssetBundle> Register(std::string name, BundleReader reader, std::string* error);

    std::string m_Name;
    BundleReader m_Reader;
    std::shared_ptr<BundleScenes> m_Scenes;
};

/// Opening a bundle file without stalling a frame: a slice of the file is read each frame, then the bundle opens
/// on the file itself.
class BundleOpenRequest final : public AsyncOperation {
public:
    static constexpr size_t BYTES_PER_FRAME = 4 * 1024 * 1024;

    const std::shared_ptr<AssetBundle>& GetBundle() const { return m_Bundle; }

private:
    friend class AssetBundle;
    bool Step() override;

    std::string m_Path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_File{nullptr, &std::fclose};
    Bytes m_Slice;
    size_t m_Size = 0;  // bytes
    size_t m_Read = 0;  // bytes
    std::shared_ptr<AssetBundle> m_Bundle;
};

}  // namespace Engine
