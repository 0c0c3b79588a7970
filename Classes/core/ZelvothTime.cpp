// @file The game clock: server time in Japan time, advanced by the device clock, and its texts.
#include "Classes/core/ZelvothTime.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/DeviceClock.h"

ZelvothTime* ZelvothTime::spTime_ = nullptr;

namespace {

constexpr int kLastYear = 2037;
constexpr int kDayStartHour = 4;

// Calendar fields of a game-time value: the UTC fields of the count, which are the Japan
// wall-clock fields of the instant. No time zone of the machine is involved.
tm calendarOf(long t) {
  time_t seconds = static_cast<time_t>(t);
  tm fields {};
  gmtime_r(&seconds, &fields);
  return fields;
}

// The inverse of `calendarOf`.
long countOf(tm fields) { return static_cast<long>(timegm(&fields)); }

long secondOfDay(long t) {
  const tm fields = calendarOf(t);
  return fields.tm_hour * 3600L + fields.tm_min * 60L + fields.tm_sec;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// The formats are the game's own fixed texts, some of them handed in by callers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string vformatted(size_t capacity, const char* format, va_list arguments) {
  std::vector<char> buffer(capacity, '\0');
  std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  return buffer.data();
}
#pragma GCC diagnostic pop

std::string formatted(size_t capacity, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string formatted(size_t capacity, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = vformatted(capacity, format, arguments);
  va_end(arguments);
  return text;
}

std::string withCallerFormat(size_t capacity, const char* format, ...) {
  if (!format) return std::string();
  va_list arguments;
  va_start(arguments, format);
  std::string text = vformatted(capacity, format, arguments);
  va_end(arguments);
  return text;
}

bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool digitGroups(const std::string& text, char separator, size_t least, size_t most) {
  const std::vector<std::string> groups = split(text, separator);
  if (groups.size() < least || groups.size() > most) return false;
  for (const std::string& group : groups) {
    if (!allDigits(group)) return false;
  }
  return true;
}

// The server's form: "YYYY-MM-DD", "hh:mm:ss" (or "hh", "hh:mm") or both joined by 'T'.
bool isApiForm(const std::string& text) {
  const std::vector<std::string> pieces = split(text, 'T');
  if (pieces.size() > 2) return false;
  const bool dated = digitGroups(pieces[0], '-', 3, 3);
  if (pieces.size() == 2) return dated && digitGroups(pieces[1], ':', 1, 3);
  return dated || digitGroups(pieces[0], ':', 2, 3);
}

constexpr size_t kTextCapacity = 64;
constexpr size_t kCallerFormatCapacity = 32;

}  // namespace

ZelvothTime* ZelvothTime::sharedTime() {
  if (!spTime_) spTime_ = new ZelvothTime();
  return spTime_;
}

void ZelvothTime::destroyInstance() {
  delete spTime_;
  spTime_ = nullptr;
}

// Until the server's time arrives, game time is the device's time in Japan.
ZelvothTime::ZelvothTime() : m_gameTime(deviceNow() + kJapanOffsetSeconds), m_deviceTime(deviceNow()) {}

long ZelvothTime::deviceNow() { return static_cast<long>(engine::time(nullptr)); }

void ZelvothTime::setNowTimeServer(long gameTime) {
  m_gameTime = gameTime;
  m_deviceTime = deviceNow();
}

void ZelvothTime::setNowTimeServer(const char* apiText) { setNowTimeServer(getTimeFromAPIFormatJST(apiText)); }

long ZelvothTime::getNowTimeJST() {
  const long device = deviceNow();
  m_gameTime += device - m_deviceTime;
  m_deviceTime = device;
  return m_gameTime;
}

bool ZelvothTime::betweenTimeUINT(long t, unsigned int start, unsigned int end) {
  const long second = secondOfDay(t);
  if (start <= end) return start <= second && second <= static_cast<long>(end);
  return second >= static_cast<long>(start) || second <= static_cast<long>(end);
}

bool ZelvothTime::inDailyWindowOfRow(long utc, long start, long end) {
  return betweenTimeUINT(utc + kJapanOffsetSeconds, static_cast<unsigned int>(secondOfDay(start)),
                         static_cast<unsigned int>(secondOfDay(end)));
}

bool ZelvothTime::matchDayTime(long a, long b) {
  // A game day runs from 04:00:00 to 04:00:00 of the next calendar day (a whole 86,400 s, so
  // 03:59:59 belongs to the day it ends). Before 04:00 the day began on the previous date.
  tm dayStart = calendarOf(a);
  const bool beforeDayStart = dayStart.tm_hour < kDayStartHour;
  dayStart.tm_hour = kDayStartHour;
  dayStart.tm_min = 0;
  dayStart.tm_sec = 0;
  long start = countOf(dayStart);
  if (beforeDayStart) start -= kSecondsPerDay;
  return b >= start && b < start + kSecondsPerDay;
}

long ZelvothTime::getChangeStartTime(long t, int secondOfTheDay) {
  const long second = secondOfDay(t);
  long next = t - second + secondOfTheDay;
  if (secondOfTheDay < second) next += kSecondsPerDay;
  return next;
}

long ZelvothTime::timeConvertDay(long t) { return t - secondOfDay(t); }

int ZelvothTime::numberOfDaysElepsed(long start) {
  return static_cast<int>((getNowTimeJST() - start) / kSecondsPerDay) + 1;
}

long ZelvothTime::getRemainSecondFromString(const char* text) {
  const std::vector<std::string> parts = split(text ? text : "", ':');
  if (parts.size() < 3) {
    engine::assertFailed(engine::formatLine("timeList.size()が不正です。 timeList.size() = %ld", static_cast<long>(parts.size())));
    return 0;
  }
  return std::atol(parts[0].c_str()) * 3600 + std::atol(parts[1].c_str()) * 60 + std::atol(parts[2].c_str());
}

long ZelvothTime::getTimeFromAPIFormatUTC(const char* text) {
  tm fields = calendarOf(deviceNow() + kJapanOffsetSeconds);
  if (text && *text && !isApiForm(text)) {
    CCLogError("ZelvothTime: \"%s\" is not a server date-time text", text);
    return 0;
  }
  for (const std::string& piece : split(text ? text : "", 'T')) {
    if (piece.find(':') != std::string::npos) {
      const std::vector<std::string> clock = split(piece, ':');
      fields.tm_hour = std::atoi(clock[0].c_str());
      if (clock.size() > 1) fields.tm_min = std::atoi(clock[1].c_str());
      if (clock.size() > 2) fields.tm_sec = std::atoi(clock[2].c_str());
      continue;
    }
    const std::vector<std::string> date = split(piece, '-');
    if (date.size() < 3) continue;
    const int year = std::atoi(date[0].c_str());
    fields.tm_year = (year >= kLastYear ? kLastYear : year) - 1900;
    fields.tm_mon = std::atoi(date[1].c_str()) - 1;
    fields.tm_mday = std::atoi(date[2].c_str());
  }
  fields.tm_isdst = 0;
  return countOf(fields) - kJapanOffsetSeconds;
}

long ZelvothTime::getTimeFromAPIFormatJST(const char* text) {
  if (!text || !*text) return 0;
  const long utc = getTimeFromAPIFormatUTC(text);
  return isApiForm(text) ? utc + kJapanOffsetSeconds : 0;
}

std::string ZelvothTime::getAPIFormat(long t) { return getSecTimeFormat(t, "%02d-%02d-%02dT%02d:%02d:%02d"); }

std::string ZelvothTime::getNowTime() { return getSecTimeFormat(getNowTimeJST(), "%02d-%02d-%02d %02d:%02d:%02d"); }

std::string ZelvothTime::getSecTimeFormat(long t, const char* format) {
  const tm c = calendarOf(t);
  return withCallerFormat(kTextCapacity, format, c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min,
                          c.tm_sec);
}

std::string ZelvothTime::getExpireTimeFormat(long t) { return getSecTimeFormat(t, "%02d/%02d/%02d %02d:%02d:%02d"); }

std::string ZelvothTime::getGiftTimeFormat(long t) {
  const tm c = calendarOf(t);
  return formatted(kTextCapacity, "%02d/%02d/%02d %02d:%02d", c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour,
                   c.tm_min);
}

std::string ZelvothTime::getYearTimeFormat(long t) {
  const tm c = calendarOf(t);
  return formatted(kTextCapacity, "%02d/%02d/%02d", c.tm_year + 1900, c.tm_mon + 1, c.tm_mday);
}

std::string ZelvothTime::getYearTimeFormatNotSlash(long t) {
  const tm c = calendarOf(t);
  return formatted(kTextCapacity, "%02d%02d%02d", c.tm_year + 1900, c.tm_mon + 1, c.tm_mday);
}

std::string ZelvothTime::getDayTimeFormat(long t) {
  const tm c = calendarOf(t);
  return formatted(kTextCapacity, "%02d/%02d", c.tm_mon + 1, c.tm_mday);
}

std::string ZelvothTime::getMinTimeFormat(long t) {
  const tm c = calendarOf(t);
  return formatted(kTextCapacity, "%02d/%02d %02d:%02d", c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min);
}

std::string ZelvothTime::getVoteAcceptingTimeFormat(long t) { return getMinTimeFormat(t); }

std::string ZelvothTime::getMinSenTimeFormat(long t) {
  const tm c = calendarOf(t);
  return formatted(kTextCapacity, "%02d:%02d", c.tm_hour, c.tm_min);
}

std::string ZelvothTime::getMinTimeFormatAddDay(long t, const char* format) {
  const tm c = calendarOf(t);
  return withCallerFormat(kCallerFormatCapacity, format, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min);
}

std::string ZelvothTime::getMinTimeFormatAddDaytype(long t, const char* format) {
  static const char* const kWeekdays[] = { "日", "月", "火", "水", "木", "金", "土" };
  const tm c = calendarOf(t);
  return withCallerFormat(kCallerFormatCapacity, format, c.tm_mon + 1, c.tm_mday, kWeekdays[c.tm_wday], c.tm_hour,
                          c.tm_min);
}

std::string ZelvothTime::getLastLoginTime(long start) {
  return formatted(kTextCapacity, "%d", static_cast<int>((getNowTimeJST() - start) / kSecondsPerDay));
}

std::string ZelvothTime::getRestTimeTimeFormat(long end) const {
  const long left = end - m_gameTime;
  const int days = static_cast<int>(left / kSecondsPerDay);
  const int hours = static_cast<int>(left % kSecondsPerDay / 3600);
  const int minutes = static_cast<int>(left % 3600 / 60);
  const int seconds = static_cast<int>(left % 60);
  if (days >= 1) return formatted(kTextCapacity, "%d日 %02d時間 %02d分 %02d秒", days, hours, minutes, seconds);
  return formatted(kTextCapacity, "%02d時間 %02d分 %02d秒", hours, minutes, seconds);
}
