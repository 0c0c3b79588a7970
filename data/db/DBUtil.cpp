// @file Value formatting for the databases: numbers as texts, escaped literals, downloaded cells.
#include "data/db/DBUtil.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>

#include "data/db/MasterDB.h"
#include "data/db/SqlIdentifier.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"

namespace Data {

namespace {

constexpr size_t kColumnNameSlot = 64;

constexpr const char* kRealColumns[] = {
    "headOffsetX",       "headOffsetY",        "kizunaBurstEffect",   "invocationRate",
    "minEffect",         "maxEffect",          "rate",                "effectRate",
    "effectValue",       "dropRate",           "burstRate",           "specificGravity",
    "differentRarityPoint", "highTensionModeRate", "cardDropRate",    "greatSuccessRate",
    "successRate",       "superGreatSuccessRate", "feverModeEffectValue", "correctValue",
    "skillEffectValue",
};

// Truncation toward zero that saturates instead of overflowing.
template <class Integer>
Integer truncated(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<Integer>::min())) return std::numeric_limits<Integer>::min();
  if (value >= static_cast<double>(std::numeric_limits<Integer>::max())) return std::numeric_limits<Integer>::max();
  return static_cast<Integer>(value);
}

// The number a value object holds; false when it holds none.
bool numberOf(const CCObject* value, double& number) {
  if (auto* integer = dynamic_cast<const CCInteger*>(value)) {
    number = integer->getValue();
    return true;
  }
  if (auto* real = dynamic_cast<const CCFloat*>(value)) {
    number = real->getValue();
    return true;
  }
  if (auto* real = dynamic_cast<const CCDouble*>(value)) {
    number = real->getValue();
    return true;
  }
  return false;
}

// Texts and booleans, shared by both conversions; false for any other value.
bool textOrBool(const CCObject* value, std::string& text) {
  if (auto* string = dynamic_cast<const CCString*>(value)) {
    text = string->m_sString;
    return true;
  }
  if (auto* boolean = dynamic_cast<const CCBool*>(value)) {
    text = boolean->getValue() ? "1" : "0";
    return true;
  }
  return false;
}

std::string shortestReal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

std::string DBUtil::stringFromBool(bool value) { return value ? "1" : "0"; }

std::string DBUtil::stringFromInt(unsigned int value) { return std::to_string(value); }

std::string DBUtil::stringFromLong(unsigned long value) { return std::to_string(value); }

std::string DBUtil::stringFromFloat(float value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

std::string DBUtil::sqlEscape(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    escaped += c;
    if (c == '\'') escaped += '\'';
  }
  return escaped;
}

bool DBUtil::isRealColumn(const char* columnName) {
  if (!columnName) return false;
  for (const char* real : kRealColumns) {
    if (std::strncmp(real, columnName, kColumnNameSlot) == 0) return true;
  }
  return false;
}

std::string DBUtil::ccObjectToCcStringForAsync(const CCObject* value, const char* columnName) {
  std::string text;
  if (textOrBool(value, text)) return text;
  double number = 0;
  if (!numberOf(value, number)) return std::string();
  if (isRealColumn(columnName)) return shortestReal(static_cast<float>(number));
  return std::to_string(truncated<int64_t>(number));
}

std::string DBUtil::ccObjectToCcStringForQuery(const CCObject* value) {
  std::string text;
  if (textOrBool(value, text)) return text;
  double number = 0;
  if (!numberOf(value, number)) return std::string();
  return std::to_string(truncated<int32_t>(number));
}

std::vector<std::string> DBUtil::describeTable(const std::string& tableName) {
  std::vector<std::string> columns;
  if (!SqlIdentifier::check(tableName)) return columns;
  for (const auto& row : MasterDB::sharedDB()->getListFromQueryString("PRAGMA table_info(" +
                                                                      SqlIdentifier::quoted(tableName) + ")")) {
    auto name = row.find("name");
    if (name != row.end()) columns.push_back(name->second);
  }
  return columns;
}

void DBUtil::addRowToDictionary(CCDictionary* dictionary, const STRMAP& row) {
  if (!dictionary) return;
  for (const auto& entry : row) dictionary->setObject(CCString::create(entry.second), entry.first);
}

}  // namespace Data
