// @file Field copies from a response record into a cached user row: numbers as they are, texts cut to the row's width.
#pragma once

#include <cstddef>

#include "Classes/Work/ReplyReader.h"

namespace Work {

inline void copyRowField(int& row, int record) { row = record; }
inline void copyRowField(int& row, bool record) { row = record ? 1 : 0; }
inline void copyRowField(bool& row, bool record) { row = record; }

template <size_t RowWidth, size_t RecordWidth>
void copyRowField(char (&row)[RowWidth], const char (&record)[RecordWidth]) {
  copyTextField(row, RowWidth, record);
}

}  // namespace Work
