// @file The chapter row of the quest area list.
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCell.h"

#include <cstdio>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCellDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCell";
const ccColor3B kBoostedColor { 240, 47, 84 };
constexpr const char* kVitalDivisor = "BEGINNER_QUEST_USE_VITAL_DIVISOR";
constexpr const char* kExpMultiplier = "BEGINNER_QUEST_EXP_MAGNIFICATIONS";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setNumber(CCLabelTTF* label, int value) {
  if (!label) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  label->setString(text);
}

// A configuration value that exists and is not 0; 0 otherwise.
int configFactor(const char* key) {
  return Data::CommonDataWork::getMConfigValue(key) ? Data::CommonDataWork::getMConfigValueInt(key) : 0;
}

// The slot's member of "<prefix>1" to "<prefix>4"; -1 for another name.
int slotOf(const char* name, const char* prefix) {
  const std::string text(name);
  const std::string start(prefix);
  if (text.size() != start.size() + 1 || text.compare(0, start.size(), start) != 0) return -1;
  const char digit = text.back();
  return digit >= '1' && digit <= '4' ? digit - '1' : -1;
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
  if (isMemberName(name, "ccbAdvanceButtonNomal")) return bindMember(m_advanceButtons[kModeNormal], node, kSource);
  if (isMemberName(name, "ccbAdvanceButtonCurrent")) return bindMember(m_advanceButtons[kModeCurrent], node, kSource);
  if (isMemberName(name, "ccbAdvanceButtonHighTension")) {
    return bindMember(m_advanceButtons[kModeHighTension], node, kSource);
  }
  if (isMemberName(name, "ccbBalloon")) return bindMember(m_balloon, node, kSource);
  if (isMemberName(name, "ccbDummyButton")) return bindMember(m_dummyButton, node, kSource);
  if (const int slot = slotOf(name, "ccbQuestion"); slot >= 0) return bindMember(m_questions[slot], node, kSource);
  if (const int slot = slotOf(name, "ccbLock"); slot >= 0) return bindMember(m_locks[slot], node, kSource);
  if (const int slot = slotOf(name, "ccbCardTop"); slot >= 0) return bindMember(m_cardTops[slot], node, kSource);
  if (const int slot = slotOf(name, "ccbCard"); slot >= 0) return bindMember(m_cards[slot], node, kSource);
  return false;
}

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

void CCBPartsQuestRizerAreaListCell::bindSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    m_slots[slot].card = m_cards[slot].get();
    m_slots[slot].question = m_questions[slot].get();
    m_slots[slot].lock = m_locks[slot].get();
  }
}

void CCBPartsQuestRizerAreaListCell::setDataInfo(const Work::tagChaperInfo& info) {
  m_chapterId = -1;
  setMode(kModeNormal);
  setLock(true);
  bindSlots();
  for (int slot = 0; slot < kSlotCount; ++slot) setCardStatus(slot, -1, false, true);
  for (RoundedNumber<int>* counter : { &m_areaPosition, &m_areaCount, &m_quepCost, &m_exp, &m_clearCount }) {
    counter->setMinMaxValue(0, kCounterMax, 0);
  }

  m_chapterId = static_cast<int>(info.chapterId);
  setLock(info.locked);
  setMode(info.current ? kModeCurrent : kModeNormal);
  setChapterTitle(info.chapterTitle.c_str());
  setAreaInfo(info.currentAreaPosition, info.areaCount);

  int cost = info.vitalCost;
  int exp = info.experience;
  if (Work::MyUserWork().isBeginnerQuest()) {
    if (const int divisor = configFactor(kVitalDivisor); divisor != 0) cost /= divisor;
    if (const int multiplier = configFactor(kExpMultiplier); multiplier != 0) exp *= multiplier;
  }
  setObtainableExp(exp, exp != info.experience);
  setQuepCost(cost, cost != info.vitalCost);
  setClearCount(info.clearCount);

  if (info.bossAreaNow) {
    setAdvance(1, 1);
  } else {
    setAdvance(info.areaTapTotal, info.tapsDone);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Work::tagChaperInfo::CardInfo& card = info.cards[static_cast<size_t>(slot)];
    if (card.present) {
      setCardStatus(slot, card.cardId, card.obtained, card.notYetDroppable);
    } else {
      setCardStatus(slot, -1, false, true);
    }
  }
}

void CCBPartsQuestRizerAreaListCell::setMode(int mode) {
  if (mode != kModeCurrent && mode != kModeHighTension) mode = kModeNormal;
  const bool highTension = mode == kModeHighTension;
  show(m_bgNormal.get(), mode == kModeNormal);
  show(m_bgCurrent.get(), mode == kModeCurrent);
  show(m_bgHighTension.get(), highTension);
  for (CCNode* node : { static_cast<CCNode*>(m_quep.get()), static_cast<CCNode*>(m_expLabel.get()),
                        static_cast<CCNode*>(m_clearCountLabel.get()) }) {
    show(node, !highTension);
  }
  for (CCNode* node : { static_cast<CCNode*>(m_quepHt.get()), static_cast<CCNode*>(m_expHt.get()),
                        static_cast<CCNode*>(m_highTensionTime.get()) }) {
    show(node, highTension);
  }
  for (int button = 0; button < 3; ++button) show(m_advanceButtons[button].get(), button == mode);
  for (const auto& top : m_cardTops) show(top.get(), !highTension);
}

void CCBPartsQuestRizerAreaListCell::setLock(bool locked) {
  show(m_balloon.get(), locked);
  for (const auto& button : m_advanceButtons) {
    if (button) button->setEnabled(!locked);
  }
  if (m_dummyButton) m_dummyButton->setEnabled(locked);
}

void CCBPartsQuestRizerAreaListCell::setChapterTitle(const char* title) {
  if (m_chapterTitle) m_chapterTitle->setString(title ? title : "");
}

void CCBPartsQuestRizerAreaListCell::setAreaInfo(int position, int count) {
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
  m_advance->setValueMax(max, false, 0);
  m_advance->setValue(value, false, 0);
}

void CCBPartsQuestRizerAreaListCell::setCardStatus(int slot, int cardId, bool obtained, bool notYetDroppable) {
  if (slot < 0 || slot >= kSlotCount) return engine::assertFailed("不正なカードインデックス");
  CardSlot& entry = m_slots[static_cast<size_t>(slot)];
  entry.obtained = obtained;
  entry.notYetDroppable = notYetDroppable;
  entry.cardId = cardId;
  if (entry.card && cardId >= 0) entry.card->createCardWithCardIdToDetailCardData(cardId, 0, 0, 0);
  show(entry.card, obtained);
  show(entry.question, !obtained && !notYetDroppable);
  show(entry.lock, notYetDroppable);
}

CCBPartsQuestRizerAreaListCell::CardSlot CCBPartsQuestRizerAreaListCell::getCardStatus(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return engine::assertFailedReturn(CardSlot(), "不正なカードインデックス");
  return m_slots[static_cast<size_t>(slot)];
}

void CCBPartsQuestRizerAreaListCell::onPressedButton(CCObject* sender, CCControlEvent /*event*/) {
  if (!m_delegate) return;
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node && node->getTag() == kLockedRowTag) {
    m_delegate->onPressedLockNaviButton(m_chapterId);
    return;
  }
  m_delegate->onPressedAdvanceButton(m_chapterId);
}
