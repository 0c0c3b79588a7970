// @file Scene 6002, the PvP result.
#include "Classes/ccb/scene/pvp/CCBScenePvpResult.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/container/CCBPartsContainerPvpEvent.h"
#include "Classes/ccb/parts/container/CCBPartsContainerRewardBadgeGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerRewardGet.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerTwoSlotSelectItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonRankBG.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownReleasedContainer.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownRewardGetContainer.h"
#include "Classes/ccb/scene/pvp/PvpResultChain.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "middleware/sound/SimpleAudioEngine.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCBPartsPvpResultContainer;

namespace {

// Runs the PvP result as a chain of popups in which closing one opens the next. The battle's
// answer lies in the stored game record, which the steps read afresh; those that use up a one-time
// item write the record back before showing it. After the affection step, ordinary battles go
// through event points, event rewards and win rewards, while season battles count through the
// steps chosen by PvpResultChain. endRemovePopupAnimation finds the next step from the closed
// popup's tag. Beside the chain, the scene starts the next battle, or offers battle-point items
// when no points are left.
const char* const kSource = "Classes/ccb/scene/pvp/CCBScenePvpResult";
constexpr float kTallShift = 32;
constexpr int kGiftCloseButton = 1;
const ccColor3B kWhite { 255, 255, 255 };

// Gives 0 both for a missing id and for text that does not start with a number, since atoi returns
// 0 there.
int playerId() {
  const char* id = OSPluginManager::getUserId();
  return id ? std::atoi(id) : 0;
}

}  // namespace

CCBScenePvpResult* CCBScenePvpResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpResult>(parent, reader);
}

CCBScenePvpResult::CCBScenePvpResult() = default;

// The nodes may be retained elsewhere and outlive the scene, so their pointers back to it are
// cleared first.
CCBScenePvpResult::~CCBScenePvpResult() {
  if (m_pvpWork) m_pvpWork->setDelegate(nullptr);
  if (m_belovedAnime) m_belovedAnime->setDelegate(nullptr);
  if (m_container) m_container->setDelegate(nullptr);
}

// Returns a copy: changes to it stay local until store() writes them back.
Data::PvpGameData CCBScenePvpResult::storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}

void CCBScenePvpResult::store(const Data::PvpGameData& record) {
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
}

// The reader builds a custom node through the loader registered under its class name, so the
// result container's loader has to be in the library before the layout's nodes are read.
void CCBScenePvpResult::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsPvpResultContainer::kLayout,
                                                         Zorvik::CCBPartsPvpResultContainerBuilderLoader::loader());
}

// Names not matched here, and members of other targets, go on to the base class so that its own
// nodes are still bound.
bool CCBScenePvpResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this) {
    if (isMemberName(name, "ccbPartsPvpResultContainer_")) return bindMember(m_container, node, kSource);
    if (isMemberName(name, "ccbNodeCardBelovedUp_")) return bindMember(m_nodeCardBelovedUp, node, kSource);
    if (isMemberName(name, "ccbNodeSeasonBG_")) return bindMember(m_nodeSeasonBG, node, kSource);
  }
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

void CCBScenePvpResult::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    // Added to the position the layout gave, so a header at 500 stands at 532 on a tall screen.
    if (ScreenConst::isTallScreen()) header->setPositionY(header->getPositionY() + kTallShift);
    header->setDelegate(this);
    header->setHiddenBackButton(true);
    header->setHeaderTitle(kTitle);
  }
  if (m_container) m_container->setDelegate(this);
  // Created before any popup can open, because pressedPopupPositiveButton and ApiConnectResponse
  // use m_itemWork without a null check.
  if (!m_itemWork) m_itemWork = std::make_unique<Work::ItemWork>();
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
  const Data::PvpGameData record = storedRecord();
  // Fixes the branch for the whole visit: continueAfterBeloved and battleStartFromResultContainer
  // look at m_season and do not read the battle type again.
  m_season = record.battleData.pvpBattleType == PvpResultChain::kSeasonBattle;
  m_seasonStep = 0;
  SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
  if (!m_season) {
    audio->playBackgroundMusic("bgm_pvp_page.mp3", true);
    return;
  }
  // The background is optional. If the node or the part is missing, the scene goes on without it
  // and the season music still plays.
  if (m_nodeSeasonBG) {
    auto* background = dynamic_cast<CCBPartsPvpSeasonRankBG*>(
        Util::loadCustomParts(CCBPartsPvpSeasonRankBG::kLayout, CCBPartsPvpSeasonRankBGBuilderLoader::loader()));
    if (background) {
      background->setBackground(record.seasonRankBgNo);
      background->setBlur(true);
      m_nodeSeasonBG->addChild(background);
    }
  }
  audio->playBackgroundMusic("bgm_pvpseason_result.mp3", true);
}

// The chain starts here and not in onEnter, so no popup opens while the scene transition is still
// running.
void CCBScenePvpResult::onEnterTransitionDidFinish() {
  CCBSceneLayoutOnly::onEnterTransitionDidFinish();
  Data::PvpGameData record = storedRecord();
  if (!record.battleData.isCardBelovedUp) return continueAfterBeloved();
  // Cleared and stored before anything is shown, so entering the scene again with the same record
  // does not repeat the affection step.
  record.battleData.isCardBelovedUp = false;
  store(record);
  const Work::CardBelovedUpResult& up = record.battleData.cardBelovedUpResult;
  CCBPartsCardBelovedUpAnime* anime = m_nodeCardBelovedUp ? CCBPartsCardBelovedUpAnime::createFromCCB() : nullptr;
  // The order matters: the animation is set up only once its card exists. A failure at any of
  // these points skips to the popup, so the player still gets the figures.
  if (!anime || !anime->createCard(up.userCardId) ||
      !anime->initBelovedUpAnimation(up.cardBelovedAnimationType, true)) {
    return openBelovedPopup();
  }
  anime->setPoints(up.beforeCardBelovedPoint, up.afterCardBelovedPoint, up.maxCardBelovedPoint);
  // Set before the animation plays, since endCardBelovedAnime is what carries the chain on.
  anime->setDelegate(this);
  m_nodeCardBelovedUp->addChild(anime);
  m_belovedAnime.reset(anime);
  CCLog("CCBScenePvpResult: the affection up of card %s plays", up.userCardId);
  anime->playBelovedUpAnimation();
}

// The animation is hidden but stays in the tree, and m_belovedAnime still points to it so that the
// destructor can clear its delegate.
void CCBScenePvpResult::endCardBelovedAnime() {
  if (m_belovedAnime) m_belovedAnime->setVisible(false);
  openBelovedPopup();
}

void CCBScenePvpResult::openBelovedPopup() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kMediumHeaderPopup, this);
  if (!popup) return continueAfterBeloved();
  // Binding the reference to a member of the returned temporary keeps the whole record alive until
  // the end of this method.
  const Work::CardBelovedUpResult& up = storedRecord().battleData.cardBelovedUpResult;
  if (auto* content = dynamic_cast<CCBPartsContainerCardBelovedUp*>(Util::loadCustomParts(
          "CCBPartsContainerCardBelovedUp", CCBPartsContainerCardBelovedUpBuilderLoader::loader()))) {
    content->setData(up.userCardId, up.cardBelovedAnimationType, up.beforeCardBelovedPoint, up.afterCardBelovedPoint,
                     up.maxCardBelovedPoint, up.nextCardBelovedPointLimen, up.beforeCardBelovedOffenseBonus,
                     up.afterCardBelovedOffenseBonus, up.beforeCardBelovedDefenseBonus, up.afterCardBelovedDefenseBonus);
    const char* limit = Data::CommonDataWork::getMConfigValue(kBelovedLimitKey);
    // A missing value or "0" means no notice. With "3" the text says that affection rises up to 3
    // times a day; the number is only tested here, and the configured string itself is printed.
    if (limit && std::atoi(limit) != 0) {
      char warning[256];
      std::snprintf(warning, sizeof warning, "※対抗戦での親愛度アップは1日%s回までです", limit);
      content->setWarningMessage(warning, kWhite);
    }
    popup->setContainer(content);
  }
  openPopup(popup, kBelovedTag);
}

// Event points are shown only when the user's event data is set. If their container or popup
// cannot be made, control falls through to the win rewards, passing over the event rewards, which
// open only when the points popup closes.
void CCBScenePvpResult::continueAfterBeloved() {
  if (m_season) return checkSeasonResultPopup();
  const Data::PvpGameData record = storedRecord();
  if (record.topData.pvpUser.pvpUserEvent.isSet) {
    CCBPartsContainerPvpEvent* points = CCBPartsContainerPvpEvent::createFromCCB();
    if (points) {
      const Work::ApiPvpBattleExecuteParam& battle = record.battleData;
      points->setData(battle.addPvpEventPoint, battle.totalPvpEventPoint, battle.nextPvpEventPoint);
      points->setMedalList(battle.boxMedalList);
      CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kMediumHeaderPopup, this);
      if (popup) {
        popup->setContainer(points);
        return openPopup(popup, kEventPointsTag);
      }
    }
  }
  showRewardPopupView();
}

void CCBScenePvpResult::openEventReward() {
  // Copied by value, so the reference to the first reward below stays valid while the popup is
  // built.
  const Work::ApiPvpBattleExecuteParam battle = storedRecord().battleData;
  if (battle.pvpEventRewardList.empty()) return showRewardPopupView();
  const Work::PvpEventReward& first = battle.pvpEventRewardList.front();
  // The first reward alone decides the kind of popup. A badge is the last link of the chain, so
  // nothing has to follow even when its popup cannot be made; the other branch falls back to the
  // win rewards.
  if (first.rewardType == PvpResultChain::kBadgeReward) {
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kMediumHeaderPopup, this);
    if (!popup) return;
    if (CCBPartsContainerRewardBadgeGet* badge = CCBPartsContainerRewardBadgeGet::createFromCCB()) {
      badge->setBadgeInfo(first);
      popup->setContainer(badge);
    }
    return openPopup(popup, kEventRewardTag);
  }
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonPopup("受け取る", "閉じる", "", PopupUtil::kMediumHeaderPopup, this);
  if (!popup) return showRewardPopupView();
  if (auto* rewards = dynamic_cast<CCBPartsContainerRewardGet*>(
          Util::loadCustomParts("CCBPartsContainerRewardGet", CCBPartsContainerRewardGetBuilderLoader::loader()))) {
    rewards->setRankingReward(battle.pvpEventRewardList, battle.nextPvpEventPoint == 0);
    popup->setContainer(rewards);
  }
  openPopup(popup, kEventRewardTag);
}

// Reached from the event steps and also whenever the gift box is closed, including a gift box
// opened from this very popup. It therefore relies on takeWinRewards answering false once the
// rewards have been taken, which ends the chain. The changed record is stored before the popup
// opens.
void CCBScenePvpResult::showRewardPopupView() {
  Data::PvpGameData record = storedRecord();
  if (!PvpResultChain::takeWinRewards(&record)) return;
  store(record);
  CCArray* rows = CCArray::create();
  Work::PvpWork::createRewardListArray(rows, record.battleData.pvpRewardList);
  // Row i belongs to reward i. The loop stops at the shorter list, so 3 rows against 2 rewards
  // would give only the first 2 a detail text.
  for (unsigned i = 0; i < rows->count() && i < record.battleData.pvpRewardList.size(); ++i) {
    if (auto* row = dynamic_cast<CCDictionary*>(rows->objectAtIndex(i))) {
      const int category = record.battleData.pvpRewardList[i].pvpRewardType;
      row->setObject(CCString::create(PvpResultChain::winRewardDetail(category)), "detail");
    }
  }
  openPopup(PopupUtil::doubleButtonTablePopup("受け取る", "閉じる", "報酬獲得", rows, PopupUtil::kMediumHeaderPopup,
                                              CCBPartsListPopupTableView::kTableCellQuestItem, this, ""),
            kWinRewardTag);
}

// Advances the season chain by one step and is called again as each season popup closes. The
// counter rises before it is used, so the first step is 1. A step with nothing to show calls the
// method again: if steps 1 and 2 are empty and step 3 has a notice, two nested calls lead to it.
// The recursion relies on seasonStep finally answering kEnd.
void CCBScenePvpResult::checkSeasonResultPopup() {
  ++m_seasonStep;
  Data::PvpGameData record = storedRecord();
  std::vector<Work::RatingPointReward> crownRewards;
  const int phase = Work::PvpSeasonWork::getPvpSeasonPhase();
  switch (PvpResultChain::seasonStep(m_seasonStep, &record, phase, &crownRewards)) {
    case PvpResultChain::SeasonStep::kEnd: return;
    case PvpResultChain::SeasonStep::kNothing: return checkSeasonResultPopup();
    case PvpResultChain::SeasonStep::kCrownRewards: {
      store(record);
      CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kMediumHeaderPopup, this);
      // With no popup there is no close callback to continue from, so the next step is started
      // directly.
      if (!popup) return checkSeasonResultPopup();
      if (auto* content = CCBPartsPvpSeasonCrownRewardGetContainer::createFromCCB()) {
        content->setCrownReward(crownRewards);
        popup->setContainer(content);
      }
      return openPopup(popup, kCrownRewardTag);
    }
    case PvpResultChain::SeasonStep::kUnlockedSlots: {
      store(record);
      CCBPartsPopupMaster* popup =
          PopupUtil::doubleButtonPopup("パーティ編成へ", "閉じる", "", PopupUtil::kMediumHeaderPopup, this);
      if (!popup) return checkSeasonResultPopup();
      if (auto* content = CCBPartsPvpSeasonCrownReleasedContainer::createFromCCB()) {
        const Work::SeasonPvpResult& season = record.battleData.seasonPvpResult;
        content->setReleasedDeckNo(season.unlockSupportCardDeckNo);
        content->setCrownCount(season.userSeasonPvpRank.ratingCount);
        popup->setContainer(content);
      }
      return openPopup(popup, kUnlockedSlotsTag);
    }
    case PvpResultChain::SeasonStep::kCrownGapNotice:
      store(record);
      return showMessage(kCrownGapText, kCrownGapTag);
  }
}

// Closing this popup is handled in endRemoveGiftPopupAnimation; endRemovePopupAnimation has no
// case for its tag and does nothing with it.
void CCBScenePvpResult::openGiftBox() {
  CCBPartsPopupMaster* popup = PopupUtil::giftPopup(this);
  if (!popup) return;
  popup->setDelegate(this);
  openPopup(popup, kGiftTag);
  if (auto* gift = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(popup)) gift->reAccessGiftUnOpen();
}

// The tag given here is what the close and button handlers switch on, so it has to match the step.
// A null popup is ignored, which also means no close callback; a caller whose chain must go on has
// to check for null first.
void CCBScenePvpResult::openPopup(CCBPartsPopupMaster* popup, int tag) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene || !popup) return;
  scene->addChild(popup, 0, tag);
  CCLog("CCBScenePvpResult: popup %d opens", tag);
}

// With tag -1 the message stands alone, because no handler has a case for it and closing it starts
// nothing.
void CCBScenePvpResult::showMessage(const char* text, int tag) {
  openPopup(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this), tag);
}

// Called once the closing animation is over, so the next popup does not overlap the old one.
void CCBScenePvpResult::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kBelovedTag: return continueAfterBeloved();
    case kEventPointsTag: return openEventReward();
    case kEventRewardTag: {
      const Work::ApiPvpBattleExecuteParam battle = storedRecord().battleData;
      // Must be the same test as in openEventReward, since both kinds of event reward popup share
      // one tag.
      const bool badge = !battle.pvpEventRewardList.empty() &&
                         battle.pvpEventRewardList.front().rewardType == PvpResultChain::kBadgeReward;
      if (badge) return;  // the badge ends the chain
      // Both answers lead to the win rewards: "受け取る" by way of the gift box, which continues when
      // it is closed, and the other button directly.
      if (type == PopupMasterTypes::kPositive) return openGiftBox();
      return showRewardPopupView();
    }
    case kWinRewardTag:
      if (type == PopupMasterTypes::kPositive) openGiftBox();
      return;
    case kCrownRewardTag:
    case kCrownGapTag: return checkSeasonResultPopup();
    case kUnlockedSlotsTag:
      // Going to the party scene leaves the result; only the other button continues with the
      // remaining season steps.
      if (type == PopupMasterTypes::kPositive) {
        SceneManager::getInstance()->changeScene(kSeasonDeckScene, false);
        return;
      }
      return checkSeasonResultPopup();
    // Tries the battle start again after an item was used. The points are read anew there, so a
    // player who went from 0 to 3 now gets past the item popup.
    case kUsedPopupTag: return battleStartFromResultContainer();
    default: return;
  }
}

// "使用する" with no item chosen sends nothing; "購買部" of the popup without items opens the shop.
void CCBScenePvpResult::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kItemPopupTag) {
    if (m_selectedItemId <= 0) return;
    SceneManager::getInstance()->showLoadingIndicator(true, false);
    m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedCount));
    m_itemWork->ApiRequest(this);
    // Reset once the request is out, so another press meets the check for a chosen item and does
    // not send the same one twice.
    m_selectedItemId = 0;
    m_selectedCount = 0;
    return;
  }
  if (popup->getTag() != kShopPopupTag) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Set before the scene change so that the flag and the shop type are in place when the shop
  // loads.
  data->m_shopFromPvp = true;
  data->setShopGameDataWithId(kShopType);
  SceneManager::getInstance()->changeScene(kShopScene, false);
}

void CCBScenePvpResult::endRemoveGiftPopupAnimation(CCBPartsPopupMaster* popup,
                                                    PopupMasterTypes::PopupButtonType type) {
  if (!popup || popup->getTag() != kGiftTag) return;
  // The gift box of the event rewards goes on to the win rewards when it is closed.
  if (static_cast<int>(type) == kGiftCloseButton) showRewardPopupView();
}

void CCBScenePvpResult::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kItemPopupTag) return;
  // Both copies of the choice are cleared, the one in the popup's content and the one held here.
  // If only the display were cleared, the positive button would still send the old item.
  if (auto* content = dynamic_cast<CCBPartsContainerTwoSlotSelectItem*>(popup->getContainer())) {
    content->clearSelectedItem();
  }
  m_selectedItemId = 0;
  m_selectedCount = 0;
}

// Only remembers the choice; nothing is sent until the positive button is pressed.
void CCBScenePvpResult::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedCount = count;
}

// Has three outcomes. With 2 points, a season battle goes back to the season top with the resume
// flag stored, and an ordinary battle asks the server for opponents. With 0 points, both kinds get
// the battle-point item popup.
void CCBScenePvpResult::battleStartFromResultContainer() {
  const int points = Work::MyUserWork().getNowPvpPoint();
  if (points > 0 && m_season) {
    Data::PvpGameData record = storedRecord();
    record.seasonTopResumeFlg = true;
    store(record);
    SceneManager::getInstance()->changeScene(kSeasonTopScene, false);
    return;
  }
  if (points > 0) {
    SceneManager::getInstance()->showLoadingIndicator(true, false);
    // Created on first use and then kept, so the delegate is set once and later requests reuse the
    // same object.
    if (!m_pvpWork) {
      m_pvpWork = std::make_unique<Work::PvpWork>();
      m_pvpWork->setDelegate(this);
    }
    m_pvpWork->ApiRequestPvpMatchingTarget();
    return;
  }
  CCBPartsPopupMaster* popup = PopupUtil::bpItemUsePopup(this, this);
  if (!popup) return;
  // The tag decides what the positive button does: with no items in stock it opens the shop,
  // otherwise it uses the chosen item. It has to agree with the popup's content.
  const bool noItems = PopupUtil::bpItemStock(playerId()).count == 0;
  openPopup(popup, noItems ? kShopPopupTag : kItemPopupTag);
}

// storeMatchingAnswer saves the opponents and also gives the id of the scene to open, so it has to
// run before the change.
void CCBScenePvpResult::getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) {
  SceneManager::getInstance()->changeSceneNoIntercept(Work::PvpGameDataRules::storeMatchingAnswer(param), false);
}

// Item stock and points are refreshed first, and the new points are written to the stored record
// before the result table and header are updated. Closing the message then leads back to the
// battle start.
void CCBScenePvpResult::ApiConnectResponse() {
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
  const int points = Work::MyUserWork().getNowPvpPoint();
  Data::PvpGameData record = storedRecord();
  record.topData.pvpUser.remainingOffensePoint = points;
  store(record);
  if (m_container) m_container->tableViewReload();
  if (Zorvik::CCB::Parts::CCBScenePartsHeader* header = getHeader()) header->setPvpPoint(static_cast<unsigned>(points));
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage("使用しました", kUsedPopupTag);
}

// Shows the message from the server's answer. The chosen item was already reset when the request
// was sent, so another try needs a new choice.
void CCBScenePvpResult::ApiConnectResponseWithError(CCDictionary* answer) {
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage(common.errorMessage, -1);
}

// Used when there is no answer to read a message from, so the text is fixed. The loading indicator
// is hidden first, as in the other two outcomes.
void CCBScenePvpResult::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage("通信エラーです。", -1);
}
