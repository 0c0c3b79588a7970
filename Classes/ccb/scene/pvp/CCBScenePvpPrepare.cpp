// @file Scene 6001, the battle preparation.
#include "Classes/ccb/scene/pvp/CCBScenePvpPrepare.h"

#include <cstdlib>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerTwoSlotSelectItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStart.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnFullAttack.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnNormalAttack.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPrepare.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCDictionary.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Prepares a PvP battle and sends it. `onEnter` sets up the header, the preparation part and
// either the single start button or the event's two attack buttons. A press goes to `startBattle`,
// which sends the request when the points suffice and otherwise opens the item popup. Using an
// item refreshes the points on all buttons, and a battle answer is stored before the scene
// changes. The popup's tag carries the choice between using an item and going to the shop.
const char* const kSource = "Classes/ccb/scene/pvp/CCBScenePvpPrepare";
constexpr int kInnerHeaderZOrder = 10;

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Moves relative to the current position, so two calls add up: from 100, raising by 10 twice ends
// at 120.
void raise(CCNode* node, float points) {
  if (node) node->setPositionY(node->getPositionY() + points);
}

// Popups hang on the running scene rather than on this layer. The tag is what the button handlers
// later read to tell the popups apart.
void addToRunningScene(CCNode* node, int tag) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && node) scene->addChild(node, 0, tag);
}

void showMessage(const char* text) {
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, nullptr), -1);
}

// Gives 0 when there is no id; `atoi` also gives 0 for text that does not start with a number.
int playerId() {
  const char* id = OSPluginManager::getUserId();
  return id ? std::atoi(id) : 0;
}

// A fresh read on each call. `startBattle` therefore works with the record as it is at the press,
// not as it was on entry.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}

}  // namespace

CCBScenePvpPrepare* CCBScenePvpPrepare::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpPrepare>(parent, reader);
}

CCBScenePvpPrepare::CCBScenePvpPrepare() = default;

CCBScenePvpPrepare::~CCBScenePvpPrepare() {
  // Cut before the members are destroyed, so the work object has no delegate left to call while
  // the scene is being taken apart.
  if (m_pvpWork) m_pvpWork->setDelegate(nullptr);
}

bool CCBScenePvpPrepare::init() {
  if (!CCBSceneLayoutOnly::init()) return false;
  // Created only after the base succeeds. `onEnter` and the item handlers use it without a null
  // check, so `init` has to come first.
  m_itemWork = std::make_unique<Work::ItemWork>();
  return true;
}

void CCBScenePvpPrepare::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  // The loaders have to be known before the reader meets these parts in the layout; otherwise it
  // could not build them as their own classes.
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(CCBPartsPvpPrepare::kLayout, CCBPartsPvpPrepareBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpBtnBattleStart::kLayout, CCBPartsPvpBtnBattleStartBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpBtnFullAttack::kLayout, CCBPartsPvpBtnFullAttackBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpBtnNormalAttack::kLayout,
                                CCBPartsPvpBtnNormalAttackBuilderLoader::loader());
}

bool CCBScenePvpPrepare::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only the scene's own variables are taken; those of other targets are refused before the base
  // is asked.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpPrepare_")) return bindMember(m_prepare, node, kSource);
  if (isMemberName(name, "ccbPartsPvpBtnBattleStart_")) return bindMember(m_battleStart, node, kSource);
  if (isMemberName(name, "ccbNodeNormalAndFullBtn_")) return bindMember(m_eventButtons, node, kSource);
  if (isMemberName(name, "ccbPartsPvpBtnNormalAttack_")) return bindMember(m_normalAttack, node, kSource);
  if (isMemberName(name, "ccbPartsPvpBtnFullAttack_")) return bindMember(m_fullAttack, node, kSource);
  if (isMemberName(name, "ccbOpenRecNode_")) return bindMember(m_recNode, node, kSource);
  if (isMemberName(name, "ccbOpenRecCheck_")) return bindMember(m_recCheck, node, kSource);
  if (isMemberName(name, "ccbOpenRecCameraCheck_")) return bindMember(m_recCameraCheck, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

SEL_MenuHandler CCBScenePvpPrepare::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBScenePvpPrepare::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // The single control action of this layout. The record checks share it and are told apart by tag
  // in `pressed`.
  if (target != this || !isMemberName(name, "pressed:")) return nullptr;
  return cccontrol_selector(&CCBScenePvpPrepare::pressed);
}

void CCBScenePvpPrepare::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // Made once and kept when the scene is entered again, so the delegate is set just once as well.
  if (!m_pvpWork) {
    m_pvpWork = std::make_unique<Work::PvpWork>();
    m_pvpWork->setDelegate(this);
  }
  const bool tall = ScreenConst::isTallScreen();
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    // Reordering is done by the parent, so a header that is not attached yet is skipped. The
    // higher order draws it over siblings with a lower one.
    if (header->getParent()) header->getParent()->reorderChild(header, kInnerHeaderZOrder);
    header->setHeaderTitle("対戦準備");
    if (tall) raise(header, kTallShift);
  }
  if (m_battleStart) m_battleStart->setDelegate(this);
  if (m_prepare) {
    // Comes before `setData` at the end of this method, which fills in the two characters.
    m_prepare->initializeData();
    if (tall) raise(m_prepare.get(), kTallShift);
  }
  const Data::PvpGameData record = storedRecord();
  // With no promotion wins left to earn, the start button moves up. The helper accepts a null
  // button.
  if (record.topData.pvpUser.remainingPromotionWinRankCount == 0) raise(m_battleStart.get(), kNoWinsToGoRise);
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
  const bool event = Work::PvpWork::isOpenedPvpEvent();
  // The two lines use opposite values, so the event pair and the single button are never both
  // shown.
  show(m_eventButtons.get(), event);
  show(m_battleStart.get(), !event);
  if (event) {
    if (m_normalAttack) m_normalAttack->setDelegate(this);
    if (m_fullAttack) m_fullAttack->setDelegate(this);
  }
  // Screens that are not tall show no balloons. `updatePoints` hides them again after it has
  // passed new points to the buttons.
  if (!tall) {
    if (m_battleStart) m_battleStart->setBaloonVisible(false);
    if (m_normalAttack) m_normalAttack->setBaloonVisible(false);
    if (m_fullAttack) m_fullAttack->setBaloonVisible(false);
  }
  if (!m_prepare) return;
  // During this maintenance the icons are hidden and no character ids are looked up or set.
  if (FeatureServices::get().isMiniVothMaintenance()) {
    m_prepare->setCharaIconVisible(false);
    return;
  }
  // The player's character comes from the user id, the opponent's from the stored record read
  // above.
  m_prepare->setData(MiniVothUtil::getVothLeaderCharacterId(playerId()), record.targetUser.minivothCharacterId);
}

void CCBScenePvpPrepare::backButtonClicked(CCObject* /*sender*/) {
  // Once a battle request has been accepted, going back leads to the top scene instead of the
  // choice of target.
  SceneManager::getInstance()->changeScene(m_battleSent ? kTopScene : kSelectTargetScene, false);
}

void CCBScenePvpPrepare::onPressedBattleStart() { startBattle(false); }

void CCBScenePvpPrepare::onPressedFullAttack() { startBattle(true); }

void CCBScenePvpPrepare::startBattle(bool full) {
  const int points = Work::MyUserWork().getNowPvpPoint();
  // Having exactly the cost is enough. One point less opens the item popup, and neither the
  // indicator nor the request is started. The full attack is measured against its own cost.
  if (points < (full ? kFullAttackPoints : kNormalPoints)) return openItemPopup(full);
  const Data::PvpGameData record = storedRecord();
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  // The flag follows the call's result, so a request that was not taken leaves the back button
  // pointing at target selection. Nothing here sets it back to false.
  if (m_pvpWork->ApiRequestPvpBattleExecute(record.matchingData.pvpBattleType, record.targetUser.userId, full)) {
    m_battleSent = true;
  }
}

void CCBScenePvpPrepare::openItemPopup(bool full) {
  CCBPartsPopupMaster* popup = PopupUtil::bpItemUsePopup(this, this);
  if (!popup) return;
  if (full) popup->setTitle(kFullAttackTitle);
  // The tag is fixed by the stock at opening time. With no items the positive button will lead to
  // the shop; with some it will use the chosen one.
  const bool noItems = PopupUtil::bpItemStock(playerId()).count == 0;
  addToRunningScene(popup, noItems ? kShopPopupTag : kItemPopupTag);
}

// Only remembers the choice. Nothing is sent until the popup's positive button is pressed.
void CCBScenePvpPrepare::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedCount = count;
}

// "使用する" with no item chosen sends nothing and stays: it is no shop button.
void CCBScenePvpPrepare::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kItemPopupTag) {
    if (m_selectedItemId <= 0) return;
    // The item and count must be set before the request goes out. Passing `this` brings the answer
    // to one of the three `ApiConnect` methods.
    m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedCount));
    m_itemWork->ApiRequest(this);
    // Cleared right after sending, so a second press on the same popup finds id 0 and sends
    // nothing.
    m_selectedItemId = 0;
    m_selectedCount = 0;
    return;
  }
  if (popup->getTag() != kShopPopupTag) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Both values go into the shared manager before the scene changes, since this scene's own
  // members do not carry over to the shop.
  data->setPvpGameDataKeepCount(1);
  data->setShopGameDataWithId(kShopType);
  SceneManager::getInstance()->changeScene(kShopScene, false);
}

void CCBScenePvpPrepare::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kItemPopupTag) return;
  // A container of another type makes the cast null, and the press then changes nothing.
  if (auto* content = dynamic_cast<CCBPartsContainerTwoSlotSelectItem*>(popup->getContainer())) {
    content->clearSelectedItem();
  }
}

// Every button is updated, including the hidden ones, so whichever set is visible shows the same
// points as the header.
void CCBScenePvpPrepare::updatePoints(int bp) {
  if (m_battleStart) m_battleStart->updatePvpPoint(bp);
  if (m_normalAttack) m_normalAttack->updatePvpPoint(bp);
  if (m_fullAttack) m_fullAttack->updatePvpPoint(bp);
  if (Zorvik::CCB::Parts::CCBScenePartsHeader* header = getHeader()) header->setPvpPoint(static_cast<unsigned>(bp));
  if (ScreenConst::isTallScreen()) return;
  if (m_battleStart) m_battleStart->setBaloonVisible(false);
  if (m_normalAttack) m_normalAttack->setBaloonVisible(false);
  if (m_fullAttack) m_fullAttack->setBaloonVisible(false);
}

// The stock is loaded again first, so the next item popup counts what is left. The points are then
// read from the user data and passed to the buttons and the header.
void CCBScenePvpPrepare::ApiConnectResponse() {
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
  updatePoints(Work::MyUserWork().getNowPvpPoint());
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage("使用しました");
}

void CCBScenePvpPrepare::ApiConnectResponseWithError(CCDictionary* answer) {
  CCLog("getUseritemUseResponseWithError");
  Work::ApiCommonResponse common;
  Work::WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  // The indicator goes before the message is added, here and in the other two answers, so the
  // message is not left beneath a loading display.
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage(common.errorMessage);
}

void CCBScenePvpPrepare::ApiConnectFailed() {
  CCLog("useritemUseConnectionFailed");
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage("通信エラーです。");
}

void CCBScenePvpPrepare::getPvpBattleExecuteApiCallback(Work::ApiPvpBattleExecuteParam param) {
  // The argument is evaluated first, so the answer is stored before the scene change begins; the
  // returned number is the scene to open.
  SceneManager::getInstance()->changeScene(Work::PvpGameDataRules::storeBattleAnswer(param), false);
}

void CCBScenePvpPrepare::getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) {
  // Works like the battle answer, but through the call that skips interception.
  SceneManager::getInstance()->changeSceneNoIntercept(Work::PvpGameDataRules::storeMatchingAnswer(param), false);
}

void CCBScenePvpPrepare::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // Both marks are needed, since each branch changes the two together.
  if (!node || !m_recCheck || !m_recCameraCheck) return;
  if (node->getTag() == kRecCheckTag) {
    // Pressing a mark toggles it and always clears the other, so at most one is shown afterwards.
    // With the first on, pressing the camera one swaps them; pressing the camera one again leaves
    // both off.
    m_recCheck->setVisible(!m_recCheck->isVisible());
    m_recCameraCheck->setVisible(false);
  } else if (node->getTag() == kRecCameraCheckTag) {
    m_recCameraCheck->setVisible(!m_recCameraCheck->isVisible());
    m_recCheck->setVisible(false);
  }
}
