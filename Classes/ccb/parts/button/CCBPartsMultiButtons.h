// @file A row of one to four buttons made in code at the placeholders of its layout.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCArray;
class CCBPartsMultiButtonsDelegate;
class CCControlButton;
class CCLabelBMFont;
class CCSprite;

// The layout holds "ccbNodeButton_" with invisible placeholder nodes, tagged by layout type:
// one button 302 at 10; two buttons 301 at 20 and 303 at 21; three buttons 301, 302, 303 at
// 30, 31, 32; four buttons 304 to 307 at 40 to 43. The buttons (tagged 301-307) and their
// labels (one or two lines, each label tagged like its button) are made in code inside that
// node and kept when the layout type changes: a later layout shows, moves and re-dresses the
// buttons it uses and hides those it leaves out. A press plays the tap sound and tells the
// delegate; without a delegate nothing happens.
class CCBPartsMultiButtons : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eBUTTON_TYPE { kButtonTypeOne = 0, kButtonTypeTwo = 1, kButtonTypeThree = 2, kButtonTypeFour = 3 };
  enum eBUTTON_TAG {
    kButtonTag1 = 301,
    kButtonTag2 = 302,
    kButtonTag3 = 303,
    kButtonTag4 = 304,
    kButtonTag5 = 305,
    kButtonTag6 = 306,
    kButtonTag7 = 307,
  };
  enum eBUTTON_IMAGE_TYPE { kImageTypeRed = 0, kImageTypeBlue = 1 };
  // The two label lines of a button.
  enum ELabelLine { kFirstLine = 0, kSecondLine = 1 };
  static constexpr float kThreeButtonScaleX = 0.67f;
  static constexpr float kFourButtonScaleX = 0.70873785f;

  static CCBPartsMultiButtons* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsMultiButtons() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The layouts: one red 302; blue 301 and red 303; blue 301, red 302 and red 303 at 0.67 of
  // their width; red 304-307 on the short images at 0.70873785 of their width.
  virtual void setOneButton(const char* text);
  virtual void setTwoButton(const char* left, const char* right);
  virtual void setThreeButton(const char* left, const char* center, const char* right);
  virtual void setFourButton(const char* first, const char* second, const char* third, const char* fourth);

  // The created button with that tag, or null.
  CCControlButton* getButton(int tag) const;
  virtual void setEnableButton(int tag, bool enabled);
  // Scale-9 sprites of the files become the normal, highlighted (also selected) and disabled
  // backgrounds; the button takes the normal picture's size.
  virtual void setButtonImage(int tag, const char* normal, const char* highlighted, const char* disabled);
  // Width: the normal picture's width × scale.x × scale.y; height: the picture's height.
  virtual void setButtonScale(int tag, const CCPoint& scale);
  // Every created button takes `priority`, the touch guard `priority` + 1.
  virtual void setButtonPriority(int priority);
  // The text's first line goes to the first-line label, its second (if any) to the second-line
  // label; lines after the second are dropped.
  virtual void setLabel(int tag, const char* text);
  virtual void setLabelVisible(int tag, bool visible);
  // Two lines sit above and below the point, one line on it.
  virtual void setLabelPos(int tag, const CCPoint& point);
  virtual void setBMFontScale(int tag, const CCPoint& scale);
  CCLabelBMFont* getLabel(int tag, int line) const;
  virtual void eraseLabel(int tag, int line);
  // Re-dresses an existing button for the layout: images, text, placeholder, shown.
  virtual void changeButton(int type, int tag, int imageType, const char* text);
  // Makes the button of the tag (or returns the existing one).
  virtual CCControlButton* createButton(int type, int tag, int imageType, const char* text);
  // The position of the placeholder of (type, tag); zero when there is none.
  CCPoint getButtonNodePos(int type, int tag) const;

  int getButtonType() const { return m_buttonType; }
  void setDelegate(CCBPartsMultiButtonsDelegate* delegate) { m_delegate = delegate; }
  CCNode* getNodeButton() const { return m_nodeButton.get(); }
  CCSprite* getSpriteBg() const { return m_spriteBg.get(); }
  CCControlButton* getButtonTouchGuard() const { return m_buttonTouchGuard.get(); }

  // The action of every created button on touch-up inside.
  void pressedButton(CCObject* sender, CCControlEvent event);

 private:
  // Changes the button of the tag for the layout, or creates it.
  void placeButton(int type, int tag, int imageType, const char* text);
  void hideButton(int tag);
  CCArray* labelsOfLine(int line) const;
  CCLabelBMFont* makeLabel(int tag, const std::string& text, CCArray* list);

  engine::RetainPtr<CCNode> m_nodeButton;
  engine::RetainPtr<CCSprite> m_spriteBg;
  engine::RetainPtr<CCControlButton> m_buttonTouchGuard;
  engine::RetainPtr<CCArray> m_buttons;
  engine::RetainPtr<CCArray> m_firstLineLabels;
  engine::RetainPtr<CCArray> m_secondLineLabels;
  int m_buttonType { kButtonTypeOne };
  std::string m_fontFile { "font_8_h_13px.fnt" };
  CCBPartsMultiButtonsDelegate* m_delegate { nullptr };
};

class CCBPartsMultiButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMultiButtonsBuilderLoader, CCBPartsMultiButtons,
                                                   CCNodeLoader> {};
