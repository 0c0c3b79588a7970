// @file The player status header at the top of most screens.
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/RecoveryPointData.h"
#include "Classes/ccb/parts/gauge/CCBPartsGauge.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/LibString.h"
#include "Classes/core/Util.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

namespace {

// Shows the player's level, experience, gold, coins and the quest and PvP points, all read through
// one user work object on entering the scene. The two kinds of points recover with time, so update
// and refresh read them again together with their countdowns; refresh runs when the app returns to
// the foreground. Gold and coins change on screen through updateCoinGoldStatus or their setters. A
// press leads to the player data scene.
const char* const kSource = "jni/../../Classes/ccb/parts/common/CCBScenePartsHeader";
constexpr const char* kWillEnterForeground = "CCApplicationWillEnterForegroundNotification";
// An unsigned 32-bit value has at most ten digits, so it fits with its terminating null.
constexpr size_t kNumberTextSize = 32;

void writeNumber(CCLabelTTF* label, unsigned int value) {
  if (!label) return;
  char text[kNumberTextSize];
  // When the formatting reports failure the label keeps its former text.
  if (LibString::GetDigetStringLong(text, sizeof text, value)) label->setString(text);
}

// Tells the scenes from which a press has to preserve the PvP data before leaving.
bool isPvpScene(int sceneId) {
  return sceneId == CCBScenePartsHeader::kPvpTargetSceneId || sceneId == CCBScenePartsHeader::kPvpPrepareSceneId ||
         sceneId == CCBScenePartsHeader::kPvpResultSceneId || sceneId == CCBScenePartsHeader::kPvpSeasonTopSceneId;
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBScenePartsHeader::~CCBScenePartsHeader() {
  unscheduleUpdate();
  // onExit removes the observer as well; here it makes sure that the notification centre keeps no
  // pointer to a destroyed header.
  CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

CCBScenePartsHeader* CCBScenePartsHeader::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBScenePartsHeader>(parent, reader);
}

bool CCBScenePartsHeader::init() { return CCLayer::init(); }

void CCBScenePartsHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // These are the custom class names used by the layout. The reader needs a loader under each name
  // to create the gauge nodes that are bound below.
  library->registerCCNodeLoader("CCBPartsGauge", CCBPartsGaugeBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGaugePvp", CCBPartsGaugePvpBuilderLoader::loader());
}

SEL_MenuHandler CCBScenePartsHeader::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBScenePartsHeader::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBScenePartsHeader::pressed);
  return nullptr;
}

bool CCBScenePartsHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_ccbLabelLevel, node, kSource);
  if (isMemberName(name, "ccbLabelGoldPoint_")) return bindMember(m_ccbLabelGoldPoint, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeQuest_")) return bindMember(m_ccbPartsGaugeQuest, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeExp_")) return bindMember(m_ccbPartsGaugeExp, node, kSource);
  if (isMemberName(name, "ccbPartsGaugePvp_")) return bindMember(m_ccbPartsGaugePvp, node, kSource);
  if (isMemberName(name, "ccbSpriteShadow_")) return bindMember(m_ccbSpriteShadow, node, kSource);
  if (isMemberName(name, "ccbLabelCoin_")) return bindMember(m_ccbLabelCoin, node, kSource);
  if (isMemberName(name, "ccbBpMaxSprite_")) return bindMember(m_ccbBpMaxSprite, node, kSource);
  if (isMemberName(name, "ccbQuestPMaxSprite_")) return bindMember(m_ccbQuestPMaxSprite, node, kSource);
  if (isMemberName(name, "ccbBpRecoveryLabel_")) return bindMember(m_ccbBpRecoveryLabel, node, kSource);
  if (isMemberName(name, "ccbQuestPRecoveryLabel_")) return bindMember(m_ccbQuestPRecoveryLabel, node, kSource);
  if (isMemberName(name, "ccbLevelButton_")) return bindMember(m_ccbLevelButton, node, kSource);
  return false;
}

void CCBScenePartsHeader::onEnter() {
  CCLayer::onEnter();
  // Just behind the topmost popup layer.
  setTouchPriority(Util::getPopupToucnPriority() + 1);
  Work::MyUserWork* work = userWork();
  // The header's own full marks stand for full gauges.
  if (m_ccbPartsGaugeQuest) m_ccbPartsGaugeQuest->setShowMaxAtFull(false);
  if (m_ccbPartsGaugePvp) m_ccbPartsGaugePvp->setShowMaxAtFull(false);
  setLevel(static_cast<unsigned int>(work->getLevel()));
  // Free and paid gold are shown as one sum: 300 free and 50 paid give 350.
  setGoldValue(static_cast<unsigned int>(work->getFreeGold() + work->getPaidGold()));
  setExpPoint(static_cast<unsigned int>(work->getNowExp()), static_cast<unsigned int>(work->getNextLevelExp()));
  setCoinValue(static_cast<unsigned int>(work->getCoin()));
  updatePvpPoint();
  updateQuestPoint();
  // Each entering hides the shadow, so an owner that wants it has to call showShadow(true)
  // afterwards.
  showShadow(false);
  // The countdowns on screen stand still while the app is in the background, so the points are
  // read again on return. onExit takes the observer out, which keeps a header that enters again
  // from being registered twice.
  CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(&CCBScenePartsHeader::refresh),
                                                                kWillEnterForeground, nullptr);
}

void CCBScenePartsHeader::onExit() {
  CCLayer::onExit();
  CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

// The level is written as plain digits, while gold and coins get their text from LibString.
void CCBScenePartsHeader::setLevel(unsigned int level) {
  if (!m_ccbLabelLevel) return;
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%u", level);
  m_ccbLabelLevel->setString(text);
}

void CCBScenePartsHeader::setGoldValue(unsigned int gold) { writeNumber(m_ccbLabelGoldPoint.get(), gold); }

void CCBScenePartsHeader::setCoinValue(unsigned int coin) { writeNumber(m_ccbLabelCoin.get(), coin); }

void CCBScenePartsHeader::setExpPoint(unsigned int now, unsigned int next) {
  if (m_ccbPartsGaugeExp) m_ccbPartsGaugeExp->setPoint(now, next);
}

void CCBScenePartsHeader::setQuestPoint(unsigned int now, unsigned int max) {
  if (m_ccbPartsGaugeQuest) m_ccbPartsGaugeQuest->setPoint(now, max);
}

void CCBScenePartsHeader::setPvpPoint(unsigned int points) {
  if (m_ccbPartsGaugePvp) m_ccbPartsGaugePvp->setPoint(points);
}

void CCBScenePartsHeader::showShadow(bool show) { showNode(m_ccbSpriteShadow.get(), show); }

// The layer and its buttons get the same value, so they keep the same place relative to popups.
void CCBScenePartsHeader::setTouchPriority(int priority) {
  CCLayer::setTouchPriority(priority);
  setChildButtonsTouchPriority(this, priority);
}

void CCBScenePartsHeader::updateQuestPoint() {
  Work::MyUserWork* work = userWork();
  Work::RecoveryPointData recovery;
  // One reading supplies both the points and the time left, so the gauge and the countdown agree.
  // The maximum is not part of it and comes from the user work.
  work->getRecoveryQuestPoint(&recovery);
  setQuestPoint(static_cast<unsigned int>(recovery.currentPoints), static_cast<unsigned int>(work->getMaxQuestPoint()));
  showTimer(static_cast<long>(recovery.secondsUntilFull), m_ccbQuestPRecoveryLabel.get(), m_ccbQuestPMaxSprite.get());
}

void CCBScenePartsHeader::updatePvpPoint() {
  Work::RecoveryPointData recovery;
  userWork()->getRecoveryPvpPoint(&recovery);
  // The PvP gauge is given the points alone, without a maximum as the quest gauge needs.
  setPvpPoint(static_cast<unsigned int>(recovery.currentPoints));
  showTimer(static_cast<long>(recovery.secondsUntilFull), m_ccbBpRecoveryLabel.get(), m_ccbBpMaxSprite.get());
}

void CCBScenePartsHeader::refresh(CCObject* /*sender*/) {
  updateQuestPoint();
  updatePvpPoint();
}

// refresh and update leave gold and coins out, so this is the call to make after either has
// changed while the header is on screen.
void CCBScenePartsHeader::updateCoinGoldStatus() {
  Work::MyUserWork* work = userWork();
  setGoldValue(static_cast<unsigned int>(work->getFreeGold() + work->getPaidGold()));
  setCoinValue(static_cast<unsigned int>(work->getCoin()));
}

void CCBScenePartsHeader::update(float /*delta*/) {
  updateQuestPoint();
  updatePvpPoint();
}

void CCBScenePartsHeader::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_enable) return;
  SceneManager* scenes = SceneManager::getInstance();
  // The player data screen is an aside: the PvP hand-over data survives its group's next clearing.
  if (isPvpScene(scenes->getCurrentSceneId())) Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(1);
  scenes->changeScene(kPlayerDataSceneId, false);
}

// Created at first use and kept as long as the header lives. The result is never null, so the
// callers use it unchecked.
Work::MyUserWork* CCBScenePartsHeader::userWork() {
  if (!m_userWork) m_userWork = std::make_unique<Work::MyUserWork>();
  return m_userWork.get();
}

// Shows either the full mark or the countdown, never both. Zero or negative seconds count as full,
// and each of the two nodes may be absent from the layout.
void CCBScenePartsHeader::showTimer(long seconds, CCLabelBMFont* label, CCSprite* fullMark) {
  const bool full = seconds <= 0;
  showNode(fullMark, full);
  showNode(label, !full);
  // When full, the hidden label keeps its old text; the next countdown writes the new text in the
  // same call that shows the label.
  if (full || !label) return;
  // Whole minutes and the seconds past them, for both timers alike.
  char text[64];
  // 125 seconds give "あと2:05". Hours are not split off, so 3725 seconds give "あと62:05".
  std::snprintf(text, sizeof text, "あと%ld:%02ld", seconds / 60, seconds % 60);
  label->setString(text);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
