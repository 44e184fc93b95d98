#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/containers/ObjectCache.h"

namespace Quondel {

/// A pool of list cells, cloned from a template that lies inactive among them. T is Node or a cell's component.
///
///     cells_.DoCleanup();
///     for (const auto& reward : rewards) cells_.Pop()->Build(reward);
template <class T>
class InHierarchyPrefabFactory {
public:
    InHierarchyPrefabFactory& TryInit(Ref<T> prefab) {
        prefab_ = prefab;
        NodeOf(*prefab).SetActive(false);
        return *this;
    }

    /// Also parks the template itself, if it may be used, and then the cells that already lie under `parent`.
    InHierarchyPrefabFactory& TryInit(Ref<T> prefab, Ref<Node> parent, bool prefabUse) {
        TryInit(prefab);
        if (prefabUse) free_.Add(prefab);
        if (!parent) return *this;
        for (Node& child : parent->Children()) {
            if (const Ref<T> cell = CellOn(child); cell && cell != prefab) free_.Add(cell);
        }
        return *this;
    }

    Ref<T> Prefab() const { return prefab_; }
    int LiveCount() const { return static_cast<int>(live_.size()); }

    /// The cell that was parked last, or else a new one.
    Ref<T> Pop(bool active = true) {
        const Ref<T> parked = free_.Pop();
        return Take(parked ? parked : Create(), active);
    }

    /// Null when no cell is parked.
    Ref<T> KeepPop(bool active = true) {
        const Ref<T> parked = free_.Pop();
        return parked ? Take(parked, active) : nullptr;
    }

    /// Takes as many cells as that needs.
    Ref<T> GetAt(int index) {
        while (LiveCount() <= index) Pop();
        return live_.at(index);
    }

    void CreateCount(int count) {
        for (int i = 0; i < count; ++i) Pop();
    }

    /// The last live cell takes the freed place. A cell that is not live is ignored.
    void OnFree(const Ref<T>& cell) {
        // From the back, where freeing mostly happens; a scan of a few handles is cheaper than keeping a map.
        for (int i = LiveCount() - 1; i >= 0; --i) {
            if (live_[i].Life() == cell.Life()) return FreeAt(i);
        }
    }

    /// Frees the cells from the last down to `begin`, so that they are taken again in their old order.
    void OnFreeFrom(int begin) {
        while (LiveCount() > std::max(begin, 0)) FreeAt(LiveCount() - 1);
    }
    void DoCleanup() { OnFreeFrom(0); }

    template <class Function>
    void ForEach(Function&& action) const {
        for (std::size_t i = 0; i < live_.size(); ++i) action(*live_[i]);
    }
    template <class Function>
    void ForEachFree(Function&& action) const {
        free_.ForEachValues([&](const Ref<T>& cell) { action(*cell); });
    }

    /// Parks one new cell, and answers it.
    Ref<T> Alloc() {
        const Ref<T> cell = Create();
        NodeOf(*cell).SetActive(false);
        free_.Add(cell);
        return cell;
    }
    void SetReserved(int count) {
        for (int i = 0; i < count; ++i) Alloc();
    }
    /// Makes sure that more than `count` cells are parked.
    InHierarchyPrefabFactory& FreeAlloc(int count) {
        while (free_.Count() <= count) Alloc();
        return *this;
    }

private:
    static Node& NodeOf(T& cell) {
        if constexpr (std::same_as<T, Node>) {
            return cell;
        } else {
            return cell.GetNode();
        }
    }

    static Ref<T> CellOn(Node& node) {
        if constexpr (std::same_as<T, Node>) {
            return node;
        } else {
            return node.Get<T>();
        }
    }

    Ref<T> Create() const { return CellOn(*NodeOf(*prefab_).Clone(NodeOf(*prefab_).Parent())); }

    Ref<T> Take(Ref<T> cell, bool active) {
        live_.push_back(cell);
        NodeOf(*cell).SetActive(active);
        return cell;
    }

    void FreeAt(int index) {
        const Ref<T> cell = std::exchange(live_[index], live_.back());
        live_.pop_back();
        free_.Add(cell);
        if (cell) NodeOf(*cell).SetActive(false);
    }

    Ref<T> prefab_;
    std::vector<Ref<T>> live_;
    ObjectCache<Ref<T>> free_;
};

}  // namespace Quondel
