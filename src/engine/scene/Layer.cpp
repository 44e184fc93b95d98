/*
 * Gives each layer name a slot in one table shared by the whole program, so equal names yield
 * equal indices.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Quondel {
namespace {

// Outlives any engine, so that layers can be constants.
std::array<std::string, Layer::Capacity>& Names() {
    static std::array<std::string, Layer::Capacity> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    // Slots fill from the front and are never cleared, so a known name is met before the first
    // free slot. "Default" holds 0, and the first new name gets 1.
    const auto slot = std::ranges::find_if(Names(), [name](const std::string& s) { return s == name || s.empty(); });
    if (slot == Names().end()) throw std::length_error("There is no room for the layer " + std::string(name));
    *slot = name;
    index_ = static_cast<std::uint8_t>(slot - Names().begin());
}

std::string_view Layer::Name() const {
    return Names()[index_];
}

}  // namespace Quondel
