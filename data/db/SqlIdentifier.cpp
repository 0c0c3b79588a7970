// @file Checks table and column names before they are written into SQL text.
#include "data/db/SqlIdentifier.h"

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

namespace {

constexpr size_t kMaxNameLength = 128;

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNamePart(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool SqlIdentifier::isPlain(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength || !isNameStart(name[0])) return false;
  for (char c : name) {
    if (!isNamePart(c)) return false;
  }
  return true;
}

bool SqlIdentifier::check(const std::string& name) {
  if (isPlain(name)) return true;
  // Only the first characters are echoed, so that a long value cannot flood the log.
  engine::assertFailed(engine::formatLine("SQL name refused (not a plain identifier): %.64s", name.c_str()));
  return false;
}

bool SqlIdentifier::checkAll(const std::vector<std::string>& names) {
  bool allPlain = true;
  for (const auto& name : names) allPlain = check(name) && allPlain;
  return allPlain;
}

}  // namespace Data
