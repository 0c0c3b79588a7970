// @file The produce quest's footer.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventQuestFooter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/network/ResourceManager.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the quest's numbers, two gauges drawn by horizontal scale, and the tap button's effect.
// setNowStatus places the gauges at once and setGaugeAnimetion moves them; both work on one tagged
// action per gauge, so the newer call replaces a running move. Two animation managers are used:
// the footer's own and the one attached to the button effect node. Both report to the same
// completion method, which tells the push timelines from the rest by name. A push ends by showing
// the cover, and setButtonTouchEnable(true) takes it away.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceEventQuestFooter";
const char* const kPushAdvance = "PushAdvance";
const char* const kPushRecovery = "PushRecovery";

void setNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

// Scales the width to the ratio with an eased start and end, and the height to 1. Each call makes
// a new action, so one sequence can hold two of them.
CCFiniteTimeAction* scaleTo(float ratio) {
  return CCEaseInOut::create(CCScaleTo::create(CCBPartsProduceEventQuestFooter::kGaugeSeconds, ratio, 1.0f),
                             CCBPartsProduceEventQuestFooter::kGaugeEaseRate);
}

}  // namespace

CCBPartsProduceEventQuestFooter* CCBPartsProduceEventQuestFooter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceEventQuestFooter>(parent, reader);
}

CCBPartsProduceEventQuestFooter::~CCBPartsProduceEventQuestFooter() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  // The effect's manager also got this footer as delegate in playButtonEffect, so it is unhooked
  // too.
  if (CCBAnimationManager* effect = getButtonEffectAnimationManager()) effect->setDelegate(nullptr);
}

void CCBPartsProduceEventQuestFooter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceEventQuestFooter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCoin")) return bindMember(m_coin, node, kSource);
  if (isMemberName(name, "ccbLabelCard")) return bindMember(m_card, node, kSource);
  if (isMemberName(name, "ccbLabelDownQuest")) return bindMember(m_downQuest, node, kSource);
  if (isMemberName(name, "ccbLabelUpExp")) return bindMember(m_upExp, node, kSource);
  if (isMemberName(name, "ccbSpriteQuestGauge")) return bindMember(m_questGauge, node, kSource);
  if (isMemberName(name, "ccbSpriteExpGauge")) return bindMember(m_expGauge, node, kSource);
  if (isMemberName(name, "ccbSpriteTapDisabled")) return bindMember(m_tapDisabled, node, kSource);
  if (isMemberName(name, "ccbPartsQuestBtnEffect")) return bindMember(m_buttonEffect, node, kSource);
  return false;
}

CCBAnimationManager* CCBPartsProduceEventQuestFooter::getButtonEffectAnimationManager() const {
  // The nested layout's manager is kept as the node's user object; without one, or with an object
  // of another type, the result is null and the effect calls do nothing.
  return m_buttonEffect ? dynamic_cast<CCBAnimationManager*>(m_buttonEffect->getUserObject()) : nullptr;
}

float CCBPartsProduceEventQuestFooter::ratioOf(int value, int whole) {
  // Guards the division. Below, the casts keep the fraction, so 3 of 4 is 0.75 and not 0, and the
  // clamp takes 5 of 4 to 1 and a negative value to 0.
  if (whole <= 0) return 0;
  return std::clamp(static_cast<float>(value) / static_cast<float>(whole), 0.0f, 1.0f);
}

void CCBPartsProduceEventQuestFooter::setNowStatus(int questPoint, int questPointMax, int exp, int nextLevelExp,
                                                   int decreaseVital, int addExp, int coin, int cardCount) {
  setNumber(m_coin.get(), coin);
  setNumber(m_card.get(), cardCount);
  setNumber(m_downQuest.get(), decreaseVital);
  setNumber(m_upExp.get(), addExp);
  if (m_questGauge) {
    // A gauge move still running would write its own scale on the next frame and undo the value
    // set here.
    m_questGauge->stopActionByTag(kGaugeActionTag);
    m_questGauge->setScaleX(ratioOf(questPoint, questPointMax));
  }
  if (m_expGauge) {
    m_expGauge->stopActionByTag(kGaugeActionTag);
    m_expGauge->setScaleX(ratioOf(exp, nextLevelExp));
  }
}

// Starts from the given ratio whatever the gauge shows now. With throughFull it plays three steps:
// to full, a jump to empty in no time, then to the target. That takes two moves of kGaugeSeconds,
// 0.5 s in all.
void CCBPartsProduceEventQuestFooter::runGauge(CCSprite* gauge, float from, float to, bool throughFull) {
  if (!gauge) return;
  gauge->stopActionByTag(kGaugeActionTag);
  gauge->setScaleX(from);
  CCAction* action = throughFull
                         ? static_cast<CCAction*>(CCSequence::create(scaleTo(1.0f), CCScaleTo::create(0, 0.0f, 1.0f),
                                                                     scaleTo(to), nullptr))
                         : static_cast<CCAction*>(scaleTo(to));
  // The tag sits on the whole sequence, so stopping by tag also drops the steps not yet played.
  action->setTag(kGaugeActionTag);
  gauge->runAction(action);
}

void CCBPartsProduceEventQuestFooter::setGaugeAnimetion(int questPoint, int questPointMax, int exp, int nextLevelExp,
                                                        int fromQuestPoint, int fromExp, int fromNextLevelExp,
                                                        bool levelUp) {
  runGauge(m_questGauge.get(), ratioOf(fromQuestPoint, questPointMax), ratioOf(questPoint, questPointMax), false);
  // The two ratios use their own wholes, since the experience needed changes with the level. From
  // 80 of 100 to 30 of 150 with levelUp, the bar goes from 0.8 to 1, drops to 0 and ends at 0.2.
  runGauge(m_expGauge.get(), ratioOf(fromExp, fromNextLevelExp), ratioOf(exp, nextLevelExp), levelUp);
}

void CCBPartsProduceEventQuestFooter::playButtonEffect(const char* name) {
  if (CCBAnimationManager* effect = getButtonEffectAnimationManager()) {
    // Set at each play, because onLoadCCB hooks up only the footer's own manager; without it the
    // end of a push would not show the cover.
    effect->setDelegate(this);
    effect->runAnimationsForSequenceNamed(name);
  }
}

void CCBPartsProduceEventQuestFooter::setButtonType(int type) {
  // Any value other than kButtonRecovery counts as advance, so m_buttonType holds just these two.
  m_buttonType = type == kButtonRecovery ? kButtonRecovery : kButtonAdvance;
  playButtonEffect(m_buttonType == kButtonRecovery ? "NormalRecovery" : "NormalAdvance");
}

void CCBPartsProduceEventQuestFooter::playPushAnimation() {
  playButtonEffect(m_buttonType == kButtonRecovery ? kPushRecovery : kPushAdvance);
}

void CCBPartsProduceEventQuestFooter::completedAnimationSequenceNamed(const char* name) {
  // Ends of "Tap", "Default Timeline" and the "Normal" effects arrive here too and are passed
  // over.
  if (!name || (std::strcmp(name, kPushAdvance) != 0 && std::strcmp(name, kPushRecovery) != 0)) return;
  if (!m_tapDisabled) return;
  // The picture follows the button type at the end of the push, not the name of the timeline that
  // ended.
  const char* cover =
      m_buttonType == kButtonRecovery ? "ui_quest_btn_restore_hover.png" : "ui_quest_btn_go_hover.png";
  // If the texture cannot be had, the cover still shows, with the picture it had before.
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(cover, true)) {
    Zorvik::CCB::Parts::setWholeTexture(m_tapDisabled.get(), texture);
  }
  m_tapDisabled->setVisible(true);
}

void CCBPartsProduceEventQuestFooter::setButtonTouchEnable(bool enabled) {
  // False changes nothing, as the cover comes up only when a push timeline ends.
  if (enabled && m_tapDisabled) m_tapDisabled->setVisible(false);
}

void CCBPartsProduceEventQuestFooter::playAnimation(int index) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(index == 1 ? "Tap" : "Default Timeline");
}
