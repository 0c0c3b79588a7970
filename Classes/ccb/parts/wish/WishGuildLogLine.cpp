// @file The texts of one line of the circle's activity log.
#include "Classes/ccb/parts/wish/WishGuildLogLine.h"

#include "Classes/core/ZelvothTime.h"

// Turns one activity log record into the name, colour and time its line shows; nothing is kept
// between calls, so the player's id is passed in to tell own lines apart.
std::string WishGuildLogLine::nameText(const Work::WishGuildMemberHistory& row) { return row.actionUserBean.name + "が"; }

ccColor3B WishGuildLogLine::nameColour(const Work::WishGuildMemberHistory& row, int myUserId) {
  return row.actionUserBean.userId == myUserId ? kPlayerColour : kOtherColour;
}

std::string WishGuildLogLine::timeText(const Work::WishGuildMemberHistory& row) {
  return ZelvothTime::getMinSenTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(row.historyDatetime.c_str()));
}
