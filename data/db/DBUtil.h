// @file Value formatting for the databases: numbers as texts, escaped literals, downloaded cells.
#pragma once

#include <string>
#include <vector>

#include "data/db/DBTypes.h"

class CCDictionary;
class CCObject;

namespace Data {

// Stateless helpers. Texts are returned as std::string so that the download workers can use
// them off the GL thread (the engine's autorelease pool is the GL thread's alone).
class DBUtil {
 public:
  static std::string stringFromBool(bool value);
  static std::string stringFromInt(unsigned int value);
  static std::string stringFromLong(unsigned long value);
  // Six significant digits, as a stream writes a float by default.
  static std::string stringFromFloat(float value);
  // Doubles every "'" for a text placed inside a quoted SQL literal.
  static std::string sqlEscape(const std::string& text);

  // One cell of a downloaded master row, as the text bound by the insert statement: texts as
  // they are; numbers of the real-valued columns (see `isRealColumn`) as single-precision reals
  // with six significant digits, other numbers truncated toward zero to a 64-bit integer;
  // booleans as 1 or 0; anything else (or null) as the empty text.
  static std::string ccObjectToCcStringForAsync(const CCObject* value, const char* columnName);
  // The same without a column name; numbers as 32-bit integers.
  static std::string ccObjectToCcStringForQuery(const CCObject* value);
  // True for the columns whose downloaded numbers are stored as reals (compared over at most
  // 64 characters).
  static bool isRealColumn(const char* columnName);

  // Column names of a table of the master database, in table order; empty for an unknown table
  // or a name that is not a plain identifier.
  static std::vector<std::string> describeTable(const std::string& tableName);

  // Adds a row's columns to a dictionary as texts, replacing equal keys.
  static void addRowToDictionary(CCDictionary* dictionary, const STRMAP& row);
};

}  // namespace Data
