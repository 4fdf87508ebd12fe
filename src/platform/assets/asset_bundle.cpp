/*
 * Opens asset bundles and offers their scenes to the world and their assets to the library. The
 * ways of opening one all end in Register, which adds the bundle to a shared list that keeps it
 * alive and its name unique. Unload undoes those steps and drops the bundle from the list. An
 * asynchronous open first reads the file in slices, one per step, then opens it the ordinary way.
 */
#include "platform/assets/asset_bundle.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/assets/asset_library.h"
#include "platform/assets/bundle_scenes.h"
#include "platform/core/log.h"

namespace Engine {

namespace {

std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::shared_ptr<AssetBundle>> loaded;
    return loaded;
}

// Only the last extension goes: "data/forest.bundle" gives "forest", and so does
// "other/forest.bundle", so those two can't be open together.
std::string NameOf(const std::string& filePath) {
    return std::filesystem::path(filePath).stem().string();
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Register(std::string name, BundleReader reader, std::string* error) {
    for (const auto& open : Loaded()) {
        if (open->m_Name == name) {
            if (error)
                *error = "the bundle " + name + " is already open";
            return nullptr;
        }
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_Name = std::move(name);
    bundle->m_Reader = std::move(reader);
    // The reader is moved into the bundle first, because the scenes and the library are both given
    // the bundle's own reader.
    bundle->m_Scenes = std::make_shared<BundleScenes>(bundle->m_Reader);
    World::Get().AddSceneSource(bundle->m_Scenes);
    AssetLibrary::AddSource(bundle->m_Reader);
    Loaded().push_back(bundle);
    return bundle;
}

std::shared_ptr<BundleOpenRequest> AssetBundle::LoadFromFileAsync(std::string filePath) {
    auto request = std::make_shared<BundleOpenRequest>();
    request->m_Path = std::move(filePath);
    request->Begin();
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& filePath, std::string* error) {
    BundleReader reader;
    if (!reader.Open(filePath, error))
        return nullptr;
    return Register(NameOf(filePath), std::move(reader), error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromBytes(std::string name, Bytes bytes, std::string* error) {
    BundleReader reader;
    if (!reader.OpenBytes(std::move(bytes), error))
        return nullptr;
    return Register(std::move(name), std::move(reader), error);
}

const std::vector<std::shared_ptr<AssetBundle>>& AssetBundle::AllLoaded() {
    return Loaded();
}

// An open bundle is held by the list of loaded ones, so this runs only after Unload or at exit.
AssetBundle::~AssetBundle() = default;

// Several entries may match the path, so one that fails to load or to narrow to the type doesn't
// end the search. If none succeeds, the error reports the last read failure, or the general reason
// when there was none.
std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view path, std::type_index type, std::string* error) {
    std::string reason = IsLoaded() ? "no asset " + std::string(path) + " of that type" : "the bundle is unloaded";
    for (const BundleEntry& entry : m_Reader.Entries()) {
        if (!AssetPathMatches(entry.Path, path) || !AssetLibrary::MayBe(entry, type))
            continue;
        std::string readError;
        if (auto found = AssetLibrary::Narrow(AssetLibrary::LoadEntry(m_Reader, entry, readError), type))
            return found;
        if (!readError.empty())
            reason = entry.Path + ": " + readError;
    }
    if (error)
        *error = m_Name + ": " + reason;
    return nullptr;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string path, std::type_index type) {
    // The request holds only a weak handle: a bundle unloaded meanwhile gives an error, not a dangling read.
    std::weak_ptr<AssetBundle> weak;
    // A bundle no longer in the list leaves the handle empty, so the request reports it as
    // unloaded.
    for (const auto& open : Loaded())
        if (open.get() == this)
            weak = open;
    return AssetRequest::Start([weak, path = std::move(path), type](std::string& error) -> std::shared_ptr<Object> {
        // The locked pointer keeps the bundle alive until the load returns.
        std::shared_ptr<AssetBundle> bundle = weak.lock();
        if (!bundle) {
            error = "the bundle is unloaded";
            return nullptr;
        }
        return bundle->LoadAsset(path, type, &error);
    });
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const BundleEntry& entry : m_Reader.Entries())
        names.push_back(entry.Path);
    return names;
}

std::vector<std::string> AssetBundle::AllScenePaths() const {
    std::vector<std::string> paths;
    for (const BundleScene& scene : m_Reader.Scenes())
        paths.push_back(scene.Path);
    return paths;
}

// A second call does nothing, since the reader is no longer open after the first.
void AssetBundle::Unload(bool unloadAllObjects) {
    if (!m_Reader.IsOpen())
        return;
    // The entries are needed to release the assets, so this comes before the reader is closed.
    if (unloadAllObjects)
        for (const BundleEntry& entry : m_Reader.Entries())
            AssetLibrary::Release(entry.Guid);
    World::Get().RemoveSceneSource(m_Scenes);
    AssetLibrary::RemoveSource(m_Reader);
    if (unloadAllObjects)
        m_Reader.Close();
    else
        AssetLibrary::Retire(m_Name, std::exchange(m_Reader, BundleReader()));
    m_Scenes.reset();
    // Comes last because the list may hold the final reference, and erasing it then destroys this
    // bundle.
    std::erase_if(Loaded(), [this](const auto& open) { return open.get() == this; });
}

// Returns true when the request is finished, whether it succeeded or failed, and false to be
// called again. With 4 bytes a step, a 10 byte file is read as 4, 4 and 2, with progress 0.4 and
// 0.8 on the way.
bool BundleOpenRequest::Step() {
    if (!m_File) {
        std::error_code code;
        m_Size = static_cast<size_t>(std::filesystem::file_size(m_Path, code));
        m_File.reset(code ? nullptr : std::fopen(m_Path.c_str(), "rb"));
        if (!m_File) {
            SetError("cannot open " + m_Path);
            return true;
        }
        m_Slice.resize(std::min(BYTES_PER_FRAME, m_Size));
    }
    // The slices only pace the first read of the file over frames; the bundle itself reads its entries from the
    // file when they are asked for, so none of its bytes stay in memory.
    size_t slice = std::min(m_Slice.size(), m_Size - m_Read);
    size_t got = std::fread(m_Slice.data(), 1, slice, m_File.get());
    m_Read += got;
    // The size was taken at the start, so a short read means an error or a file that has shrunk.
    if (got < slice) {
        SetError("cannot read " + m_Path);
        return true;
    }
    if (m_Read < m_Size) {
        SetProgress(static_cast<float>(m_Read) / static_cast<float>(m_Size));
        return false;
    }
    m_File.reset();
    // Swapping with an empty buffer frees the slice's memory, which clearing it need not do.
    Bytes().swap(m_Slice);
    std::string error;
    m_Bundle = AssetBundle::LoadFromFile(m_Path, &error);
    if (!m_Bundle)
        SetError(error);
    return true;
}

}  // namespace Engine
