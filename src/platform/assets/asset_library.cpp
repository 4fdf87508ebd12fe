/*
 * Keeps one live instance per GUID and decodes bundle entries on request. Loads meet in LoadEntry,
 * which looks in Live, then reads and decodes the packed bytes, then records the result. Live
 * holds weak references and so decides identity alone; lifetime comes from Held, from the Recent
 * store or from outside owners. Decoding can nest, since a data asset's references come back
 * through Resolve while their owner is still being read. A reader must be added before its GUIDs
 * can be found, and removed or retired before it goes away.
 */
#include "platform/assets/asset_library.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "platform/assets/asset_readers.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/type_info.h"

namespace Engine {

namespace {

struct Library {
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> Live;  // identity, whoever holds it
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> Held;
    // Not owned: a reader must stay at the same address from AddSource to RemoveSource.
    std::vector<const BundleReader*> Sources;
    std::map<std::string, std::unique_ptr<BundleReader>, std::less<>> Retired;  // by bundle name
    std::set<std::string, std::less<>> Decoding;  // GUIDs being read now, to catch assets that hold themselves
    // Assets decoded for lazy references, oldest first, with their packed sizes: what keeps a looping animation's
    // frames from being decoded again on every pass, within a fixed budget.
    std::deque<std::pair<std::shared_ptr<Asset>, size_t>> Recent;
    size_t RecentBytes = 0;
};

// Drops the oldest entries once the budget is passed, but never the newest, even when it is larger
// than the whole budget. With 5 MiB kept and 2 MiB added, the total of 7 is over the limit of 6,
// so the 5 MiB asset goes and 2 MiB remain.
void KeepRecent(Library& library, std::shared_ptr<Asset> asset, size_t bytes) {
    library.Recent.emplace_back(std::move(asset), bytes);
    library.RecentBytes += bytes;
    while (library.RecentBytes > AssetLibrary::RECENT_BYTES_LIMIT && library.Recent.size() > 1) {
        library.RecentBytes -= library.Recent.front().second;
        library.Recent.pop_front();
    }
}

// Built on the first call, so code that runs during static initialisation can already use it.
Library& Get() {
    static Library library;
    return library;
}

// The comma expression exists for its side effect: the resolver is installed during static
// initialisation, and the variable just gives the call a place to run.
const bool s_ResolverInstalled = (SceneLoader::SetAssetResolver(&AssetLibrary::Resolve), true);

}  // namespace

bool AssetPathMatches(std::string_view path, std::string_view name) {
    if (path == name)
        return true;
    // Only the last extension counts, and a dot inside a folder name is not one: "ui/icon.png"
    // matches "ui/icon", "a/walk.anim.json" matches "a/walk.anim" but not "a/walk", and
    // "v1.2/icon" has no extension to drop.
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return hasExtension && path.substr(0, dot) == name;
}

std::shared_ptr<Asset> AssetLibrary::LoadEntry(const BundleReader& reader, const BundleEntry& entry, std::string& error,
                                               bool hold) {
    Library& library = Get();
    if (auto found = library.Live.find(entry.Guid); found != library.Live.end())
        if (std::shared_ptr<Asset> live = found->second.lock()) {
            // A live asset may so far have been kept only by Recent or by an outside owner; a
            // holding load now pins it as well.
            if (hold)
                library.Held[entry.Guid] = live;
            return live;
        }
    // An asset enters Live only after it is decoded, so a reference back to one still being read,
    // directly or through others (A to B to A), misses above and is stopped here instead of
    // recursing without end.
    if (library.Decoding.contains(entry.Guid)) {
        error = entry.Path + " refers to itself";
        return nullptr;
    }
    std::optional<Bytes> bytes = reader.Read(entry, &error);
    if (!bytes)
        return nullptr;
    library.Decoding.insert(entry.Guid);
    std::shared_ptr<Asset> asset = AssetReaders::Read(entry.Type, *bytes, error);
    library.Decoding.erase(entry.Guid);
    if (!asset)
        return nullptr;
    asset->SetGuid(entry.Guid);
    if (asset->Name().empty()) {
        std::string_view path = entry.Path;
        // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is used.
        // The name ends at the first dot, unlike in AssetPathMatches: "anims/walk.left.anim"
        // becomes "walk".
        path = path.substr(path.rfind('/') + 1);
        asset->SetName(std::string(path.substr(0, path.find('.'))));
    }
    // Replaces an expired entry left by an earlier instance of the same GUID.
    library.Live[entry.Guid] = asset;
    if (hold)
        library.Held[entry.Guid] = asset;
    else
        KeepRecent(library, asset, bytes->size());
    return asset;
}

std::shared_ptr<Asset> AssetLibrary::LoadOnDemand(const std::string& guid) {
    Library& library = Get();
    if (auto found = library.Live.find(guid); found != library.Live.end())
        if (std::shared_ptr<Asset> live = found->second.lock())
            return live;
    // Collects the pointers first, since decoding can call back into the library. Open bundles
    // come before retired ones, and the first reader that has the GUID settles the result, even
    // when its decode fails.
    std::vector<const BundleReader*> readers = library.Sources;
    for (const auto& [name, retired] : library.Retired)
        readers.push_back(retired.get());
    for (const BundleReader* reader : readers) {
        if (const BundleEntry* entry = reader->FindByGuid(guid)) {
            std::string error;
            std::shared_ptr<Asset> asset = LoadEntry(*reader, *entry, error, false);
            if (!asset)
                Log::Error("[AssetLibrary] {}: {}", entry->Path, error);
            return asset;
        }
    }
    return nullptr;
}

bool AssetLibrary::Knows(std::string_view guid) {
    Library& library = Get();
    // An expired entry says nothing: the asset is gone, so a reader has to have the GUID.
    if (auto found = library.Live.find(guid); found != library.Live.end() && !found->second.expired())
        return true;
    for (const BundleReader* reader : library.Sources)
        if (reader->FindByGuid(guid))
            return true;
    for (const auto& [name, retired] : library.Retired)
        if (retired->FindByGuid(guid))
            return true;
    return false;
}

size_t AssetLibrary::RecentBytes() {
    return Get().RecentBytes;
}

std::shared_ptr<Object> AssetLibrary::Narrow(const std::shared_ptr<Asset>& asset, std::type_index type) {
    if (!asset)
        return nullptr;
    if (type == typeid(Object) || type == typeid(Asset))
        return asset;
    const TypeInfo* info = TypeRegistry::Find(type);
    // A type without a registered description can only be matched exactly, against the asset's
    // dynamic type.
    if (!info)
        return std::type_index(typeid(*asset)) == type ? asset : nullptr;
    if (info->IsComponent) {
        auto* found = dynamic_cast<Template*>(asset.get());
        Component* component = found ? found->FindComponent(*info) : nullptr;
        // The aliasing constructor points at the component but shares ownership of the template.
        return component ? std::shared_ptr<Object>(asset, component) : nullptr;
    }
    return info->Matches && info->Matches(asset.get()) ? asset : nullptr;
}

bool AssetLibrary::MayBe(const BundleEntry& entry, std::type_index type) {
    const TypeInfo* asked = TypeRegistry::Find(type);
    const TypeInfo* recorded = TypeRegistry::Find(entry.Type);
    // An unknown type rules nothing out, so the caller has to decode the entry and let Narrow
    // decide.
    if (!asked || !recorded)
        return true;
    // Components are not packed by themselves; Narrow finds them inside a template, so no other
    // recorded type can give one.
    if (asked->IsComponent)
        return recorded->Is("Engine.Template");
    return recorded->Is(*asked);
}

size_t AssetLibrary::ReleaseUnused() {
    Library& library = Get();
    // Recent must be emptied first: its references would raise the use counts below and make
    // unused assets look used.
    library.Recent.clear();
    library.RecentBytes = 0;
    size_t released = 0;
    // Letting one asset go can free those it held, even ones the pass has already gone by. If A
    // holds B and B sorts first, the first pass releases A, the second B, and a third finds
    // nothing and ends the loop. Assets that hold each other keep their counts above 1 and stay.
    for (bool again = true; again;) {
        again = false;
        for (auto it = library.Held.begin(); it != library.Held.end();) {
            if (it->second.use_count() == 1) {
                it = library.Held.erase(it);
                ++released;
                again = true;
            } else {
                ++it;
            }
        }
    }
    std::erase_if(library.Live, [](const auto& item) { return item.second.expired(); });
    return released;
}

void AssetLibrary::Release(const std::string& guid) {
    // The asset may live on in Recent or with other owners, and its Live entry remains, so a later
    // load still finds the same instance.
    Get().Held.erase(guid);
}

size_t AssetLibrary::HeldCount() {
    return Get().Held.size();
}

void AssetLibrary::AddSource(const BundleReader& reader) {
    Get().Sources.push_back(&reader);
}

void AssetLibrary::RemoveSource(const BundleReader& reader) {
    std::erase(Get().Sources, &reader);
}

void AssetLibrary::Retire(const std::string& name, BundleReader reader) {
    // A reader already kept under this name is destroyed here, so pointers to it must not be kept
    // across calls.
    Get().Retired[name] = std::make_unique<BundleReader>(std::move(reader));
}

std::shared_ptr<Object> AssetLibrary::Resolve(const Data& reference, std::type_index type) {
    if (const Data* name = reference.Find("resource"))
        return Resources::Load(name->AsString(), type);
    const std::string& guid = reference.Get("guid").AsString();
    if (guid.empty())
        return nullptr;
    Library& library = Get();
    // Looking in Live first lets a reference resolve to an asset whose bundle is no longer a
    // source.
    if (auto found = library.Live.find(guid); found != library.Live.end())
        if (std::shared_ptr<Asset> live = found->second.lock())
            return Narrow(live, type);
    for (const BundleReader* reader : library.Sources) {
        if (const BundleEntry* entry = reader->FindByGuid(guid)) {
            std::string error;
            // Loads with the default hold, so referenced assets stay in Held until they are
            // released.
            return Narrow(LoadEntry(*reader, *entry, error), type);
        }
    }
    return nullptr;
}

}  // namespace Engine
