// @file Checks table and column names before they are written into SQL text.
#pragma once

#include <string>
#include <vector>

namespace Data {

// Names reach SQL text only as plain identifiers (a letter or '_', then letters, digits or '_');
// values are always bound as parameters.
class SqlIdentifier {
 public:
  static bool isPlain(const std::string& name);
  // True when the name is plain; otherwise logs an assertion naming the refused name.
  static bool check(const std::string& name);
  static bool checkAll(const std::vector<std::string>& names);
  // The name quoted as an identifier, for a name that passed `check`. Grave accents, not double
  // quotes: SQLite reads an unknown double-quoted name as a text literal instead of failing.
  static std::string quoted(const std::string& name) { return "`" + name + "`"; }
};

}  // namespace Data
