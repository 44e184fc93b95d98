/*
 * Declares the one call that registers the lobby's dialog components, without pulling their
 * headers into the caller.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterDialogComponents(ComponentRegistry& registry);

}  // namespace Quondel
