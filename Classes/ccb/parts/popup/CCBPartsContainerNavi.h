// @file The navigator panel of a tips popup: a text or a picture beside the navigator.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNaviDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;
class CCSprite;

// Layout members: "ccbLabelText" (the text), "ccbSpriteImage" (the picture), "ccbLabelSubText"
// (a second line), "ccbButtonCheck" with its tick "ccbSpriteCheck" (a check box before the second
// line, "pressedCheck:"). The flag shows the second line and its check box.
class CCBPartsContainerNavi : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsContainerNavi() override;
  static CCBPartsContainerNavi* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;

  // The text shown, the picture hidden.
  void setData(const char* text, bool showSubText, const char* subText);
  // The picture of that file shown, the text hidden.
  void setImageData(const char* imagePath, bool showSubText, const char* subText);

  void setDelegate(CCBPartsContainerNaviDelegate* delegate) { m_delegate = delegate; }
  CCBPartsContainerNaviDelegate* getDelegate() const { return m_delegate; }
  CCLabelTTF* getTextLabel() const { return m_textLabel.get(); }
  CCSprite* getImage() const { return m_image.get(); }
  CCLabelTTF* getSubTextLabel() const { return m_subTextLabel.get(); }
  CCControlButton* getCheckButton() const { return m_checkButton.get(); }
  bool isChecked() const { return m_checked; }

  // "pressedCheck:": flips the tick and tells the delegate.
  void pressedCheck(CCObject* sender, CCControlEvent event);

 private:
  void setSubText(bool show, const char* subText);

  engine::RetainPtr<CCLabelTTF> m_textLabel;
  engine::RetainPtr<CCSprite> m_image;
  engine::RetainPtr<CCLabelTTF> m_subTextLabel;
  engine::RetainPtr<CCControlButton> m_checkButton;
  engine::RetainPtr<CCSprite> m_checkMark;
  bool m_checked { false };
  CCBPartsContainerNaviDelegate* m_delegate { nullptr };
};

class CCBPartsContainerNaviBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerNaviBuilderLoader, CCBPartsContainerNavi,
                                                   CCLayerLoader> {};
