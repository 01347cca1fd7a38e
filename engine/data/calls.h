/*
 * Turns a component's declared method into something that data can bind and an event can run.
 * Fields::Operation stores a function that makes a BoundMethod and reads its arguments, the codec
 * of Call puts the result beside a target, and Call::Invoke hands that target to it.
 * BoundOperation hides the parameter types, so Call can hold a method of any signature.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/data/codecs.h"
#include "engine/scene/component.h"

namespace Engine {

/// A named operation together with the arguments that data gave it.
class BoundOperation {
 public:
  virtual ~BoundOperation() = default;
  virtual void Invoke(Component& target) const = 0;
  virtual std::shared_ptr<const BoundOperation> Copy(const Remap& remap) const = 0;
};

/// A field with which data binds an event to an operation that a component has declared:
///
///     {"target": "@Prompt", "call": "TwoTapUIManager.Tab", "arguments": [1]}
class Call {
 public:
  /// Does nothing once the target is gone.
  void Invoke() const;

 private:
  friend struct Codec<Call>;

  Handle<Component> target_;
  // Shared and const, so copying a Call in plain C++ shares the operation, while Codec<Call>::Copy
  // makes a new one.
  std::shared_ptr<const BoundOperation> operation_;
};

template <>
struct Codec<Call> {
  static void Read(const DataValue& data, Call& call, DataReader& reader);
  static void Copy(const Call& from, Call& to, const Remap& remap);
};

// The arguments are stored as decayed types, so a parameter of const std::string& is kept as a
// std::string of its own.
template <class C, class... Args>
class BoundMethod final : public BoundOperation {
 public:
  using Method = void (C::*)(Args...);

  explicit BoundMethod(Method method) : method_(method) {}

  void ReadArguments(const DataValue& call, DataReader& reader) {
    const DataValue* list = call.Find("arguments");
    // A record without "arguments" counts as having none. A method without parameters may thus
    // leave the list null, since the loop below then makes no visits.
    if ((list != nullptr ? list->AsList().size() : 0) != sizeof...(Args)) {
      call.Fail(fmt::format("the operation takes {} argument(s)", sizeof...(Args)));
    }
    ForEachIndex([&](auto index, auto& argument) {
      Codec<std::decay_t<decltype(argument)>>::Read(list->AsList()[index], argument, reader);
    });
  }

  void Invoke(Component& target) const override {
    // The cast throws std::bad_cast if the target is not a C. The stored arguments are passed as
    // const, so repeated calls start from the same values, and a method that takes a non-const
    // reference does not compile.
    std::apply([&](const auto&... arguments) { (dynamic_cast<C&>(target).*method_)(arguments...); },
               arguments_);
  }

  std::shared_ptr<const BoundOperation> Copy(const Remap& remap) const override {
    auto copy = std::make_shared<BoundMethod>(method_);
    // Each argument goes through its codec because a plain copy would leave handles pointing at
    // the original's objects.
    copy->ForEachIndex([&](auto index, auto& argument) {
      Codec<std::decay_t<decltype(argument)>>::Copy(std::get<index>(arguments_), argument, remap);
    });
    return copy;
  }

 private:
  // Visits the arguments from first to last. The index is passed as a type, not a plain number, so
  // that Copy can use it in std::get.
  template <class Visit>
  void ForEachIndex([[maybe_unused]] Visit visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (visit(std::integral_constant<std::size_t, I>(), std::get<I>(arguments_)), ...);
    }
    (std::index_sequence_for<Args...>());
  }

  Method method_;
  std::tuple<std::decay_t<Args>...> arguments_{};
};

template <class C, class... Args>
void Fields::Operation(std::string_view name, void (C::*method)(Args...)) {
  operations_.push_back({name, [method](const DataValue& call, DataReader& reader) {
                           // Made anew for each binding, so two calls to one method never share
                           // arguments.
                           auto bound = std::make_shared<BoundMethod<C, Args...>>(method);
                           bound->ReadArguments(call, reader);
                           return bound;
                         }});
}

}  // namespace Engine
