// @file The header row of an item's reacting mini characters: their number.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"

// Read from "CCBPartsVothGimmickTargetCell".
class CCBPartsVothGimmickTargetCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Used both to load the layout and as the source name given to bindMember(), so a renamed layout
  // is changed here alone.
  static constexpr const char* kLayout = "CCBPartsVothGimmickTargetCell";

  // Building step for the loader, with the parent and reader of the layout being read.
  static CCBPartsVothGimmickTargetCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothGimmickTargetCell* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Both resolvers return null, as the row reacts to no press.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Accepts just the label's member name, and only for this object; otherwise returns false.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "対象ミニキャラ：%d人".
  void setTargetCount(int count);
  // Null until the layout has been read and its label bound.
  CCLabelTTF* getLabel() const { return m_label.get(); }

 private:
  // Holds its own reference to the label, in addition to that of the node tree.
  engine::RetainPtr<CCLabelTTF> m_label;
};

// Its loader() is what createFromCCB() hands to Util::loadCustomParts().
class CCBPartsVothGimmickTargetCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothGimmickTargetCellBuilderLoader,
                                                   CCBPartsVothGimmickTargetCell, CCNodeLoader> {};
