#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quondel {

/// A fault in a content file. The message begins with the file and, where there is one, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One entry of the content index.
struct ResourceFile {
    /// As spelt on disk, without the extension: "Sprite/Icon/Ghost/001".
    std::string Path;
    /// With its dot.
    std::string Extension;
    std::filesystem::path OnDisk;

    /// The name that error messages use.
    std::string Name() const { return Path + Extension; }
    std::string Read() const;
};

/// Base of everything that is loaded by path. A kind of resource also has
///
///     static constexpr std::string_view Extensions[] = {".svg", ".png"};
///     static std::shared_ptr<Kind> Load(const ResourceFile& file);  // raises ContentError
///
/// and a `shared_ptr<Kind>` in a field table takes a path in a template.
class Resource {
public:
    virtual ~Resource() = default;

    /// Empty for one that was made at run time.
    const std::string& Path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
};

/// A file's bytes.
class TextResource : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".json", ".txt"};
    static std::shared_ptr<TextResource> Load(const ResourceFile& file);

    std::string Text;
};

/// Loads by extension-less path, without regard to letter case. Only what is in the index exists, so no path can
/// lead out of the content folders.
class Resources {
public:
    /// Null, with one logged error that names the path, when the resource is missing or broken.
    template <std::derived_from<Resource> T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<T> resource = TryLoad<T>(path);
        if (!resource && !Exists<T>(path)) ReportMissing(path, typeid(T));
        return resource;
    }

    /// The same, for a resource that need not exist: only a broken one is an error.
    template <std::derived_from<Resource> T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        const ResourceFile* file = Find(path, T::Extensions);
        const Loader load = [](const ResourceFile& found) -> std::shared_ptr<Resource> { return T::Load(found); };
        return file ? std::static_pointer_cast<T>(Fetch(*file, typeid(T), load)) : nullptr;
    }

    template <std::derived_from<Resource> T>
    static bool Exists(std::string_view path) {
        return Find(path, T::Extensions) != nullptr;
    }

    /// The paths of one kind in a folder and below it, in name order. The empty folder is all content.
    template <std::derived_from<Resource> T>
    static std::vector<std::string> List(std::string_view folder) {
        return List(folder, T::Extensions);
    }

    /// Forgets whatever nothing else holds.
    static void ReleaseUnused();

    /// Adds folders to the index. A later folder's file hides an earlier one's.
    static void Index(std::span<const std::filesystem::path> folders);
    static const ResourceFile* Find(std::string_view path, std::span<const std::string_view> extensions);
    static std::vector<std::string> List(std::string_view folder, std::span<const std::string_view> extensions);

private:
    using Loader = std::shared_ptr<Resource> (*)(const ResourceFile&);

    static std::shared_ptr<Resource> Fetch(const ResourceFile& file, const std::type_info& kind, Loader load);
    static void ReportMissing(std::string_view path, const std::type_info& kind);
};

}  // namespace Quondel
