#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/handle.h"
#include "engine/data/data_value.h"

namespace Engine {

class Assets;
class BoundOperation;
class Object;

/// What reading a value may need besides the value.
class DataReader {
 public:
  virtual ~DataReader() = default;
  virtual Assets& GetAssets() = 0;
  /// The object that a reference means: "@Name" nearby, or the root of a template file.
  virtual Object& ResolveObject(const DataValue& reference) = 0;
};

/// Maps each object and component of a copied tree to its copy, and anything else to itself.
class Remap {
 public:
  virtual ~Remap() = default;
  virtual Tracked* operator()(Tracked* original) const = 0;
};

/// How values of one type are read from data and copied; see engine/data/codecs.h.
template <class T>
struct Codec;

/// The list in which a component, a data asset or a record names its fields, once. It serves
/// loading, copying, injection and error messages. Defaults are the members' initialisers.
///
///     void Turret::DeclareFields(Fields& fields) {
///       Base::DeclareFields(fields);
///       fields.Data("speed", speed);
///       fields.Inject("agent", agent);
///       fields.Operation("Fire", &Turret::Fire);
///     }
///
/// The file that does so includes engine/data/codecs.h.
class Fields {
 public:
  struct DataField {
    std::string_view name;
    void* value;
    void (*read)(const DataValue& data, void* value, DataReader& reader);  ///< Null if read-only.
    void (*copy)(const void* from, void* to, const Remap& remap);
  };

  struct InjectedField {
    std::string_view name;
    const std::type_info* contract;
    std::string_view id;
    bool isOptional;
    void* handle;
    void (*assign)(void* handle, Tracked& instance);
  };

  struct NamedOperation {
    std::string_view name;
    std::function<std::shared_ptr<const BoundOperation>(const DataValue& call, DataReader&)> bind;
  };

  /// A field that data may set and that a copy takes over.
  template <class T>
  void Data(std::string_view name, T& value) {
    data_.push_back({name, &value,
                     [](const DataValue& data, void* to, DataReader& reader) {
                       Codec<T>::Read(data, *static_cast<T*>(to), reader);
                     },
                     [](const void* from, void* to, const Remap& remap) {
                       Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
                     }});
  }

  /// A status field: setting it from data is an error, and a copy starts with the default.
  template <class T>
  void ReadOnly(std::string_view name, T& value) {
    data_.push_back({name, &value, nullptr, nullptr});
  }

  /// A field that the container fills with the instance bound to `T`, under `id` if one is given.
  template <class T>
  void Inject(std::string_view name, Handle<T>& handle, std::string_view id = {}) {
    injected_.push_back({name, &typeid(T), id, false, &handle, [](void* to, Tracked& instance) {
                           *static_cast<Handle<T>*>(to) = dynamic_cast<T*>(&instance);
                         }});
  }

  /// The same, but the field stays empty when nothing is bound.
  template <class T>
  void InjectOptional(std::string_view name, Handle<T>& handle, std::string_view id = {}) {
    Inject(name, handle, id);
    injected_.back().isOptional = true;
  }

  /// An operation that data can bind to a button or a slider; see engine/data/calls.h.
  template <class C, class... Args>
  void Operation(std::string_view name, void (C::*method)(Args...));

  const std::vector<DataField>& AllData() const { return data_; }
  const std::vector<InjectedField>& AllInjected() const { return injected_; }
  const std::vector<NamedOperation>& AllOperations() const { return operations_; }

  /// Sets the field that `member` names; an unknown or read-only name is an error.
  void ReadMember(const DataValue& member, DataReader& reader) const;
  /// `ReadMember` for each member of the record.
  void Read(const DataValue& record, DataReader& reader) const;
  /// Takes over the data fields of another instance of the same type.
  void CopyFrom(const Fields& original, const Remap& remap) const;

 private:
  std::vector<DataField> data_;
  std::vector<InjectedField> injected_;
  std::vector<NamedOperation> operations_;
};

template <class T>
concept DeclaresFields = requires(T& value, Fields& fields) {
  value.DeclareFields(fields);
};

template <DeclaresFields T>
Fields FieldsOf(T& value) {
  Fields fields;
  value.DeclareFields(fields);
  return fields;
}

}  // namespace Engine
