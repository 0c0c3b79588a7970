// @file The body of the social-network post popup: the text of the chosen network.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares a layer with one label per network and one for the post text, plus the loader that ties
// it to the layout system. The owner creates the panel, picks the kind with setType and then lets
// it enter, which is when the kind is applied. Its labels come from the layout through
// onAssignCCBMemberVariable.
class CCLabelTTF;

class CCBPartsPopupSnsConfirmContainer : public CCLayer, public CCBMemberVariableAssigner, public CCBSelectorResolver {
 public:
  static constexpr int kTwitter = 1;
  // Measured in the coordinates of the label's parent node, as cocos2d positions are.
  static constexpr float kTwitterLabelX = 9.0f;

  // Defined in the .cpp, where CCLabelTTF is a complete type.
  ~CCBPartsPopupSnsConfirmContainer() override;
  static CCBPartsPopupSnsConfirmContainer* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;

  // 1 Twitter, otherwise Facebook.
  void setType(int kind) { m_kind = kind; }
  int getType() const { return m_kind; }
  // Twitter shows only its own text, moved to x 9; the post text is emptied.
  void onEnter() override;

  // This getter and the two after it return null until the layout has bound the label.
  CCLabelTTF* getFacebookLabel() const { return m_facebookLabel.get(); }
  CCLabelTTF* getTwitterLabel() const { return m_twitterLabel.get(); }
  CCLabelTTF* getContributeLabel() const { return m_contributeLabel.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_facebookLabel;
  engine::RetainPtr<CCLabelTTF> m_twitterLabel;
  engine::RetainPtr<CCLabelTTF> m_contributeLabel;
  // Starts at 0, which is not kTwitter, so a panel whose setType was never called behaves as the
  // Facebook kind.
  int m_kind { 0 };
};

class CCBPartsPopupSnsConfirmContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupSnsConfirmContainerBuilderLoader,
                                                   CCBPartsPopupSnsConfirmContainer, CCLayerLoader> {};
