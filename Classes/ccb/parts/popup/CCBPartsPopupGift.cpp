// @file The presents popup.
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"

#include <algorithm>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GiftWork.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftTabPopup.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/gacha/CCBPartsGachaContainerVothMedalGet.h"
#include "Classes/ccb/parts/released/CCBPartsReleasedBase.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Popup {

namespace {

// Runs the gift box as a loop of request and answer: entering the scene asks for the unopened
// gifts, and each answer comes back through the ApiConnect methods, which hide the loading
// indicator and redraw. The cell buttons and the positive button both end in open(), whose answer
// brings the result list and the notices before the box is shown again. The GiftWork object holds
// the data between these steps, and its request kind tells the two sorts of answer apart.
void addToRunningScene(CCNode* node) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (node && scene) scene->addChild(node);
}

}  // namespace

CCBPartsPopupGift* CCBPartsPopupGift::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPopupGift>(parent, reader);
}

CCBPartsPopupGift::CCBPartsPopupGift() : m_giftWork(std::make_unique<Work::GiftWork>()) {}

CCBPartsPopupGift::~CCBPartsPopupGift() = default;

void CCBPartsPopupGift::onEnter() {
  CCBPartsPopupMaster::onEnter();
  // A node can enter the scene more than once; the flag keeps the setup and the first request to a
  // single run.
  if (m_started) return;
  m_started = true;
  setDelegate(this);
  setTitleVisible(true);
  setTitleText(kTitle);
  setButtonQuantity(PopupMasterTypes::kQuantityPositiveNegative);
  setPositiveButtonTitle(kOpenAll);
  setNegativeButtonTitle(kClose);
  setPositiveCloseFlag(false);
  // Nothing can be received before the list has arrived; showList sets the button from the real
  // contents.
  setButtonEnable(PopupMasterTypes::kPositive, false);
  reAccessGiftUnOpen();
}

void CCBPartsPopupGift::reAccessGiftUnOpen() {
  m_giftWork->setApiResultContinueFlg(false);
  // The popup passes itself as the receiver, so the answer arrives in one of the ApiConnect
  // methods, and these take the indicator down again.
  m_giftWork->ApiRequestUnreceivedAll(0, this);
  SceneManager::getInstance()->showLoadingIndicator(true, false);
}

void CCBPartsPopupGift::open(const std::vector<IUserGift>& gifts) {
  // With no gifts no request goes out, so the indicator must not be raised either: no answer would
  // come to hide it.
  if (gifts.empty()) return;
  m_giftWork->ApiRequestOpen(gifts, this);
  SceneManager::getInstance()->showLoadingIndicator(true, false);
}

void CCBPartsPopupGift::openReceivable() { open(m_giftWork->chooseReceivableGifts(m_giftWork->getIUserGiftList())); }

void CCBPartsPopupGift::pressedPopupCellButtonUserGiftId(const std::string& userGiftId) {
  // The search runs on a local copy of the box, and an id that is no longer in it opens nothing.
  const std::vector<IUserGift> box = m_giftWork->getIUserGiftList();
  auto found = std::find_if(box.begin(), box.end(),
                            [&](const IUserGift& gift) { return userGiftId == gift.userGiftId; });
  if (found != box.end()) open({ *found });
}

// The container reports whether the chosen tab has something to open, and the positive button
// follows that alone.
void CCBPartsPopupGift::changeContainerTab(int /*tab*/, bool openable) {
  setButtonEnable(PopupMasterTypes::kPositive, openable);
}

void CCBPartsPopupGift::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) { openReceivable(); }

void CCBPartsPopupGift::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  // The gift delegate is optional. It hears of the finished animation first and of the closing
  // second.
  if (!m_giftDelegate) return;
  m_giftDelegate->endRemoveGiftPopupAnimation(popup, type);
  m_giftDelegate->closePopup();
}

// ---- answers ----

void CCBPartsPopupGift::ApiConnectResponse() {
  SceneManager::getInstance()->hideLoadingIndicator();
  // Only an opening has results to show. The list of received gifts comes first, then the episode
  // notice, then the medal notice; a plain fetch goes straight to the list.
  if (m_giftWork->getRequestKind() == Work::GiftWork::kRequestOpen) {
    showResult();
    showEpisodeNotice();
    showMedalNotice();
  }
  // The box is refreshed after either kind of answer, since an opening changes what is left in it.
  showList();
  if (m_giftDelegate) m_giftDelegate->updateNoticeData();
}

void CCBPartsPopupGift::ApiConnectResponseWithError(CCDictionary* answer) {
  SceneManager::getInstance()->hideLoadingIndicator();
  // The service has shown an opening's error itself.
  if (m_giftWork->getRequestKind() == Work::GiftWork::kRequestOpen) return;
  // A missing answer, a missing key or a value that is not a string all give null, and the popup
  // then shows an empty message.
  const CCString* message = answer ? dynamic_cast<const CCString*>(answer->objectForKey("errorMessage")) : nullptr;
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, message ? message->getCString() : "", PopupUtil::kSmallPopup,
                                                 nullptr));
}

// The service has shown the communication error.
void CCBPartsPopupGift::ApiConnectFailed() { SceneManager::getInstance()->hideLoadingIndicator(); }

void CCBPartsPopupGift::showList() {
  // The container is built on the first answer and reused afterwards, when new data needs a table
  // reload to show. If the layout cannot be loaded the pointer stays null, and the next answer
  // tries again.
  if (!m_container) {
    m_container = CCBPartsContainerGiftTabPopup::createFromCCB();
    if (!m_container) return;
    m_container->setOwnerPopup(this);
    m_container->setGiftDictionaries(m_giftWork->getIUserGiftArray());
    m_container->setTotalCount(m_giftWork->getUnreceiveCount());
    // The popup's contents keep the container alive; m_container is a plain pointer and owns
    // nothing.
    setContainer(m_container);
  } else {
    m_container->setGiftDictionaries(m_giftWork->getIUserGiftArray());
    m_container->setTotalCount(m_giftWork->getUnreceiveCount());
    m_container->reloadTable();
  }
  // Replaces whatever state changeContainerTab or onEnter left on the button.
  setButtonEnable(PopupMasterTypes::kPositive, m_giftWork->isPossibleReceiveAny());
}

void CCBPartsPopupGift::showResult() {
  nextTableData(m_giftWork->getIUserGiftOpenArray(), CCBPartsListPopupTableView::kTableCellGiftReceive, kResultTag,
                false, "");
}

void CCBPartsPopupGift::showNotice(CCNode* panel) {
  if (!panel) return;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kMediumHeaderPopup, nullptr);
  if (!popup) return;
  popup->setContainer(panel);
  addToRunningScene(popup);
}

void CCBPartsPopupGift::showEpisodeNotice() {
  const int count = m_giftWork->getReceiveEpisodeCharacterNum();
  const char* name = m_giftWork->getReceiveEpisodeCharacterName();
  // No notice without a released episode and a name. With a count of 3 the panel gets the name and
  // 2 others, with a count of 1 the name and 0.
  if (count <= 0 || !name) return;
  auto* notice = dynamic_cast<CCBPartsReleasedBase*>(
      Util::loadCustomParts("CCBPartsReleasedBase", CCBPartsReleasedBaseBuilderLoader::loader()));
  if (!notice) return;
  // The first student by name, the others by their number.
  notice->setReleasedEpisodeForGift(name, count - 1);
  showNotice(notice);
}

void CCBPartsPopupGift::showMedalNotice() {
  const int characterId = m_giftWork->getMinivothMedalCharacterId();
  const int gain = m_giftWork->getMinivothMedalGain();
  // Zero in either value means that there is no medal gain to report.
  if (characterId == 0 || gain == 0) return;
  auto* notice = dynamic_cast<CCBPartsGachaContainerVothMedalGet*>(Util::loadCustomParts(
      "CCBPartsGachaContainerVothMedalGet", CCBPartsGachaContainerVothMedalGetBuilderLoader::loader()));
  if (!notice) return;
  notice->setMedalInfo(characterId, gain);
  showNotice(notice);
}

}  // namespace Popup
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
