/*
 * Declares the registration call, with the registry only forward-declared to spare callers its
 * header.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterFightWorldComponents(ComponentRegistry& registry);

}  // namespace Quondel
