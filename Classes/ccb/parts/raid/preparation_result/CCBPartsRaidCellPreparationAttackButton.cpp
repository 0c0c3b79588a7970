// @file The raid preparation's attack row: attacks, the recovery popup and the item use.
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButton.h"

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/ItemUseStock.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPoint.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItem.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButtonDelegate.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace R = RaidPreparationRules;

namespace {

// Runs the attack buttons of the raid preparation screen, from the tap to the battle scene. An
// attack with enough raid points is sent at once; otherwise a popup offers recovery items, and its
// picker reports each pick back through selectUseItemId. Confirming sends the item use, and its
// answer updates the points and may send the attack that was waiting. Popup presses all arrive at
// the same three handlers, which tell the popups apart by tag. The attack waiting for points
// travels through m_pendingAttack, set on the tap, and m_attackAfterUse, set by the pick.
const char* const kSource = "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButton";
constexpr const char* kClose = "閉じる";
// The bits of two item categories. onEnter and ApiConnectResponse pass the same mask, so the
// reload after a use covers the same items as the first load.
constexpr int kRecoveryItemMask =
    Work::ItemWork::categoryBit(1) | Work::ItemWork::categoryBit(2);

void setText(CCLabelTTF* label, const char* text) {
  // A null text clears the label, as setString must not be given null.
  if (label) label->setString(text ? text : "");
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setEnabled(CCControlButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

// The user-card ids as the string array the boss-execute request sends.
CCArray* idArray(const std::vector<IUserCard>& cards) {
  // The array is autoreleased, so whoever needs it beyond the current frame has to retain it. The
  // ids keep the order of the cards.
  CCArray* ids = CCArray::create();
  for (const std::string& id : R::userCardIds(cards)) ids->addObject(CCString::create(id));
  return ids;
}

void changeScene(int sceneId) { SceneManager::getInstance()->changeScene(sceneId, true); }

}  // namespace

CCBPartsRaidCellPreparationAttackButton* CCBPartsRaidCellPreparationAttackButton::create(CCNode* parent,
                                                                                        CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellPreparationAttackButton>(parent, reader);
}

CCBPartsRaidCellPreparationAttackButton* CCBPartsRaidCellPreparationAttackButton::createFromCCB(
    const char* layoutName) {
  return dynamic_cast<CCBPartsRaidCellPreparationAttackButton*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellPreparationAttackButtonBuilderLoader::loader()));
}

CCBPartsRaidCellPreparationAttackButton::CCBPartsRaidCellPreparationAttackButton() = default;

// The recovery popup hangs on the running scene, not under this node, so it and its picker can
// outlive this object. They hold plain pointers back to it, which are cleared here. The popup's
// delegate is cleared only while it still is this object, to leave a later owner in place.
CCBPartsRaidCellPreparationAttackButton::~CCBPartsRaidCellPreparationAttackButton() {
  if (m_raidWork) m_raidWork->setDelegate(nullptr);
  if (m_picker) m_picker->setDelegate(nullptr);
  if (m_itemPopup && m_itemPopup->getDelegate() == this) m_itemPopup->setDelegate(nullptr);
}

// The reader builds custom nodes by class name from its library, so the two part classes this
// layout names have to be registered there.
void CCBPartsRaidCellPreparationAttackButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRaidCellRaidPoint", CCBPartsRaidCellRaidPointBuilderLoader::loader());
}

// Runs each time the node enters a scene, so the item data is loaded again on a return. The base
// call is needed for the child nodes to enter as well.
void CCBPartsRaidCellPreparationAttackButton::onEnter() {
  CCNode::onEnter();
  for (CCControlButton* button : { ccbButtonLeft_.get(), ccbButtonMid_.get(), ccbButtonRight_.get() }) {
    if (button) button->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
  }
  m_itemWork.initialize(kRecoveryItemMask, true);
}

// The strings are the selector names stored in the layout, colon included, and have to be matched
// letter by letter. A name that is not listed gets no handler, and its button does nothing here.
SEL_CCControlHandler CCBPartsRaidCellPreparationAttackButton::onResolveCCBCCControlSelector(CCObject* target,
                                                                                           const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationAttackButton::buttonClicked);
  }
  if (isMemberName(name, "pressedNomalAttack:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationAttackButton::pressedNomalAttack);
  }
  if (isMemberName(name, "pressedFirstAttack:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationAttackButton::pressedFirstAttack);
  }
  if (isMemberName(name, "pressedButton:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationAttackButton::pressedButton);
  }
  return nullptr;
}

bool CCBPartsRaidCellPreparationAttackButton::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                        CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeLeft_")) return bindMember(ccbNodeLeft_, node, kSource);
  if (isMemberName(name, "ccbButtonLeft_")) return bindMember(ccbButtonLeft_, node, kSource);
  if (isMemberName(name, "ccbLabelLeft_")) return bindMember(ccbLabelLeft_, node, kSource);
  if (isMemberName(name, "ccbSpriteLeft_")) return bindMember(ccbSpriteLeft_, node, kSource);
  if (isMemberName(name, "ccbNodeMid_")) return bindMember(ccbNodeMid_, node, kSource);
  if (isMemberName(name, "ccbButtonMid_")) return bindMember(ccbButtonMid_, node, kSource);
  if (isMemberName(name, "ccbLabelMid_")) return bindMember(ccbLabelMid_, node, kSource);
  if (isMemberName(name, "ccbSpriteMid_")) return bindMember(ccbSpriteMid_, node, kSource);
  if (isMemberName(name, "ccbNodeRight_")) return bindMember(ccbNodeRight_, node, kSource);
  if (isMemberName(name, "ccbButtonRight_")) return bindMember(ccbButtonRight_, node, kSource);
  if (isMemberName(name, "ccbLabelRight_")) return bindMember(ccbLabelRight_, node, kSource);
  if (isMemberName(name, "ccbSpriteRight_")) return bindMember(ccbSpriteRight_, node, kSource);
  if (isMemberName(name, "ccbRaidPoint_")) return bindMember(ccbRaidPoint_, node, kSource);
  return false;
}

void CCBPartsRaidCellPreparationAttackButton::buttonClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->buttonClicked();
}

void CCBPartsRaidCellPreparationAttackButton::pressedNomalAttack(CCObject* /*sender*/, CCControlEvent /*event*/) {
  attackOrRecover(Work::kRaidAttackNormal, R::kPendingNormal);
}

// Sent without looking at the raid points, so this attack never opens the recovery popup.
void CCBPartsRaidCellPreparationAttackButton::pressedFirstAttack(CCObject* /*sender*/, CCControlEvent /*event*/) {
  sendAttack(Work::kRaidAttackFirstTimes);
}

void CCBPartsRaidCellPreparationAttackButton::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  attackOrRecover(Work::kRaidAttackSuicide, R::kPendingFull);
}

// The pending value is stored only when points are short. selectUseItemId later uses it to work
// out which attack a pick makes possible.
void CCBPartsRaidCellPreparationAttackButton::attackOrRecover(Work::eRaidAttackType type, int pending) {
  if (R::hasPointsFor(type, m_raidPoint)) {
    sendAttack(type);
    return;
  }
  m_pendingAttack = pending;
  openRecoveryPopup();
}

// Sends the attack with the deck as it stands at this moment. It is reached from the buttons and
// again from ApiConnectResponse after an item use, and returns before any answer; the result comes
// through the RaidWork callbacks below.
void CCBPartsRaidCellPreparationAttackButton::sendAttack(Work::eRaidAttackType type) {
  // Created on the first attack and kept for later ones, so the delegate is set once.
  if (!m_raidWork) {
    m_raidWork = std::make_unique<Work::RaidWork>();
    m_raidWork->setDelegate(this);
  }
  // With an invalid deck nothing is sent. The popup gets no delegate, so closing it calls none of
  // the handlers here.
  if (!m_raidWork->isValidRaidDeck()) {
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup(kClose, "エラー", kInvalidDeckText,
                                                                   PopupUtil::kSmallPopup, nullptr);
    RaidCellSupport::addToRunningScene(popup);
    return;
  }
  const int eventId = Work::RaidWork::getRaidEventId();
  Data::RaidGameData& raid = Data::GameDataManager::sharedManager()->raidGameData();
  // Only a reverse event selects its deck by the stored attribute; for other events 0 is passed
  // even if an attribute is still stored from earlier.
  const int attribute = Work::RaidWork::isRaidReverseEvent(eventId) ? raid.reverseDeckAttribute : 0;
  const Work::RaidDeckData deck = m_raidWork->getRaidDeckData(attribute);
  m_raidWork->ApiRequestBossExecute(eventId, raid.raidBattleId, type, idArray(deck.front), idArray(deck.back));
}

// Builds the popup for an attack the player lacks points for. The picker is shown in both forms,
// but the buttons and the tag depend on whether any recovery item is owned.
void CCBPartsRaidCellPreparationAttackButton::openRecoveryPopup() {
  int expiring = 0;
  int owned = 0;
  // The sums run over both items, so one kind in stock is enough for the item form: none of the
  // first and two of the second gives owned 2.
  for (int itemId : { R::kItemFullRecovery, R::kItemOnePoint }) {
    expiring += ItemUseStock::expiringCount(itemId);
    owned += ItemUseStock::ownedCount(itemId, false, nullptr);
  }
  const R::RecoveryStock stock = R::recoveryStock(expiring, owned);
  CCBPartsPopupMaster* popup = nullptr;
  // With nothing to use, the positive button leads to the item shop. Otherwise it uses the picked
  // item, and a third button undoes the picks. The tag set here is what the press handlers go by.
  if (stock.total == 0) {
    popup = PopupUtil::doubleButtonPopup("購買部", kClose, "", PopupUtil::kMediumHeaderPopup, this);
    if (popup) popup->setTag(R::kTagNoItems);
  } else {
    popup = PopupUtil::tripleButtonPopup("使用する", kClose, "取り消し", "", PopupUtil::kMediumHeaderPopup, this);
    if (popup) popup->setTag(R::kTagChooseItem);
  }
  if (!popup) return;
  popup->setTitleText(kNoPointsTitle);
  popup->setTitleVisible(true);
  m_itemPopup.reset(popup);
  m_picker.reset(CCBPartsContainerRaidSelectItem::createFromCCB());
  // The delegate and the popup have to be set before initSetting, which uses the popup to disable
  // its buttons until an item is picked.
  if (m_picker) {
    m_picker->setDelegate(this);
    m_picker->setPopupMaster(popup);
    popup->setContainer(m_picker.get());
    m_picker->initSetting(m_raidPoint, stock.hasExpiring);
  }
  // The neutral button only undoes the picks, so its press must not close the popup.
  popup->setNeutralCloseFlag(false);
  RaidCellSupport::addToRunningScene(popup);
}

// Called by the picker after a counted tap and with (0, 0) when the picks are cleared. The pick is
// stored even without a popup, since pressedPopupPositiveButton reads it later.
void CCBPartsRaidCellPreparationAttackButton::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedItemCount = count;
  CCBPartsPopupMaster* popup = m_itemPopup.get();
  if (!popup) return;
  const R::PickResult pick = R::pickResult(m_pendingAttack, itemId, count, m_raidPoint, m_reverse);
  // Each part of the result has its own flag. Where the flag is off, the button state, title or
  // follow-up attack from the previous pick stays in force.
  if (pick.changeEnabled) popup->setButtonEnable(PopupMasterTypes::kPositive, pick.enabled);
  if (pick.changeTitle) popup->setPositiveButtonTitle(pick.title);
  if (pick.changeAttack) m_attackAfterUse = pick.attackAfterUse;
}

// Handles three popups by tag: the item choice sends the item use, a refused request goes back to
// the raid top, and any other tag goes to the shop. A null popup counts as tag 0.
void CCBPartsRaidCellPreparationAttackButton::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  const int tag = popup ? popup->getTag() : 0;
  if (tag == R::kTagChooseItem) {
    m_itemPopup.reset();
    // Without a pick no request is sent.
    if (m_selectedItemId == 0 || m_selectedItemCount <= 0) return;
    m_itemWork.setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedItemCount));
    m_itemWork.ApiRequest(this);
    // Clearing the id alone is enough to stop the same pick from being sent again, because the
    // check above needs both id and count. m_attackAfterUse is kept, as the answer still needs it.
    m_selectedItemId = 0;
    return;
  }
  if (tag == R::kTagRefused) {
    // Reverse raids use the same scene number shifted by a fixed offset; the battle scene is
    // chosen the same way.
    changeScene(Work::RaidWork::kSceneRaidTop + (m_reverse ? R::kReverseOffset : 0));
    return;
  }
  m_itemPopup.reset();
  // The shop type is set before the scene change, so that it is in place when the shop scene
  // starts.
  Data::GameDataManager::sharedManager()->setShopGameDataWithId(R::kShopTypeItems);
  changeScene(R::kSceneItemShop);
}

// Clearing goes through the picker, which reports (0, 0) back to selectUseItemId, so the stored
// pick here is reset too.
void CCBPartsRaidCellPreparationAttackButton::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == R::kTagChooseItem && m_picker) m_picker->clearSelectedItem();
}

// For the two recovery popups only the reference is dropped and the screen stays. After a refused
// request the player leaves for My Page, with no offset for reverse raids.
void CCBPartsRaidCellPreparationAttackButton::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  const int tag = popup ? popup->getTag() : 0;
  if (tag == R::kTagChooseItem || tag == R::kTagNoItems) m_itemPopup.reset();
  if (tag == R::kTagRefused) changeScene(Work::RaidWork::kSceneMyPage);
}

void CCBPartsRaidCellPreparationAttackButton::getRaidBossExecuteApiCallback(Work::APIRaidBossExecuteParam param) {
  // The result is stored in the shared game data first, because this object does not hand it to
  // the battle scene directly.
  Data::GameDataManager::sharedManager()->raidGameData().bossExecute = param;
  changeScene(R::kSceneBossPlayback + (m_reverse ? R::kReverseOffset : 0));
}

// Some statuses offer the event top and My Page, handled by the press handlers through the tag.
// The others get a plain close button and no delegate, so the tag has no effect there.
void CCBPartsRaidCellPreparationAttackButton::RaidWorkRequestErrorCallback(int status, std::string errorMessage) {
  CCBPartsPopupMaster* popup = nullptr;
  if (R::offersEventTop(status)) {
    popup = PopupUtil::doubleButtonPopup("イベントTOP", "マイページ", errorMessage.c_str(), PopupUtil::kSmallPopup, this);
  } else {
    popup = PopupUtil::singleButtonPopup(kClose, errorMessage.c_str(), PopupUtil::kSmallPopup, nullptr);
  }
  if (!popup) return;
  popup->setTag(R::kTagRefused);
  RaidCellSupport::addToRunningScene(popup);
}

// Handles a successful item use: it refreshes the items and points, then either sends the waiting
// attack or reports that the item was used.
void CCBPartsRaidCellPreparationAttackButton::ApiConnectResponse() {
  m_itemWork.initialize(kRecoveryItemMask, true);
  // The new points have to be stored before the check below, which compares m_raidPoint with the
  // need. If 3 points were needed and the result is 2, no attack is sent and the popup appears
  // instead.
  setRaidPoint(m_itemWork.getUserItemUseParam().resultValue);
  SceneManager::getInstance()->hideLoadingIndicator();
  const Work::eRaidAttackType attack = R::attackOf(m_attackAfterUse);
  if (attack != Work::kRaidAttackNone && m_raidPoint >= R::pointsNeeded(m_attackAfterUse)) {
    sendAttack(attack);
    return;
  }
  showClosePopup(kUsedText, nullptr);
}

// The item use was refused. The raid points stay as they were and the waiting attack is not sent.
// A null answer gives a popup with empty text.
void CCBPartsRaidCellPreparationAttackButton::ApiConnectResponseWithError(CCDictionary* answer) {
  CCLog("getUseritemUseResponseWithError");
  SceneManager::getInstance()->hideLoadingIndicator();
  const CCString* message = answer ? answer->valueForKey("errorMessage") : nullptr;
  showClosePopup(message ? message->getCString() : "", nullptr);
}

// No answer arrived, so the text is fixed. The loading indicator is hidden here as in the other
// two outcomes, or it would stay over the screen.
void CCBPartsRaidCellPreparationAttackButton::ApiConnectFailed() {
  CCLog("useritemUseConnectionFailed");
  SceneManager::getInstance()->hideLoadingIndicator();
  showClosePopup("通信エラーです。", nullptr);
}

void CCBPartsRaidCellPreparationAttackButton::showClosePopup(const char* text, CCBPartsPopupMasterDelegate* delegate) {
  RaidCellSupport::addToRunningScene(PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, delegate));
}

// Visibility is set on the whole slot node, while the enable setters below act only on the button
// inside it.
void CCBPartsRaidCellPreparationAttackButton::setLeftButtonVisible(bool visible) { showNode(ccbNodeLeft_.get(), visible); }
void CCBPartsRaidCellPreparationAttackButton::setMidButtonVisible(bool visible) { showNode(ccbNodeMid_.get(), visible); }
void CCBPartsRaidCellPreparationAttackButton::setRightButtonVisible(bool visible) {
  showNode(ccbNodeRight_.get(), visible);
}
void CCBPartsRaidCellPreparationAttackButton::setLeftButtonEnable(bool enabled) { setEnabled(ccbButtonLeft_.get(), enabled); }
void CCBPartsRaidCellPreparationAttackButton::setMidButtonEnable(bool enabled) { setEnabled(ccbButtonMid_.get(), enabled); }
void CCBPartsRaidCellPreparationAttackButton::setRightButtonEnable(bool enabled) {
  setEnabled(ccbButtonRight_.get(), enabled);
}
void CCBPartsRaidCellPreparationAttackButton::setLeftButtonNecessaryPointLabel(const char* text) {
  setText(ccbLabelLeft_.get(), text);
}
void CCBPartsRaidCellPreparationAttackButton::setMidButtonNecessaryPointLabel(const char* text) {
  setText(ccbLabelMid_.get(), text);
}
void CCBPartsRaidCellPreparationAttackButton::setRightButtonNecessaryPointLabel(const char* text) {
  setText(ccbLabelRight_.get(), text);
}
void CCBPartsRaidCellPreparationAttackButton::setLeftButtonImage(const char* path) {
  RaidCellSupport::setButtonImage(ccbButtonLeft_.get(), path, CCControlStateDisabled);
}
void CCBPartsRaidCellPreparationAttackButton::setMidButtonImage(const char* path) {
  RaidCellSupport::setButtonImage(ccbButtonMid_.get(), path, CCControlStateDisabled);
}
void CCBPartsRaidCellPreparationAttackButton::setRightButtonImage(const char* path) {
  RaidCellSupport::setButtonImage(ccbButtonRight_.get(), path, CCControlStateDisabled);
}

// The value is kept even when the layout has no point display, because the attack check and the
// recovery popup read m_raidPoint. The owner has to set it before the buttons are used.
void CCBPartsRaidCellPreparationAttackButton::setRaidPoint(int points) {
  m_raidPoint = points;
  if (ccbRaidPoint_) ccbRaidPoint_->setRaidPoint(points);
}
