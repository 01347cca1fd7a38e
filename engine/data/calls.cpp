/*
 * Binds a record that names a target and an operation to a component of that target, and later
 * runs the operation on it.
 */
#include "engine/data/calls.h"

namespace Engine {

void Call::Invoke() const {
  if (target_) operation_->Invoke(*target_);
}

void Codec<Call>::Read(const DataValue& data, Call& call, DataReader& reader) {
  data.AllowOnly({"target", "call", "arguments"});
  const Object& object = reader.ResolveObject(data.Require("target"));
  const DataValue& name = data.Require("call");

  for (const auto& component : object.Components()) {
    const std::string className = TypeName(component->GetType().id);
    const Fields fields = FieldsOf(*component);
    for (const Fields::NamedOperation& operation : fields.AllOperations()) {
      // Components are tried in order and the first match wins, so a second component of the same
      // class on one object cannot be reached.
      if (name.AsText() != fmt::format("{}.{}", className, operation.name)) continue;
      call.target_ = component.get();
      call.operation_ = operation.bind(data, reader);
      return;
    }
  }
  name.Fail(fmt::format("\"{}\" has no operation \"{}\"", object.Path(), name.AsText()));
}

void Codec<Call>::Copy(const Call& from, Call& to, const Remap& remap) {
  Codec<Handle<Component>>::Copy(from.target_, to.target_, remap);
  // The operation is copied with the same remap because its arguments may hold handles too.
  to.operation_ = from.operation_ ? from.operation_->Copy(remap) : nullptr;
}

}  // namespace Engine
