/*
 * Mounts bundle files and finds assets in them by name. Mounting opens a bundle, indexes its
 * entries and registers it with the world and the asset library. Load looks first at objects given
 * to Put, then through the bundles in the order they were mounted, and LoadAsync wraps that same
 * search in a request. Unloading is an operation shared by all callers until it has run.
 */
#include "platform/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/assets/bundle_scenes.h"
#include "platform/core/heap.h"
#include "platform/core/log.h"
#include "platform/storage/paths.h"

namespace Engine {

namespace {

// Scenes refers to Reader and ByName points at its entries, so a Mounted must stay at one address.
// AllMounted holds it by unique_ptr for that reason: growing the vector moves only the pointers.
struct Mounted {
    BundleReader Reader;
    std::shared_ptr<BundleScenes> Scenes;
    std::multimap<std::string, const BundleEntry*, std::less<>> ByName;  // by path and by path without extension

    void Index() {
        for (const BundleEntry& entry : Reader.Entries()) {
            ByName.emplace(entry.Path, &entry);
            size_t dot = entry.Path.rfind('.');
            size_t slash = entry.Path.rfind('/');
            // A dot counts as an extension only after the last slash: "ui/icon.png" is also
            // indexed as "ui/icon", but "v1.2/readme" only under its full path.
            if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                ByName.emplace(entry.Path.substr(0, dot), &entry);
        }
    }
};

std::vector<std::unique_ptr<Mounted>>& AllMounted() {
    static std::vector<std::unique_ptr<Mounted>> mounted;
    return mounted;
}

class UnloadOperation final : public AsyncOperation {
public:
    static std::shared_ptr<UnloadOperation>& Pending() {
        static std::shared_ptr<UnloadOperation> pending;
        return pending;
    }
    void Queue() { Begin(); }

private:
    bool Step() override {
        AssetLibrary::ReleaseUnused();
        // What the scene left behind is free now, but the allocator keeps the freed pages of its heap until it is
        // told otherwise: they would go on counting as the app's memory through every scene after.
        Heap::GiveBackFreePages();
        // Clears the shared slot, so the next UnloadUnusedAssets call queues a new operation
        // instead of returning this finished one.
        Pending().reset();
        return true;
    }
};

}  // namespace

bool Resources::Mount(const std::string& folder, std::string* error) {
    std::error_code code;
    std::vector<std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, code))
        if (item.is_regular_file() && item.path().extension() == BUNDLE_EXTENSION)
            files.push_back(item.path().string());
    if (code) {
        if (error)
            *error = "cannot read the resources folder " + folder + ": " + code.message();
        return false;
    }
    // Directory iteration has no fixed order. Sorting settles which bundle Load tries first when
    // several hold the same name.
    std::sort(files.begin(), files.end());
    bool ok = true;
    std::string reasons;
    for (const std::string& file : files) {
        std::string reason;
        if (!MountFile(file, &reason)) {
            ok = false;
            reasons += (reasons.empty() ? "" : "; ") + reason;
        }
    }
    if (error)
        *error = reasons;
    return ok;
}

bool Resources::MountBuiltIn(std::string* error) {
    return Mount(Paths::Resources(), error);
}

bool Resources::MountFile(const std::string& filePath, std::string* error) {
    auto mounted = std::make_unique<Mounted>();
    // Nothing is registered until the file has opened, so a failure leaves no trace of it in the
    // world or the library.
    if (!mounted->Reader.Open(filePath, error))
        return false;
    mounted->Index();
    mounted->Scenes = std::make_shared<BundleScenes>(mounted->Reader);
    World::Get().AddSceneSource(mounted->Scenes);
    AssetLibrary::AddSource(mounted->Reader);
    AllMounted().push_back(std::move(mounted));
    return true;
}

namespace {

std::map<std::string, std::shared_ptr<Asset>, std::less<>>& PutObjects() {
    static std::map<std::string, std::shared_ptr<Asset>, std::less<>> objects;
    return objects;
}

}  // namespace

void Resources::Put(const std::string& name, std::shared_ptr<Asset> asset) {
    if (asset)
        PutObjects()[name] = std::move(asset);
    else
        PutObjects().erase(name);
}

std::shared_ptr<Object> Resources::Load(std::string_view name, std::type_index type) {
    // An object of the wrong type does not hide the bundles: the search goes on to them.
    if (auto put = PutObjects().find(name); put != PutObjects().end())
        if (auto found = AssetLibrary::Narrow(put->second, type))
            return found;
    for (const auto& mounted : AllMounted()) {
        // Several entries can share a name: "icon.png" and "icon.txt" both answer to "icon", and
        // the requested type decides between them.
        auto [first, last] = mounted->ByName.equal_range(name);
        for (auto it = first; it != last; ++it) {
            const BundleEntry& entry = *it->second;
            // Rules out entries by type before LoadEntry is called on them.
            if (!AssetLibrary::MayBe(entry, type))
                continue;
            std::string error;
            if (auto found = AssetLibrary::Narrow(AssetLibrary::LoadEntry(mounted->Reader, entry, error), type))
                return found;
            // A failed entry is logged and the search continues, so a later entry or bundle can
            // still supply the name.
            if (!error.empty())
                Log::Write(LogType::Error, nullptr, "{0}", {"[Resources] " + entry.Path + ": " + error});
        }
    }
    return nullptr;
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string name, std::type_index type) {
    // The closure owns its copy of the name, since the load may run after the caller's string is
    // gone.
    return AssetRequest::Start([name = std::move(name), type](std::string& error) {
        auto found = Load(name, type);
        if (!found)
            error = "no resource " + name + " of that type";
        return found;
    });
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto& pending = UnloadOperation::Pending();
    if (!pending) {
        pending = std::make_shared<UnloadOperation>();
        pending->Queue();
    }
    return pending;
}

}  // namespace Engine
