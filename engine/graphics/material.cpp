/*
 * Reads a material's named values from data and gives access to them by name, with a default for
 * names that are not set. Data is read first and `Validate` then completes it, moving colours in
 * among the vectors. Changes made through the setters raise the version, by which a renderer can
 * tell that its copy is out of date.
 */
#include "engine/graphics/material.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Engine {

/// A record of named values of one type.
template <class T>
struct Codec<std::map<std::string, T, std::less<>>> {
  using Table = std::map<std::string, T, std::less<>>;
  // The table is replaced, not merged: names missing from the data are gone afterwards.
  static void Read(const DataValue& data, Table& table, DataReader& reader) {
    table.clear();
    for (const DataValue& member : data.AsRecord()) {
      T value{};
      Codec<T>::Read(member, value, reader);
      table[member.Key()] = std::move(value);
    }
  }
  // Textures are held by shared pointer, so both tables then refer to the same ones.
  static void Copy(const Table& from, Table& to, const Remap&) { to = from; }
};

namespace {

bool IsTransparentShader(std::string_view shader) {
  return shader == "transparent" || shader == "line" || shader == "sprite" || shader == "particle";
}

// "_MainTex" becomes "_MainTex_ST".
std::string TransformName(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

void Material::DeclareFields(Fields& fields) {
  fields.Data("shader", shader);
  fields.Data("blend", blend);
  fields.Data("doubleSided", doubleSided);
  fields.Data("queue", queue);
  fields.Data("floats", values_.floats);
  fields.Data("vectors", values_.vectors);
  // Colours wait in a table of their own and cannot be read by `GetColor` until `Validate` has
  // run.
  fields.Data("colors", authoredColors_);
  fields.Data("textures", values_.textures);
}

void Material::Validate() {
  if (shader.empty()) throw Error("a material needs a \"shader\"");
  // Only an opaque blend is replaced; an additive one stays as it is.
  if (IsTransparentShader(shader) && blend == Blend::Opaque) blend = Blend::Transparent;
  // A colour wins over a vector of the same name.
  for (const auto& [name, color] : authoredColors_) values_.vectors[name] = color.ToVec4();
  // Without this, a second `Validate` would overwrite colours set since the first.
  authoredColors_.clear();
  // Reading data writes the fields directly, past the setters that count changes.
  ++version_;
}

float Material::GetFloat(std::string_view name) const {
  const auto found = values_.floats.find(name);
  return found != values_.floats.end() ? found->second : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  values_.floats.insert_or_assign(std::string(name), value);
  ++version_;
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto found = values_.vectors.find(name);
  return found != values_.vectors.end() ? found->second : Vec4(0);
}

void Material::SetVector(std::string_view name, const Vec4& value) {
  values_.vectors.insert_or_assign(std::string(name), value);
  ++version_;
}

Engine::Color Material::GetColor(std::string_view name) const {
  const auto found = values_.vectors.find(name);
  return found != values_.vectors.end() ? Engine::Color::FromVec4(found->second) : Engine::Color{};
}

void Material::SetColor(std::string_view name, const Engine::Color& color) {
  SetVector(name, color.ToVec4());
}

// Unset means a scale of 1 and no offset, unlike `GetVector`, whose zero would shrink the scale to
// nothing.
Vec4 Material::TextureTransform(std::string_view name) const {
  const auto found = values_.vectors.find(TransformName(name));
  return found != values_.vectors.end() ? found->second : Vec4(1, 1, 0, 0);
}

void Material::SetTextureTransform(std::string_view name, const Vec4& transform) {
  SetVector(TransformName(name), transform);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Vec4 transform = TextureTransform(name);
  return {transform.z, transform.w};
}

void Material::SetTextureOffset(std::string_view name, const Vec2& offset) {
  // Scale and offset share one vector, so the scale is read back and kept: (2, 2, 0, 0) with an
  // offset of (0.5, 0) becomes (2, 2, 0.5, 0).
  const Vec4 transform = TextureTransform(name);
  SetTextureTransform(name, {transform.x, transform.y, offset.x, offset.y});
}

Vec2 Material::GetTextureScale(std::string_view name) const {
  const Vec4 transform = TextureTransform(name);
  return {transform.x, transform.y};
}

}  // namespace Engine
