/*
 * Declares the one call that registers the lobby's components and dialogs.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterLobbyComponents(ComponentRegistry& registry);

}  // namespace Quondel
