/*
 * Writes data into declared fields, matching them by name, and copies between two instances,
 * pairing their fields by position.
 */
#include "engine/data/fields.h"

namespace Engine {

void Fields::ReadMember(const DataValue& member, DataReader& reader) const {
  // Accepted in any record as a remark, and never stored.
  if (member.Key() == "note") return;

  std::string known;
  for (const DataField& field : data_) {
    if (field.name == member.Key()) {
      // A null `read` marks a status field, which is also left out of the list of known names
      // below.
      if (field.read == nullptr) member.Fail("this field is read-only");
      field.read(member, field.value, reader);
      return;
    }
    if (field.read != nullptr) known.append(known.empty() ? "" : ", ").append(field.name);
  }
  member.Fail(fmt::format("unknown field (known: {})", known.empty() ? "none" : known));
}

void Fields::Read(const DataValue& record, DataReader& reader) const {
  for (const DataValue& member : record.AsRecord()) ReadMember(member, reader);
}

void Fields::CopyFrom(const Fields& original, const Remap& remap) const {
  for (std::size_t i = 0; i < data_.size(); ++i) {
    // Index i must mean the same field on both sides, so both instances must declare their fields
    // in the same order. Read-only fields have no `copy` and keep their value.
    if (data_[i].copy != nullptr) data_[i].copy(original.data_.at(i).value, data_[i].value, remap);
  }
}

}  // namespace Engine
