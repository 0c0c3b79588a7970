// @file Filling the fixed text fields of test rows.
#pragma once

#include <cstddef>
#include <cstring>

namespace userdatatest {

// Copies `text` into a text field, cut to fit and always terminated.
template <size_t N>
void put(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
  field[N - 1] = '\0';
}

}  // namespace userdatatest
