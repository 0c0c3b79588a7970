// @file The game clock: server time in Japan time, advanced by the device clock, and its texts.
#pragma once

#include <string>

// Game time is Japan time: a game-time value is the UTC-based count of seconds plus 32400.
// The server's time text (the API format) is "YYYY-MM-DDThh:mm:ss" in Japan time. Calendar
// fields of a game-time value are its Japan wall-clock fields, whatever the device's time zone.
class ZelvothTime {
 public:
  static constexpr long kJapanOffsetSeconds = 32400;
  static constexpr long kSecondsPerDay = 86400;

  // The instance; on creation the device clock's time (in Japan) is taken as game time.
  static ZelvothTime* sharedTime();
  // Forgets the instance; for tests.
  static void destroyInstance();
  virtual ~ZelvothTime() = default;

  // Clock.
  void setNowTimeServer(long gameTime);
  void setNowTimeServer(const char* apiText);
  // The stored game time advanced by the device clock since the last reading.
  long getNowTimeJST();
  long getNowTimeUTC() { return getNowTimeJST() - kJapanOffsetSeconds; }

  // Comparisons, in seconds.
  static double timeComp(long start, long last) { return static_cast<double>(last - start); }
  static bool betweenTime(long t, long start, long end) { return start <= t && t < end; }
  bool betweenTime(long start, long end) { return betweenTime(getNowTimeJST(), start, end); }
  // Times of day (seconds of the day, both ends inclusive; start > end runs over midnight).
  static bool betweenTimeUINT(long t, unsigned int start, unsigned int end);
  bool betweenTimeUINT(unsigned int start, unsigned int end) { return betweenTimeUINT(getNowTimeJST(), start, end); }
  // A master row's daily window, tested at the UTC-scale moment `utc` (game time minus the
  // offset) by its Japan time of day. The bounds are game-time values read from date-time texts
  // (or bare seconds of the day): only their time of day counts, whatever their dates.
  static bool inDailyWindowOfRow(long utc, long start, long end);
  bool beyondTime(long t) { return getNowTimeJST() >= t; }
  // True when `b` lies in the game day of `a` (04:00:00 to 03:59:59 of the next day).
  static bool matchDayTime(long a, long b);
  // True when `a` and `b` fall on the same calendar date in Japan (00:00:00 to 23:59:59).
  static bool matchCalendarDay(long a, long b) { return timeConvertDay(a) == timeConvertDay(b); }
  // The next moment at `secondOfDay` from `t`.
  static long getChangeStartTime(long t, int secondOfDay);
  // The start (00:00:00) of the day of `t`.
  static long timeConvertDay(long t);
  // Whole days from `start` to now, plus 1.
  int numberOfDaysElepsed(long start);
  // "h:m:s" as seconds; 0 (logged) when the text has fewer than three parts.
  static long getRemainSecondFromString(const char* text);

  // Conversions of the server's texts.
  // The UTC-based seconds of the Japan-time text; fields the text lacks keep today's values,
  // years from 2037 on read as 2037. A text of another form ("2020/01/02 03:04:05") is
  // refused: one logged error and 0.
  static long getTimeFromAPIFormatUTC(const char* text);
  // Game time of the text; 0 for an empty or refused text.
  static long getTimeFromAPIFormatJST(const char* text);
  static std::string getAPIFormat(long t);
  std::string getNowTimeAPIFormat() { return getAPIFormat(getNowTimeJST()); }

  // Display texts of game-time values.
  std::string getNowTime();
  // `format` takes year, month, day, hour, minute, second.
  static std::string getSecTimeFormat(long t, const char* format);
  static std::string getExpireTimeFormat(long t);
  static std::string getLocalPushTimeFormat(long t) { return getExpireTimeFormat(t); }
  static std::string getGiftTimeFormat(long t);
  static std::string getYearTimeFormat(long t);
  static std::string getYearTimeFormatNotSlash(long t);
  static std::string getDayTimeFormat(long t);
  static std::string getMinTimeFormat(long t);
  static std::string getVoteAcceptingTimeFormat(long t);
  static std::string getMinSenTimeFormat(long t);
  // `format` (at most 31 characters) takes month, day, hour, minute.
  static std::string getMinTimeFormatAddDay(long t, const char* format);
  // `format` (at most 31 characters) takes month, day, weekday name, hour, minute.
  static std::string getMinTimeFormatAddDaytype(long t, const char* format);
  std::string getLastLoginTime(long start);
  // Time left from the latest reading to `end`, with days when at least one is left.
  std::string getRestTimeTimeFormat(long end) const;

  // The school map's current time-zone file suffix and the active map's weather animation
  // path, written by the school work and read by other screens.
  const std::string& getTimeZoneSuffix() const { return m_timeZoneSuffix; }
  void setTimeZoneSuffix(const std::string& suffix) { m_timeZoneSuffix = suffix; }
  const std::string& getWeatherText() const { return m_weatherText; }
  void setWeatherText(const std::string& text) { m_weatherText = text; }

 protected:
  ZelvothTime();

 private:
  static long deviceNow();

  static ZelvothTime* spTime_;

  long m_gameTime { 0 };
  long m_deviceTime { 0 };
  std::string m_timeZoneSuffix;
  std::string m_weatherText;
};
