/*
 * Indexes content files by lower-case path and loads each resource on first request. Find returns
 * a pointer into the index, and Fetch caches the result under that pointer and the resource type,
 * so one file can be held as several kinds. Index and cache share one EngineLocal and vanish
 * together when the engine resets.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/EngineLocal.h"

namespace Quondel {
namespace {

namespace fs = std::filesystem;

struct Library {
    /// By lower-case path with extension.
    std::map<std::string, ResourceFile> Files;
    /// Null marks a resource that is broken, or still loading and so asked for by itself.
    std::map<std::pair<const ResourceFile*, std::type_index>, std::shared_ptr<Resource>> Loaded;
};

EngineLocal<Library> library;

void IndexFolder(const fs::path& folder, const std::string& prefix) {
    // A folder that cannot be opened gives an empty walk instead of an exception, so a missing one
    // adds nothing.
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        const fs::path name = entry.path().filename();
        if (!entry.is_directory()) {
            const ResourceFile file{prefix + name.stem().string(), name.extension().string(), entry.path()};
            // Replacing the value lets a later folder win while the map node stays put, so
            // pointers from Find remain valid.
            library->Files.insert_or_assign(ToLower(file.Name()), file);
        } else if (!prefix.empty() || name != "source") {  // source/ is what the build bakes from
            IndexFolder(entry.path(), prefix + name.string() + "/");
        }
    }
}

}  // namespace

std::string ResourceFile::Read() const {
    std::optional<std::string> bytes = ReadFile(OnDisk);
    if (!bytes) throw ContentError(Name() + ": the file has gone");
    return std::move(*bytes);
}

std::shared_ptr<TextResource> TextResource::Load(const ResourceFile& file) {
    auto resource = std::make_shared<TextResource>();
    resource->Text = file.Read();
    return resource;
}

void Resources::Index(std::span<const fs::path> folders) {
    for (const fs::path& folder : folders) IndexFolder(folder, "");
}

const ResourceFile* Resources::Find(std::string_view path, std::span<const std::string_view> extensions) {
    const std::string key = ToLower(path);
    // The order of extensions decides: for TextResource, a .json file wins over a .txt file of the
    // same path.
    for (const std::string_view extension : extensions) {
        const auto found = library->Files.find(key + std::string(extension));
        if (found != library->Files.end()) return &found->second;
    }
    return nullptr;
}

std::vector<std::string> Resources::List(std::string_view folder, std::span<const std::string_view> extensions) {
    std::string prefix = ToLower(folder);
    // Without the slash, "sprite" would also match a folder called "sprites".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    for (auto it = library->Files.lower_bound(prefix); it != library->Files.end(); ++it) {
        if (!it->first.starts_with(prefix)) break;
        if (std::ranges::count(extensions, it->second.Extension)) paths.push_back(it->second.Path);
    }
    return paths;
}

std::shared_ptr<Resource> Resources::Fetch(const ResourceFile& file, const std::type_info& kind, Loader load) {
    // The null entry goes in before loading, so a resource that asks for itself gets null instead
    // of recursing. Nested loads may add entries, which does not invalidate this iterator.
    const auto [entry, isNew] = library->Loaded.try_emplace({&file, kind});
    if (!isNew) return entry->second;
    try {
        entry->second = load(file);
        entry->second->path_ = file.Path;
    } catch (const ContentError& error) {
        Log::Error(error.what());
    } catch (const std::exception& error) {
        Log::Error("{0}: {1}", file.Name(), error.what());
    }
    return entry->second;
}

void Resources::ReportMissing(std::string_view path, const std::type_info& kind) {
    Log::Error("Missing resource \"{0}\" ({1})", path, ShortTypeName(kind));
}

// A count of 1 means that only the cache holds the resource. Entries for broken resources are null
// and count 0, so they stay, and the failed load is not tried again.
void Resources::ReleaseUnused() {
    // Releasing a template can leave its pictures unused in turn.
    while (std::erase_if(library->Loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace Quondel
