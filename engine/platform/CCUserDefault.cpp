// @file The user-defaults store and its file.
#include "engine/platform/CCUserDefault.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/UserDefaultFile.h"

namespace {

// Holds named settings as text in memory and carries them to and from one file. The shared store
// is built on first access and loads its file at once; typed getters fetch text through lookUp()
// and convert it, while typed setters convert to text and hand it to store(), which marks the map
// as changed. Nothing reaches the disk until flush() runs, directly or from the destructor. One
// lock guards creating and dropping the instance, another the map and its changed flag.
const char kFileName[] = "UserDefault.xml";

// Made after the log recorder, so that the last flush at exit can still log.
struct Instance {
  std::mutex mutex;
  std::unique_ptr<CCUserDefault> store;
};

Instance& instance() {
  engine::LogRecorder::getInstance();
  static Instance holder;
  return holder;
}

const char* skipSpaces(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}

// Reads the number at the start of the text and ignores what follows, so as an int "3.7" gives 3
// and "12px" gives 12. Text without a leading number, or with one out of range, gives the
// fallback.
template <class Number>
Number parseNumber(const std::string& text, Number fallback) {
  const char* begin = skipSpaces(text.c_str());
  const char* end = text.c_str() + text.size();
  Number value {};
  auto result = std::from_chars(begin, end, value);
  return result.ec == std::errc() ? value : fallback;
}

template <class Number>
std::string formatNumber(Number value) {
  char buffer[64];
  // to_chars picks the shortest text that reads back as the same value (0.1f becomes "0.1") and
  // writes no NUL, so the string's end comes from result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

CCUserDefault* CCUserDefault::sharedUserDefault() {
  Instance& holder = instance();
  std::lock_guard<std::mutex> lock(holder.mutex);
  if (!holder.store) holder.store.reset(new CCUserDefault(getXMLFilePath()));
  return holder.store.get();
}

// The old store is flushed and destroyed while the lock is held, so a concurrent
// sharedUserDefault() waits and then loads the file afresh. Pointers obtained earlier dangle after
// this call.
void CCUserDefault::purgeSharedUserDefault() {
  Instance& holder = instance();
  std::lock_guard<std::mutex> lock(holder.mutex);
  holder.store.reset();
}

std::string CCUserDefault::getXMLFilePath() {
  return CCFileUtils::sharedFileUtils()->getWritablePath() + kFileName;
}

bool CCUserDefault::isXMLFileExist() {
  std::string bytes;
  return CCFileUtils::readFile(getXMLFilePath(), bytes);
}

CCUserDefault::CCUserDefault(std::string filePath) : m_filePath(std::move(filePath)) {
  load();
}

CCUserDefault::~CCUserDefault() {
  flush();
}

bool CCUserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
  std::string text;
  if (!lookUp(key, text)) return defaultValue;
  return text == "true";
}

int CCUserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
  std::string text;
  if (!lookUp(key, text)) return defaultValue;
  // The caller's default is only for a missing key; a present value that is no number reads as 0.
  return parseNumber<int>(text, 0);
}

float CCUserDefault::getFloatForKey(const std::string& key, float defaultValue) {
  std::string text;
  if (!lookUp(key, text)) return defaultValue;
  return parseNumber<float>(text, 0.0f);
}

double CCUserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
  std::string text;
  if (!lookUp(key, text)) return defaultValue;
  return parseNumber<double>(text, 0.0);
}

std::string CCUserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
  std::string text;
  if (!lookUp(key, text)) return defaultValue;
  return text;
}

void CCUserDefault::setBoolForKey(const std::string& key, bool value) {
  store(key, value ? "true" : "false");
}

void CCUserDefault::setIntegerForKey(const std::string& key, int value) {
  store(key, std::to_string(value));
}

void CCUserDefault::setFloatForKey(const std::string& key, float value) {
  store(key, formatNumber(value));
}

void CCUserDefault::setDoubleForKey(const std::string& key, double value) {
  store(key, formatNumber(value));
}

void CCUserDefault::setStringForKey(const std::string& key, const std::string& value) {
  store(key, value);
}

void CCUserDefault::flush() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_dirty) return;
  // The flag is cleared only after a successful write, so a failed one is tried again at the next
  // flush. Holding the lock throughout keeps a setter from slipping in a change that would then be
  // marked as written.
  if (CCFileUtils::writeFileAtomically(m_filePath, engine::UserDefaultFile::write(m_values))) m_dirty = false;
}

// A damaged file is set aside (so nothing is lost for good) and the store starts empty.
void CCUserDefault::load() {
  std::string bytes;
  if (!CCFileUtils::readFile(m_filePath, bytes)) return;
  std::string reason;
  if (engine::UserDefaultFile::read(bytes, m_values, reason)) return;
  m_values.clear();
  std::string keptAs = m_filePath + ".corrupt";
  bool kept = std::rename(m_filePath.c_str(), keptAs.c_str()) == 0;
  CCLogError("CCUserDefault: %s is damaged (%s); starting with empty settings%s%s", m_filePath.c_str(),
             reason.c_str(), kept ? ", old file kept as " : "", kept ? keptAs.c_str() : "");
}

bool CCUserDefault::lookUp(const std::string& key, std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_values.find(key);
  if (found == m_values.end()) return false;
  text = found->second;
  return true;
}

void CCUserDefault::store(const std::string& key, std::string text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_values[key] = std::move(text);
  m_dirty = true;
}
