// @file One facility on another guild's page: picture, name, level and explanation.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "data/master/shop/MShopArticle.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsGuildEquipmentCell.ccbi"; the picture's taps do nothing.
class CCBPartsGuildEquipmentCell : public CCNode, public CCBMemberVariableAssigner, public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildEquipmentCell";

  static CCBPartsGuildEquipmentCell* create(CCNode* parent, CCBReader* reader);
  // A cell of the article; `index` is its place on the page (the cell's tag). Null when the
  // layout cannot be read.
  static CCBPartsGuildEquipmentCell* createFromCCB(const MShopArticle& article, int index);
  void setUserData(const MShopArticle& article);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void singleTapFromThumb(CCObject* /*sender*/) override {}
  void longTapFromThumb(CCObject* /*sender*/) override {}

  float getCellHeight() const { return getContentSize().height; }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelExplanation() const { return m_labelExplanation.get(); }
  CCLabelTTF* getLabelLevel() const { return m_labelLevel.get(); }

 private:
  engine::RetainPtr<CCNode> m_node;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelExplanation;
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
};

class CCBPartsGuildEquipmentCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildEquipmentCellBuilderLoader, CCBPartsGuildEquipmentCell, CCNodeLoader> {};
