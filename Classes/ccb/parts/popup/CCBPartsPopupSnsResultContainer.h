// @file The panel that tells whether the social-network post went through.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares a layer whose two labels report how a post ended, plus the loader that ties it to the
// layout system. The result is a plain flag that onEnter turns into text, so changing it on a
// panel already shown has no effect until it enters again.
class CCLabelTTF;

class CCBPartsPopupSnsResultContainer : public CCLayer, public CCBMemberVariableAssigner, public CCBSelectorResolver {
 public:
  // Defined in the .cpp, where CCLabelTTF is a complete type.
  ~CCBPartsPopupSnsResultContainer() override;
  static CCBPartsPopupSnsResultContainer* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;

  // Set by the owner before the panel enters.
  void setSucceeded(bool succeeded) { m_succeeded = succeeded; }
  void onEnter() override;

  CCLabelTTF* getResultTitle() const { return m_resultTitle.get(); }
  CCLabelTTF* getResultDetail() const { return m_resultDetail.get(); }

 private:
  // Both labels are null until the layout assigns them, and so are the getters' results.
  engine::RetainPtr<CCLabelTTF> m_resultTitle;
  engine::RetainPtr<CCLabelTTF> m_resultDetail;
  // Starts as false, so a panel whose owner never calls setSucceeded reports a failed post.
  bool m_succeeded { false };
};

class CCBPartsPopupSnsResultContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupSnsResultContainerBuilderLoader,
                                                   CCBPartsPopupSnsResultContainer, CCLayerLoader> {};
