// @file The profile screen (scene 1003): the profile panel in a scroll view, and the present box or another player's visit, message and like buttons.
#pragma once

#include <memory>

#include "Classes/Work/GreetingWorkDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsThreeButtonsDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessageDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMyDataDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares a profile scene that receives the callbacks of its button row, profile panel, message
// part, inner header and like request in one object. What the page shows depends on m_ownPage, set
// in showPrivateParts after onEnter has read the viewed id. The like request passes through two
// owning pointers: one while the answer is awaited, one after it. Layout nodes are held by
// retaining pointers and may be null if the layout did not supply them, so users of the getters
// have to test the result.
class CCBPartsInnerHeader;
class CCBPartsThreeButtons;
class CCControlButton;
class CCScrollView;

namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBScenePartsFooter;
class CCBScenePartsHeader;
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

namespace Work {
class GreetingWork;
}

// The viewed player is the game-data manager's profile target (0 or the own id: the own page).
class CCBSceneMyData : public CCLayer,
                       public CCBSelectorResolver,
                       public CCBMemberVariableAssigner,
                       public CCBAnimationManagerDelegate,
                       public CCBPartsThreeButtonsDelegate,
                       public Work::GreetingWorkDelegate,
                       public CCBPartsMyDataDelegate,
                       public CCBSceneMessageDelegate,
                       public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr int kSceneId = 1003;
  // The three tags serve twice: they address a button when its title image, visibility or state is
  // set, and they identify the sender in buttonClicked. Both uses must agree.
  static constexpr int kButtonVisit = 301;
  static constexpr int kButtonMessage = 302;
  static constexpr int kButtonLike = 303;
  static constexpr int kSceneGuildTop = 12000;
  static constexpr int kSceneMinivoth = 30000;
  // Compared with the previous scene's id on entry; a match hides the back button.
  static constexpr int kNoBackSceneId = 99999;
  static constexpr const char* kLikePopupHideKey = "LikePopupHideFlg";
  static constexpr const char* kLikeTextImage = "ui_greeting_popup_text_001.png";
  // The child of the reward popup that receives the text picture. If no child has this tag, the
  // popup shows without the picture.
  static constexpr int kLikePopupChildTag = 60;
  // The message part's tag and its slide in from below the screen.
  static constexpr int kMessageTag = 39723;
  static constexpr float kMessageSlideSeconds = 0.2f;

  static CCBSceneMyData* create(CCNode* parent, CCBReader* reader);
  CCBSceneMyData();
  ~CCBSceneMyData() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  void showPrivateParts(bool own);
  // CCBPartsThreeButtonsDelegate
  void buttonClicked(CCObject* sender) override;
  // CCBPartsMyDataDelegate
  void callbackLikeTodayFlg(bool likedToday) override;
  // Work::GreetingWorkDelegate
  void callbackLikeSend(const Work::LikeSend& answer) override;
  // The code is not used; the message text goes into the popup as it came.
  void callbackLikeSendError(int code, const std::string& message) override;
  // CCBSceneMessageDelegate: the message part has gone.
  void didHideSceneMessage() override;
  // CCBPartsInnerHeaderDelegate
  void backButtonClicked(CCObject* sender) override;
  // CCBAnimationManagerDelegate
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void pressedGiftButton(CCObject* sender, CCControlEvent event);
  // Bound to a layout selector but without effect, and onEnter hides the greeting list button.
  void pressedHelloListButton(CCObject* /*sender*/, CCControlEvent /*event*/) {}

  bool isOwnPage() const { return m_ownPage; }
  // True from the like press until either answer callback calls endLike.
  bool isLikeInFlight() const { return m_likeWork != nullptr; }
  CCBPartsThreeButtons* getThreeButtons() const { return ccbPartsThreeButtons_.get(); }
  CCScrollView* getScrollView() const { return ccbScrollView_.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return ccbPartsInnerHeader_.get(); }
  CCControlButton* getGiftButton() const { return ccbButtonGiftList_.get(); }

 private:
  void scrollToTop();
  void endLike();
  void showMessage();
  // The common header's touches, the footer's buttons and the back button.
  void setChromeEnabled(bool enabled);

  // Stays 0 until onEnter fills it, so the actions that pass it on must come after entry.
  int m_viewedUserId { 0 };
  bool m_ownPage { false };
  // Set by showMessage and cleared by didHideSceneMessage; while it is true, buttonClicked drops
  // each press.
  bool m_messageShown { false };
  // Non-null means a like awaits its answer, and this also blocks a second one.
  std::unique_ptr<Work::GreetingWork> m_likeWork;
  // Keeps an answered request alive past its own callback; it is freed at the next like or with
  // the scene.
  std::unique_ptr<Work::GreetingWork> m_finishedLikeWork;
  engine::RetainPtr<CCBPartsThreeButtons> ccbPartsThreeButtons_;
  engine::RetainPtr<CCScrollView> ccbScrollView_;
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCControlButton> ccbButtonGiftList_;
  engine::RetainPtr<CCControlButton> ccbButtonGreetingList_;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> ccbScenePartsHeader_;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsFooter> ccbScenePartsFooter_;
};

// Gives the shared loader template its own type, the scene and the base loader, so layouts can
// create this scene.
class CCBSceneMyDataBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneMyDataBuilderLoader, CCBSceneMyData, CCLayerLoader> {};
