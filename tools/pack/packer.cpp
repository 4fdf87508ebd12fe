#include "tools/pack/packer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/scene/type_info.h"
#include "tools/pack/animation_baker.h"
#include "tools/pack/bake_cache.h"
#include "tools/pack/bundle_output.h"
#include "tools/pack/files.h"
#include "tools/pack/hash.h"
#include "tools/pack/mesh_output.h"
#include "tools/pack/mesh_set_baker.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/parallel.h"
#include "tools/pack/registries.h"
#include "tools/pack/scene_expander.h"
#include "tools/pack/svg_art.h"
#include "tools/pack/yaml_data.h"

#if PUDLET_PACK_HAS_SOUND
#include "tools/sound/sound.h"
#endif

namespace fs = std::filesystem;

namespace Pack {

namespace {

/// Every asset path begins with this folder, whatever the folder on disk is called.
constexpr const char* ASSET_ROOT = "Assets";
constexpr const char* BUILTIN_BUNDLE_FILE = "resources.bundle";
constexpr const char* CACHE_FOLDER = ".pack-cache";
constexpr const char* TEMPLATE_TYPE = "Engine.Template";
constexpr const char* SCENE_TYPE = "Engine.Scene";
constexpr const char* TEXT_TYPE = "Engine.TextAsset";
constexpr const char* AUDIO_CLIP_TYPE = "Engine.AudioClip";
constexpr const char* RESOURCES_FOLDER = "Resources/";

enum class Kind { Scene, Template, Animation, MeshSet, Art, Sound, Text, Data };

/// The source suffixes and what each becomes; the asset path drops ".yaml".
constexpr const char* VOICE_SUFFIX = ".voice.yaml";

const std::vector<std::pair<std::string, Kind>> SUFFIXES = {
    {".scene.yaml", Kind::Scene},
    {".template.yaml", Kind::Template},
    {".anim.yaml", Kind::Animation},
    {".meshset.yaml", Kind::MeshSet},
    {".sound.yaml", Kind::Sound},
    {".music.yaml", Kind::Sound},
    {".svg", Kind::Art},
    {".json", Kind::Text},
    {".txt", Kind::Text},
    {".asset.yaml", Kind::Data},
};

/// What a source file is, by its suffix; none for a file the packer does not know.
std::optional<Kind> KindOf(const std::string& relative) {
    for (const auto& [suffix, kind] : SUFFIXES)
        if (relative.size() > suffix.size() && relative.ends_with(suffix))
            return kind;
    return std::nullopt;
}

/// Sources read as YAML when they are scanned: what every pack expands and checks. Animations and mesh sets are
/// YAML too, but read only when they are baked, so that a pack that takes them from the cache never parses them.
bool IsYaml(Kind kind) {
    return kind == Kind::Scene || kind == Kind::Template || kind == Kind::Data;
}

/// The GUID a source pins with its `guid` key, or the one made from its path.
std::string PinnedGuid(const Engine::Data& yaml, const std::string& display, std::string fromPath) {
    const Engine::Data* pinned = yaml.Find("guid");
    if (!pinned)
        return fromPath;
    const std::string& guid = pinned->AsString();
    bool valid = guid.size() == 32 && std::all_of(guid.begin(), guid.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                 });
    if (!valid)
        throw PackError(display, pinned->Line(), "guid", "a GUID is 32 lower-case hexadecimal digits");
    return guid;
}

struct Content {
    std::string name;
    std::string folder;               // asset path of the folder, e.g. Assets/Pudlet
    std::vector<std::string> shared;  // further folders whose assets go into its resources (art shared by scenes)
    bool takesRest = false;           // and every top folder that nothing else claims
    std::string type;
    std::string resources;
    std::string scenes;
    std::string hostPath;
    int adaptorType = 1;
};

struct Project {
    std::string builtin;  // asset path of the built-in folder
    std::vector<Content> contents;
    std::vector<SubmoduleRecord> submodules;
};

struct Source {
    std::string file;       // on disk
    std::string assetPath;  // Assets/...
    Kind kind;
    std::string bundle;  // empty for the built-in resources
    Engine::Data yaml;   // scenes, templates and data assets
    std::string guid;
};

Bytes ReadBytes(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return {};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    Bytes bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

bool StartsWithFolder(const std::string& path, const std::string& folder) {
    return path.rfind(folder + "/", 0) == 0;
}

Project ReadProject(const std::string& assetsDir) {
    std::string file = assetsDir + "/project.yaml";
    const std::string display = std::string(ASSET_ROOT) + "/project.yaml";
    Engine::Data data = ReadYamlFile(file, display);
    Project project;
    project.builtin = std::string(ASSET_ROOT) + "/" + data.Get("builtin").AsString();
    if (!data.Get("builtin").IsString())
        throw PackError(display, data.Line(), "builtin", "name the folder of the built-in resources");
    for (const Engine::Data& item : data.Get("submodules").Elements())
        project.submodules.push_back({item.Get("name").AsString(),
                                      std::string(ASSET_ROOT) + "/" + item.Get("folder").AsString(),
                                      item.Get("type").AsString()});
    for (const Engine::Data& item : data.Get("contents").Elements()) {
        Content content;
        for (const char* key : {"name", "folder", "type", "resources", "scenes"})
            if (!item.Get(key).IsString())
                throw PackError(display, item.Line(), key,
                                "each content needs name, folder, type, resources and scenes");
        content.name = item.Get("name").AsString();
        content.folder = std::string(ASSET_ROOT) + "/" + item.Get("folder").AsString();
        content.type = item.Get("type").AsString();
        content.resources = item.Get("resources").AsString();
        content.scenes = item.Get("scenes").AsString();
        const Engine::Data& also = item.Get("also");
        if (also.IsString() && also.AsString() == "rest")
            content.takesRest = true;
        else
            for (const Engine::Data& folder : also.Elements())
                content.shared.push_back(std::string(ASSET_ROOT) + "/" + folder.AsString());
        content.hostPath = item.Get("host-path").IsString() ? item.Get("host-path").AsString() : "";
        std::string source = item.Get("source").IsString() ? item.Get("source").AsString() : "StreamingAssets";
        content.adaptorType = AdaptorTypeValue(source);
        if (content.adaptorType <= 0)
            throw PackError(display, item.Get("source").Line(), "source", "unknown bundle source '" + source + "'");
        project.contents.push_back(std::move(content));
        project.submodules.push_back(
            {project.contents.back().name, project.contents.back().folder, project.contents.back().type});
    }
    // No folder may hold another's assets.
    std::vector<std::string> folders{project.builtin};
    for (const Content& content : project.contents) {
        folders.push_back(content.folder);
        folders.insert(folders.end(), content.shared.begin(), content.shared.end());
    }
    for (const std::string& a : folders)
        for (const std::string& b : folders)
            if (&a != &b && (a == b || StartsWithFolder(b, a)))
                throw PackError(display, 0, "contents", "the folder " + a + " holds the folder " + b);
    return project;
}

class Packer {
public:
    Packer(std::string assetsDir, std::string outputDir, const std::string& cacheDir)
        : m_AssetsDir(std::move(assetsDir)),
          m_OutputDir(std::move(outputDir)),
          m_Cache(cacheDir.empty() ? m_OutputDir + "/" + CACHE_FOLDER : cacheDir) {}

    PackReport Run() {
        auto last = std::chrono::steady_clock::now();
        auto stage = [&](const char* name) {
            auto now = std::chrono::steady_clock::now();
            m_Report.stages.emplace_back(name, std::chrono::duration<double>(now - last).count());
            last = now;
        };
        m_Cache.Load();
        stage("read cache");
        m_Project = ReadProject(m_AssetsDir);
        const std::vector<std::pair<std::string, std::string>> files = ListFiles();
        stage("list");
        std::vector<std::string> inputs;
        for (const auto& [file, relative] : files)
            if (auto kind = KindOf(relative); kind && !IsYaml(*kind))
                inputs.push_back(file);
        m_Cache.HashFiles(inputs);
        stage("hash");
        StartSounds(files);
        stage("start sounds");
        Scan(files);
        stage("scan");
        BakeSlowSources(stage);
        StartReadingLastBundles();
        try {
            ExpandScenes();
        } catch (...) {
            FinishSounds();  // a sound that failed is the earlier fault: sounds are reported before scenes
            throw;
        }
        stage("expand");
        WriteBundles(stage);
        m_CacheSaved.get();
        stage("save cache");
        m_Report.characters = m_CharactersDrawn;
        return m_Report;
    }

private:
    /// The source files, on disk and relative to the assets folder, in order.
    std::vector<std::pair<std::string, std::string>> ListFiles() const {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_AssetsDir))
            if (entry.is_regular_file())
                files.emplace_back(entry.path().string(), fs::relative(entry.path(), m_AssetsDir).generic_string());
        std::sort(files.begin(), files.end());
        // Voices are read by the sound recipes that name them; the cache follows them as those sounds' inputs.
        std::erase_if(files, [](const auto& file) {
            const std::string& relative = file.second;
            return relative == "project.yaml" || relative.ends_with(".md") || relative.ends_with(VOICE_SUFFIX);
        });
        return files;
    }

    /// The asset path of a source: "Assets/" and its path in the assets folder, without ".yaml".
    static std::string AssetPathOf(const std::string& relative) {
        std::string assetPath = std::string(ASSET_ROOT) + "/" + relative;
        if (assetPath.size() > 5 && assetPath.ends_with(".yaml"))
            assetPath.resize(assetPath.size() - 5);
        return assetPath;
    }

    /// Sounds need nothing that the scan reads, and a changed tune is the slowest single bake: the sounds that
    /// the cache lacks start baking at once, on a thread of their own, while the rest of the pack goes on.
    void StartSounds(const std::vector<std::pair<std::string, std::string>>& files) {
#if !PUDLET_PACK_HAS_SOUND
        return;  // without the renderer, sounds take the usual way and bake into nothing
#endif
        std::vector<Source> sounds;
        for (const auto& [file, relative] : files) {
            if (KindOf(relative) != Kind::Sound || m_Cache.Find(file))
                continue;
            Source source;
            source.file = file;
            source.kind = Kind::Sound;
            source.assetPath = AssetPathOf(relative);
            source.guid = GuidForPath(source.assetPath);
            m_EarlySounds[file] = sounds.size();
            sounds.push_back(std::move(source));
        }
        if (sounds.empty())
            return;
        m_EarlySoundResults.resize(sounds.size());
        m_EarlySoundsDone = std::async(std::launch::async, [this, sounds = std::move(sounds)] {
            ParallelFor(sounds.size(), [&](size_t i) {
                try {
                    m_EarlySoundResults[i] = BakeSound(sounds[i]);
                } catch (...) {
                    m_EarlySoundResults[i].error = std::current_exception();
                }
            });
        });
    }

    void Scan(const std::vector<std::pair<std::string, std::string>>& files) {
        // Every pack reads every scene, template and data asset; they are read side by side, then taken in order.
        std::vector<std::optional<Engine::Data>> yaml(files.size());
        std::vector<std::exception_ptr> errors(files.size());
        ParallelFor(files.size(), [&](size_t i) {
            auto kind = KindOf(files[i].second);
            if (!kind || !IsYaml(*kind))
                return;
            try {
                yaml[i] = ReadYamlFile(files[i].first, std::string(ASSET_ROOT) + "/" + files[i].second);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        });
        for (size_t i = 0; i < files.size(); ++i) {
            if (errors[i])
                std::rethrow_exception(errors[i]);
            AddSource(files[i].first, files[i].second, std::move(yaml[i]));
        }
    }

    void AddSource(const std::string& file, const std::string& relative, std::optional<Engine::Data> yaml) {
        std::string display = std::string(ASSET_ROOT) + "/" + relative;
        std::optional<Kind> kind = KindOf(relative);
        if (!kind)
            throw PackError(display, 0, "", "the packer does not know what to make of this file");
        if (relative.find('/') == std::string::npos)
            throw PackError(display, 0, "", "every asset lives in a top folder");
        Source source;
        source.file = file;
        source.kind = *kind;
        source.assetPath = AssetPathOf(relative);
        if (!StartsWithFolder(display, m_Project.builtin)) {
            const Content* owner = nullptr;
            for (const Content& content : m_Project.contents) {
                if (StartsWithFolder(display, content.folder))
                    owner = &content;
                for (const std::string& folder : content.shared)
                    if (StartsWithFolder(display, folder))
                        owner = &content;
            }
            if (!owner)
                for (const Content& content : m_Project.contents)
                    if (content.takesRest)
                        owner = &content;
            if (!owner)
                throw PackError(display, 0, "",
                                "the file is in no content's folder and not among the built-in resources");
            source.bundle = source.kind == Kind::Scene ? owner->scenes : owner->resources;
        }
        source.guid = GuidForPath(source.assetPath);
        if (IsYaml(source.kind)) {
            source.yaml = yaml ? std::move(*yaml) : ReadYamlFile(file, display);
            source.guid = PinnedGuid(source.yaml, display, source.guid);
        }
        ++m_Report.sources;
        m_ByAssetPath[source.assetPath] = m_Sources.size();
        m_Sources.push_back(std::move(source));
    }

    SourceRef Resolve(const Source& from, const std::string& path, int line, const std::string& key) const {
        std::string assetPath =
            path.rfind(std::string(ASSET_ROOT) + "/", 0) == 0
                ? path
                : (fs::path(from.assetPath).parent_path() / path).lexically_normal().generic_string();
        std::string file = m_AssetsDir + "/" + assetPath.substr(std::string(ASSET_ROOT).size() + 1);
        if (!fs::exists(file))
            throw PackError(from.assetPath + (from.kind == Kind::Art ? "" : ".yaml"), line, key,
                            "no file " + assetPath);
        return {file, assetPath};
    }

    std::string SourceDisplay(const Source& source) const {
        return source.file.substr(m_AssetsDir.size() + 1).insert(0, std::string(ASSET_ROOT) + "/");
    }

    /// The name under which the built-in resources load an asset: its path inside the built-in folder (and
    /// inside its Resources folder, if any), without extensions.
    std::string ResourcePathOf(const std::string& assetPath) const {
        std::string inside = assetPath.substr(m_Project.builtin.size() + 1);
        if (size_t resources = inside.find(RESOURCES_FOLDER); resources != std::string::npos)
            inside = inside.substr(resources + std::string(RESOURCES_FOLDER).size());
        size_t slash = inside.rfind('/');
        size_t dot = inside.find('.', slash == std::string::npos ? 0 : slash);
        return inside.substr(0, dot);
    }

    void AddAsset(const Source& from, PackedAsset asset) {
        if (auto found = m_GuidOwner.find(asset.guid); found != m_GuidOwner.end() && found->second != asset.path)
            throw PackError(SourceDisplay(from), 0, "guid",
                            "the GUID " + asset.guid + " of " + asset.path + " is also that of " + found->second);
        if (auto found = m_AssetByPath.find(asset.path); found != m_AssetByPath.end()) {
            // Meshes are named by their content, so two animations that draw the same frame share it.
            if ((asset.type == MESH_TYPE || asset.type == MESH_SET_FRAME_TYPE) && found->second == asset.guid)
                return;
            throw PackError(SourceDisplay(from), 0, "", "two sources make the asset " + asset.path);
        }
        m_GuidOwner[asset.guid] = asset.path;
        m_GuidType[asset.guid] = asset.type;
        m_AssetByPath[asset.path] = asset.guid;
        std::string resourcePath = from.bundle.empty() ? ResourcePathOf(asset.path) : "";
        // A baked frame is found only by the animation that draws it, by its GUID inside the same bundle: the
        // resource map, which the app reads whole at start, leaves the thousands of them out.
        if (!IsSharedFramePath(asset.path))
            m_Placed.push_back({asset.path, asset.guid, from.bundle, resourcePath});
        // The built-in resources find their entries by name, so there the entry's path is the resource path.
        if (from.bundle.empty())
            asset.path = resourcePath;
        m_Bundles[from.bundle].assets.push_back(std::move(asset));
    }

    /// One bake's result: its assets, the files it read besides its source, those it names and needs to be there,
    /// the names of the parts it was made of in the cache (none when it was made whole), or what went wrong.
    struct Baked {
        std::vector<PackedAsset> assets;
        std::vector<std::string> inputs;
        std::vector<std::string> present;
        std::vector<std::string> parts;
        std::exception_ptr error;
    };

    /// An SVG parsed once a pack: hundreds of animations draw the same few characters. The first bake to ask reads
    /// it while the others that want it wait; a faulty one fails each of them alike.
    std::shared_ptr<const ArtDocument> ArtOf(const SourceRef& art) const {
        std::promise<std::shared_ptr<const ArtDocument>> reading;
        std::shared_future<std::shared_ptr<const ArtDocument>> document;
        bool mine = false;
        {
            std::lock_guard<std::mutex> lock(m_ArtLock);
            auto [at, added] = m_Art.try_emplace(art.file);
            if (added) {
                at->second = reading.get_future().share();
                mine = true;
            }
            document = at->second;
        }
        if (mine) {
            try {
                reading.set_value(std::make_shared<const ArtDocument>(ArtDocument::Load(art.file, art.assetPath)));
            } catch (...) {
                reading.set_exception(std::current_exception());
            }
        }
        return document.get();
    }

    /// Bakes one source. It reads only what Scan made, so that several run at once.
    Baked Bake(const Source& source) {
        std::string display = SourceDisplay(source);
        if (source.kind == Kind::Art)
            return {{BakeArt(source.file, display, source.assetPath, source.guid)}, {}, {}, {}, nullptr};
        if (source.kind == Kind::Text) {
            std::string text = ReadAll(source.file);
            return {{{source.assetPath, source.guid, TEXT_TYPE, Bytes(text.begin(), text.end())}}, {}, {}, {}, nullptr};
        }
        if (source.kind == Kind::Sound)
            return BakeSound(source);
        Baked baked;
        BakeContext context;
        context.resolve = [&](const std::string& path, int line, const std::string& key) {
            return Resolve(source, path, line, key);
        };
        context.art = [this](const SourceRef& art) { return ArtOf(art); };
        context.soundGuid = [&](const SourceRef& sound, int line, const std::string& key) {
            std::string assetPath = sound.assetPath;
            if (assetPath.ends_with(".yaml"))
                assetPath.resize(assetPath.size() - 5);
            if (!m_ByAssetPath.count(assetPath) || m_Sources[m_ByAssetPath.at(assetPath)].kind != Kind::Sound)
                throw PackError(display, line, key, sound.assetPath + " is not a sound source");
            // A sound is named by its path alone: what it holds never changes the result, but it must be there.
            baked.present.push_back(sound.file);
            return m_Sources[m_ByAssetPath.at(assetPath)].guid;
        };
        const Engine::Data yaml = ReadYamlFile(source.file, display);
        const std::string guid = PinnedGuid(yaml, display, source.guid);
        if (source.kind == Kind::MeshSet) {
            baked.assets = BakeMeshSet(yaml, display, source.assetPath, guid, context, baked.inputs);
            return baked;
        }
        BakeByCharacter(AnimationSource(yaml, display, source.assetPath, context), source, baked);
        return baked;
    }

    /// An animation's characters are cached one by one, each under the source and its own SVG: a changed drawing
    /// of one character redraws only that character's frames, the others come from the cache as they stand.
    void BakeByCharacter(const AnimationSource& animation, const Source& source, Baked& baked) {
        const std::vector<AnimationSource::Variant>& variants = animation.Variants();
        std::vector<std::vector<PackedAsset>> parts(variants.size());
        std::vector<std::string> missing;
        std::vector<size_t> toBake;
        for (size_t v = 0; v < variants.size(); ++v) {
            baked.inputs.push_back(variants[v].art.file);
            baked.parts.push_back(source.file + "#" + variants[v].character);
            if (auto cached = m_Cache.Find(baked.parts.back()))
                parts[v] = std::move(*cached);
            else
                toBake.push_back(v);
        }
        std::vector<std::exception_ptr> faults(toBake.size());
        ParallelFor(toBake.size(), [&](size_t k) {
            size_t v = toBake[k];
            try {
                parts[v] = animation.BakeVariant(v);
                m_Cache.Store(baked.parts[v], {source.file, variants[v].art.file}, parts[v]);
                ++m_CharactersDrawn;
            } catch (...) {
                faults[k] = std::current_exception();
            }
        });
        for (const std::exception_ptr& fault : faults)
            if (fault)
                std::rethrow_exception(fault);
        baked.assets = JoinResults(std::move(parts));
    }

    static Baked BakeSound(const Source& source) {
#if PUDLET_PACK_HAS_SOUND
        // A score plays each of its instruments on a thread of its own: one score at a time, so that a full pack
        // does not start more synthesizers than the machine has cores. Recipes need no synthesizer; they bake side
        // by side with everything else.
        static std::mutex scores;
        std::unique_lock<std::mutex> lock(scores, std::defer_lock);
        if (source.file.ends_with(".music.yaml"))
            lock.lock();
        std::string error;
        Sound::Pcm pcm = Sound::Render(source.file, &error);
        if (!error.empty())
            throw PackError(error);
        return {{{source.assetPath, source.guid, AUDIO_CLIP_TYPE, Sound::EncodeOgg(pcm)}}, pcm.inputs, {}, {}, nullptr};
#else
        static std::once_flag warned;
        std::call_once(warned, [] {
            std::fprintf(stderr, "pudlet-pack: the sound renderer is not built in; sounds are left out\n");
        });
        (void)source;
        return {};
#endif
    }

    /// Art, animations and sounds: from the cache when none of their inputs changed, else baked on a few threads.
    /// Results are taken in source order whichever bake ends first, so the output never depends on the timing,
    /// and of several faults the first source's is the one reported.
    void BakeSlowSources(const std::function<void(const char*)>& stage) {
        std::vector<const Source*> slow;
        for (const Source& source : m_Sources)
            if (source.kind != Kind::Scene && source.kind != Kind::Template && source.kind != Kind::Data)
                slow.push_back(&source);
        std::vector<std::optional<std::vector<PackedAsset>>> cached(slow.size());
        std::vector<size_t> missing;
        for (size_t i = 0; i < slow.size(); ++i)
            if (!m_EarlySounds.count(slow[i]->file) && !(cached[i] = m_Cache.Find(slow[i]->file)))
                missing.push_back(i);
        stage("cache lookup");
        std::vector<Baked> baked(slow.size());
        ParallelFor(missing.size(), [&](size_t k) {
            size_t i = missing[k];
            try {
                baked[i] = Bake(*slow[i]);
            } catch (...) {
                baked[i].error = std::current_exception();
            }
        });
        stage("bake");
        // The sounds still baking go on while the scenes expand and the bundles without them are written; their
        // clips wait in their bundles for the bytes. Should another bake have failed, the sounds are waited for
        // now, so that of several faults the first source's is still the one reported.
        bool failed = std::any_of(missing.begin(), missing.end(), [&](size_t i) { return baked[i].error != nullptr; });
        if (failed && m_EarlySoundsDone.valid()) {
            m_EarlySoundsDone.get();
            for (size_t i = 0; i < slow.size(); ++i)
                if (auto early = m_EarlySounds.find(slow[i]->file); early != m_EarlySounds.end())
                    baked[i] = std::move(m_EarlySoundResults[early->second]);
            m_EarlySounds.clear();
        }

        for (size_t i = 0; i < slow.size(); ++i) {
            const Source& source = *slow[i];
            if (auto early = m_EarlySounds.find(source.file); early != m_EarlySounds.end()) {
                m_Pending.push_back({&source, early->second, m_Bundles[source.bundle].assets.size()});
                AddAsset(source, {source.assetPath, source.guid, AUDIO_CLIP_TYPE, {}});
                m_SoundGuids.insert(source.guid);
                m_Changing.insert(source.bundle);
                continue;
            }
            std::vector<PackedAsset> assets;
            if (cached[i]) {
                assets = std::move(*cached[i]);
            } else {
                if (baked[i].error)
                    std::rethrow_exception(baked[i].error);
                assets = std::move(baked[i].assets);
                std::vector<std::string> inputs{source.file};
                for (const std::string& input : baked[i].inputs)
                    if (input != source.file)
                        inputs.push_back(input);
                if (baked[i].parts.empty())
                    m_Cache.Store(source.file, inputs, assets, baked[i].present);
                else
                    m_Cache.StoreJoined(source.file, inputs, baked[i].parts, baked[i].present);
                ++m_Report.baked;
                m_Changing.insert(source.bundle);
            }
            for (PackedAsset& asset : assets)
                AddAsset(source, std::move(asset));
            if (source.kind == Kind::Sound)
                m_SoundGuids.insert(source.guid);
        }
        stage("store");
    }

    /// Waits for the sounds still baking and puts their clips in the places kept for them, in source order.
    void FinishSounds() {
        if (m_Pending.empty())
            return;
        m_EarlySoundsDone.get();
        for (const PendingSound& pending : m_Pending) {
            const Source& source = *pending.source;
            Baked& baked = m_EarlySoundResults[pending.result];
            if (baked.error)
                std::rethrow_exception(baked.error);
            PackedAsset& slot = m_Bundles[source.bundle].assets[pending.slot];
            if (baked.assets.size() != 1 || baked.assets[0].guid != slot.guid || baked.assets[0].type != slot.type)
                throw PackError(SourceDisplay(source), 0, "", "a sound source bakes into one clip");
            std::vector<std::string> inputs{source.file};
            for (const std::string& input : baked.inputs)
                if (input != source.file)
                    inputs.push_back(input);
            m_Cache.Store(source.file, inputs, baked.assets);
            slot.bytes = std::move(baked.assets[0].bytes);
            slot.md5 = std::move(baked.assets[0].md5);
            ++m_Report.baked;
        }
        m_Pending.clear();
    }

    void ExpandScenes() {
        AssetLookup assets = [&](const std::string& fromFile, const std::string& path, int line) {
            const Source& from = m_Sources[m_ByDisplay.at(fromFile)];
            std::string assetPath =
                path.rfind(std::string(ASSET_ROOT) + "/", 0) == 0
                    ? path
                    : (fs::path(from.assetPath).parent_path() / path).lexically_normal().generic_string();
            if (assetPath.ends_with(".yaml"))
                assetPath.resize(assetPath.size() - 5);
            if (auto found = m_AssetByPath.find(assetPath); found != m_AssetByPath.end())
                return found->second;
            if (auto found = m_ByAssetPath.find(assetPath); found != m_ByAssetPath.end())
                return m_Sources[found->second].guid;  // templates and scenes
            throw PackError(fromFile, line, "asset", "no asset " + assetPath);
        };
        TemplateLookup templates = [&](const std::string& fromFile, const std::string& path, int line) {
            const Source& from = m_Sources[m_ByDisplay.at(fromFile)];
            SourceRef ref = Resolve(from, path, line, "template");
            std::string assetPath = ref.assetPath.substr(0, ref.assetPath.size() - 5);
            auto found = m_ByAssetPath.find(assetPath);
            if (found == m_ByAssetPath.end() || m_Sources[found->second].kind != Kind::Template)
                throw PackError(fromFile, line, "template", ref.assetPath + " is not a template");
            const Source& target = m_Sources[found->second];
            return std::pair<const Engine::Data*, std::string>(&target.yaml, SourceDisplay(target));
        };
        for (size_t i = 0; i < m_Sources.size(); ++i)
            m_ByDisplay[SourceDisplay(m_Sources[i])] = i;
        AssetTypeLookup assetType = [&](const std::string& guid) -> std::optional<std::string> {
            if (auto found = m_GuidType.find(guid); found != m_GuidType.end())
                return found->second;
            if (m_SoundGuids.count(guid))
                return std::string(AUDIO_CLIP_TYPE);
            return std::nullopt;
        };
        for (const Source& source : m_Sources) {
            if (source.kind == Kind::Scene || source.kind == Kind::Template) {
                if (!m_GuidOwner.emplace(source.guid, source.assetPath).second)
                    throw PackError(SourceDisplay(source), source.yaml.Get("guid").Line(), "guid",
                                    "the GUID " + source.guid + " is also that of " + m_GuidOwner[source.guid]);
                m_GuidType[source.guid] = source.kind == Kind::Scene ? SCENE_TYPE : TEMPLATE_TYPE;
            }
            if (source.kind == Kind::Data) {
                if (!m_GuidOwner.emplace(source.guid, source.assetPath).second)
                    throw PackError(SourceDisplay(source), source.yaml.Get("guid").Line(), "guid",
                                    "the GUID " + source.guid + " is also that of " + m_GuidOwner[source.guid]);
            }
        }
        PackDataAssets(assets, assetType);
        // Each template is checked before whatever instances it, so that a fault inside a template is told
        // against the template's own file rather than a scene that uses it. A cycle is left to the expander,
        // which names it.
        std::map<size_t, Engine::Data> trees;
        std::set<size_t> started;
        std::function<void(size_t)> check = [&](size_t i) {
            if (!started.insert(i).second)
                return;
            const Source& source = m_Sources[i];
            std::string display = SourceDisplay(source);
            for (const Engine::Data* path : TemplatesNamed(source.yaml))
                check(m_ByDisplay.at(templates(display, path->AsString(), path->Line()).second));
            SceneExpander expander(assets, templates);
            Engine::Data expanded = expander.Expand(source.yaml, display);
            ValidateScene(expanded, display, assetType);
            trees[i] = std::move(expanded);
        };
        for (size_t i = 0; i < m_Sources.size(); ++i)
            if (m_Sources[i].kind == Kind::Scene || m_Sources[i].kind == Kind::Template)
                check(i);
        for (auto& [i, expanded] : trees) {
            const Source& source = m_Sources[i];
            if (source.kind == Kind::Scene) {
                // A scene of the built-in folder ships inside the app: the first scenes, before any bundle.
                m_Scenes.push_back({source.assetPath, source.guid, source.bundle, ""});
                m_Bundles[source.bundle].scenes.push_back({source.assetPath, std::move(expanded)});
            } else {
                std::string json = expanded.ToJson();
                std::string resourcePath = source.bundle.empty() ? ResourcePathOf(source.assetPath) : "";
                m_Placed.push_back({source.assetPath, source.guid, source.bundle, resourcePath});
                m_Bundles[source.bundle].assets.push_back({source.bundle.empty() ? resourcePath : source.assetPath,
                                                           source.guid, TEMPLATE_TYPE,
                                                           Bytes(json.begin(), json.end())});
            }
        }
    }

    /// Data assets (`*.asset.yaml`): `type` names a registered asset type and `fields` its stored fields, with
    /// other assets named by path as in scenes. They may name one another, so all their types are known first.
    void PackDataAssets(const AssetLookup& assets, const AssetTypeLookup& assetType) {
        for (const Source& source : m_Sources)
            if (source.kind == Kind::Data)
                m_GuidType[source.guid] = source.yaml.Get("type").AsString();
        for (const Source& source : m_Sources) {
            if (source.kind != Kind::Data)
                continue;
            std::string display = SourceDisplay(source);
            const Engine::Data& typeData = source.yaml.Get("type");
            const Engine::TypeInfo* type = Engine::TypeRegistry::Find(typeData.AsString());
            if (!type || !type->IsAsset || !type->Create)
                throw PackError(display, typeData.Line(), "type",
                                type ? "not an asset type that can be made" : "unknown asset type");
            for (const auto& member : source.yaml.GetMembers())
                if (member.Key != "type" && member.Key != "fields" && member.Key != "guid")
                    throw PackError(display, member.Value.Line(), member.Key,
                                    "a data asset holds type, fields and perhaps guid");
            SceneExpander expander(assets, {});
            Engine::Data fields = expander.ExpandData(source.yaml.Get("fields"), display);
            ValidateDataAsset(*type, fields, display, assetType);
            std::string json = fields.IsNull() ? std::string("{}") : fields.ToJson();
            std::string resourcePath = source.bundle.empty() ? ResourcePathOf(source.assetPath) : "";
            m_Placed.push_back({source.assetPath, source.guid, source.bundle, resourcePath});
            m_Bundles[source.bundle].assets.push_back({source.bundle.empty() ? resourcePath : source.assetPath,
                                                       source.guid, type->Name, Bytes(json.begin(), json.end())});
        }
    }

    /// Writes a file unless it already holds these bytes (`current`: what it holds now).
    void WriteFile(const std::string& name, const Bytes& bytes, const Bytes& current) {
        std::string path = m_OutputDir + "/" + name;
        if (fs::exists(path) && current == bytes)
            return;
        fs::create_directories(m_OutputDir);
        WriteWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        m_Report.written.push_back(name);
    }

    /// What a bundle holds, in short: when it matches the last pack's and the file is still there, the bundle
    /// need not be compressed again.
    static std::string DigestOf(const PackedBundle& bundle) {
        // Names the kind of version hash too, so that notes written with another kind are not trusted.
        std::string all = "sha256/128\n";
        for (const PackedAsset& asset : bundle.assets)
            all += asset.path + "\n" + asset.guid + "\n" + asset.type + "\n" + Md5Of(asset) + "\n";
        std::vector<std::string> scenes(bundle.scenes.size());
        ParallelFor(scenes.size(), [&](size_t i) { scenes[i] = Md5Hex(bundle.scenes[i].data.ToJson()); });
        for (size_t i = 0; i < scenes.size(); ++i)
            all += bundle.scenes[i].path + "\n" + scenes[i] + "\n";
        return Md5Hex(all);
    }

    /// What the last pack wrote of one bundle file, from its note beside the cache: the digest, hash, checksum
    /// and size of the file, then each asset's GUID and MD5. With `withBytes`, also the file as it is now, and
    /// whether it is still the one the note describes.
    struct LastBundle {
        std::string digest;
        std::string hash;
        uint32_t crc = 0;
        uintmax_t size = 0;
        std::map<std::string, std::string> md5;  // by GUID
        Bytes bytes;
        bool described = false;  // the bytes are those the note describes
    };

    std::string NoteOf(const std::string& file) const {
        return m_OutputDir + "/" + CACHE_FOLDER + "/" + file + ".bundle-digest";
    }

    LastBundle ReadLastBundle(const std::string& file, bool withBytes) const {
        LastBundle last;
        std::stringstream note(ReadAll(NoteOf(file)));
        note >> last.digest >> last.hash >> last.crc >> last.size;
        if (!withBytes)
            return last;
        for (std::string guid, md5; note >> guid >> md5;)
            last.md5[guid] = md5;
        last.bytes = ReadBytes(m_OutputDir + "/" + file);
        last.described = !last.bytes.empty() && BundleHashHex(last.bytes) == last.hash;
        return last;
    }

    static std::string FileOf(const std::string& bundle) {
        return bundle.empty() ? BUILTIN_BUNDLE_FILE : bundle;
    }

    /// The bundles that will change (those that hold something baked afresh, and the built-in resources with the
    /// map of their hashes) are read and checked on threads of their own, while the scenes expand and the sounds
    /// bake, rather than one after another when each is written.
    void StartReadingLastBundles() {
        if (m_Changing.empty())
            return;
        m_Changing.insert("");
        for (const std::string& bundle : m_Changing)
            m_LastBundles[FileOf(bundle)] =
                std::async(std::launch::async, [this, file = FileOf(bundle)] { return ReadLastBundle(file, true); });
    }

    /// Writes a bundle file unless it is up to date; gives its hash and checksum, and notes what it wrote.
    std::pair<std::string, uint32_t> WriteBundle(const PackedBundle& bundle, const std::string& file) {
        std::string digest = DigestOf(bundle);
        auto early = m_LastBundles.find(file);
        LastBundle last = early != m_LastBundles.end() ? early->second.get() : ReadLastBundle(file, false);
        std::error_code missing;
        if (last.digest == digest && fs::file_size(m_OutputDir + "/" + file, missing) == last.size && !missing)
            return {last.hash, last.crc};
        // The last bundle lends every asset that did not change, still compressed: one changed sound or picture
        // then costs neither reading nor compressing the tens of megabytes round it. Its note says what it holds
        // only while the file is the one it describes.
        if (early == m_LastBundles.end())
            last = ReadLastBundle(file, true);
        std::set<std::string> unchanged;
        if (last.described)
            for (const PackedAsset& asset : bundle.assets)
                if (auto found = last.md5.find(asset.guid); found != last.md5.end() && found->second == Md5Of(asset))
                    unchanged.insert(asset.guid);
        Bytes bytes = EncodeBundle(bundle, &last.bytes, unchanged);
        // The checksum, the hash and the writing each read the whole file: they go side by side.
        std::future<uint32_t> crcOf = std::async(std::launch::async, [&bytes] { return Crc32(bytes); });
        std::future<void> written = std::async(std::launch::async, [&] { WriteFile(file, bytes, last.bytes); });
        std::string hash = BundleHashHex(bytes);
        uint32_t crc = crcOf.get();
        written.get();
        fs::create_directories(fs::path(NoteOf(file)).parent_path());
        std::string text = digest + " " + hash + " " + std::to_string(crc) + " " + std::to_string(bytes.size()) + "\n";
        for (const PackedAsset& asset : bundle.assets)
            text += asset.guid + " " + Md5Of(asset) + "\n";
        WriteWhole(NoteOf(file), text);
        return {hash, crc};
    }

    void WriteBundles(const std::function<void(const char*)>& stage) {
        std::vector<BundleRecord> records;
        for (const Content& content : m_Project.contents)
            for (const std::string& name : {content.resources, content.scenes})
                records.push_back({name, "", 0, content.hostPath, content.adaptorType});
        // Those without a sound still baking go first, then the sounds are waited for, then the rest.
        std::set<std::string> waiting;
        for (const PendingSound& pending : m_Pending)
            waiting.insert(pending.source->bundle);
        for (bool afterSounds : {false, true}) {
            if (afterSounds) {
                FinishSounds();
                stage("wait for sounds");
                // Nothing is stored in the cache from here on: its index is written while the bundles are.
                m_CacheSaved = std::async(std::launch::async, [this] { m_Cache.Save(); });
            }
            for (BundleRecord& record : records) {
                if (waiting.count(record.name) != static_cast<size_t>(afterSounds))
                    continue;
                PackedBundle& bundle = m_Bundles[record.name];
                bundle.name = record.name;
                std::tie(record.hash, record.crc) = WriteBundle(bundle, record.name);
                stage(record.name.c_str());
            }
        }
        PackedBundle& builtin = m_Bundles[""];
        builtin.name = BUILTIN_BUNDLE_FILE;
        std::vector<MapRecord> resources = m_Placed;
        std::sort(resources.begin(), resources.end(),
                  [](const MapRecord& a, const MapRecord& b) { return a.assetPath < b.assetPath; });
        auto addBuiltin = [&](const std::string& name, const std::string& type, const std::string& text) {
            builtin.assets.push_back({name, GuidForPath(name), type, Bytes(text.begin(), text.end())});
        };
        addBuiltin("ResourceMap", "KavoCore.Resources.ResourceMap", ResourceMapData(resources).ToJson());
        addBuiltin("SceneMap", "KavoCore.Scenes.SceneMap", SceneMapData(m_Scenes).ToJson());
        addBuiltin("SubmoduleMap", "KavoCore.Submodules.SubmoduleMap", SubmoduleMapData(m_Project.submodules).ToJson());
        addBuiltin("AssetBundleMap.json", TEXT_TYPE, AssetBundleMapJson(records));
        stage("maps");
        WriteBundle(builtin, BUILTIN_BUNDLE_FILE);
        stage(BUILTIN_BUNDLE_FILE);
    }

    std::string m_AssetsDir;
    std::string m_OutputDir;
    BakeCache m_Cache;
    Project m_Project;
    PackReport m_Report;
    std::vector<Source> m_Sources;
    std::map<std::string, size_t> m_ByAssetPath;
    std::map<std::string, size_t> m_ByDisplay;
    std::map<std::string, std::string> m_GuidOwner;    // GUID -> asset path
    std::map<std::string, std::string> m_GuidType;     // GUID -> registered type name
    std::map<std::string, std::string> m_AssetByPath;  // asset path -> GUID, for packed assets
    std::set<std::string> m_SoundGuids;
    std::vector<MapRecord> m_Placed;
    std::vector<MapRecord> m_Scenes;
    std::map<std::string, PackedBundle> m_Bundles;  // by name; "" is the built-in resources
    mutable std::mutex m_ArtLock;
    mutable std::map<std::string, std::shared_future<std::shared_ptr<const ArtDocument>>> m_Art;  // by file
    std::atomic<int> m_CharactersDrawn{0};
    /// A sound still baking on the early thread: its result's place and the place its clip keeps in its bundle.
    struct PendingSound {
        const Source* source;
        size_t result;  // in m_EarlySoundResults
        size_t slot;    // in its bundle's assets
    };
    std::vector<PendingSound> m_Pending;
    std::set<std::string> m_Changing;  // bundles holding something baked afresh; "" is the built-in resources
    std::map<std::string, std::future<LastBundle>> m_LastBundles;  // by file, read early
    std::future<void> m_CacheSaved;
    std::map<std::string, size_t> m_EarlySounds;  // sound file -> its place in m_EarlySoundResults
    std::vector<Baked> m_EarlySoundResults;
    std::future<void> m_EarlySoundsDone;  // last, so that a failed pack waits for the sounds before the rest goes
};

}  // namespace

PackReport PackAssets(const std::string& assetsDir, const std::string& outputDir, const std::string& cacheDir) {
    return Packer(fs::absolute(assetsDir).lexically_normal().generic_string(), outputDir, cacheDir).Run();
}

}  // namespace Pack
