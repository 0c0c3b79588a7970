// @file What the election's screen tests share.
#include "tests/election/ElectionSceneKit.h"

#include <cstdio>

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/event/MEvent.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/support/MasterRows.h"

namespace electiontest {

CCBPartsPopupMaster* popupTagged(int tag) {
  CCBPartsPopupMaster* found = nullptr;
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  // The loop doesn't stop at a match, so among several popups with the tag the one added last
  // wins. Children that are no popups are skipped by the cast.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    if (popup && popup->getTag() == tag) found = popup;
  }
  return found;
}

void clearRunningScene() {
  // The first child is removed until none is left. Each removal shortens this array, so counting
  // an index upwards would skip children.
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  while (children && children->count() > 0) static_cast<CCNode*>(children->objectAtIndex(0))->removeFromParent();
}

std::string gameTimeFromNow(long offset) {
  return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset);
}

// `members` is the inside of a JSON object without its braces. It must hold at least one member,
// because a comma is written before it.
std::string replyAtGameTime(const std::string& members) {
  return "{\"status\":0,\"responseDatetime\":\"" + gameTimeFromNow(0) + "\"," + members + "}";
}

void insertRunningElection() {
  MEvent event;
  event.eventId = 40;
  event.eventType = 8;
  // The copy is bounded by the field's size, so a longer text would be cut and still be
  // terminated.
  const auto stamp = [](char* field, size_t size, long offset) {
    std::snprintf(field, size, "%s", gameTimeFromNow(offset).c_str());
  };
  stamp(event.startDatetime, sizeof event.startDatetime, -3600);
  stamp(event.publicStartDatetime, sizeof event.publicStartDatetime, -3600);
  // Voting ends after a day but the event stays public for three, so the election is both running
  // and visible.
  stamp(event.endDatetime, sizeof event.endDatetime, 86400);
  stamp(event.publicEndDatetime, sizeof event.publicEndDatetime, 86400 * 3);
  testsupport::insertRow(event);
}

}  // namespace electiontest
