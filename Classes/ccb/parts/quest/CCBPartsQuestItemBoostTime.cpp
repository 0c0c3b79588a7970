// @file The count-down label to an end time.
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTimeDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns the time left until an end time into label text and tells a delegate when it reaches zero.
// setLimitTime stores the end and shows the text at once; after that each draw reads the clock
// again and compares it with the last value seen, so the label is not rewritten every frame.
// Expiry is also noticed in draw, so a label that is not being drawn reports nothing until it is
// drawn again. The end time must be set before the first draw, since the default of 0 counts as
// already expired.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime";
constexpr long kHourMinutes = 60;
constexpr long kTwoDaysMinutes = 2880;
constexpr long kDayMinutes = 1440;

}  // namespace

CCBPartsQuestItemBoostTime* CCBPartsQuestItemBoostTime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestItemBoostTime>(parent, reader);
}

CCBPartsQuestItemBoostTime* CCBPartsQuestItemBoostTime::createFromCCB(const char* layout) {
  return dynamic_cast<CCBPartsQuestItemBoostTime*>(
      Util::loadCustomParts("CCBPartsQuestItemBoostTime", layout, CCBPartsQuestItemBoostTimeBuilderLoader::loader()));
}

bool CCBPartsQuestItemBoostTime::init() { return CCNode::init(); }

void CCBPartsQuestItemBoostTime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

bool CCBPartsQuestItemBoostTime::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTime")) return bindMember(m_label, node, kSource);
  if (isMemberName(name, "ccbBgSprite_")) return bindMember(m_bgSprite, node, kSource);
  return false;
}

std::string CCBPartsQuestItemBoostTime::textFor(long seconds, int mode) {
  // Negative parts are not shown: the time left is at least 0.
  seconds = std::max(0L, seconds);
  const long minutes = seconds / 60;
  const long rest = seconds % 60;
  char text[64];
  // Both modes share minutes and seconds below one hour: 3599 s gives "59:59". From 3600 s they
  // part, into "残り1h" or "1:00:00".
  if (minutes <= 59) {
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
  } else if (mode == eTEXT_MODE_REST && minutes < kTwoDaysMinutes) {
    // Hours are rounded down and run up to two days: 2879 minutes give 47h, not one day.
    std::snprintf(text, sizeof text, "残り%ldh", minutes / kHourMinutes);
  } else if (mode == eTEXT_MODE_REST) {
    // Days are rounded down as well: 4319 minutes, one short of three days, still give 2.
    std::snprintf(text, sizeof text, "残り%ld日", minutes / kDayMinutes);
  } else {
    // Hours are not limited to a day: 90000 s gives "25:00:00".
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", minutes / kHourMinutes, minutes % kHourMinutes, rest);
  }
  return text;
}

long CCBPartsQuestItemBoostTime::remaining() const {
  // An end time already past gives 0, which draw takes as expiry.
  return std::max(0L, m_endTime - ZelvothTime::sharedTime()->getNowTimeJST());
}

void CCBPartsQuestItemBoostTime::show(long seconds) {
  if (m_label) m_label->setString(textFor(seconds, m_mode).c_str());
}

void CCBPartsQuestItemBoostTime::setLimitTime(long endTime, int mode) {
  m_endTime = endTime;
  m_mode = mode;
  // Recording the value here keeps the next draw from writing the same text again. A new end time
  // does not clear m_expiryReported, so a label that has reported once counts down again without a
  // second report.
  m_lastShown = remaining();
  show(m_lastShown);
}

void CCBPartsQuestItemBoostTime::draw() {
  CCNode::draw();
  const long left = remaining();
  if (left != m_lastShown) {
    // The text only counts down; a clock set back leaves it as it is.
    if (m_lastShown < 0 || left < m_lastShown) show(left);
    m_lastShown = left;
  }
  if (left != 0 || m_expiryReported) return;
  // Set before the call, so that a draw caused by the delegate cannot report again. It is set
  // without a delegate too, so one attached later is not told of an expiry already passed.
  m_expiryReported = true;
  if (m_delegate) m_delegate->endQuestItemTime();
}

void CCBPartsQuestItemBoostTime::playAnimation(eANIME_TYPE type) {
  if (!m_animationManager) return;
  // Any type other than eANIME_TYPE_TIMEOUT runs "loop".
  m_animationManager->runAnimationsForSequenceNamed(type == eANIME_TYPE_TIMEOUT ? "TimeOut" : "loop");
}

void CCBPartsQuestItemBoostTime::setLabelPositionBy(const CCPoint& offset) {
  // The offset is added to the current position, so repeated calls add up.
  if (m_label) m_label->setPosition(ccpAdd(m_label->getPosition(), offset));
}

void CCBPartsQuestItemBoostTime::setFontSize(float size) {
  if (m_label) m_label->setFontSize(size);
}

void CCBPartsQuestItemBoostTime::setFontColor(const ccColor3B& color) {
  if (m_label) m_label->setColor(color);
}

void CCBPartsQuestItemBoostTime::setBgSprite(const char* path) {
  if (!m_bgSprite || !path) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
  // The present background stays when no texture is found.
  if (texture) m_bgSprite->setTexture(texture);
}
