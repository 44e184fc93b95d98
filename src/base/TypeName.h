#pragma once

#include <string>
#include <typeinfo>

namespace Quondel {

/// A type's name as written inside namespace Quondel, such as "PX::UI::DialogUI".
std::string TypeName(const std::type_info& type);

/// The same without any namespace or enclosing class: "DialogUI".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Quondel
