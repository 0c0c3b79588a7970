// @file The navigator panel of a tips popup: a text or a picture beside the navigator.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNaviDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCLabelTTF;
class CCSprite;

// Layout members: "ccbLabelText" (the text), "ccbSpriteImage" (the picture), "ccbLabelSubText"
// (a second line). The flag shows the second line.
class CCBPartsContainerNavi : public CCLayer, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsContainerNavi() override;
  static CCBPartsContainerNavi* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The text shown, the picture hidden.
  void setData(const char* text, bool showSubText, const char* subText);
  // The picture of that file shown, the text hidden.
  void setImageData(const char* imagePath, bool showSubText, const char* subText);

  void setDelegate(CCBPartsContainerNaviDelegate* delegate) { m_delegate = delegate; }
  CCBPartsContainerNaviDelegate* getDelegate() const { return m_delegate; }
  CCLabelTTF* getTextLabel() const { return m_textLabel.get(); }
  CCSprite* getImage() const { return m_image.get(); }
  CCLabelTTF* getSubTextLabel() const { return m_subTextLabel.get(); }

 private:
  void setSubText(bool show, const char* subText);

  engine::RetainPtr<CCLabelTTF> m_textLabel;
  engine::RetainPtr<CCSprite> m_image;
  engine::RetainPtr<CCLabelTTF> m_subTextLabel;
  CCBPartsContainerNaviDelegate* m_delegate { nullptr };
};

class CCBPartsContainerNaviBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerNaviBuilderLoader, CCBPartsContainerNavi,
                                                   CCLayerLoader> {};
