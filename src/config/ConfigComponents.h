/*
 * Declares the registration entry point, needing ComponentRegistry only as a forward-declared
 * reference.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterConfigComponents(ComponentRegistry& registry);

}  // namespace Quondel
