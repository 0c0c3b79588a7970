// @file The button of popup button rows: a menu item with one or two lines of title.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButtonDelegate.h"
#include "engine/base/ccTypes.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCLabelBMFont;
class CCMenu;
class CCMenuItemSprite;
class CCSprite;
class CCTexture2D;

class CCBPartsPopupButton : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCTouchDelegate {
 public:
  // Title heights in the label node: two lines, and one line.
  static constexpr float kFirstLineY = 29.0f;
  static constexpr float kSecondLineY = 13.0f;
  static constexpr float kSingleLineY = 21.0f;
  static constexpr GLubyte kSelectedOverlayOpacity = 100;
  static constexpr int kSelectedOverlayTag = 0x5e1;
  static constexpr int kTextureButtonTag = 0x7e8;

  ~CCBPartsPopupButton() override;
  static CCBPartsPopupButton* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Makes the selected-state overlay and takes the popup button touch priority.
  void onEnter() override;
  void onExit() override;
  // The first label follows the image's scale (times the label scale).
  void update(float dt) override;
  // A touch observer only: never claims the touch.
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  void setDelegate(CCBPartsPopupButtonDelegate* delegate) { m_delegate = delegate; }
  // A title with a line break goes on two lines when the second label exists.
  void setButtonTitle(const char* title);
  void setButtonFont(const char* fontFile);
  void setButtonTexture(CCTexture2D* texture);
  // An image (by file name) centred on the button in place of the title.
  void setTextureButton(std::string imagePath);
  void setSelectedImage(CCSprite* sprite);
  // Enables or disables menu and item, and stops observing touches.
  void setButtonEnable(bool enabled);
  void setEnabled(bool enabled);
  void setTouchPriority(int priority);
  void setColor(const ccColor3B& color) override;
  void setLabelScale(float scale);
  void setLabelOffsetPos(const CCPoint& offset);
  void setLabelAlign(CCTextAlignment alignment);
  // Draws two title lines closer together by `distance` each.
  void setNearCenter(float distance);

  void pressedButton(CCObject* sender);

  CCMenuItemSprite* getButtonImage() const { return m_buttonImage.get(); }
  CCLabelBMFont* getButtonLabel() const { return m_buttonLabel.get(); }
  CCLabelBMFont* getButtonLabel2() const { return m_buttonLabel2.get(); }
  CCNode* getNodeLabel() const { return m_nodeLabel.get(); }
  // The menu that holds the button image.
  CCMenu* getMenu() const;
  float getLabelScale() const { return m_labelScale; }
  bool isObservingTouches() const { return m_observing; }

 private:
  void makeSelectedOverlay();
  void startObserving(int priority);
  void stopObserving();

  CCBPartsPopupButtonDelegate* m_delegate { nullptr };
  float m_labelScale { 1.0f };
  engine::RetainPtr<CCMenuItemSprite> m_buttonImage;
  engine::RetainPtr<CCLabelBMFont> m_buttonLabel;
  engine::RetainPtr<CCLabelBMFont> m_buttonLabel2;
  engine::RetainPtr<CCNode> m_nodeLabel;
  bool m_observing { false };
};

class CCBPartsPopupButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupButtonBuilderLoader, CCBPartsPopupButton, CCNodeLoader> {
};
