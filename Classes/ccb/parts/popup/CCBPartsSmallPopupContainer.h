// @file A plain text panel with a nine-slice background, for popups whose text container does not fit.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
class CCScale9Sprite;

class CCBPartsSmallPopupContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsSmallPopupContainer() override;
  static CCBPartsSmallPopupContainer* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setContainerText(const char* text);
  // The background shows exactly while `hide` is false.
  void hideBg(bool hide);

  CCScale9Sprite* getBackground() const { return m_background.get(); }
  CCLabelTTF* getContentLabel() const { return m_contentLabel.get(); }

 private:
  engine::RetainPtr<CCScale9Sprite> m_background;
  engine::RetainPtr<CCLabelTTF> m_contentLabel;
};

class CCBPartsSmallPopupContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSmallPopupContainerBuilderLoader,
                                                   CCBPartsSmallPopupContainer, CCNodeLoader> {};
