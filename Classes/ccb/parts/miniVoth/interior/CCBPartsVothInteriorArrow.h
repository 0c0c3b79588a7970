// @file The arrow mark shown over an interior being placed: one look for a free spot, another for a taken one.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCSprite.h"

class CCBAnimationManager;

// Read from "CCBPartsVothInteriorArrow".
class CCBPartsVothInteriorArrow : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eArrowType { kArrowPlaceable = 0, kArrowNotPlaceable = 1 };
  static constexpr const char* kLayout = "CCBPartsVothInteriorArrow";
  static constexpr const char* kPlaceableImage = "ui_minivoth_mark_001.png";
  static constexpr const char* kNotPlaceableImage = "ui_minivoth_mark_002.png";

  static CCBPartsVothInteriorArrow* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorArrow* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // 0 placeable, 1 not placeable; other types change nothing.
  void setArrowType(int type);
  // Runs the layout's "Default Timeline".
  void startAnimation();
  CCSprite* getArrowSprite() const { return m_arrow.get(); }

 private:
  engine::RetainPtr<CCSprite> m_arrow;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the node's user object
};

class CCBPartsVothInteriorArrowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorArrowBuilderLoader, CCBPartsVothInteriorArrow,
                                                   CCNodeLoader> {};
