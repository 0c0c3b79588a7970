// @file Reply file names parsed into their stem and body fields, and request bodies read into the fields they can match.
#include "tools/dev-server/ReplyFileName.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace devserver {

namespace {

// Turns a reply file's name into a stem plus field conditions, and a JSON body into a map of text,
// so that the two can be compared as plain strings. parse checks the whole name before it returns
// an object, and fieldsOf reduces a body to its scalar top-level fields. matches then looks up
// each condition in that map, so both sides must spell a value the same way.
constexpr const char* kExtension = ".json";
constexpr char kFieldMark = '@';
constexpr char kValueMark = '=';

bool isName(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), ReplyFileName::isNameCharacter);
}

// Unlike a field name, a value may be empty: all_of over no characters is true, so "a@b=.json"
// asks for an empty b.
bool isValue(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return ReplyFileName::isNameCharacter(c) || c == '.'; });
}

// How a scalar field reads as text; nullopt for objects and lists.
std::optional<std::string> textOf(const cJSON* item) {
  if (cJSON_IsString(item)) return std::string(item->valuestring ? item->valuestring : "");
  if (cJSON_IsTrue(item)) return std::string("true");
  if (cJSON_IsFalse(item)) return std::string("false");
  if (cJSON_IsNull(item)) return std::string("null");
  if (!cJSON_IsNumber(item)) return std::nullopt;
  const double number = item->valuedouble;
  // Whole numbers print without a fraction, so 3 and 3.0 both read as "3". The bound keeps the
  // cast to long long in range; larger numbers and fractions go through cJSON's own printing.
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
    return std::to_string(static_cast<long long>(number));
  }
  std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(item), &cJSON_free);
  return printed ? std::optional<std::string>(printed.get()) : std::nullopt;
}

}  // namespace

bool ReplyFileName::isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::optional<ReplyFileName> ReplyFileName::parse(const std::string& fileName) {
  const std::string extension = kExtension;
  // The "<=" also refuses a bare ".json", which would leave no stem.
  if (fileName.size() <= extension.size() ||
      fileName.compare(fileName.size() - extension.size(), extension.size(), extension) != 0) {
    return std::nullopt;
  }
  const std::string name = fileName.substr(0, fileName.size() - extension.size());
  ReplyFileName parsed;
  size_t mark = name.find(kFieldMark);
  parsed.m_stem = name.substr(0, mark);
  if (!isName(parsed.m_stem)) return std::nullopt;
  // Each round takes the text between two marks. For "a@b=1@c=2" the marks are at 1 and 5, so the
  // first part is the 3 characters "b=1"; the last part runs to the end.
  while (mark != std::string::npos) {
    const size_t next = name.find(kFieldMark, mark + 1);
    const std::string part = name.substr(mark + 1, next == std::string::npos ? std::string::npos : next - mark - 1);
    const size_t equals = part.find(kValueMark);
    if (equals == std::string::npos) return std::nullopt;
    std::string field = part.substr(0, equals);
    std::string value = part.substr(equals + 1);
    if (!isName(field) || !isValue(value)) return std::nullopt;
    const auto named = [&field](const auto& asked) { return asked.first == field; };
    if (std::any_of(parsed.m_fields.begin(), parsed.m_fields.end(), named)) return std::nullopt;
    parsed.m_fields.emplace_back(std::move(field), std::move(value));
    mark = next;
  }
  return parsed;
}

ReplyFileName::BodyFields ReplyFileName::fieldsOf(const std::string& body) {
  BodyFields fields;
  std::unique_ptr<cJSON, decltype(&cJSON_Delete)> json(cJSON_Parse(body.c_str()), &cJSON_Delete);
  if (!cJSON_IsObject(json.get())) return fields;
  const cJSON* item = nullptr;
  cJSON_ArrayForEach(item, json.get()) {
    if (!item->string) continue;
    // emplace keeps the first of two equal keys in a body.
    if (std::optional<std::string> text = textOf(item)) fields.emplace(item->string, std::move(*text));
  }
  return fields;
}

// With no conditions this is true for any body, which makes the plain file the fallback.
bool ReplyFileName::matches(const BodyFields& body) const {
  return std::all_of(m_fields.begin(), m_fields.end(), [&body](const auto& asked) {
    const auto found = body.find(asked.first);
    return found != body.end() && found->second == asked.second;
  });
}

}  // namespace devserver
