#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a type as people write it, without its namespace: "GameManager", "EEE::Factory".
std::string TypeName(const std::type_info& type);

}  // namespace Engine
