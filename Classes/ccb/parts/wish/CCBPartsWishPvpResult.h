// @file The rival battle result of the wish quest: the PvP result on a win or loss background,
// then, from its button, the material view.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultGetMaterialDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

namespace Zorvik {
class CCBPartsPvpResult;
}  // namespace Zorvik

class CCBPartsWishPvpResultDelegate;
class CCBPartsWishPvpResultGetMaterial;
class CCControlButton;

class CCBPartsWishPvpResult : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsWishPvpResultGetMaterialDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishPvpResult";
  static constexpr const char* kWinBackground = "CCBPartsWishPvpWinBG";
  static constexpr const char* kLoseBackground = "CCBPartsWishPvpLoseBG";

  static CCBPartsWishPvpResult* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishPvpResult() override;
  bool init() override { return CCNode::init(); }
  // Registers the material view and the PvP result.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setDelegate(CCBPartsWishPvpResultDelegate* delegate) { m_delegate = delegate; }
  // "pressedResult:": from the PvP result to the material view.
  void pressedResult(CCObject* sender, CCControlEvent event);
  // The material view's next button runs its "out" timeline; its end ends the panel.
  void pressedNext() override;
  void endOutAnim() override;

  CCBPartsWishPvpResultGetMaterial* getMaterialView() const { return m_material.get(); }
  Zorvik::CCBPartsPvpResult* getPvpResult() const { return m_pvpResult.get(); }
  CCNode* getBackgroundNode() const { return m_background.get(); }
  CCControlButton* getResultButton() const { return m_resultButton.get(); }

 private:
  void loadBackground();

  engine::RetainPtr<CCBPartsWishPvpResultGetMaterial> m_material;
  engine::RetainPtr<CCNode> m_background;
  engine::RetainPtr<Zorvik::CCBPartsPvpResult> m_pvpResult;
  engine::RetainPtr<CCControlButton> m_resultButton;
  CCBPartsWishPvpResultDelegate* m_delegate { nullptr };  // not retained
  bool m_entered { false };
};

class CCBPartsWishPvpResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpResultBuilderLoader, CCBPartsWishPvpResult,
                                                   CCNodeLoader> {};
