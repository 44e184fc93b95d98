#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Quondel::PX {

/// The component at a template's root, as a record that keeps the template loaded. Null when there is none.
template <class T>
std::shared_ptr<const T> DataAssetOf(const std::shared_ptr<Template>& asset) {
    const T* data = asset ? asset->Root().Get<T>().Get() : nullptr;
    return data ? std::shared_ptr<const T>(asset, data) : nullptr;
}

}  // namespace Quondel::PX
