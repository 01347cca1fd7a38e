/*
 * Keeps one context's bindings, keyed by type and id, and fills components from them. A lookup
 * that finds nothing here goes on outwards through the enclosing containers. While Install runs an
 * installer, actions passed to AfterInjection collect in the caller's list instead of running.
 */
#include "engine/inject/container.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/data/fields.h"
#include "engine/inject/installer.h"

namespace Engine {
namespace {

std::string DescribeContract(const std::type_info& contract, std::string_view id) {
  return id.empty() ? TypeName(contract) : fmt::format("{} \"{}\"", TypeName(contract), id);
}

}  // namespace

Container::Container(World& world, Container* outer) : world_(world), outer_(outer) {
  Bind<Container>(*this);
}

// `fits` comes from the template overload, the only place where the contract is a static type that
// a dynamic_cast can test.
void Container::Bind(const std::type_info& contract, std::string_view id, Tracked& instance,
                     bool fits) {
  if (!fits) throw Error("a {} is not a {}", TypeName(typeid(instance)), TypeName(contract));
  Handle<Tracked>& binding = bindings_[{contract, std::string(id)}];
  // A new entry starts as an empty handle, and an emptied one may be bound again; only a live
  // instance counts as a duplicate.
  if (binding) throw Error("{} is bound twice in one context", DescribeContract(contract, id));
  binding = &instance;
}

// The id must match exactly: an unnamed binding does not stand in for a named one.
Tracked* Container::Resolve(const std::type_info& contract, std::string_view id) const {
  const auto binding = bindings_.find({contract, std::string(id)});
  if (binding != bindings_.end() && binding->second) return binding->second.Get();
  return outer_ ? outer_->Resolve(contract, id) : nullptr;
}

void Container::Inject(Component& component) const {
  const Fields fields = FieldsOf(component);
  for (const Fields::InjectedField& field : fields.AllInjected()) {
    if (Tracked* instance = Resolve(*field.contract, field.id)) {
      field.assign(field.handle, *instance);
    } else if (!field.isOptional) {
      // Fields assigned before this one keep their values.
      throw Error("{}: \"{}\": nothing is bound as {}", component.Describe(), field.name,
                  DescribeContract(*field.contract, field.id));
    }
  }
}

void Container::AfterInjection(std::function<void()> action) {
  if (afterInjection_ != nullptr) {
    afterInjection_->push_back(std::move(action));
  } else {
    action();
  }
}

void Container::Install(Installer& installer, Actions& afterInjection) {
  // The previous list is put back on success and on error alike, so nested installs each return to
  // their own.
  Actions* const outerActions = std::exchange(afterInjection_, &afterInjection);
  try {
    installer.BindIntoContainer(*this);
  } catch (const std::exception& error) {
    afterInjection_ = outerActions;
    throw Error("{}: {}", installer.Describe(), error.what());
  }
  afterInjection_ = outerActions;
}

// 0 for the outermost container, 1 for one directly inside it, and so on.
int Container::Depth() const { return outer_ ? outer_->Depth() + 1 : 0; }

}  // namespace Engine
