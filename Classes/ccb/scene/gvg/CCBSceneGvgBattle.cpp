// @file Scene 16001: loading, entering, the battle status and its poll, points and countdown.
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattle.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtons.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCard.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChance.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNext.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffects.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffectsBg.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleFootTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleHeadTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleLogWindow.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleMedal.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleMember.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleNumPoint.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattlePointTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBpHealMenuBtn.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgFeverGauge.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgHealBtn.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgStatusNum.h"
#include "Classes/ccb/parts/gvg/GvgItemUse.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the guild battle screen: it binds the layout's nodes, shows the state held by GvgManager,
// asks the server for news and counts down to the end. onLoadCCB registers the part loaders, the
// resolve and assign methods connect the layout by name, and onEnter fills the views and starts
// the timers. Each status answer is stored in GvgManager first, then updateData redraws from there
// and the next poll is set. m_busy holds the poll back while a request is out, and m_battleOver
// keeps the countdown from starting again after the end. Arrays per side use index 0 for the own
// guild and 1 for the enemy.
constexpr const char* kSource = "Classes/ccb/scene/gvg/CCBSceneGvgBattle";

template <class Loader>
void add(CCNodeLoaderLibrary* library, const char* name) {
  library->registerCCNodeLoader(name, Loader::loader());
}

// Both times are in JST, so their difference is plain seconds. An empty time counts as 0 seconds
// left, and a time already past gives a negative number.
long secondsUntil(const std::string& apiTime) {
  if (apiTime.empty()) return 0;
  return ZelvothTime::getTimeFromAPIFormatJST(apiTime.c_str()) - ZelvothTime::sharedTime()->getNowTimeJST();
}

}  // namespace

CCBSceneGvgBattle* CCBSceneGvgBattle::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgBattle>(parent, reader);
}

// The item helper reports back through a lambda that holds `this`, and m_work through its delegate
// pointer. Both objects belong to the scene, which has to stay in place while they can call it.
CCBSceneGvgBattle::CCBSceneGvgBattle()
    : m_work(std::make_unique<Work::GvgWork>()),
      m_items(std::make_unique<GvgItemUse>([this] { itemUsed(); })) {
  m_work->setDelegate(this);
  m_prepareListener.scene = this;
}

CCBSceneGvgBattle::~CCBSceneGvgBattle() {
  // The delegate is only cleared while it is still this scene, so that one set by another object
  // in the meantime is kept.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  m_work->setDelegate(nullptr);
}

void CCBSceneGvgBattle::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  // These strings are the keys the layout's custom classes are looked up by, so they have to match
  // the class names in the layout. A new kind of part needs its loader added to this list.
  add<CCBPartsButtonSoundTapBuilderLoader>(library, "CCBPartsButtonSoundTap");
  add<CCBPartsGvgBattleMemberBuilderLoader>(library, "CCBPartsGvgBattleMember");
  add<CCBPartsGvgBattleCardBuilderLoader>(library, "CCBPartsGvgBattleCard");
  add<CCBPartsGvgBattleHeadTeropBuilderLoader>(library, "CCBPartsGvgBattleHeadTerop");
  add<CCBPartsGvgBattleFootTeropBuilderLoader>(library, "CCBPartsGvgBattleFootTerop");
  add<CCBPartsGvgBattleLogWindowBuilderLoader>(library, "CCBPartsGvgBattleLogWindow");
  add<CCBPartsGvgStatusNumBuilderLoader>(library, "CCBPartsGvgStatusNum");
  add<CCBPartsGvgBattleTeropBuilderLoader>(library, "CCBPartsGvgBattleTerop");
  add<CCBPartsGaugeBarSpriteBuilderLoader>(library, "CCBPartsGaugeBarSprite");
  add<CCBPartsGvgBattleNumPointBuilderLoader>(library, "CCBPartsGvgBattleNumPoint");
  add<CCBPartsGvgBattleEffectsBuilderLoader>(library, "CCBPartsGvgBattleEffects");
  add<CCBPartsGvgBattleEffectsBgBuilderLoader>(library, "CCBPartsGvgBattleEffectsBg");
  add<CCBPartsGvgBattlePointTeropBuilderLoader>(library, "CCBPartsGvgBattlePointTerop");
  add<CCBPartsGvgFeverGaugeBuilderLoader>(library, "CCBPartsGvgFeverGauge");
  add<CCBPartsGvgBattleDoubleUpChanceBuilderLoader>(library, "CCBPartsGvgBattleDoubleUpChance");
  add<CCBPartsGvgBattleDoubleUpNextBuilderLoader>(library, "CCBPartsGvgBattleDoubleUpNext");
  add<CCBPartsGvgBattleAttackButtonsBuilderLoader>(library, "CCBPartsGvgBattleAttackButtons");
  add<CCBPartsBasicAnimBuilderLoader>(library, "CCBPartsBasicAnim");
  add<CCBPartsGvgHealBtnBuilderLoader>(library, "CCBPartsGvgHealBtn");
  add<CCBPartsGvgBpHealMenuBtnBuilderLoader>(library, "CCBPartsGvgBpHealMenuBtn");
  add<CCBPartsGvgBattleMedalBuilderLoader>(library, "CCBPartsGvgBattleMedal");
}

// Connects the layout's button names to the handlers. The colon is part of each name, and a
// different target or an unlisted name gives nullptr.
SEL_CCControlHandler CCBSceneGvgBattle::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedReload:")) return cccontrol_selector(&CCBSceneGvgBattle::pressedReload);
  if (isMemberName(name, "pressedHealLife:")) return cccontrol_selector(&CCBSceneGvgBattle::pressedHealLifeButton);
  if (isMemberName(name, "pressedHealBp:")) return cccontrol_selector(&CCBSceneGvgBattle::pressedHealBpButton);
  if (isMemberName(name, "pressedBattleHistory:")) return cccontrol_selector(&CCBSceneGvgBattle::pressedBattleHistory);
  if (isMemberName(name, "pressedMenu:")) return cccontrol_selector(&CCBSceneGvgBattle::pressedMenu);
  if (isMemberName(name, "pressedBbs:")) return cccontrol_selector(&CCBSceneGvgBattle::pressedBbs);
  if (isMemberName(name, "pressedGuildName:")) return cccontrol_selector(&CCBSceneGvgBattle::pressedGuildName);
  return nullptr;
}

SEL_CallFuncN CCBSceneGvgBattle::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "changeNext:")) return callfuncN_selector(&CCBSceneGvgBattle::changeNext);
  return nullptr;
}

bool CCBSceneGvgBattle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The BP marks are numbered from 1 in the layout and from 0 in the array, so "ccbBp1_" is bound
  // to m_bpMarks[0]. The buffer of 16 bytes has to hold the whole name with its terminator.
  for (int index = 0; index < GvgBattleRules::kBpMarks; ++index) {
    char member[16];
    std::snprintf(member, sizeof member, "ccbBp%d_", index + 1);
    if (isMemberName(name, member)) return bindMember(m_bpMarks[index], node, kSource);
  }
  if (isMemberName(name, "ccbLabelEndTime_")) return bindMember(m_endTimeLabel, node, kSource);
  if (isMemberName(name, "ccbLifeGage_")) return bindMember(m_lifeGauge, node, kSource);
  if (isMemberName(name, "ccbLifeLabel_")) return bindMember(m_lifeLabel, node, kSource);
  if (isMemberName(name, "ccbGuildNameRight_")) return bindMember(m_guildNameRight, node, kSource);
  if (isMemberName(name, "ccbGuildNameLeft_")) return bindMember(m_guildNameLeft, node, kSource);
  if (isMemberName(name, "ccbBbsBadge_")) return bindMember(m_bbsBadge, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleCardEnemy_")) return bindMember(m_cardEnemy, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleCardPlayer_")) return bindMember(m_cardPlayer, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleMember_")) return bindMember(m_member, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleHeadTerop_")) return bindMember(m_headTerop, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleFootTerop_")) return bindMember(m_footTerop, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleLogWindow_")) return bindMember(m_logWindow, node, kSource);
  if (isMemberName(name, "ccbSpriteDoubleUpMedal1_")) return bindMember(m_medal1, node, kSource);
  if (isMemberName(name, "ccbSpriteDoubleUpMedal2_")) return bindMember(m_medal2, node, kSource);
  if (isMemberName(name, "ccbPartsGvgStatusNumEnemy_")) return bindMember(m_statusEnemy, node, kSource);
  if (isMemberName(name, "ccbPartsGvgStatusNumPlayer_")) return bindMember(m_statusPlayer, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleTerop_")) return bindMember(m_teropPlayer, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleTeropEnemy_")) return bindMember(m_teropEnemy, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleNumPointLeft_")) return bindMember(m_numPointLeft, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleNumPointRight_")) return bindMember(m_numPointRight, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleEffectsPlayer_")) return bindMember(m_effectsPlayer, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleEffectsEnemy_")) return bindMember(m_effectsEnemy, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleEffectsBg_")) return bindMember(m_effectsBg, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattlePointTerop_")) return bindMember(m_pointTerop, node, kSource);
  if (isMemberName(name, "ccbPartsGvgFeverGauge_")) return bindMember(m_feverGauge, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBpHealMenuBtn_")) return bindMember(m_bpHealMenu, node, kSource);
  if (isMemberName(name, "ccbPartsGvgHealBtn_")) return bindMember(m_healButton, node, kSource);
  if (isMemberName(name, "ccbFileGvgBattleAllHeal_")) return bindMember(m_allHeal, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleDoubleUpChance_")) return bindMember(m_doubleUpChance, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleDoubleUpNext_")) return bindMember(m_doubleUpNext, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleAttackButtons_")) return bindMember(m_attackButtons, node, kSource);
  if (isMemberName(name, "ccbPartsBasicAnimTop_")) return bindMember(m_animTop, node, kSource);
  if (isMemberName(name, "ccbPartsBasicAnimBottom_")) return bindMember(m_animBottom, node, kSource);
  if (isMemberName(name, "ccbSpriteNextNumber_")) return bindMember(m_nextNumber, node, kSource);
  if (isMemberName(name, "ccbPartsBasicAnimFever_")) return bindMember(m_animFever, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleMedal_")) return bindMember(m_medalPart, node, kSource);
  return false;
}

// An index outside 0 to kBpMarks - 1 gives nullptr instead of reading past the array.
CCSprite* CCBSceneGvgBattle::getBpMark(int index) const {
  return index >= 0 && index < GvgBattleRules::kBpMarks ? m_bpMarks[index].get() : nullptr;
}

// Only 0 and 1 are tested; any other index gives the fever animation.
CCBPartsBasicAnim* CCBSceneGvgBattle::getBasicAnim(int index) const {
  switch (index) {
    case 0: return m_animTop.get();
    case 1: return m_animBottom.get();
    default: return m_animFever.get();
  }
}

// Sets sides and delegates before any data is shown, so the parts already know their side when
// updateData and the replay reach them. Each part is tested for null because a node missing from
// the layout leaves its member empty.
void CCBSceneGvgBattle::onEnter() {
  CCNode::onEnter();
  m_items->initialize();
  if (m_statusEnemy) m_statusEnemy->setEnemy(true);
  if (m_statusPlayer) m_statusPlayer->setEnemy(false);
  if (m_cardEnemy) {
    m_cardEnemy->setEnemy(true);
    m_cardEnemy->setDelegate(this);
  }
  if (m_cardPlayer) {
    m_cardPlayer->setEnemy(false);
    m_cardPlayer->setDelegate(this);
  }
  if (m_headTerop) m_headTerop->setDelegate(this);
  if (m_doubleUpChance) m_doubleUpChance->setDelegate(this);
  if (m_doubleUpNext) m_doubleUpNext->setDelegate(this);
  if (m_feverGauge) m_feverGauge->setDelegate(this);
  if (m_attackButtons) m_attackButtons->setDelegate(this);
  if (m_healButton) m_healButton->setDelegate(this);
  if (m_bpHealMenu) m_bpHealMenu->setDelegate(this);
  m_played = 0;
  // The names and cards are filled once per entry here, while updateData covers the values that
  // change and runs again with every status answer.
  initializeData();
  updateData();
  schedulePoll(kPollDelay);
  if (checkDoubleUp()) enterDoubleUp();
  playHistoryAnimation();
  // Cleared after checkDoubleUp and playHistoryAnimation, which therefore still run with the flag
  // as it was on entering.
  GvgManager::sharedManager()->setReturnedFromAttack(false);
  scheduleUpdate();
}

void CCBSceneGvgBattle::onExit() {
  unscheduleUpdate();
  // This also drops the waiting poll and both point count-ups. Since the poll is not stopped
  // through cancelPoll here, m_pollScheduled has to be reset by hand.
  unscheduleAllSelectors();
  m_pollScheduled = false;
  CCNode::onExit();
}

// Shows what stays the same for the whole visit: guild names, and the card and name of each side's
// player. The guild name is set before the card is tested, so a missing card part does not lose
// it.
void CCBSceneGvgBattle::initializeData() {
  GvgManager* manager = GvgManager::sharedManager();
  for (bool enemy : { false, true }) {
    const Work::GvgBattleBaseStatus base = manager->getGvgBattleBaseStatus(enemy);
    m_base[enemy ? 1 : 0] = base;
    if (CCLabelTTF* name = getGuildNameLabel(enemy)) name->setString(base.gn.c_str());
    CCBPartsGvgBattleCard* card = getCard(enemy);
    if (!card) continue;
    card->setCardImage(base.p.cardId, base.p.limitBreakCount);
    card->setName(base.un);
  }
}

void CCBSceneGvgBattle::updateData() {
  GvgManager* manager = GvgManager::sharedManager();
  // The end time is read anew with each update, so the countdown follows whatever GvgManager now
  // holds.
  m_endTime = ZelvothTime::getTimeFromAPIFormatJST(manager->getBattleEndTime().c_str());
  // Once the end has started, a late answer does not start it again.
  m_battleRunning = !m_battleOver;
  // 0 stands for "use the player's stored points". This has to come before updateCrystalBreak,
  // which may override the attack buttons that updateBP sets.
  updateBP(0);
  updateLife();
  // The own status goes first because updateCrystalBreak reads the combo from m_guildStatus[0]; in
  // the other order it would show the combo of the previous answer.
  updateGuildStatus(false);
  updateCrystalBreak();
  updateGuildStatus(true);
  if (m_bbsBadge) m_bbsBadge->setVisible(manager->isBadgeVisible());
  updateFever();
}

void CCBSceneGvgBattle::updateLife() {
  GvgManager* manager = GvgManager::sharedManager();
  const int life = manager->getLife();
  const int maxLife = manager->getMaxLife();
  if (m_lifeGauge) {
    // The maximum is set before the value, so that the new life is measured against the new
    // maximum.
    m_lifeGauge->setValueMax(maxLife, false, 0.0f);
    m_lifeGauge->setValue(life, true, 0.0f);
  }
  if (m_lifeLabel) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", life, maxLife);
    m_lifeLabel->setString(text);
  }
  if (m_healButton) m_healButton->showOn(GvgBattleRules::healButtonOn(life, maxLife));
}

// Stores one side's status and moves its points towards the new total. With 1200 on show and 1500
// in the status, setAddPoint gets 300 and the number counts from 1200 to 1500. If the next answer
// says 1600 while the count is at 1350, the added part is 250 and the count goes on from 1350.
void CCBSceneGvgBattle::updateGuildStatus(bool enemy) {
  const Work::GvgGuildStatus status = GvgManager::sharedManager()->getGvgGuildStatus(enemy);
  const int side = enemy ? 1 : 0;
  m_guildStatus[side] = status;
  if (m_member) m_member->setMemberCount(enemy, status.j, status.f, status.w);
  CCBPartsGvgStatusNum* number = getStatusNum(enemy);
  // The first status after the scene is made is shown at once, with no added points and no
  // counting, since there is no earlier value to count from.
  if (!m_pointsShown[side]) {
    m_pointsShown[side] = true;
    m_shownPoints[side] = status.p;
    if (number) number->setAttackPoint(status.p);
    return;
  }
  const int added = status.p - m_shownPoints[side];
  // An unchanged or lower total announces no added points, but is still passed to countUp.
  if (number && added > 0) number->setAddPoint(added);
  countUp(enemy, status.p);
}

// Shows which side's resonance is running: crystal.c 1 uses the foot belt, 2 the enemy's head
// belt, and other values show the own combo. m_resonanceState remembers the last state, so an
// ending is noticed by comparing the two. When it is 1 and crystal.c is now 0, "Enemy_AllHeal"
// runs once; the state then becomes 0, and the next answer does not run it again.
void CCBSceneGvgBattle::updateCrystalBreak() {
  const Work::CrystalBreakStatus crystal = GvgManager::sharedManager()->getCrystalBreakStatus();
  // These two tests have to come before the branches below, which overwrite m_resonanceState.
  if (m_resonanceState == 1 && crystal.c != 1) PvpParts::runTimeline(PvpParts::animationManagerOf(m_allHeal.get()), "Enemy_AllHeal");
  if (m_resonanceState == 2 && crystal.c != 2) PvpParts::runTimeline(PvpParts::animationManagerOf(m_allHeal.get()), "Player_AllHeal");
  if (crystal.c == 1) {
    hideEnemyBelt();
    m_resonanceState = 1;
    if (m_effectsBg) m_effectsBg->startResonance(false);
    if (m_footTerop) {
      m_footTerop->setEndTime(crystal.e);
      m_footTerop->startResonance(crystal.r);
    }
    return;
  }
  if (crystal.c == 2) {
    m_resonanceState = 2;
    showEnemyBelt();
    if (m_effectsBg) m_effectsBg->startResonance(true);
    if (m_headTerop) {
      m_headTerop->setEndTime(crystal.e);
      m_headTerop->startResonance(crystal.r);
    }
    // Replaces the state updateBP chose earlier in updateData, so during the enemy's resonance the
    // buttons stay at kAttackNone whatever the player's BP.
    if (m_attackButtons) m_attackButtons->playAnimation(GvgBattleRules::kAttackNone);
    return;
  }
  m_resonanceState = 0;
  hideEnemyBelt();
  const Work::GvgGuildStatus& own = m_guildStatus[0];
  if (m_footTerop) {
    m_footTerop->setEndTime(own.cd);
    // The second argument is true when own.cu is the player's own user id.
    m_footTerop->showCombo(own.c, own.cu == Work::MyUserWork::getUserId());
  }
}

// Switches between fever, waiting and idle by comparing the new status with the flags of earlier
// calls. The first answer with fever.f set runs "inFeverTime", and later ones run "loopFeverTime".
// The first answer without it runs "endFeverTime" if m_feverEndShown is not set, because m_inFever
// is still true; the one after that finds it false and runs "idle".
void CCBSceneGvgBattle::updateFever() {
  const Work::FeverStatus fever = GvgManager::sharedManager()->getFeverStatus();
  if (fever.f != 0) {
    const int countdown = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::GVG_FEVER_COUNTDOWN_SECONDS);
    if (m_feverGauge) m_feverGauge->setFeverMode(countdown, static_cast<int>(secondsUntil(fever.e)));
    // The double-up check is skipped while one is already pending, so repeated answers during a
    // fever do not enter it again.
    if (!m_doubleUpPending && checkDoubleUp()) enterDoubleUp();
    if (m_doubleUpNext) m_doubleUpNext->changeNextHintNumber(GvgBattleRules::hintRate(GvgManager::sharedManager()->getDoubleUpNextRate()));
    // m_hintShown limits the opening animation to one run, and the hint waits as long as a
    // double-up is pending. The rate above is refreshed with each fever answer all the same.
    if (!m_hintShown && !m_doubleUpPending) {
      if (m_doubleUpNext) m_doubleUpNext->playShowAnimation();
      if (m_attackButtons) m_attackButtons->showHint(false);
      m_hintShown = true;
    }
    runTimeline(m_feverStarted ? "loopFeverTime" : "inFeverTime");
    m_feverStarted = true;
    m_inFever = true;
    return;
  }
  if (fever.w != 0 && m_feverGauge) m_feverGauge->setFeverWaitTime(static_cast<int>(secondsUntil(fever.we)));
  if (m_feverGauge) {
    // As with the life gauge, the maximum goes in before the value. The second argument of
    // setFeverValue tells the gauge whether fever.w is set.
    m_feverGauge->setFeverMaxValue(fever.m);
    m_feverGauge->setFeverValue(fever.c, fever.w != 0);
  }
  if (!m_inFever) {
    runTimeline("idle");
  } else if (!m_feverEndShown) {
    // When m_feverEndShown is already set, neither "idle" nor "endFeverTime" is started in this
    // call, so the timeline on show is left alone.
    runTimeline("endFeverTime");
    if (m_attackButtons) m_attackButtons->showHint(true);
  }
  m_inFever = false;
  if (m_doubleUpNext) m_doubleUpNext->hide();
}

// A caller can pass the points to show, or 0 to have them read from MyUserWork. A true 0 is
// therefore looked up as well and does not count as a value of its own.
void CCBSceneGvgBattle::updateBP(int bp) {
  if (bp == 0) bp = Work::MyUserWork().getNowPvpPoint();
  // The look depends on life as well as BP, so a change of either needs this method to run again.
  const GvgBattleRules::BpLook look = GvgBattleRules::bpLook(bp, GvgManager::sharedManager()->getLife());
  for (int index = 0; index < GvgBattleRules::kBpMarks; ++index) {
    // look.marks is a count: with 3, the marks at index 0 to 2 are visible and the rest hidden.
    if (m_bpMarks[index]) m_bpMarks[index]->setVisible(index < look.marks);
  }
  if (m_bpHealMenu) m_bpHealMenu->showOn(look.healMenuOn);
  if (m_attackButtons) m_attackButtons->playAnimation(look.attackState);
}

// The member part and the fever gauge move together with the belt. showEnemyBelt and hideEnemyBelt
// have to set the same three nodes, or one would stay at the position of the other state.
void CCBSceneGvgBattle::showEnemyBelt() {
  if (m_headTerop) m_headTerop->setVisible(true);
  if (m_member) m_member->setPositionY(kBeltY);
  if (m_feverGauge) m_feverGauge->setPositionY(kGaugeBeltY);
}

void CCBSceneGvgBattle::hideEnemyBelt() {
  if (m_headTerop) m_headTerop->setVisible(false);
  if (m_member) m_member->setPositionY(kNoBeltY);
  if (m_feverGauge) m_feverGauge->setPositionY(kGaugeNoBeltY);
}

void CCBSceneGvgBattle::hideTopBelt() { hideEnemyBelt(); }

// ---- points ----

void CCBSceneGvgBattle::countUp(bool enemy, int to) {
  const int side = enemy ? 1 : 0;
  m_countUps[side].start(m_shownPoints[side], to);
  // A scheduled selector is handed only the elapsed time, so each side has its own method that
  // passes the side on. It also lets one side stop without stopping the other.
  const SEL_SCHEDULE step = enemy ? schedule_selector(&CCBSceneGvgBattle::countUpEnemy)
                                  : schedule_selector(&CCBSceneGvgBattle::countUpOwn);
  unschedule(step);
  schedule(step, GvgBattleRules::PointCountUp::kInterval);
}

void CCBSceneGvgBattle::countUpOwn(float /*dt*/) { countUpStep(false); }

void CCBSceneGvgBattle::countUpEnemy(float /*dt*/) { countUpStep(true); }

void CCBSceneGvgBattle::countUpStep(bool enemy) {
  const int side = enemy ? 1 : 0;
  CCBPartsGvgStatusNum* number = getStatusNum(enemy);
  // One tick can give several values. They are set in turn, so the last one stays on show, and
  // m_shownPoints follows even when the number part is missing.
  for (int value : m_countUps[side].tick()) {
    m_shownPoints[side] = value;
    if (number) number->setAttackPoint(value);
  }
  // Tested after the values are written, so the final total is on show before the timer is
  // removed.
  if (m_countUps[side].running()) return;
  unschedule(enemy ? schedule_selector(&CCBSceneGvgBattle::countUpEnemy)
                   : schedule_selector(&CCBSceneGvgBattle::countUpOwn));
}

// ---- countdown ----

void CCBSceneGvgBattle::update(float /*dt*/) { updateCountdown(); }

// Runs every frame through update, but does nothing unless the battle is running. It works from
// the end time and the current time instead of adding up frame times, so slow frames do not make
// it drift.
void CCBSceneGvgBattle::updateCountdown() {
  if (!m_battleRunning) return;
  const long left = m_endTime - ZelvothTime::sharedTime()->getNowTimeJST();
  if (left <= 0) {
    // Clearing m_battleRunning keeps this block from running again in the next frame, and
    // m_battleOver keeps updateData from setting it back. If an answer still under way clears
    // m_busy and sets a new poll, pollCheck stops at m_battleRunning and sends nothing.
    m_battleRunning = false;
    m_battleOver = true;
    m_lastShownSeconds = 0;
    if (m_endTimeLabel) m_endTimeLabel->setString(GvgBattleRules::countdownText(0).c_str());
    m_busy = true;
    cancelPoll();
    // The delay is worked out from a random number, so devices whose countdown ends at the same
    // moment do not all change scene together.
    scheduleOnce(schedule_selector(&CCBSceneGvgBattle::battleEnd),
                 static_cast<float>(GvgBattleRules::endDelaySeconds(engine::arc4random())));
    return;
  }
  // Several frames fall into one second, so the text is only built again when the number of
  // seconds changes.
  if (left == m_lastShownSeconds) return;
  m_lastShownSeconds = left;
  if (m_endTimeLabel) m_endTimeLabel->setString(GvgBattleRules::countdownText(left).c_str());
}

void CCBSceneGvgBattle::battleEnd(float /*dt*/) { changeScene(kSceneResult); }

// ---- poll ----

void CCBSceneGvgBattle::schedulePoll(float delay) {
  cancelPoll();
  m_pollScheduled = true;
  scheduleOnce(schedule_selector(&CCBSceneGvgBattle::pollCheck), delay);
}

void CCBSceneGvgBattle::cancelPoll() {
  m_pollScheduled = false;
  unschedule(schedule_selector(&CCBSceneGvgBattle::pollCheck));
}

// The timer fires once and has to be set again each time. When the scene is busy or the battle is
// not running, this returns without a new timer, and polling resumes with the next schedulePoll,
// such as the one after a status answer.
void CCBSceneGvgBattle::pollCheck(float /*dt*/) {
  m_pollScheduled = false;
  if (m_busy || !m_battleRunning) return;
  reload(false);
}

// Serves both the poll and the reload button. The waiting poll is cancelled first, so a press does
// not lead to a second request while its own is out. A press also sets m_replayIdle, which makes
// the answer restart the replay.
void CCBSceneGvgBattle::reload(bool pressed) {
  cancelPoll();
  if (pressed) {
    PvpParts::playEffect(kButtonSound);
    m_replayIdle = true;
  }
  // Set before the request goes out because the callback clears it; the other way round, an answer
  // given at once would leave the scene marked as busy.
  m_busy = true;
  m_work->ApiRequestBattleStatus(GvgManager::sharedManager()->getGvgBattleHistoryDate().c_str(), false);
}

void CCBSceneGvgBattle::pressedReload(CCObject* /*sender*/, CCControlEvent /*event*/) { reload(true); }

// Takes the answer to a status request. It has to be stored before updateData runs, since the
// update methods read from GvgManager and not from `status`. m_played returns to 0 because its
// position belonged to the old list.
void CCBSceneGvgBattle::callbackGvgBattleStatus(Work::APIGvgBattleStatus status) {
  m_busy = false;
  GvgManager::sharedManager()->storeBattleStatus(status);
  updateData();
  m_played = 0;
  // A running replay goes on with the new list from its last entry once the entry on show ends.
  m_listReplaced = !m_replayIdle;
  if (m_replayIdle) restartReplay();
  // The next poll is timed from the answer, not from the request, so a slow server stretches the
  // interval instead of letting requests pile up.
  schedulePoll(kPollDelay);
}

void CCBSceneGvgBattle::runTimeline(const char* name) { PvpParts::runTimeline(m_animationManager, name); }
