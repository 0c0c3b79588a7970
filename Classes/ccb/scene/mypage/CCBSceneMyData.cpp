// @file The profile screen (scene 1003).
#include "Classes/ccb/scene/mypage/CCBSceneMyData.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GreetingWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/button/CCBPartsThreeButtons.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessage.h"
#include "Classes/ccb/parts/mypage/CCBPartsMyData.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerLike.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "platform/FeatureServices.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs the profile page for the player's own data or for another player. onEnter fits the layout
// to the screen height, reads the viewed id and lets showPrivateParts choose between the present
// button and the three buttons for visit, message and like. Button presses come back through
// buttonClicked, and a like then ends in one of the two answer callbacks, which both retire the
// request object. While the message part is open, a flag and the disabled header, footer and back
// button keep other input out. The viewed id is read once on entry and reused for each action.
const char* const kSource = "Classes/ccb/scene/mypage/CCBSceneMyData";
const char* const kClose = "閉じる";
const char* const kButtonImage = "ui_common_btn_nomal_blue";
constexpr float kTallShift = 32;
// Counts on tall screens when the scroll view has no container; with one, the view takes the
// content's height instead.
constexpr float kTallViewGrowth = 64;
constexpr float kCoinOffsetX = 60;
constexpr int kSceneHome = 1000;
const CCPoint kLikeTextPosition = { 150, 270 };

Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }
SceneManager* scenes() { return SceneManager::getInstance(); }

// Shifts relative to the present position, so two calls shift twice. A node the layout did not
// supply is skipped.
void moveBy(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

// Accepts null, so the result of a popup factory can be passed straight in. With no running scene
// the node is not attached anywhere.
void addToRunningScene(CCNode* node) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (node && running) running->addChild(node);
}

}  // namespace

CCBSceneMyData* CCBSceneMyData::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneMyData>(parent, reader);
}

// Defined here rather than in the header because the unique_ptr members need the complete
// GreetingWork type for their cleanup.
CCBSceneMyData::CCBSceneMyData() = default;

// A like may still be waiting for its answer; clearing the delegate keeps that answer from
// reaching a destroyed scene. The finished request was already unhooked in endLike.
CCBSceneMyData::~CCBSceneMyData() {
  if (m_likeWork) m_likeWork->setDelegate(nullptr);
}

bool CCBSceneMyData::init() { return CCLayer::init(); }

// The loaders are registered under the class names that the layout uses, so its custom parts can
// be built. Without a reader or a library nothing is registered.
void CCBSceneMyData::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsThreeButtons", CCBPartsThreeButtonsBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsMyData", CCBPartsMyDataBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneMyData::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

// The selector strings carry a trailing colon, which is part of the compared name. Any other name,
// or a target other than this scene, gets no handler.
SEL_CCControlHandler CCBSceneMyData::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedGiftButton:")) return cccontrol_selector(&CCBSceneMyData::pressedGiftButton);
  if (isMemberName(name, "pressedHelloListButton:")) return cccontrol_selector(&CCBSceneMyData::pressedHelloListButton);
  return nullptr;
}

// Ties a layout name to its retained member; unknown names return false. A node missing from the
// layout leaves its member null, which is why later code tests each one before use.
bool CCBSceneMyData::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThreeButtons_")) return bindMember(ccbPartsThreeButtons_, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(ccbScrollView_, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbButtonGiftList_")) return bindMember(ccbButtonGiftList_, node, kSource);
  if (isMemberName(name, "ccbButtonGreetingList_")) return bindMember(ccbButtonGreetingList_, node, kSource);
  if (isMemberName(name, "ccbScenePartsHeader_")) return bindMember(ccbScenePartsHeader_, node, kSource);
  if (isMemberName(name, "ccbScenePartsFooter_")) return bindMember(ccbScenePartsFooter_, node, kSource);
  return false;
}

// The shifts below are relative and start from the positions given by the layout. Sizes must be
// settled before showPrivateParts runs, because it changes the view again and computes the scroll
// offset from it.
void CCBSceneMyData::onEnter() {
  CCLayer::onEnter();
  CCLog("CCBSceneMyData: the profile opens");
  const bool tall = ScreenConst::isTallScreen();
  if (tall) {
    moveBy(ccbPartsInnerHeader_.get(), kTallShift);
    moveBy(ccbButtonGiftList_.get(), kTallShift);
    moveBy(ccbButtonGreetingList_.get(), kTallShift);
  }
  if (ccbButtonGreetingList_) {
    ccbButtonGreetingList_->setVisible(false);
    // The present button takes the hidden button's place. Both were shifted before this copy, so
    // the copied position already includes the tall-screen shift.
    if (ccbButtonGiftList_) ccbButtonGiftList_->setPosition(ccbButtonGreetingList_->getPosition());
  }
  if (ccbScrollView_) {
    CCSize view = ccbScrollView_->getViewSize();
    if (tall) {
      view.height += kTallViewGrowth;
      moveBy(ccbScrollView_.get(), -kTallShift);
      // The whole panel shows without scrolling.
      if (CCNode* content = ccbScrollView_->getContainer()) view.height = content->getContentSize().height;
    } else {
      // Moving down and growing by the same 32 extends the view at its lower side while its upper
      // edge stays: y 100 with height 600 becomes y 68 with height 632, and the top remains at
      // 700.
      moveBy(ccbScrollView_.get(), -kTallShift);
      view.height += kTallShift;
    }
    ccbScrollView_->setViewSize(view);
    // With the profile panel as container, its like-today report comes back through
    // callbackLikeTodayFlg. Another kind of container is left without a delegate.
    if (auto* panel = dynamic_cast<CCBPartsMyData*>(ccbScrollView_->getContainer())) panel->setDelegate(this);
    // On a tall screen the whole content fits, so there is nothing to scroll and no bounce is
    // wanted.
    ccbScrollView_->setBounceable(!tall);
    // In cocos2d-x a lower priority value is offered the touch earlier, so one below the scene's
    // value puts the scroll view ahead of it.
    ccbScrollView_->setTouchPriority(Util::getTouchPriorityScene() - 1);
  }
  // Kept in a member so that like, message and visit act on the player this page was opened for,
  // even if the shared profile target changes later.
  m_viewedUserId = gameData()->getMyDataUserId();
  showPrivateParts(CCBPartsMyData::isOwnProfile(m_viewedUserId));
  if (!ccbPartsInnerHeader_) return;
  // The marker id means there is no screen to return to; the button is hidden and no back delegate
  // is set.
  if (scenes()->getPreviousSceneId() == kNoBackSceneId) {
    ccbPartsInnerHeader_->setHiddenBackButton(true);
    return;
  }
  ccbPartsInnerHeader_->setHiddenBackButton(false);
  ccbPartsInnerHeader_->setDelegate(this);
}

// The offset is view height minus content height: with a view of 600 and content of 1000 it is
// -400, which brings the top of the content into view. Tall screens return early.
void CCBSceneMyData::scrollToTop() {
  if (!ccbScrollView_ || ScreenConst::isTallScreen()) return;
  CCNode* content = ccbScrollView_->getContainer();
  if (!content) return;
  ccbScrollView_->setContentOffset(
      ccp(0, ccbScrollView_->getViewSize().height - content->getContentSize().height), false);
}

// Call once per entry: for another player the moves and the size change are relative, so a second
// run would shift the parts again.
void CCBSceneMyData::showPrivateParts(bool own) {
  m_ownPage = own;
  if (ccbButtonGiftList_) ccbButtonGiftList_->setVisible(own);
  if (ccbPartsThreeButtons_) ccbPartsThreeButtons_->setVisible(!own);
  if (own) {
    if (ccbPartsInnerHeader_) ccbPartsInnerHeader_->setHeaderTitle("マイデータ");
    scrollToTop();
    return;
  }
  if (ccbPartsThreeButtons_) {
    ccbPartsThreeButtons_->setDelegate(this);
    ccbPartsThreeButtons_->setButtonTitle("ミニヴォス訪問", "メッセージ", "イイネ！");
    for (int tag : { kButtonVisit, kButtonMessage, kButtonLike }) ccbPartsThreeButtons_->setButtonImage(tag, kButtonImage);
    // The store review sees no mini-room visit.
    if (gameData()->getAppVersionFlag()) ccbPartsThreeButtons_->setButtonVisible(kButtonVisit, false);
    if (ScreenConst::isTallScreen()) moveBy(ccbPartsThreeButtons_.get(), -kTallShift);
  }
  // Takes back what onEnter added on a shorter screen, which frees the strip at the bottom for the
  // three buttons: y 68 and height 632 become y 100 and height 600. The buttons are also raised
  // above the scroll view.
  if (!ScreenConst::isTallScreen() && ccbScrollView_) {
    if (ccbPartsThreeButtons_) ccbPartsThreeButtons_->setZOrder(ccbScrollView_->getZOrder() + 1);
    CCSize view = ccbScrollView_->getViewSize();
    view.height -= kTallShift;
    ccbScrollView_->setViewSize(view);
    moveBy(ccbScrollView_.get(), kTallShift);
    // Has to follow the size change, since the offset is worked out from the view height.
    scrollToTop();
  }
  if (ccbPartsInnerHeader_) ccbPartsInnerHeader_->setHeaderTitle("ユーザーデータ");
}

// A like already given today turns the like button off. On the own page the buttons are left
// alone, but the scroll position is still reset.
void CCBSceneMyData::callbackLikeTodayFlg(bool likedToday) {
  if (!m_ownPage && ccbPartsThreeButtons_) ccbPartsThreeButtons_->setButtonEnable(kButtonLike, !likedToday);
  scrollToTop();
}

// The sender is told apart by its tag, which must be one of the three button constants. Presses
// are ignored while the message part is open.
void CCBSceneMyData::buttonClicked(CCObject* sender) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node || m_messageShown) return;
  switch (node->getTag()) {
    case kButtonMessage:
      showMessage();
      return;
    case kButtonLike:
      scenes()->showLoadingIndicator(true, false);
      // One like at a time: a pending request is left to answer, and that answer hides the
      // indicator shown above.
      if (m_likeWork) return;
      // Freed here because this runs from a button press and not from inside the old request's
      // callback.
      m_finishedLikeWork.reset();
      m_likeWork = std::make_unique<Work::GreetingWork>();
      // Set before the request goes out, so even an answer given during that call finds its
      // listener.
      m_likeWork->setDelegate(this);
      m_likeWork->ApiRequestLikeSend(m_viewedUserId);
      return;
    case kButtonVisit:
      gameData()->setMinivothVisitUserId(m_viewedUserId);
      scenes()->changeScene(kSceneMinivoth, false);
      return;
    default:
      return;
  }
}

// The one-to-one message part slides up from below the screen over the profile, modal, with the
// viewed player as its partner; the header, footer and back button rest until it has gone.
void CCBSceneMyData::showMessage() {
  setChromeEnabled(false);
  m_messageShown = true;
  gameData()->setMessageTargetUserId(m_viewedUserId);
  auto* message = dynamic_cast<CCBSceneMessage*>(getChildByTag(kMessageTag));
  const bool loaded = message == nullptr;
  if (loaded) {
    message = dynamic_cast<CCBSceneMessage*>(
        Util::loadCustomParts(CCBSceneMessage::kLayoutName, CCBSceneMessageBuilderLoader::loader()));
    if (!message || !getParent()) {
      CCLog("CCBSceneMyData: the message part cannot be shown");
      // Undoes the flag and the disabled controls set above; otherwise the page would stay locked
      // with no message part to close.
      didHideSceneMessage();
      return;
    }
    message->setTag(kMessageTag);
  }
  message->setModalMode(true);
  message->setDelegate(this);
  // Starts one full height below its resting place: a part 960 high begins at y -960 and reaches 0
  // after 0.2 seconds.
  message->setPosition(ccp(0, -message->getContentSize().height));
  if (loaded) getParent()->addChild(message);
  message->runAction(CCMoveTo::create(kMessageSlideSeconds, ccp(0, 0)));
}

void CCBSceneMyData::didHideSceneMessage() {
  m_messageShown = false;
  setChromeEnabled(true);
}

void CCBSceneMyData::setChromeEnabled(bool enabled) {
  if (ccbScenePartsHeader_) ccbScenePartsHeader_->setEnable(enabled);
  if (ccbScenePartsFooter_) ccbScenePartsFooter_->setTouchEnableAll(enabled);
  if (ccbPartsInnerHeader_) ccbPartsInnerHeader_->setBackButtonEnable(enabled);
}

// The coin and the popup appear when the server grants a reward. Without one the request is
// retired and the button is turned off all the same.
void CCBSceneMyData::callbackLikeSend(const Work::LikeSend& answer) {
  scenes()->hideLoadingIndicator();
  if (answer.rewardGetFlg && ccbPartsThreeButtons_) {
    if (CCBPartsGreetingGetCoin* coin = CCBPartsGreetingGetCoin::load()) {
      coin->playGetCoinAnimation(answer.getCount);
      const CCSize size = ccbPartsThreeButtons_->getContentSize();
      // Places the coin 60 from the right edge at half height: in a 640 by 100 part that is (580,
      // 50).
      coin->setPosition(ccp(size.width - kCoinOffsetX, size.height * 0.5f));
      ccbPartsThreeButtons_->addChild(coin);
    }
    // The default is false, so the popup shows until the player's stored choice hides it.
    if (!CCUserDefault::sharedUserDefault()->getBoolForKey(kLikePopupHideKey, false)) {
      CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kSmallPopup2, nullptr);
      CCBPartsContainerLike* panel = CCBPartsContainerLike::createFromCCB();
      if (popup && panel) {
        panel->setLikeSend(answer);
        popup->setContainer(panel);
        if (CCNode* holder = popup->getChildByTag(kLikePopupChildTag)) {
          CCSprite* text = CCSprite::create(kLikeTextImage);
          if (text) {
            text->setPosition(kLikeTextPosition);
            holder->addChild(text);
          }
        }
      }
      // Reached even if the panel could not be built; the popup then shows without it, and a null
      // popup is ignored by the helper.
      addToRunningScene(popup);
    }
  }
  endLike();
  // The button stays off after a successful like. The error path leaves it enabled, so the player
  // can try again.
  if (ccbPartsThreeButtons_) ccbPartsThreeButtons_->setButtonEnable(kButtonLike, false);
}

void CCBSceneMyData::callbackLikeSendError(int /*code*/, const std::string& message) {
  endLike();
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, message.c_str(), PopupUtil::kSmallPopup, nullptr));
  scenes()->hideLoadingIndicator();
}

// Moving the pointer leaves m_likeWork null, which is what lets buttonClicked start the next like.
// A call with nothing pending changes nothing.
void CCBSceneMyData::endLike() {
  if (!m_likeWork) return;
  m_likeWork->setDelegate(nullptr);
  // The answer is told from inside the work object, so it is kept until the next like or the
  // scene's end rather than deleted under its own call.
  m_finishedLikeWork = std::move(m_likeWork);
}

void CCBSceneMyData::pressedGiftButton(CCObject*, CCControlEvent) {
  CCBPartsPopupMaster* popup = PopupUtil::giftPopup();
  if (auto* gift = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(popup)) gift->reAccessGiftUnOpen();
  addToRunningScene(popup);
}

void CCBSceneMyData::backButtonClicked(CCObject* /*sender*/) {
  const int previous = scenes()->getPreviousSceneId();
  if (previous == kSceneGuildTop) {
    const int stored = gameData()->getGuildTopReturnSceneId();
    // Cleared before use, so a stored return scene serves for a single back press.
    gameData()->setGuildTopReturnSceneId(-1);
    if (stored != -1) {
      scenes()->changeScene(stored, false);
      return;
    }
    // The guild top is told whom the player was viewing, except when that was the own page.
    if (!m_ownPage) gameData()->setGuildTopViewUserId(m_viewedUserId);
    // The guild top opens again on the guild it showed.
    auto& open = FeatureServices::get().changeSceneGuildTop;
    if (open) open(std::string());
    return;
  }
  // A previous id equal to this scene would open the same page again, so it leads home: 1003
  // becomes 1000, while another id is used as it is.
  scenes()->changeScene(previous == kSceneId ? kSceneHome : previous, false);
}
