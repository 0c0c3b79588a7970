// @file What the burst, outbreak and normal area panels share.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBase.h"

#include "Classes/Work/QuestBeginnerRules.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControl.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Holds the widgets and the chapter id that the area panels share, and fills them from chapter
// values. The labels, gauge and button are bound by name while the layout is read; a derived panel
// then calls setChapter, which stores the id and wires the button, followed by the setters for
// cost, experience and progress. A release of the button later goes to the delegate with the
// stored id.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBase";

void setShown(CCLabelTTF* label, const Work::QuestBeginnerRules::Shown& shown) {
  if (!label) return;
  QuestText::setText(label, QuestText::format("%d", shown.value));
  // The rules hand back the value together with a flag, and the flag alone decides on the
  // highlight; the number is not compared here.
  if (shown.boosted) label->setColor(CCBPartsQuestRizerAreaInfoBase::kHighlightColor);
}

}  // namespace

const ccColor3B CCBPartsQuestRizerAreaInfoBase::kHighlightColor { 240, 47, 84 };

CCBPartsQuestRizerAreaInfoBase::CCBPartsQuestRizerAreaInfoBase() = default;
CCBPartsQuestRizerAreaInfoBase::~CCBPartsQuestRizerAreaInfoBase() = default;

void CCBPartsQuestRizerAreaInfoBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsQuestItemBoostTime", CCBPartsQuestItemBoostTimeBuilderLoader::loader());
}

// Derived panels try their own names first and end here, so a false from this method means that
// neither level knows the name.
bool CCBPartsQuestRizerAreaInfoBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelQuep_")) return bindMember(m_labelQuep, node, kSource);
  if (isMemberName(name, "ccbLabelExp_")) return bindMember(m_labelExp, node, kSource);
  if (isMemberName(name, "ccbLabelAreaNo_")) return bindMember(m_labelAreaNo, node, kSource);
  if (isMemberName(name, "ccbGaugeBarAdvance_")) return bindMember(m_gaugeBarAdvance, node, kSource);
  if (isMemberName(name, "ccbButtonAdvance_")) return bindMember(m_buttonAdvance, node, kSource);
  return false;
}

void CCBPartsQuestRizerAreaInfoBase::setChapter(unsigned chapterId, bool locked) {
  // The id must be stored before setLock runs: that call is virtual, and the normal panel's
  // override builds its button title from m_chapterId.
  m_chapterId = chapterId;
  setLock(locked);
}

void CCBPartsQuestRizerAreaInfoBase::setLock(bool locked) {
  if (!m_buttonAdvance) return;
  const auto advance = cccontrol_selector(&CCBPartsQuestRizerAreaInfoBase::onPressedAdvanceButton);
  const auto lockNavi = cccontrol_selector(&CCBPartsQuestRizerAreaInfoBase::onPressedLockNaviButton);
  // Both handlers are taken off before one is added. Without this, a second call would leave the
  // old handler in place, and a chapter that was unlocked would report both as locked and as open
  // on one tap.
  m_buttonAdvance->removeTargetWithActionForControlEvents(this, advance, CCControlEventTouchUpInside);
  m_buttonAdvance->removeTargetWithActionForControlEvents(this, lockNavi, CCControlEventTouchUpInside);
  m_buttonAdvance->addTargetWithActionForControlEvents(this, locked ? lockNavi : advance, CCControlEventTouchUpInside);
}

void CCBPartsQuestRizerAreaInfoBase::setQuepCost(int cost) {
  setShown(m_labelQuep.get(), Work::QuestBeginnerRules::vitalCost(cost));
}

void CCBPartsQuestRizerAreaInfoBase::setObtainableExp(int exp) {
  setShown(m_labelExp.get(), Work::QuestBeginnerRules::experience(exp));
}

void CCBPartsQuestRizerAreaInfoBase::setAdvance(int max, int value) {
  if (!m_gaugeBarAdvance) return;
  // The maximum goes in before the value, so the value is set against this chapter's range and not
  // the previous one's.
  m_gaugeBarAdvance->setValueMax(max, false, 0);
  m_gaugeBarAdvance->setValue(value, false, 0);
}

void CCBPartsQuestRizerAreaInfoBase::setAdvanceOf(bool bossAreaNow, int tapTotal, int tapsDone) {
  if (bossAreaNow) {
    // In the boss area the gauge is full whatever the taps say, as 1 of 1. Elsewhere 12 taps done
    // out of 30 are passed on as value 12 with maximum 30.
    setAdvance(1, 1);
  } else {
    setAdvance(tapTotal, tapsDone);
  }
}

void CCBPartsQuestRizerAreaInfoBase::setAreaInfo(int position, int count) {
  QuestText::setText(m_labelAreaNo.get(), QuestText::format("%d/%d", position, count));
}

void CCBPartsQuestRizerAreaInfoBase::onPressedAdvanceButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The id is read at the moment of release, so a panel refilled for another chapter reports the
  // new one without being wired again.
  if (m_delegate) m_delegate->onPressedAdvanceButton(m_chapterId);
}

void CCBPartsQuestRizerAreaInfoBase::onPressedLockNaviButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->onPressedLockNaviButton(m_chapterId);
}
