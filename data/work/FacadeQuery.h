// @file The walks every query facade makes over a holder's or table set's row pointers.
#pragma once

#include <cstring>
#include <vector>

namespace Data {
namespace FacadeQuery {

// A stored id against an id given as an unsigned 32-bit value.
inline bool sameId(int field, unsigned int value) { return static_cast<unsigned int>(field) == value; }

// A stored text against a given one, byte for byte; a null text matches nothing.
inline bool sameText(const char* stored, const char* wanted) { return wanted && std::strcmp(stored, wanted) == 0; }

// The first row (in list order) for which `matches` holds; null when none does.
template <class Row, class Predicate>
Row* first(const std::vector<Row*>& rows, Predicate matches) {
  for (Row* row : rows) {
    if (row && matches(*row)) return row;
  }
  return nullptr;
}

// Copies the first matching row into `out` and answers true; false (and `out` untouched) when
// none matches or `out` is null.
template <class Row, class Predicate>
bool copyFirst(const std::vector<Row*>& rows, Row* out, Predicate matches) {
  if (!out) return false;
  const Row* found = first(rows, matches);
  if (!found) return false;
  *out = *found;
  return true;
}

// As `copyFirst`, but a null `out` only asks whether such a row exists.
template <class Row, class Predicate>
bool copyFirstOrProbe(const std::vector<Row*>& rows, Row* out, Predicate matches) {
  const Row* found = first(rows, matches);
  if (!found) return false;
  if (out) *out = *found;
  return true;
}

// As `copyFirst`, but a miss leaves `out` zeroed (a null `out` gets nothing).
template <class Row, class Predicate>
bool copyFirstOrZero(const std::vector<Row*>& rows, Row* out, Predicate matches) {
  if (!out) return false;
  if (copyFirst(rows, out, matches)) return true;
  *out = Row();
  return false;
}

// Copies the last matching row into `out` and answers true; false (and `out` untouched) when
// none matches or `out` is null.
template <class Row, class Predicate>
bool copyLast(const std::vector<Row*>& rows, Row* out, Predicate matches) {
  const Row* found = nullptr;
  for (const Row* row : rows) {
    if (row && matches(*row)) found = row;
  }
  if (!found || !out) return false;
  *out = *found;
  return true;
}

// Copies of the matching rows, in list order.
template <class Row, class Predicate>
std::vector<Row> copies(const std::vector<Row*>& rows, Predicate matches) {
  std::vector<Row> result;
  for (const Row* row : rows) {
    if (row && matches(*row)) result.push_back(*row);
  }
  return result;
}

// Copies of every row, in list order.
template <class Row>
std::vector<Row> copies(const std::vector<Row*>& rows) {
  return copies(rows, [](const Row&) { return true; });
}

// The number of matching rows.
template <class Row, class Predicate>
int count(const std::vector<Row*>& rows, Predicate matches) {
  int number = 0;
  for (const Row* row : rows) {
    if (row && matches(*row)) ++number;
  }
  return number;
}

}  // namespace FacadeQuery
}  // namespace Data
