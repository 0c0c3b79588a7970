// @file What the election's screen tests share: the popups on the running scene, answers stamped with the game's time and the running election event.
#pragma once

#include <string>

class CCBPartsPopupMaster;

namespace electiontest {

// The last popup of the running scene with that tag; null when there is none.
CCBPartsPopupMaster* popupTagged(int tag);
// Removes every child of the running scene.
void clearRunningScene();
// A success answer stamped with the game's own time, so that the election stays running.
std::string replyAtGameTime(const std::string& members);
// Game time `offset` seconds from now, in the server's format.
std::string gameTimeFromNow(long offset);
// The public election event 40 (type 8), running from an hour ago for a day, public for three.
void insertRunningElection();

}  // namespace electiontest
