#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Template.h"
#include "framework/containers/ObjectCache.h"

namespace Quondel {

/// The pool of one template's copies, which all bear the pool's name. It resets nothing of them.
class GameObjectFactoryWithPrefab {
public:
    /// A template that cannot be loaded is logged here, once.
    explicit GameObjectFactoryWithPrefab(std::string_view path);
    GameObjectFactoryWithPrefab(std::string_view name, const Node& prefab) : name_(name), prefab_(prefab) {}

    /// The copy freed last, still inactive; or else a new one at the top of the scene; or null without a template.
    Ref<Node> Create();
    void Free(Ref<Node> copy);
    /// Makes that many spare copies.
    void Alloc(int count);

private:
    Ref<Node> NewCopy() const;

    std::string name_;
    std::shared_ptr<Template> loaded_;
    Ref<const Node> prefab_;
    ObjectCache<Ref<Node>> spare_;
};

/// Pools by template path, each made on first use.
class GameObjectFactory {
public:
    /// Null for an empty path.
    Ref<Node> CreateObject(std::string_view path);
    /// Deactivates and keeps the node; destroys it when there is no such pool.
    void FreeObject(std::string_view path, Node& node);
    void PreAllocObject(std::string_view path, int count);

    GameObjectFactoryWithPrefab* GetFactory(std::string_view path, bool create);
    /// A pool of a given node's copies; null when the name is taken.
    GameObjectFactoryWithPrefab* CreateFactory(std::string_view name, const Node& prefab);

private:
    /// Paths share long beginnings and differ near their ends: the last eight bytes and the length tell them apart for
    /// a fraction of what hashing every byte costs, and the rare pair that they do not costs one more comparison.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            std::uint64_t tail = 0;
            const std::size_t size = std::min<std::size_t>(path.size(), sizeof(tail));
            if (size > 0) std::memcpy(&tail, path.data() + path.size() - size, size);
            return static_cast<std::size_t>((tail + path.size()) * 0x9E3779B97F4A7C15u);
        }
    };

    // Hashed: every life of every bullet and effect looks its pool up twice.
    std::unordered_map<std::string, GameObjectFactoryWithPrefab, PathHash, std::equal_to<>> pools_;
};

}  // namespace Quondel
