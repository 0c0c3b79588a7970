// @file One facility of the player's own guild in the facility list: picture, name, level and explanation.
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

// Read from "CCBPartsGuildOwnEquipmentListCell.ccbi"; the picture's taps do nothing.
class CCBPartsGuildOwnEquipmentListCell : public CCNode, public CCBMemberVariableAssigner, public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildOwnEquipmentListCell";

  static CCBPartsGuildOwnEquipmentListCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildOwnEquipmentListCell* createFromCCB();
  void setDataOwnEquipment(const MShopArticle& article);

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
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelExplanation;
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
};

class CCBPartsGuildOwnEquipmentListCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildOwnEquipmentListCellBuilderLoader, CCBPartsGuildOwnEquipmentListCell, CCNodeLoader> {};
