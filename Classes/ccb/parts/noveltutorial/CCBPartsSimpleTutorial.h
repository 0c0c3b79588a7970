// @file The one-screen tutorial overlay that feature screens show once: balloon, arrow, picture and tap mask.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/noveltutorial/SimpleTutorialData.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBAnimationManager;
class CCBPartsSimpleTutorialDelegate;
class CCControlButton;
class CCDictionary;
class CCLabelTTF;
class CCLayerColor;
class CCSprite;

// Shows the steps of one tutorial type in turn. A step goes on by a tap anywhere (touch type 0),
// by a tap on its rectangle through a mask (types 1 and 3), or only by its delay (types 2 and
// 4, or any step with a delay). The owner reads the steps with getSimpeTutrialData, which marks
// the type as shown, and closes the overlay when closeSimpleTutorial() is heard.
class CCBPartsSimpleTutorial : public CCLayer,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  static constexpr int kMaxType = 30;
  static constexpr int kButtonTouchPriority = -10000;
  static constexpr const char* kPlistFile = "simpleTutorial.plist";
  static constexpr const char* kGreyMask = "ui_minivoth_tutorial_mask_006.png";
  static constexpr const char* kMaskCentre = "ui_minivoth_tutorial_mask_004.png";
  static constexpr const char* kClearMask = "ui_dummy.png";
  static constexpr const char* kTapSound = "se_1000.mp3";
  static constexpr float kTallNodeShift = 32.0f;
  static constexpr float kTallRectShift = 24.0f;
  static constexpr float kArrowShift = 32.0f;
  static constexpr float kLowerRectShift = 88.0f;
  static constexpr float kBounceDistance = 10.0f;
  static constexpr float kBounceDuration = 0.3f;
  static constexpr float kBounceRest = 1.0f;
  static constexpr float kMinDelay = 0.1f;
  static constexpr int kArrowActionTag = 0x5717;

  // ---- the step lists and the shown flags ----
  // The steps of the type; empty above kMaxType, and without `force` when the type was shown.
  // Otherwise the type is marked shown first, then its steps are read (none for a missing
  // file or key).
  static std::vector<SimpleTutorialData> getSimpeTutrialData(eSimpleTutorialType type, bool force);
  static bool getUserDefaultFlg(eSimpleTutorialType type);
  static bool isPlistKey(eSimpleTutorialType type);
  // The debug reset of the talk and first tutorials' flags.
  static void clearAllFlg();
  // The user-defaults key and the plist key of a type ("" for type 0 and above kMaxType).
  static std::string userDefaultKey(int type);
  static std::string plistKey(int type);
  static SimpleTutorialData readStep(CCDictionary* step);

  // ---- geometry ----
  // The nine mask pieces around `rect` on a screen of `screen`, row by row from the bottom
  // (below, beside, above), left to right; index 4 is the piece over the rectangle.
  static std::array<CCRect, 9> maskPieces(const CCRect& rect, const CCSize& screen);
  // Where the arrow moves to and back from while it bounces, for its rotation.
  static CCPoint bounceOffset(int rotation);
  // The rectangle and arrow position of a masked step after the screen-height corrections.
  static void correctForScreen(SimpleTutorialData& step, bool tall);

  static CCBPartsSimpleTutorial* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSimpleTutorial* createFromCCB();
  ~CCBPartsSimpleTutorial() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The back colour shows exactly when `noBackColor` is false.
  void showPopupWithParam(std::vector<SimpleTutorialData> steps, bool noBackColor);
  void closePopup();
  // Shows the next step; nothing when none remains.
  void updateMessage();

  // "pressedOverBackButton:" (the full-screen button and the delay).
  void pressedOverBackButton(CCObject* sender, CCControlEvent event);
  // The mask's centre piece (touch up inside).
  void pressedMaskCentre(CCObject* sender, CCControlEvent event);

  const SimpleTutorialData& getCurrentStep() const { return m_current; }
  size_t getRemainingSteps() const { return m_steps.size(); }
  bool isBusy() const { return m_busy; }
  CCLayerColor* getBackColor() const { return m_backColor.get(); }
  CCControlButton* getBackButton() const { return m_backButton.get(); }
  CCControlButton* getGuardButton() const { return m_guardButton.get(); }
  CCNode* getBalloon() const { return m_popupNode.get(); }
  CCLabelTTF* getMessageLabel() const { return m_messageLabel.get(); }
  CCSprite* getArrow() const { return m_arrow.get(); }
  CCNode* getNodeButton() const { return m_nodeButton.get(); }

  // Not owned.
  CCBPartsSimpleTutorialDelegate* delegate { nullptr };

 private:
  void buildMask();
  void goOn(bool fromCentre);
  void delayEnded(float dt);
  void showArrow();
  void play(const char* timeline);

  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCLayerColor> m_backColor;
  engine::RetainPtr<CCControlButton> m_backButton;
  engine::RetainPtr<CCControlButton> m_guardButton;
  engine::RetainPtr<CCNode> m_popupNode;
  engine::RetainPtr<CCLabelTTF> m_messageLabel;
  engine::RetainPtr<CCSprite> m_arrow;
  engine::RetainPtr<CCNode> m_nodeButton;
  std::vector<SimpleTutorialData> m_steps;
  SimpleTutorialData m_current;
  float m_nodeButtonY { 0.0f };
  bool m_busy { false };
};

class CCBPartsSimpleTutorialBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSimpleTutorialBuilderLoader, CCBPartsSimpleTutorial,
                                                   CCLayerLoader> {};
