// @file Scene 16001: attacks and heals, the BP popup and its items, the versus part and the scene
// after an attack, the double-up chance, the menus, the server's refusals and the battle end.
#include <cstdio>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBattleHistory.h"
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBpMenu.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtons.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChance.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNext.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffectsBg.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgPrepare.h"
#include "Classes/ccb/parts/gvg/GvgDoubleUpFaces.h"
#include "Classes/ccb/parts/gvg/GvgItemUse.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattle.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "platform/FeatureServices.h"
#include "platform/OSPluginManager.h"

namespace {

// Turns presses into requests, popups or scene changes, and answers into stored state. An attack
// runs from sendAction through the answer callback and the versus part to a short delayed scene
// choice, while a heal returns to the running screen. The shared manager carries the answer
// between these steps and on to later scenes, so it has to be filled before any step that reads
// it. Popups pause the screen by raising m_busy, and their closing handlers lower it and arm the
// status poll again.
constexpr const char* kClose = "閉じる";
constexpr const char* kBasicTimeline = "Default Timeline";
constexpr const char* kHistoryTitle = "戦歴";
constexpr const char* kBpMenuTitle = "BP回復メニュー";
constexpr const char* kMenuTitle = "メニュー";
constexpr const char* kErrorTitle = "エラー";
// Both ends belong to the range of codes that keep the player in the battle.
constexpr int kFirstKeptResultCode = 24115;
constexpr int kLastKeptResultCode = 24118;
constexpr float kHistoryWidthHeight = 300.0f;
constexpr const char* kDigitFrame = "gvg_doubleUp_Number2_";
constexpr const char* kDigitSheet = "gvg_doubleUp_Number";
constexpr const char* kCutInSheet = "gvg_doubleUp";

// Undoes the name an attack sets, so the next use of the indicator does not carry kIndicatorName.
void resetIndicatorName() { OSPluginManager::setIndicatorName(nullptr, 0, true); }

void showIndicator() {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->showLoadingIndicator(true, false);
}

// Pads the number to two digits: kDigitFrame with 7 gives "gvg_doubleUp_Number2_07.png". A
// negative number would give a name ending in "-1.png", so callers must sort out a missing digit
// beforehand. Names longer than 63 characters would be cut.
std::string frame(const char* prefix, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s%02d.png", prefix, number);
  return name;
}

}  // namespace

// ---- attacks and heals ----

void CCBSceneGvgBattle::atkBtnClicked() { sendAction(GvgBattleRules::kNormalAttack); }

void CCBSceneGvgBattle::fullAtkBtnClicked() { sendAction(GvgBattleRules::kFullAttack); }

void CCBSceneGvgBattle::pressedHealLife() { sendAction(GvgBattleRules::kHealLife); }

void CCBSceneGvgBattle::pressedHealLifeButton(CCObject* /*sender*/, CCControlEvent /*event*/) { pressedHealLife(); }

void CCBSceneGvgBattle::sendAction(GvgBattleRules::Action action) {
  // Raised before the BP check, so the screen counts as busy on both paths, behind the shortage
  // popup as well as during the request.
  m_busy = true;
  // The player's BP is read anew at each press, since attacks and items change it between presses.
  if (!GvgBattleRules::canSend(action, Work::MyUserWork().getNowPvpPoint())) {
    showItemPopup();
    return;
  }
  // The name must be set or cleared before the request goes out, otherwise a heal would run under
  // the name of the attack before it.
  if (action == GvgBattleRules::kHealLife) {
    resetIndicatorName();
  } else {
    OSPluginManager::setIndicatorName(kIndicatorName, 1, true);
  }
  // The cast keeps the number, so the values of GvgBattleRules::Action have to match those of
  // GvgHistoryActionType.
  m_work->ApiRequestBattle(static_cast<GvgCommon::GvgHistoryActionType>(action));
}

// ---- the BP popup and its items ----

void CCBSceneGvgBattle::showItemPopup() { m_items->openShortagePopup(this, this); }

void CCBSceneGvgBattle::selectUseItemId(int itemId, int count) { m_items->choose(itemId, count); }

void CCBSceneGvgBattle::itemUsed() {
  updateBP(0);
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicator();
}

void CCBSceneGvgBattle::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == GvgItemUse::kShopTag) {
    // The shop setting is stored first because changeScene hands over nothing but the scene
    // number.
    Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopTab);
    changeScene(kSceneShop);
    return;
  }
  // A positive press on a popup with another tag has no effect here.
  if (popup->getTag() == GvgItemUse::kItemsTag) m_items->pressedPositive(popup);
}

void CCBSceneGvgBattle::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // Closing the item chooser lowers m_busy and resumes polling but, unlike popupClosed, does not
  // redraw the BP marks.
  if (popup->getTag() == GvgItemUse::kItemsTag) {
    m_busy = false;
    schedulePoll(kPollAfterPopup);
    return;
  }
  // The shop popup's "閉じる" closes like any other popup.
  popupClosed();
}

void CCBSceneGvgBattle::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // In the item chooser the neutral button belongs to m_items, so the screen stays busy and no
  // poll is armed at this point. On other popups it simply closes.
  if (popup && popup->getTag() == GvgItemUse::kItemsTag) {
    m_items->pressedNeutral(popup);
    return;
  }
  popupClosed();
}

// Shared end of the ordinary popups. The BP marks are redrawn from the stored value, so BP gained
// while the popup was open shows up, and the poll follows half a second later.
void CCBSceneGvgBattle::popupClosed() {
  m_busy = false;
  updateBP(Data::GameDataManager::sharedManager()->getPvpBp());
  schedulePoll(kPollAfterPopup);
}

// ---- the attack answer and the scene after it ----

void CCBSceneGvgBattle::callbackGvgBattle() {
  GvgManager* manager = GvgManager::sharedManager();
  // A reference into the manager, not a copy: layPrepare and changeNextScene read the same record
  // later.
  const Work::APIGvgBattleParam& answer = manager->battleParam();
  manager->setLastAttackOutcome(GvgBattleRules::attackOutcome(answer));
  manager->feverStatus() = answer.fs;
  // The list is replaced by this single attack. checkDoubleUp takes the front entry of the
  // manager's list, so more entries ahead of it would change which attack is judged.
  manager->setGvgBattleHistoryList({ answer.gh });
  // Without an opponent there is nobody to show, so the versus part is skipped and the scene
  // choice is scheduled directly.
  if (!GvgBattleRules::hasOpponent(answer)) {
    resetIndicatorName();
    showIndicator();
    scheduleSceneChoice();
    return;
  }
  layPrepare();
}

void CCBSceneGvgBattle::layPrepare() {
  // Must be set before the early exits below. prepareEnded returns at once while this is false, so
  // a versus part that failed to load would leave the player stuck on this scene.
  m_preparing = true;
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (running) {
    // The guard goes on the running scene and not on this node, and is found again by its tag when
    // the versus ends.
    if (CCNode* guard = SceneManager::createTouchGuard()) running->addChild(guard, 0, SceneManager::kTagTouchGuard);
  }
  const Work::APIGvgBattleParam& answer = GvgManager::sharedManager()->battleParam();
  // A non-zero first value picks the season's versus part; zero picks the plain one, which gets no
  // opponent data.
  if (Work::PvpSeasonWork::getPvpSeasonStatus().first != 0) {
    CCBPartsPvpSeasonPrepare* prepare = CCBPartsPvpSeasonPrepare::createFromCCB();
    if (!prepare) return prepareEnded();
    Work::PvpTargetUser opponent;
    PvpUtil::convertGvgBattleDeckToPvpTargetUser(&answer.gs.tud, &opponent);
    // Written after the conversion so that the name from the history entry is the one that stays;
    // snprintf cuts it to the size of the array and ends it with a null.
    std::snprintf(opponent.name, sizeof opponent.name, "%s", answer.gh.ah.eun.c_str());
    prepare->setUserRatingCount(0);
    prepare->setPrepareType(CCBPartsPvpSeasonPrepare::kTypeGuildBattle);
    prepare->setTargetUser(opponent);
    prepare->setVsEndListener([this] { endPrepareAnim(); });
    // The opponent and the end listener are in place before the part joins the tree, since a part
    // added to a running scene can start at once.
    addChild(prepare);
    return;
  }
  // The cast yields null for a part of another type as well as for a null node, so one check below
  // covers both.
  auto* prepare = dynamic_cast<CCBPartsGvgPrepare*>(
      Util::loadCustomParts(CCBPartsGvgPrepare::kLayout, CCBPartsGvgPrepareBuilderLoader::loader()));
  if (!prepare) return prepareEnded();
  // The listener is set instead of the scene because the scene's own
  // completedAnimationSequenceNamed is empty and would never end the versus.
  prepare->setDelegate(&m_prepareListener);
  addChild(prepare);
}

void CCBSceneGvgBattle::animationEndedFromGvgPrepare() { prepareEnded(); }

void CCBSceneGvgBattle::endPrepareAnim() { prepareEnded(); }

void CCBSceneGvgBattle::prepareEnded() {
  // Any ended timeline of the plain part comes here. The first one passes and clears the flag;
  // without this check a second would restart the scene choice.
  if (!m_preparing) return;
  m_preparing = false;
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (running && running->getChildByTag(SceneManager::kTagTouchGuard)) {
    running->removeChildByTag(SceneManager::kTagTouchGuard);
  }
  resetIndicatorName();
  showIndicator();
  scheduleSceneChoice();
}

void CCBSceneGvgBattle::scheduleSceneChoice() {
  // Removing a pending call first means two requests in a row still give one change, 0.1 seconds
  // after the later one.
  unschedule(schedule_selector(&CCBSceneGvgBattle::changeNextScene));
  scheduleOnce(schedule_selector(&CCBSceneGvgBattle::changeNextScene), kSceneChoiceDelay);
}

void CCBSceneGvgBattle::changeNextScene(float /*dt*/) {
  const Work::APIGvgBattleParam& answer = GvgManager::sharedManager()->battleParam();
  const int next = GvgBattleRules::nextScene(answer);
  // The combo count has to be in the manager before the scene changes. front() needs a filled
  // list, so nextScene may choose the combo scene only when the answer has at least one entry in
  // c.
  if (next == GvgBattleRules::kSceneCombo) GvgManager::sharedManager()->setComboCount(answer.c.front().c);
  changeScene(next);
}

void CCBSceneGvgBattle::callbackGvgBattleRecoverLife() {
  m_busy = false;
  GvgManager* manager = GvgManager::sharedManager();
  const Work::APIGvgBattleParam& answer = manager->battleParam();
  manager->setGvgBattleHistoryList({ answer.gh });
  manager->setMaxLife(answer.ml);
  manager->setLife(answer.l);
  // Comes after the new life and history are stored, so the refresh can show the healed values.
  updateData();
  m_played = 0;
  m_listReplaced = false;
  restartReplay();
  schedulePoll(kPollDelay);
}

// ---- the double-up chance ----

bool CCBSceneGvgBattle::checkDoubleUp() {
  GvgManager* manager = GvgManager::sharedManager();
  // Only a player who has come back from an attack can get the chance; the playback scene raises
  // this flag on entering.
  if (!manager->isReturnedFromAttack()) return false;
  const std::vector<Work::GvgBattleHistory> list = manager->getGvgBattleHistoryList();
  // front() on an empty vector is undefined, so this check has to stay ahead of the offer.
  if (list.empty()) return false;
  const int eventId = Work::GvgWork::getGvgEventId();
  Work::ItemWork items;
  const GvgBattleRules::DoubleUpOffer offer = GvgBattleRules::doubleUpOffer(
      list.front(), manager->battleParam(), [&](int itemId) { return items.isRareEventItem(eventId, itemId); });
  if (!offer.offered) return false;
  m_offer = offer;
  m_hasMedal = true;
  return true;
}

void CCBSceneGvgBattle::enterDoubleUp() {
  m_doubleUpPending = true;
  m_busy = true;
  runTimeline("dobulUp_in");
  // The digits start from the base count, while the chance part below receives the medal's own
  // count as its result.
  showMedalDigits(m_offer.baseCount);
  if (m_doubleUpChance) {
    m_doubleUpChance->setChallengeRate(m_offer.challengeRate);
    m_doubleUpChance->setResultRate(m_offer.resultRate);
    m_doubleUpChance->setResultNumber(m_offer.medal.c);
    m_doubleUpChance->setNextRate(m_offer.nextRate);
  }
  // The manager keeps the medal's nr as it stands. The chance part gets the offer's nextRate
  // instead, and the cut-in picks its frame through hintRate, so the three values need not be
  // equal.
  GvgManager::sharedManager()->setDoubleUpNextRate(m_offer.medal.nr);
  GvgDoubleUpFaces::showFrame(m_nextNumber.get(), kCutInSheet, frame("gvg_doubleUp_cutIn_", GvgBattleRules::hintRate(m_offer.medal.nr)));
}

void CCBSceneGvgBattle::showMedalDigits(int count) {
  // Read before the sprite is moved, because medalDigits works out both positions from it. A
  // missing sprite counts as x 0.
  const float onesX = m_medal1 ? m_medal1->getPositionX() : 0.0f;
  const GvgBattleRules::MedalDigits digits = GvgBattleRules::medalDigits(count, onesX);
  GvgDoubleUpFaces::showFrame(m_medal1.get(), kDigitSheet, frame(kDigitFrame, digits.ones));
  if (m_medal1) m_medal1->setPositionX(digits.onesX);
  if (!m_medal2) return;
  // A negative tens value stands for no second digit. The sprite is hidden and the method returns
  // before it would build a frame name from that value.
  m_medal2->setVisible(digits.tens >= 0);
  if (digits.tens < 0) return;
  GvgDoubleUpFaces::showFrame(m_medal2.get(), kDigitSheet, frame(kDigitFrame, digits.tens));
  m_medal2->setPositionX(digits.tensX);
}

void CCBSceneGvgBattle::animationEndedDoubleUpChance() {
  // The out timeline moves the medal digits; they keep where the chance left them.
  const bool shown[2] { m_medal1 && m_medal1->isVisible(), m_medal2 && m_medal2->isVisible() };
  // Visibility and position must be read before runTimeline and written back after it; in another
  // order the timeline's values would be saved. CCPointZero only fills the slot of a missing
  // sprite and is never written back.
  const CCPoint where[2] { m_medal1 ? m_medal1->getPosition() : CCPointZero,
                           m_medal2 ? m_medal2->getPosition() : CCPointZero };
  runTimeline("dobulUp_out");
  if (m_medal1) {
    m_medal1->setVisible(shown[0]);
    m_medal1->setPosition(where[0]);
  }
  if (m_medal2) {
    m_medal2->setVisible(shown[1]);
    m_medal2->setPosition(where[1]);
  }
  if (m_animBottom) m_animBottom->playAnimation(kBasicTimeline);
  if (m_animTop) m_animTop->playAnimation(kBasicTimeline);
  // The screen is free as soon as the out timeline starts, since completedAnimationSequenceNamed
  // does nothing when it ends.
  m_doubleUpPending = false;
  m_busy = false;
}

// A skip does not wait for the exit to play out; the data on screen is refreshed at once.
void CCBSceneGvgBattle::doubleChanceOutSkipClicked() { updateData(); }

// Swaps the attack buttons' hint for the double-up part; endedDoubleNextAnimation swaps back.
void CCBSceneGvgBattle::changeNext(CCNode* /*sender*/) {
  if (m_doubleUpNext) m_doubleUpNext->playShowAnimation();
  if (m_attackButtons) m_attackButtons->showHint(false);
  m_hintShown = true;
}

void CCBSceneGvgBattle::endedDoubleNextAnimation() {
  // The hint reports the end of its out timeline: it is hidden already, and playing that timeline
  // again would report its end again without end.
  if (m_attackButtons) m_attackButtons->showHint(true);
}

void CCBSceneGvgBattle::endFeverTime() {
  // The double-up part is taken down before the closing timeline begins, so it does not stay on
  // over the end of the fever.
  if (m_doubleUpNext) m_doubleUpNext->hide();
  runTimeline("endFeverTime");
  m_feverEndShown = true;
}

void CCBSceneGvgBattle::completedAnimationSequenceNamed(const char* /*name*/) {}

// ---- menus ----

CCBPartsPopupMaster* CCBSceneGvgBattle::addPopup(CCBPartsPopupMaster* popup) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  // Without a running scene the popup is not shown, but it is still returned, so callers test for
  // null only to learn whether it was created.
  if (popup && running) running->addChild(popup);
  return popup;
}

void CCBSceneGvgBattle::pressedMenu(CCObject* /*sender*/, CCControlEvent /*event*/) {
  resetIndicatorName();
  OSPluginManager::setCommonIndicator(false, false);
  m_busy = true;
  PvpParts::playEffect(kButtonSound);
  CCBPartsPopupMaster* popup =
      addPopup(PopupUtil::singleButtonTitlePopup(kClose, kMenuTitle, "", PopupUtil::kMediumHeaderPopup, this));
  if (!popup) return;
  // Without its container the popup stays up with just the close button, which still leads back to
  // the battle.
  if (CCBPartsProduceEventContainerMenu* menu = CCBPartsProduceEventContainerMenu::createFromCCB()) {
    menu->setDelegate(this);
    popup->setContainer(menu);
  }
}

void CCBSceneGvgBattle::pressedMenuButton(int tag) {
  switch (tag) {
    case 0:
      // The service is optional, so it is tested before the call, and the flags are cleared before
      // the scene is left.
      if (FeatureServices::get().clearProduceEventMenuFlags) FeatureServices::get().clearProduceEventMenuFlags();
      return changeScene(kSceneHome);
    case 1: return changeScene(kSceneGacha);
    case 2:
      Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopTab);
      return changeScene(kSceneMenuShop);
    case 3: return changeScene(kSceneEventTop);
    default: return;
  }
}

void CCBSceneGvgBattle::pressedBattleHistory(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_busy = true;
  PvpParts::playEffect(kButtonSound);
  CCBPartsPopupMaster* popup =
      addPopup(PopupUtil::singleButtonTitlePopup(kClose, kHistoryTitle, "", PopupUtil::kLargeHeaderPopup, this));
  if (!popup) return;
  const CCSize size(CCBPartsContainerGvgBattleHistory::kRowWidth, kHistoryWidthHeight);
  if (CCBPartsContainerGvgBattleHistory* history = CCBPartsContainerGvgBattleHistory::create(size)) {
    popup->setCustomContainer(history);
  }
}

void CCBSceneGvgBattle::pressedHealBp() {
  m_busy = true;
  CCBPartsPopupMaster* popup =
      addPopup(PopupUtil::singleButtonTitlePopup(kClose, kBpMenuTitle, "", PopupUtil::kLargeHeaderPopup, this));
  if (!popup) return;
  popup->setTag(kBpMenuTag);
  // No delegate is set on this menu, unlike in pressedMenu; popupClosed reads the stored BP again
  // when the player is done.
  if (CCBPartsContainerGvgBpMenu* menu = CCBPartsContainerGvgBpMenu::createFromCCB()) popup->setContainer(menu);
}

void CCBSceneGvgBattle::pressedHealBpButton(CCObject* /*sender*/, CCControlEvent /*event*/) { pressedHealBp(); }

void CCBSceneGvgBattle::pressedBbs(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_busy = true;
  PvpParts::playEffect(kButtonSound);
  changeScene(kSceneBoard);
}

void CCBSceneGvgBattle::pressedGuildName(CCObject* sender, CCControlEvent /*event*/) {
  m_busy = true;
  auto* node = dynamic_cast<CCNode*>(sender);
  // A null sender, or one that is not a node, fails the cast and counts as the enemy. Tag 7001
  // opens the player's own circle and 7002 would open the enemy's.
  const bool own = node && node->getTag() == kOwnGuildNameTag;
  addPopup(PopupUtil::gvgGuildSupportList(this, own ? GvgCommon::kGvgGuildTypeMine : GvgCommon::kGvgGuildTypeEnemy));
}

// ---- refusals and leaving ----

void CCBSceneGvgBattle::callbackGvgError(int resultCode, std::string message) {
  m_busy = true;
  // Codes 24115 to 24118 show the message over the battle, and closing it resumes polling. 24114
  // or 24119 would go to the error path and end the visit.
  if (resultCode >= kFirstKeptResultCode && resultCode <= kLastKeptResultCode) {
    addPopup(PopupUtil::singleButtonPopup(kClose, message.c_str(), PopupUtil::kSmallPopup, this));
    return;
  }
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeSceneForError(message, kSceneEventTop, kErrorTitle);
}

void CCBSceneGvgBattle::changeScene(int sceneId) {
  if (m_leaving) return;
  m_leaving = true;
  // The poll is stopped before the change is requested, so no status request starts while the
  // scene is on its way out.
  cancelPoll();
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(sceneId, false);
}
