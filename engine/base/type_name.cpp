/*
 * Demangles the compiler's name for a type and cuts its outermost qualifier, falling back on the
 * raw name if demangling fails.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = demangled ? demangled.get() : type.name();

  const std::size_t namespaceEnd = name.find("::");
  // A "::" inside template arguments does not count: "Engine::EEE::Factory" becomes
  // "EEE::Factory", but "Box<Engine::Object>" stays whole.
  if (namespaceEnd < name.find('<')) name.remove_prefix(namespaceEnd + 2);
  constexpr std::string_view kUnnamed = "(anonymous namespace)::";
  if (name.starts_with(kUnnamed)) name.remove_prefix(kUnnamed.size());
  return std::string(name);
}

}  // namespace Engine
