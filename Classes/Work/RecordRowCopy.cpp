// @file The one copy of a decoded reply record into a cached user row: the descriptions' fields matched by name once.
#include "Classes/Work/RecordRowCopy.h"

#include <cstring>
#include <optional>
#include <string>

#include "data/master/RowFiller.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

using Data::FieldKind;

// Copies a decoded record into a row in two stages. The constructor walks the record's layout
// once, finds the column of the same name, asks moveFor how the two kinds convert, and stores the
// offsets and the conversion as a pair. copy then replays those pairs on raw memory without
// looking at names or kinds again, so a record and row passed to it must be of the types the two
// layouts describe.
bool isIntColumn(FieldKind kind) {
  return kind == FieldKind::Int || kind == FieldKind::GameTime || kind == FieldKind::Unfilled;
}

// The source comes first here, the reverse of memcpy's order.
template <class Value>
void move(const char* from, char* to) {
  std::memcpy(to, from, sizeof(Value));
}

// How a record field of `from` moves into a column of `to`, or nothing when it cannot.
template <class Move>
std::optional<Move> moveFor(ReplyFieldKind from, FieldKind to) {
  // Kinds convert only along the pairs listed: a flag fits an int column, but an Int field has no
  // move into a Float, Bool or text column and ends as nullopt.
  switch (from) {
    case ReplyFieldKind::Int:
    case ReplyFieldKind::GameTime:
    case ReplyFieldKind::PokerHand:
      if (isIntColumn(to)) return Move::Int;
      break;
    case ReplyFieldKind::Bool:
    case ReplyFieldKind::NumberFlag:
      if (isIntColumn(to)) return Move::BoolToInt;
      if (to == FieldKind::Bool) return Move::Bool;
      break;
    case ReplyFieldKind::Unsigned:
      if (to == FieldKind::Unsigned) return Move::Unsigned;
      break;
    case ReplyFieldKind::Float:
      if (to == FieldKind::Float) return Move::Float;
      if (to == FieldKind::Double) return Move::FloatToDouble;
      break;
    case ReplyFieldKind::Text:
      if (to == FieldKind::Text) return Move::TextToText;
      if (to == FieldKind::String) return Move::TextToString;
      break;
    case ReplyFieldKind::String:
      if (to == FieldKind::Text) return Move::StringToText;
      if (to == FieldKind::String) return Move::StringToString;
      break;
    case ReplyFieldKind::Record:
    case ReplyFieldKind::RecordList:
    case ReplyFieldKind::Presence:
    case ReplyFieldKind::KeyPresent:
    case ReplyFieldKind::IntList:
    case ReplyFieldKind::StringList: break;
  }
  return std::nullopt;
}

const Data::FieldLayout* columnNamed(const Data::TableLayout& row, const std::string& name) {
  for (const Data::FieldLayout& column : row.fields()) {
    if (column.column == name) return &column;
  }
  return nullptr;
}

}  // namespace

RecordRowCopy::RecordRowCopy(const RecordLayout& record, const Data::TableLayout& row) {
  for (const ReplyField& field : record.fields()) {
    if (!field.copied) continue;
    // Matching goes by the field's name, not by the reply key that RecordReader looks up. A
    // missing column is normal and passes without a message, unlike a pair of kinds that does not
    // convert.
    const Data::FieldLayout* column = columnNamed(row, field.name);
    if (!column) continue;
    // Move is a private enum of RecordRowCopy, so the free helper receives it as a template
    // argument from this constructor, which may name it.
    const std::optional<Move> how = moveFor<Move>(field.kind, column->kind);
    if (!how) {
      engine::assertFailed(engine::formatLine("%s.%s cannot be copied into %s.%s", record.record().c_str(), field.name.c_str(),
                  row.table().c_str(), column->column.c_str()));
      continue;
    }
    // Pairs keep the order of the record's layout. The width matters only to the moves that end in
    // a fixed text buffer.
    m_pairs.push_back({ *how, field.offset, column->offset, column->width });
  }
}

void RecordRowCopy::copy(const void* record, void* row) const {
  if (!record || !row) return;
  const char* from = static_cast<const char*>(record);
  char* to = static_cast<char*>(row);
  for (const Pair& pair : m_pairs) {
    const char* source = from + pair.from;
    char* target = to + pair.to;
    switch (pair.move) {
      case Move::Int: move<int>(source, target); break;
      case Move::BoolToInt: {
        // A bool and an int differ in size, so copying an int's bytes from the flag would read
        // past it; the flag is read alone and then written as 1 or 0.
        bool flag = false;
        std::memcpy(&flag, source, sizeof flag);
        const int number = flag ? 1 : 0;
        std::memcpy(target, &number, sizeof number);
        break;
      }
      case Move::Bool: move<bool>(source, target); break;
      case Move::Unsigned: move<unsigned int>(source, target); break;
      case Move::Float: move<float>(source, target); break;
      case Move::FloatToDouble: {
        float number = 0.0f;
        std::memcpy(&number, source, sizeof number);
        // Widened by value, because the bytes of a float do not form the same number as a double.
        const double wide = number;
        std::memcpy(target, &wide, sizeof wide);
        break;
      }
      case Move::TextToText: Data::RowFiller::copyText(target, pair.width, source); break;
      // Reads the record's buffer up to its terminator, so the text there must be terminated.
      case Move::TextToString: *reinterpret_cast<std::string*>(target) = source; break;
      case Move::StringToText:
        Data::RowFiller::copyText(target, pair.width, *reinterpret_cast<const std::string*>(source));
        break;
      case Move::StringToString:
        *reinterpret_cast<std::string*>(target) = *reinterpret_cast<const std::string*>(source);
        break;
    }
  }
}

}  // namespace Work
