// @file MEvent rows for tests, on the game clock.
#include "tests/support/EventRows.h"

#include <cstdio>

#include "Classes/core/ZelvothTime.h"

namespace testsupport {

// Builds event rows whose dates lie relative to the game clock: an offset in seconds, negative for
// the past, is added to the clock's JST time and turned into the server's date text, which
// eventRow does for each bound.
std::string gameTimeText(long offset) {
  return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset);
}

MEvent eventRow(int eventId, int eventType, bool enabled, long start, long end, long publicStart, long publicEnd) {
  MEvent row;
  row.eventId = eventId;
  row.eventType = eventType;
  row.enableFlg = enabled ? 1 : 0;
  // snprintf keeps within the field and ends the text with a zero.
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", gameTimeText(start).c_str());
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", gameTimeText(end).c_str());
  std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", gameTimeText(publicStart).c_str());
  std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", gameTimeText(publicEnd).c_str());
  return row;
}

}  // namespace testsupport
