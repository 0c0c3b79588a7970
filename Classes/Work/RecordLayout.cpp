// @file The modifiers of a reply record's field description.
#include "Classes/Work/RecordLayout.h"

#include <algorithm>

namespace Work {

// Like the other modifiers here, this changes a copy and leaves its own field untouched, so calls
// can be chained and the returned value must be used.
ReplyField ReplyField::absentAs(int value) const {
  ReplyField result = *this;
  result.absent = value;
  return result;
}

ReplyField ReplyField::clampedTo(int low, int high) const {
  ReplyField result = *this;
  result.minimum = low;
  result.maximum = high;
  return result;
}

ReplyField ReplyField::named(const char* memberName) const {
  ReplyField result = *this;
  // A null name falls back to the key, because a std::string cannot be assigned from a null
  // pointer. The key itself stays as it was.
  result.name = memberName ? memberName : key;
  return result;
}

ReplyField ReplyField::notCopied() const {
  ReplyField result = *this;
  result.copied = false;
  return result;
}

ReplyField ReplyField::keptWhenAbsentFromReply() const {
  ReplyField result = *this;
  result.keptWhenAbsent = true;
  return result;
}

ReplyField ReplyField::outsideAs(int low, int high, int value) const {
  // The range is stored as clampedTo stores it, and the flag changes its meaning: with
  // outsideAs(1, 5, 0) a 7 becomes 0, where clampedTo(1, 5) would give 5.
  ReplyField result = clampedTo(low, high);
  result.replacesOutside = true;
  result.outside = value;
  return result;
}

ReplyField ReplyField::resetWhenAbsent() const {
  ReplyField result = *this;
  result.resetsWhenAbsent = true;
  return result;
}

ReplyField ReplyField::endsAtGap() const {
  ReplyField result = *this;
  // Shares one setting with gapAddsDefault, so the later call in a chain wins.
  result.gap = ListGap::Ends;
  return result;
}

ReplyField ReplyField::gapAddsDefault() const {
  ReplyField result = *this;
  result.gap = ListGap::AddsDefault;
  return result;
}

namespace {

// The reply kind of a row column, or none for a column no reply value fills.
bool replyKindOf(Data::FieldKind kind, ReplyFieldKind* out) {
  switch (kind) {
    case Data::FieldKind::Int: *out = ReplyFieldKind::Int; return true;
    case Data::FieldKind::Float: *out = ReplyFieldKind::Float; return true;
    case Data::FieldKind::Bool: *out = ReplyFieldKind::Bool; return true;
    case Data::FieldKind::Unsigned: *out = ReplyFieldKind::Unsigned; return true;
    case Data::FieldKind::Text: *out = ReplyFieldKind::Text; return true;
    case Data::FieldKind::String: *out = ReplyFieldKind::String; return true;
    case Data::FieldKind::GameTime: *out = ReplyFieldKind::GameTime; return true;
    case Data::FieldKind::Double:
    case Data::FieldKind::Unfilled: return false;
  }
  // Reached only by a value outside the listed kinds; out is written only when the result is true.
  return false;
}

}  // namespace

RecordLayout describeRow(const Data::TableLayout& row, const std::vector<std::string>& leftAlone) {
  std::vector<ReplyField> fields;
  for (const Data::FieldLayout& column : row.fields()) {
    ReplyFieldKind kind = ReplyFieldKind::Int;
    if (!replyKindOf(column.kind, &kind)) continue;
    if (std::find(leftAlone.begin(), leftAlone.end(), column.column) != leftAlone.end()) continue;
    // The members after width keep their defaults: absent reads -1, no clamp, copied by row
    // copies. The values follow the declaration order of ReplyField.
    fields.push_back({ column.column, column.column, kind, column.offset, column.width });
  }
  return RecordLayout(row.table(), std::move(fields));
}

RecordLayout withField(const RecordLayout& layout, const char* key, ReplyField (*change)(const ReplyField&)) {
  // Working on a copy keeps the given layout, often a shared static one, unchanged.
  std::vector<ReplyField> fields = layout.fields();
  for (ReplyField& field : fields) {
    // A key that matches no field changes nothing and gives no signal, so a misspelt key goes
    // unnoticed.
    if (field.key == key) field = change(field);
  }
  return RecordLayout(layout.record(), std::move(fields));
}

}  // namespace Work
