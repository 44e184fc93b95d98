/*
 * Declares the one function that enters the widget classes in a registry.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace Quondel
