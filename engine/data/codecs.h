#pragma once

// How each type of field is written in a data file:
//
//   bool, int, float, std::string   as in JSON
//   Vec2, Vec2i, Vec3, Vec4         a list of numbers, or one number for every axis
//   Color                           "#rrggbb", "#rrggbbaa", or a list of three or four numbers
//   an enumeration                  the name of a value (engine/base/enum_names.h)
//   std::vector, std::array         a list
//   std::optional                   the value, or null
//   a type with DeclareFields       a record of its fields
//   Handle<Object>                  "@Name" or "@Name/Child" for the nearest such object, "@." for
//                                   the component's own, or the name of a template file
//   Handle<T>                       the same, meaning that object's first component that is a T
//   std::shared_ptr<T>              the name of an asset file, or a record of the asset's fields

#include <array>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/type_name.h"
#include "engine/data/assets.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"

namespace Engine {

/// The base of codecs whose values hold no references to objects.
template <class T>
struct PlainCodec {
  static void Copy(const T& from, T& to, const Remap&) { to = from; }
};

void ReadPlain(const DataValue& data, bool& value);
void ReadPlain(const DataValue& data, int& value);
void ReadPlain(const DataValue& data, float& value);
void ReadPlain(const DataValue& data, std::string& value);
void ReadPlain(const DataValue& data, Vec2& value);
void ReadPlain(const DataValue& data, Vec2i& value);
void ReadPlain(const DataValue& data, Vec3& value);
void ReadPlain(const DataValue& data, Vec4& value);
void ReadPlain(const DataValue& data, Color& value);

template <NamedEnum E>
void ReadPlain(const DataValue& data, E& value) {
  std::string known;
  for (const EnumName<E>& entry : EnumNames(value)) {
    if (entry.name == data.AsText()) {
      value = entry.value;
      return;
    }
    known.append(known.empty() ? "" : ", ").append(entry.name);
  }
  data.Fail(fmt::format("\"{}\" is not one of {}", data.AsText(), known));
}

template <class T>
concept PlainData = requires(const DataValue& data, T& value) {
  ReadPlain(data, value);
};

template <PlainData T>
struct Codec<T> : PlainCodec<T> {
  static void Read(const DataValue& data, T& value, DataReader&) { ReadPlain(data, value); }
};

template <DeclaresFields T>
struct Codec<T> {
  static void Read(const DataValue& data, T& value, DataReader& reader) {
    FieldsOf(value).Read(data, reader);
  }
  static void Copy(const T& from, T& to, const Remap& remap) {
    T original = from;
    FieldsOf(to).CopyFrom(FieldsOf(original), remap);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const DataValue& data, std::vector<T>& values, DataReader& reader) {
    values.clear();
    for (const DataValue& item : data.AsList()) {
      T value{};
      Codec<T>::Read(item, value, reader);
      values.push_back(std::move(value));
    }
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
    to.clear();
    for (const T& original : from) {
      T value{};
      Codec<T>::Copy(original, value, remap);
      to.push_back(std::move(value));
    }
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const DataValue& data, std::array<T, N>& values, DataReader& reader) {
    if (data.AsList().size() != N) data.Fail(fmt::format("expected a list of {}", N));
    for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(data.AsList()[i], values[i], reader);
  }
  static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const Remap& remap) {
    for (std::size_t i = 0; i < N; ++i) Codec<T>::Copy(from[i], to[i], remap);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const DataValue& data, std::optional<T>& value, DataReader& reader) {
    value.reset();
    if (!data.Is(DataValue::Kind::Null)) Codec<T>::Read(data, value.emplace(), reader);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
    to.reset();
    if (from) Codec<T>::Copy(*from, to.emplace(), remap);
  }
};

template <class T>
struct Codec<Handle<T>> {
  static void Read(const DataValue& data, Handle<T>& handle, DataReader& reader) {
    handle = nullptr;
    if (data.Is(DataValue::Kind::Null)) return;
    Object& object = reader.ResolveObject(data);
    if constexpr (std::same_as<T, Object>) {
      handle = &object;
    } else {
      handle = object.Get<T>();
      if (!handle) data.Fail(fmt::format("\"{}\" has no {}", object.Path(), TypeName(typeid(T))));
    }
  }
  static void Copy(const Handle<T>& from, Handle<T>& to, const Remap& remap) {
    to = dynamic_cast<T*>(remap(dynamic_cast<Tracked*>(from.Get())));
  }
};

/// Runs `load`, and blames `reference` for an error that does not name a place of its own.
void LoadOrBlame(const DataValue& reference, const std::function<void()>& load);

template <class T>
struct Codec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
  static void Read(const DataValue& data, std::shared_ptr<T>& asset, DataReader& reader) {
    using Asset = std::remove_const_t<T>;
    asset = nullptr;
    if (data.Is(DataValue::Kind::Null)) return;
    if constexpr (DeclaresFields<Asset>) {
      if (data.Is(DataValue::Kind::Record)) {
        asset = reader.GetAssets().FromRecord<Asset>(data);
        return;
      }
    }
    LoadOrBlame(data, [&] { asset = reader.GetAssets().Load<Asset>(data.AsText()); });
  }
};

}  // namespace Engine
