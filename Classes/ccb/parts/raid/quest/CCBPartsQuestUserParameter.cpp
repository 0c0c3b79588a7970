// @file The status strip of the raid quest screen.
#include "Classes/ccb/parts/raid/quest/CCBPartsQuestUserParameter.h"

#include <cstdio>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows vital, experience, raid points, bond points, coins and cards, either at once or with
// moving gauges. setNowStatus writes the values directly, while setGaugeAnimetion puts the gauges
// at their old values and tweens them towards the new ones. A level-up takes two steps: the
// experience gauge first fills to its old maximum, then endHpAnimation schedules levelupAnimation,
// which runs both gauges up from 0. m_levelUp and the targets kept by storeTargets carry the state
// from the first step to the second. Nodes that the layout did not bind are skipped.
const char* const kSource = "Classes/ccb/parts/raid/quest/CCBPartsQuestUserParameter";
const char* const kRaidPointNames[CCBPartsQuestUserParameter::kRaidPointIcons] = {
  "ccbSpriteRP1", "ccbSpriteRP2", "ccbSpriteRP3", "ccbSpriteRP4", "ccbSpriteRP5",
};

}  // namespace

CCBPartsQuestUserParameter* CCBPartsQuestUserParameter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestUserParameter>(parent, reader);
}

CCBPartsQuestUserParameter* CCBPartsQuestUserParameter::createFromCCB() {
  return dynamic_cast<CCBPartsQuestUserParameter*>(
      Util::loadCustomParts("CCBPartsQuestUserParameter", CCBPartsQuestUserParameterBuilderLoader::loader()));
}

CCBPartsQuestUserParameter::~CCBPartsQuestUserParameter() = default;

bool CCBPartsQuestUserParameter::init() { return CCNode::init(); }

void CCBPartsQuestUserParameter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader && reader->getCCNodeLoaderLibrary()) {
    // The reader finds a loader by class name, so the gauge's must be registered before the reader
    // reaches a gauge node in the layout.
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeBarSprite",
                                                           CCBPartsGaugeBarSpriteBuilderLoader::loader());
  }
}

void CCBPartsQuestUserParameter::onEnter() {
  CCNode::onEnter();
  // The gauge is bound while the layout is read, so it does not exist yet in init; by the time the
  // part enters a scene it can be given its delegate.
  if (m_expGauge) m_expGauge->setDelegate(this);
}

bool CCBPartsQuestUserParameter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another owner are left alone, even when they match one of this part's.
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteQuestGauge")) return bindMember(m_questGauge, node, kSource);
  if (isMemberName(name, "ccbSpriteExpGauge")) return bindMember(m_expGauge, node, kSource);
  if (isMemberName(name, "ccbLabelKizuna")) return bindMember(m_labelKizuna, node, kSource);
  if (isMemberName(name, "ccbLabelCoin")) return bindMember(m_labelCoin, node, kSource);
  if (isMemberName(name, "ccbLabelCard")) return bindMember(m_labelCard, node, kSource);
  for (int i = 0; i < kRaidPointIcons; ++i) {
    // Icon i is bound to name i, so the order of kRaidPointNames decides the order in which the
    // icons light up.
    if (isMemberName(name, kRaidPointNames[i])) return bindMember(m_raidPointIcons[i], node, kSource);
  }
  return false;
}

CCSprite* CCBPartsQuestUserParameter::getRaidPointIcon(int index) const {
  if (index < 0 || index >= kRaidPointIcons) return nullptr;
  return m_raidPointIcons[index].get();
}

void CCBPartsQuestUserParameter::setGauge(CCBPartsGaugeBarSprite* gauge, int value, int max) {
  if (!gauge) return;
  gauge->setValueMax(max, false, 0);
  gauge->setValue(value, false, 0);
}

void CCBPartsQuestUserParameter::setLabel(CCLabelTTF* label, int value) {
  if (!label) return;
  char text[24];
  std::snprintf(text, sizeof text, "%d", value);
  label->setString(text);
}

void CCBPartsQuestUserParameter::showRaidPoints(int raidPoints) {
  for (int i = 0; i < kRaidPointIcons; ++i) {
    // Lights the first raidPoints icons: 3 shows indexes 0 to 2. Values above the icon count show
    // them all, and 0 or less hides them all.
    if (m_raidPointIcons[i]) m_raidPointIcons[i]->setVisible(i < raidPoints);
  }
}

void CCBPartsQuestUserParameter::storeTargets(int vital, int maxVital, int exp, int nextLevelExp, int raidPoints) {
  m_vital = vital;
  m_maxVital = maxVital;
  m_exp = exp;
  m_nextLevelExp = nextLevelExp;
  m_raidPoints = raidPoints;
}

void CCBPartsQuestUserParameter::setNowStatus(int vital, int maxVital, int exp, int nextLevelExp, int raidPoints,
                                              int bondPoints, int coin, int cardCount) {
  storeTargets(vital, maxVital, exp, nextLevelExp, raidPoints);
  setGauge(m_questGauge.get(), vital, maxVital);
  setGauge(m_expGauge.get(), exp, nextLevelExp);
  setNowStatus(bondPoints, coin, cardCount);
  showRaidPoints(raidPoints);
}

void CCBPartsQuestUserParameter::setNowStatus(int bondPoints, int coin, int cardCount) {
  setLabel(m_labelKizuna.get(), bondPoints);
  setLabel(m_labelCoin.get(), coin);
  setLabel(m_labelCard.get(), cardCount);
}

void CCBPartsQuestUserParameter::setCoin(int coin) { setLabel(m_labelCoin.get(), coin); }

void CCBPartsQuestUserParameter::setGaugeAnimetion(int vital, int maxVital, int exp, int nextLevelExp,
                                                   int raidPoints, int fromVital, int fromMaxVital, int fromExp,
                                                   int fromNextLevelExp, int /*fromRaidPoints*/, bool levelUp) {
  storeTargets(vital, maxVital, exp, nextLevelExp, raidPoints);
  // Set before a tween starts, because endHpAnimation reads it to tell a level-up from an ordinary
  // change.
  m_levelUp = levelUp;
  setGauge(m_questGauge.get(), fromVital, fromMaxVital);
  setGauge(m_expGauge.get(), fromExp, fromNextLevelExp);
  // Only the experience gauge moves in this step; the vital gauge stays at its old value and the
  // raid point icons are left until levelupAnimation. Going from 80 of 100 to 15 of 120, the bar
  // runs from 80 to 100 here and from 0 to 15 of 120 in the second step.
  if (levelUp) {
    if (m_expGauge) m_expGauge->setValueDelay(fromNextLevelExp, kTweenSeconds, 0);
    return;
  }
  if (m_expGauge) m_expGauge->setValueDelay(exp, kTweenSeconds, 0);
  if (m_questGauge) m_questGauge->setValueDelay(vital, kTweenSeconds, 0);
  showRaidPoints(raidPoints);
}

void CCBPartsQuestUserParameter::endHpAnimation() {
  if (!m_levelUp) return;
  // Cleared before scheduling, so that a further call, such as one after the refill, does not
  // start the second step again.
  m_levelUp = false;
  scheduleOnce(schedule_selector(&CCBPartsQuestUserParameter::levelupAnimation), kLevelUpDelay);
}

void CCBPartsQuestUserParameter::levelupAnimation(float /*dt*/) {
  if (m_expGauge) {
    // The new maximum goes in together with the 0, so the tween to m_exp is measured on the new
    // level's scale.
    setGauge(m_expGauge.get(), 0, m_nextLevelExp);
    m_expGauge->setValueDelay(m_exp, kTweenSeconds, 0);
  }
  if (m_questGauge) {
    setGauge(m_questGauge.get(), 0, m_maxVital);
    // The refill runs to the stored maximum, not to the vital value passed to setGaugeAnimetion.
    m_questGauge->setValueDelay(m_maxVital, kTweenSeconds, 0);
  }
  // All icons are lit after a level-up, whatever raid point count was passed in.
  showRaidPoints(kRaidPointIcons);
}
