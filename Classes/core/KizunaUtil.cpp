// @file The 24-hour window of a card's bond burst.
#include "Classes/core/KizunaUtil.h"

#include "Classes/core/ZelvothTime.h"

namespace {

// Decides whether a bond burst is still running by comparing its time with the shared game clock.
// Text times are parsed first and then take the same path as numeric ones.
constexpr long kBurstWindowSeconds = 86399;
constexpr const char* kNeverBursted = "2000-01-01T00:00:00";

}  // namespace

// With a burst at 1000, this is true up to 87399 and false from 87400.
bool KizunaUtil::isKizunaBursted(long time) {
  return ZelvothTime::sharedTime()->getNowTimeJST() - time <= kBurstWindowSeconds;
}

bool KizunaUtil::isKizunaBursted(const std::string& text) { return isKizunaBursted(getKizunaBurstedTime(text)); }

long KizunaUtil::getRestTime(long time) { return time - ZelvothTime::sharedTime()->getNowTimeJST(); }

long KizunaUtil::getRestTime(const std::string& text) {
  return getRestTime(ZelvothTime::getTimeFromAPIFormatJST(text.c_str()));
}

// An empty text becomes a date long past, so the window test fails.
long KizunaUtil::getKizunaBurstedTime(const std::string& text) {
  return ZelvothTime::getTimeFromAPIFormatJST(text.empty() ? kNeverBursted : text.c_str());
}
