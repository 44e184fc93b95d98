/*
 * Demangles type names through the C++ ABI library and drops the "Quondel::" qualifiers, falling
 * back on the raw name when demangling fails.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "base/Text.h"

namespace Quondel {

std::string TypeName(const std::type_info& type) {
    // The ABI call allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "Quondel::", "");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searches back from the first '<', so "PX::Box<UI::Item>" gives "Box<UI::Item>".
    const std::size_t scope = name.rfind(':', name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace Quondel
