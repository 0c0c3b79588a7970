// @file MEvent rows for tests, their periods given as offsets from the game clock's now.
#pragma once

#include <string>

#include "data/master/event/MEvent.h"

namespace testsupport {

// The server's date text of the game clock's now plus `offset` seconds.
std::string gameTimeText(long offset);

// An event of the kind, enabled or not, playing in [start, end) and public in
// [publicStart, publicEnd), every bound an offset from now in seconds.
MEvent eventRow(int eventId, int eventType, bool enabled, long start, long end, long publicStart, long publicEnd);

}  // namespace testsupport
