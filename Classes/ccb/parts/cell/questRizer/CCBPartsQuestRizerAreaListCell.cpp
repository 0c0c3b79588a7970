// @file The chapter row of the quest area list.
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCell.h"

#include <cstdio>

#include "Classes/Work/QuestBeginnerRules.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCellDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns one chapter's record into the visible state of a row and reports taps with the chapter's
// id. setDataInfo is the main entry: it resets the row, then passes lock, mode, texts, costs,
// gauge and cards through the single setters, which can also be called alone. Numbers go through
// bounded counters that remember the value and answer the one to print. Cost and experience each
// have two labels, one for the high tension look and one for the other modes; both are kept
// filled, and setMode only switches which is visible.
const char* const kSource = "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCell";
const ccColor3B kBoostedColor { 240, 47, 84 };

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setNumber(CCLabelTTF* label, int value) {
  if (!label) return;
  // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 bytes are
  // enough.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  label->setString(text);
}

}  // namespace

CCBPartsQuestRizerAreaListCell::~CCBPartsQuestRizerAreaListCell() = default;

CCBPartsQuestRizerAreaListCell* CCBPartsQuestRizerAreaListCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaListCell>(parent, reader);
}

CCBPartsQuestRizerAreaListCell* CCBPartsQuestRizerAreaListCell::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaListCell*>(
      Util::loadCustomParts("CCBPartsQuestRizerAreaListCell", CCBPartsQuestRizerAreaListCellBuilderLoader::loader()));
}

void CCBPartsQuestRizerAreaListCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout nests these three parts, and the reader finds a loader by class name, so the
  // strings must match the names used there.
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsQuestRizerAreaListCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "onPressedButton")) return cccontrol_selector(&CCBPartsQuestRizerAreaListCell::onPressedButton);
  return nullptr;
}

bool CCBPartsQuestRizerAreaListCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBgNormal")) return bindMember(m_bgNormal, node, kSource);
  if (isMemberName(name, "ccbBgCurrent")) return bindMember(m_bgCurrent, node, kSource);
  if (isMemberName(name, "ccbBgHighTension")) return bindMember(m_bgHighTension, node, kSource);
  if (isMemberName(name, "ccbChapterTitle")) return bindMember(m_chapterTitle, node, kSource);
  if (isMemberName(name, "ccbAreaNo")) return bindMember(m_areaNo, node, kSource);
  if (isMemberName(name, "ccbQuep")) return bindMember(m_quep, node, kSource);
  if (isMemberName(name, "ccbQuepHt")) return bindMember(m_quepHt, node, kSource);
  if (isMemberName(name, "ccbExp")) return bindMember(m_expLabel, node, kSource);
  if (isMemberName(name, "ccbExpHt")) return bindMember(m_expHt, node, kSource);
  if (isMemberName(name, "ccbClearCount")) return bindMember(m_clearCountLabel, node, kSource);
  if (isMemberName(name, "ccbHighTensionTime")) return bindMember(m_highTensionTime, node, kSource);
  if (isMemberName(name, "ccbAdvance")) return bindMember(m_advance, node, kSource);
  // The name is compared as text with what the layout sends, so its spelling follows the layout
  // and not the enum.
  if (isMemberName(name, "ccbAdvanceButtonNomal")) return bindMember(m_advanceButtons[kModeNormal], node, kSource);
  if (isMemberName(name, "ccbAdvanceButtonCurrent")) return bindMember(m_advanceButtons[kModeCurrent], node, kSource);
  if (isMemberName(name, "ccbAdvanceButtonHighTension")) {
    return bindMember(m_advanceButtons[kModeHighTension], node, kSource);
  }
  if (isMemberName(name, "ccbBalloon")) return bindMember(m_balloon, node, kSource);
  if (isMemberName(name, "ccbDummyButton")) return bindMember(m_dummyButton, node, kSource);
  // Names not matched above are offered to the card slots, which bind their own nodes.
  if (m_slots.bindMember(name, node, kSource)) return true;
  return false;
}

// Finds a label by its layout name, for example "ccbExpHt" gives the high tension experience
// label. Null means either an unknown name or a label that was not bound; the high tension time is
// not in the table.
CCLabelTTF* CCBPartsQuestRizerAreaListCell::label(const char* member) const {
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbChapterTitle", m_chapterTitle.get() }, { "ccbAreaNo", m_areaNo.get() },  { "ccbQuep", m_quep.get() },
    { "ccbQuepHt", m_quepHt.get() },             { "ccbExp", m_expLabel.get() },   { "ccbExpHt", m_expHt.get() },
    { "ccbClearCount", m_clearCountLabel.get() },
  };
  for (const auto& [name, found] : labels) {
    if (isMemberName(member, name)) return found;
  }
  return nullptr;
}

void CCBPartsQuestRizerAreaListCell::setDataInfo(const Work::tagChaperInfo& info) {
  // The row is first brought to a neutral state: no chapter, normal look, locked, empty slots. A
  // row that is filled again thus starts from the same point whatever it showed before.
  m_chapterId = -1;
  setMode(kModeNormal);
  setLock(true);
  for (int slot = 0; slot < kSlotCount; ++slot) setCardStatus(slot, -1, false, true);
  // The counters need their range of 0 to 999 before the setters below send values through them.
  for (RoundedNumber<int>* counter : { &m_areaPosition, &m_areaCount, &m_quepCost, &m_exp, &m_clearCount }) {
    counter->setMinMaxValue(0, kCounterMax, 0);
  }

  m_chapterId = static_cast<int>(info.chapterId);
  setLock(info.locked);
  // The record selects only the normal or current look. High tension needs a separate setMode
  // call, made after this method, which would otherwise overwrite it.
  setMode(info.current ? kModeCurrent : kModeNormal);
  setChapterTitle(info.chapterTitle.c_str());
  setAreaInfo(info.currentAreaPosition, info.areaCount);

  const int cost = Work::QuestBeginnerRules::vitalCost(info.vitalCost).value;
  const int exp = Work::QuestBeginnerRules::experience(info.experience).value;
  // The value counts as boosted when the beginner rules changed it: if they turn 40 into 60, the
  // row shows 60 in the boosted color; if they answer 40 again, the label is not recolored.
  setObtainableExp(exp, exp != info.experience);
  // Any difference counts, so a cost lowered from 10 to 5 is highlighted just like a raised one.
  setQuepCost(cost, cost != info.vitalCost);
  setClearCount(info.clearCount);

  // A boss area has no tap progress to show here, so the gauge is given 1 of 1 and appears full.
  // Otherwise 3 taps done out of 10 are passed as maximum 10 and value 3.
  if (info.bossAreaNow) {
    setAdvance(1, 1);
  } else {
    setAdvance(info.areaTapTotal, info.tapsDone);
  }
  m_slots.fill(info);
}

void CCBPartsQuestRizerAreaListCell::setMode(int mode) {
  // Folding unknown values into normal guarantees that one background and one advance button match
  // below; a mode of 7 becomes 0.
  if (mode != kModeCurrent && mode != kModeHighTension) mode = kModeNormal;
  const bool highTension = mode == kModeHighTension;
  show(m_bgNormal.get(), mode == kModeNormal);
  show(m_bgCurrent.get(), mode == kModeCurrent);
  show(m_bgHighTension.get(), highTension);
  // These labels serve both the normal and the current look. In high tension the cost and
  // experience give way to their twins, and the clear count to the time label.
  for (CCNode* node : { static_cast<CCNode*>(m_quep.get()), static_cast<CCNode*>(m_expLabel.get()),
                        static_cast<CCNode*>(m_clearCountLabel.get()) }) {
    show(node, !highTension);
  }
  for (CCNode* node : { static_cast<CCNode*>(m_quepHt.get()), static_cast<CCNode*>(m_expHt.get()),
                        static_cast<CCNode*>(m_highTensionTime.get()) }) {
    show(node, highTension);
  }
  // The buttons are stored at the index of their mode, so comparing the index with the mode leaves
  // one visible.
  for (int button = 0; button < 3; ++button) show(m_advanceButtons[button].get(), button == mode);
  for (int slot = 0; slot < kSlotCount; ++slot) show(m_slots.cardTop(slot), !highTension);
}

void CCBPartsQuestRizerAreaListCell::setLock(bool locked) {
  show(m_balloon.get(), locked);
  // All three buttons are switched, including the hidden ones, so a later setMode brings up a
  // button that already has the right lock state.
  for (const auto& button : m_advanceButtons) {
    if (button) button->setEnabled(!locked);
  }
  // The dummy button works the opposite way: it accepts taps only while the advance buttons do
  // not.
  if (m_dummyButton) m_dummyButton->setEnabled(locked);
}

void CCBPartsQuestRizerAreaListCell::setChapterTitle(const char* title) {
  if (m_chapterTitle) m_chapterTitle->setString(title ? title : "");
}

void CCBPartsQuestRizerAreaListCell::setAreaInfo(int position, int count) {
  // The counters are updated before the label check, so they hold the values even when the layout
  // has no area label. The text shows what they answer, for example "3/12" for position 3 of 12.
  const int shownPosition = m_areaPosition.set(position);
  const int shownCount = m_areaCount.set(count);
  if (!m_areaNo) return;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", shownPosition, shownCount);
  m_areaNo->setString(text);
}

void CCBPartsQuestRizerAreaListCell::setBoostedLook(CCLabelTTF* label, bool boosted) {
  if (label && boosted) label->setColor(kBoostedColor);
}

void CCBPartsQuestRizerAreaListCell::setQuepCost(int cost, bool boosted) {
  const int shown = m_quepCost.set(cost);
  // Both labels get the number whatever the mode, so switching the look needs no refill.
  for (CCLabelTTF* label : { m_quep.get(), m_quepHt.get() }) {
    setNumber(label, shown);
    setBoostedLook(label, boosted);
  }
}

void CCBPartsQuestRizerAreaListCell::setObtainableExp(int exp, bool boosted) {
  const int shown = m_exp.set(exp);
  for (CCLabelTTF* label : { m_expLabel.get(), m_expHt.get() }) {
    setNumber(label, shown);
    setBoostedLook(label, boosted);
  }
}

void CCBPartsQuestRizerAreaListCell::setClearCount(int count) { setNumber(m_clearCountLabel.get(), m_clearCount.set(count)); }

void CCBPartsQuestRizerAreaListCell::setAdvance(int max, int value) {
  if (!m_advance) return;
  // The maximum goes in before the value, so the new value is never applied against the previous
  // chapter's maximum.
  m_advance->setValueMax(max, false, 0);
  m_advance->setValue(value, false, 0);
}

void CCBPartsQuestRizerAreaListCell::setCardStatus(int slot, int cardId, bool obtained, bool notYetDroppable) {
  m_slots.set(slot, cardId, obtained, notYetDroppable);
}

CCBPartsQuestRizerAreaListCell::CardSlot CCBPartsQuestRizerAreaListCell::getCardStatus(int slot) const {
  return m_slots.get(slot);
}

void CCBPartsQuestRizerAreaListCell::onPressedButton(CCObject* sender, CCControlEvent /*event*/) {
  if (!m_delegate) return;
  auto* node = dynamic_cast<CCNode*>(sender);
  // One handler serves both kinds of tap and tells them apart by the sender's tag: 777 reports a
  // locked row, any other tag an advance. A sender that is not a node also counts as an advance.
  if (node && node->getTag() == kLockedRowTag) {
    m_delegate->onPressedLockNaviButton(m_chapterId);
    return;
  }
  m_delegate->onPressedAdvanceButton(m_chapterId);
}
