// @file A room decoration (landscape, inner and outer wall, inner floor, tree): a layout part with two distance layers and a shop mask.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCSprite.h"

// Read from the decoration's own layout ("CCBPartsVothInteriorLandscape%d" and its siblings).
class CCBPartsVothInteriorOther : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsVothInteriorOther* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorOther* createFromCCB(const char* layoutName);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The parallax of the tree as the camera zooms: the first layer to x = d, the second to −d.
  void updateDistance(float distance);
  void setShopMode();
  CCNode* getDistance01() const { return m_distance01.get(); }
  CCNode* getDistance02() const { return m_distance02.get(); }
  CCSprite* getMask() const { return m_mask.get(); }

 private:
  engine::RetainPtr<CCNode> m_distance01;
  engine::RetainPtr<CCNode> m_distance02;
  engine::RetainPtr<CCSprite> m_mask;
};

class CCBPartsVothInteriorOtherBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorOtherBuilderLoader, CCBPartsVothInteriorOther,
                                                   CCNodeLoader> {};
