// @file The produce play's reward panel.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceRewardpanel.h"

#include <cstdio>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceRewardpanelDelegate.h"
#include "Classes/ccb/parts/produceEvent/ProduceItemImage.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the reward panel's sprites and point label and plays its four timelines. The layout binds
// the nodes by name, and the reader's animation manager is kept with the panel as its delegate. A
// timeline marks the panel busy through its tag, and its end marks it idle and tells the owner. A
// known timeline that the layout lacks takes the same ending path, so the owner is told then too.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceRewardpanel";
// Indexed by `Timeline`, so the order must follow that enum: `kNextItemIn` is 2 and picks
// "next_item_in".
const char* const kTimelines[CCBPartsProduceRewardpanel::kTimelineCount] = { "get_item_in", "get_item_out",
                                                                             "next_item_in", "next_item_out" };

}  // namespace

CCBPartsProduceRewardpanel* CCBPartsProduceRewardpanel::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceRewardpanel>(parent, reader);
}

CCBPartsProduceRewardpanel::~CCBPartsProduceRewardpanel() {
  // Leaves the manager without a pointer to the destroyed panel.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

bool CCBPartsProduceRewardpanel::init() {
  if (!CCNode::init()) return false;
  setTag(kIdleTag);
  return true;
}

void CCBPartsProduceRewardpanel::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceRewardpanel::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // Each sprite or label stays null until its name is met here, which is why the setters cope with
  // unbound members.
  if (isMemberName(name, "ccbNodeNextPoint")) return bindMember(m_nextPoint, node, kSource);
  if (isMemberName(name, "ccbLabelNextPt")) return bindMember(m_nextPt, node, kSource);
  if (isMemberName(name, "ccbSpriteNextItem")) return bindMember(m_nextItem, node, kSource);
  if (isMemberName(name, "ccbSpriteGetItem")) return bindMember(m_getItem, node, kSource);
  if (isMemberName(name, "ccbSpriteGetItemFrame")) return bindMember(m_getItemFrame, node, kSource);
  if (isMemberName(name, "ccbSpriteNextItemFrame")) return bindMember(m_nextItemFrame, node, kSource);
  return false;
}

void CCBPartsProduceRewardpanel::setGetItemImage(const char* file, int cardId) {
  ProduceItemImage::show(m_getItem.get(), m_getItemFrame.get(), file, cardId);
}

void CCBPartsProduceRewardpanel::setNextItemImage(const char* file, int cardId) {
  ProduceItemImage::show(m_nextItem.get(), m_nextItemFrame.get(), file, cardId);
}

void CCBPartsProduceRewardpanel::setNextPoint(int points) {
  if (!m_nextPt) return;
  char text[32];
  std::snprintf(text, sizeof text, "%dpt", points);
  m_nextPt->setString(text);
}

void CCBPartsProduceRewardpanel::playAnimetion(int timeline) {
  if (timeline < 0 || timeline >= kTimelineCount) return;
  if (m_animationManager && m_animationManager->hasSequenceNamed(kTimelines[timeline])) {
    // Set before the run, so an end reported during that call is not overwritten by the busy tag.
    setTag(kBusyTag);
    m_animationManager->runAnimationsForSequenceNamed(kTimelines[timeline]);
    return;
  }
  // No sequence means no callback from the manager, so the end is reported here, before this
  // method returns.
  completedAnimationSequenceNamed(kTimelines[timeline]);
}

void CCBPartsProduceRewardpanel::completedAnimationSequenceNamed(const char* name) {
  // Idle comes before the delegate call: an owner that starts the next timeline from its callback
  // keeps the busy tag set by that start.
  setTag(kIdleTag);
  if (m_delegate) m_delegate->endRewardPanelAnimation(this, name);
}
