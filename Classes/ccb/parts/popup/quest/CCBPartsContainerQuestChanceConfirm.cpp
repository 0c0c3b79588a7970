// @file The confirmation of a (super) magical chance zone.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirm.h"

#include <algorithm>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirmDelegate.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows a chance zone's title, cost and experience, fills two bars from the player's status, and
// counts down to the zone's end. setStatus supplies the texts and the end time, onEnter fills the
// bars, and draw works out the remaining time at each drawing. The end time must be set before the
// first drawing: it starts at 0, which draw takes as a zone already over and reports to the
// delegate. The last remaining time shown is the state that keeps draw from repeating its work.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirm";

void fillBar(CCBPartsGaugeBarSprite* bar, int max, int value) {
  if (!bar) return;
  // The maximum goes in first, so that the value is measured against the right range when it is
  // set.
  bar->setValueMax(max, false, 0);
  bar->setValue(value, true, 0);
}

}  // namespace

CCBPartsContainerQuestChanceConfirm::~CCBPartsContainerQuestChanceConfirm() = default;

CCBPartsContainerQuestChanceConfirm* CCBPartsContainerQuestChanceConfirm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerQuestChanceConfirm>(parent, reader);
}

CCBPartsContainerQuestChanceConfirm* CCBPartsContainerQuestChanceConfirm::createFromCCB() {
  return dynamic_cast<CCBPartsContainerQuestChanceConfirm*>(Util::loadCustomParts(
      "CCBPartsContainerQuestChanceConfirm", CCBPartsContainerQuestChanceConfirmBuilderLoader::loader()));
}

void CCBPartsContainerQuestChanceConfirm::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Registered while loading so that the reader can build the bar nodes by this class name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeBarSprite",
                                                         CCBPartsGaugeBarSpriteBuilderLoader::loader());
  if (reader->getAnimationManager()) reader->getAnimationManager()->setDelegate(this);
}

bool CCBPartsContainerQuestChanceConfirm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTitleLabel_")) return bindMember(m_titleLabel, node, kSource);
  if (isMemberName(name, "ccbRestTimeLabel_")) return bindMember(m_restTimeLabel, node, kSource);
  if (isMemberName(name, "ccbCostLabel_")) return bindMember(m_costLabel, node, kSource);
  if (isMemberName(name, "ccbExpLabel_")) return bindMember(m_expLabel, node, kSource);
  if (isMemberName(name, "ccbQuepBar_")) return bindMember(m_quepBar, node, kSource);
  if (isMemberName(name, "ccbExpBar_")) return bindMember(m_expBar, node, kSource);
  return false;
}

void CCBPartsContainerQuestChanceConfirm::onEnter() {
  CCNode::onEnter();
  // Read on each entry to the scene, so a panel shown again takes up the player's current points
  // and experience.
  Work::MyUserWork user;
  fillBar(m_quepBar.get(), user.getMaxQuestPoint(), user.getNowQuestPoint());
  fillBar(m_expBar.get(), user.getNextLevelExp(), user.getNowExp());
}

void CCBPartsContainerQuestChanceConfirm::setStatus(bool high, int cost, int exp, long limitTime) {
  const char* title = Data::CommonDataWork::getMMessageValue(high ? kHighTitleKey : kTitleKey);
  // A message key with no text gives an empty title instead of passing null on.
  QuestText::setText(m_titleLabel.get(), title ? title : "");
  QuestText::setText(m_costLabel.get(), QuestText::format("%d", cost));
  QuestText::setText(m_expLabel.get(), QuestText::format("%d", exp));
  setLimitTime(limitTime);
}

void CCBPartsContainerQuestChanceConfirm::setLimitTime(long limitTime) {
  m_limitTime = limitTime;
  // Forgets the last time shown, so the next drawing accepts the new end. Without this, moving
  // from 30 seconds left to 300 would freeze the label until fewer than 30 remained. It also lets
  // the end be reported again.
  m_lastRemaining = kNotShown;
}

void CCBPartsContainerQuestChanceConfirm::updateTimeLabel(long seconds) {
  // draw passes no negative time, so this check matters for direct callers only.
  if (seconds < 0) return;
  QuestText::setText(m_restTimeLabel.get(),
                          CCBPartsQuestItemBoostTime::textFor(seconds, CCBPartsQuestItemBoostTime::eTEXT_MODE_CLOCK));
}

void CCBPartsContainerQuestChanceConfirm::draw() {
  CCNode::draw();
  // Held at 0 once the end has passed, so the label stops there.
  const long remaining = std::max(0L, m_limitTime - ZelvothTime::sharedTime()->getNowTimeJST());
  // Only a smaller remaining time goes further. With an end at 1000 and the clock at 940, the
  // first drawing shows 60, later ones in that second return here, and 941 shows 59. A clock that
  // steps back does not make the label count up.
  if (remaining >= m_lastRemaining) return;
  m_lastRemaining = remaining;
  updateTimeLabel(remaining);
  // Reached once for each end time, since later drawings return above with 0 against 0. A delegate
  // set after that moment is not told.
  if (remaining == 0 && m_delegate) m_delegate->endChanceTimeLimit();
}
