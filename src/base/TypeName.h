#pragma once

#include <string>
#include <typeinfo>

namespace Base {

/// A type's name as it is written in code, without the namespaces and classes around it. For messages.
std::string ShortTypeName(const std::type_info& type);

} // namespace Base
