// @file A row of three titled buttons (tags 301 left, 302 centre, 303 right).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThreeButtonsDelegate;
class CCControlButton;
class CCLabelBMFont;

// Presses ("buttonClicked:") go to the delegate with the sender. On entering the scene the
// three buttons take priority -100. A type outside 301-303 is a programming error: it logs
// "PG error." to the crash log and finds nothing.
class CCBPartsThreeButtons : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum EThreeButtonType { kLeftButton = 301, kCenterButton = 302, kRightButton = 303 };
  static constexpr int kEnterTouchPriority = -100;

  static CCBPartsThreeButtons* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsThreeButtons() override;

  bool init() override;
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The left and right labels.
  virtual void setButtonTitle(const char* left, const char* right);
  // All three labels; all three buttons are enabled.
  virtual void setButtonTitle(const char* left, const char* center, const char* right);
  // The horizontal scale of the three labels.
  virtual void setButtonScaleX(float left, float center, float right);
  virtual void setButtonEnable(int type, bool enabled);
  // The button and its label together.
  virtual void setButtonVisible(int type, bool visible);
  // "<name>.png" and "<name>_hover.png" become the normal and highlighted backgrounds.
  virtual void setButtonImage(int type, const char* name);
  virtual CCControlButton* getCCControlButton(int type);
  virtual CCLabelBMFont* getCCLabelBMFont(int type);
  void setDelegate(CCBPartsThreeButtonsDelegate* delegate) { m_delegate = delegate; }

  // "buttonClicked:".
  void buttonClicked(CCObject* sender, CCControlEvent event);

 private:
  // The slot of 301-303 (0-2), or -1 after logging the error.
  static int slotOf(int type);

  engine::RetainPtr<CCControlButton> m_buttons[3];
  engine::RetainPtr<CCLabelBMFont> m_labels[3];
  CCBPartsThreeButtonsDelegate* m_delegate { nullptr };
};

class CCBPartsThreeButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThreeButtonsBuilderLoader, CCBPartsThreeButtons,
                                                   CCNodeLoader> {};
