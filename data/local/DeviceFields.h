// @file Field layouts particular to the device database's rows.
#pragma once

#include "data/master/TableLayout.h"

namespace Data {

// A 32-bit number that the device database keeps as unsigned decimal text, held in an int32:
// the text is read as an unsigned 32-bit value and its bits kept, so -1 (written
// "4294967295") reads back as -1, and texts beyond 32 bits stay at 4294967295.
template <class Row>
FieldLayout unsignedWordField(const char* column, int Row::*member) {
  return { column, FieldKind::Unsigned, fieldOffset(member), sizeof(int) };
}

}  // namespace Data
