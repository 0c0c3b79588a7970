// @file A reply file's name: the request it answers and the body fields it asks for ("execute@questAreaId=3.json").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// A reply file "<stem>.json" answers any body; "<stem>@<field>=<value>[@<field>=<value>...].json"
// answers only a body (a JSON object) whose top-level fields have those values. A field name is
// made of letters, digits, "_" and "-"; a value of those and ".", and may be empty. A body's
// field matches a value written the way the field reads as text: a string as it is, a number
// in its shortest form ("3", "2.5"), true, false or null; objects and lists match nothing. A
// field named twice, or a name that is not of this form, answers nothing.
class ReplyFileName {
 public:
  // The fields of a body that a name can ask for, by name; empty for a body that is not a
  // JSON object.
  using BodyFields = std::map<std::string, std::string>;

  // nullopt for a name not of the form above.
  static std::optional<ReplyFileName> parse(const std::string& fileName);
  static BodyFields fieldsOf(const std::string& body);
  // Letters, digits, "_" and "-": what names of reply files, folders and fields are made of.
  static bool isNameCharacter(char c);

  const std::string& stem() const { return m_stem; }
  // The fields asked for, in the order of the name.
  const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }
  bool matches(const BodyFields& body) const;

 private:
  std::string m_stem;
  std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace devserver
