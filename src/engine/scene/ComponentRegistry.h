#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/ComponentType.h"

namespace Quondel {

/// The component classes that templates may name. One that is only ever added by code need not be here.
class ComponentRegistry {
public:
    template <class... Classes>
    void Add() {
        (Add(ComponentType::Of<Classes>()), ...);
    }

    void Add(const ComponentType& type) { types_[type.Name()] = &type; }

    const ComponentType* Find(const std::string& name) const {
        const auto found = types_.find(name);
        return found == types_.end() ? nullptr : found->second;
    }

    /// Every class, in no particular order.
    std::vector<const ComponentType*> Types() const {
        std::vector<const ComponentType*> types;
        for (const auto& [name, type] : types_) types.push_back(type);
        return types;
    }

private:
    std::unordered_map<std::string, const ComponentType*> types_;
};

}  // namespace Quondel
