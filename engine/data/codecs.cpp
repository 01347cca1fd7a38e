/*
 * Reads plain values from parsed data, with one ReadPlain overload for each type, and gives load
 * errors a place in the data. The vector overloads share ReadVector, which goes back to ReadPlain
 * for each axis, so a Vec2i is read as ints and the others as floats.
 */
#include "engine/data/codecs.h"

namespace Engine {
namespace {

template <int N, class T>
void ReadVector(const DataValue& data, glm::vec<N, T>& vector) {
  // A single number fills every axis: 2 read into a Vec3 gives (2, 2, 2).
  if (data.Is(DataValue::Kind::Number)) {
    for (int axis = 0; axis < N; ++axis) ReadPlain(data, vector[axis]);
    return;
  }
  // The kind is tested before the size, so a text or a record gets this message too.
  if (!data.Is(DataValue::Kind::List) || data.AsList().size() != N) {
    data.Fail(fmt::format("expected a list of {} numbers", N));
  }
  for (int axis = 0; axis < N; ++axis) ReadPlain(data.AsList()[axis], vector[axis]);
}

}  // namespace

void ReadPlain(const DataValue& data, bool& value) { value = data.AsBool(); }
void ReadPlain(const DataValue& data, int& value) { value = data.AsInt(); }
void ReadPlain(const DataValue& data, float& value) { value = data.AsFloat(); }
void ReadPlain(const DataValue& data, std::string& value) { value = data.AsText(); }
void ReadPlain(const DataValue& data, Vec2& value) { ReadVector(data, value); }
void ReadPlain(const DataValue& data, Vec2i& value) { ReadVector(data, value); }
void ReadPlain(const DataValue& data, Vec3& value) { ReadVector(data, value); }
void ReadPlain(const DataValue& data, Vec4& value) { ReadVector(data, value); }

void ReadPlain(const DataValue& data, Color& value) {
  if (data.Is(DataValue::Kind::List)) {
    const std::vector<DataValue>& parts = data.AsList();
    if (parts.size() != 3 && parts.size() != 4) data.Fail("expected three or four numbers");
    // The numbers are used unscaled, and three of them give an alpha of 1: [1, 0.5, 0] becomes (1,
    // 0.5, 0, 1).
    value = {parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat(),
             parts.size() == 4 ? parts[3].AsFloat() : 1};
    return;
  }
  const std::optional<Color> color = Color::Parse(data.AsText());
  if (!color) data.Fail("expected a colour such as \"#80c0ff\"");
  value = *color;
}

void LoadOrBlame(const DataValue& reference, const std::function<void()>& load) {
  try {
    load();
  } catch (const DataError&) {
    // Passed on unchanged, so a fault inside a nested asset keeps its own place instead of that of
    // the reference.
    throw;
  } catch (const std::exception& error) {
    reference.Fail(error.what());
  }
}

}  // namespace Engine
