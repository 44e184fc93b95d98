#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/FunctionRef.h"
#include "base/Log.h"
#include "base/OrderedMap.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace Quondel::PX {

/// Holds on to the resources of one kind that it has loaded, and remembers the paths that have none.
template <class T>
class ResourcesCashUtil : public Tracked {
public:
    using Callback = Delegate<void(std::shared_ptr<T>)>;

    /// Null when there is none.
    std::shared_ptr<T> GetResources(const std::string& path, bool logError = false) {
        if (const std::shared_ptr<T>* cached = resources_.Find(path)) return *cached;
        if (!IsNullResources(path)) {
            if (std::shared_ptr<T> loaded = Resources::TryLoad<T>(path)) return AddResources(path, std::move(loaded));
            missing_.insert(path);
        }
        if (logError) Log::Error("ResourcesCashUtil : {0} is not exist ", path);
        return nullptr;
    }

    /// Calls back at once for a path that it knows, otherwise at the start of the next frame.
    void ExecGetResourcesLegacyAsync(const std::string& path, Callback callback) {
        if (!callback) return;
        if (resources_.Contains(path) || IsNullResources(path)) return callback(GetResources(path));
        requests_.emplace_back(path, std::move(callback));
        Engine::Current().FrameBegins.Add({this, &ResourcesCashUtil::AnswerRequests});
    }

    /// Answers the resource; or null, changing nothing, when the path is already cached.
    std::shared_ptr<T> AddResources(const std::string& path, std::shared_ptr<T> resource) {
        if (!resource || resources_.Contains(path)) return nullptr;
        missing_.erase(path);
        resources_.Add(path, resource);
        return resource;
    }

    bool IsNullResources(const std::string& path) const { return missing_.contains(path); }

    void DoCleanUp() {
        resources_.Clear();
        missing_.clear();
    }

    /// Hands over every resource, oldest first, before it forgets them.
    void DestoryResources(FunctionRef<void(T&)> release) {
        for (const auto& [path, resource] : resources_) release(*resource);
        DoCleanUp();
    }

private:
    void AnswerRequests() {
        for (const auto& [path, callback] : std::exchange(requests_, {})) {
            Log::Guard(path, [&, this] { callback(GetResources(path)); });
        }
    }

    OrderedMap<std::string, std::shared_ptr<T>> resources_;
    std::unordered_set<std::string> missing_;
    std::vector<std::pair<std::string, Callback>> requests_;
};

}  // namespace Quondel::PX
