// @file One facility on another guild's page: picture, name, level and explanation.
#pragma once

#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildArticleCell.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsGuildEquipmentCell.ccbi".
class CCBPartsGuildEquipmentCell : public CCBPartsGuildArticleCell {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildEquipmentCell";

  static CCBPartsGuildEquipmentCell* create(CCNode* parent, CCBReader* reader);
  // A cell of the article; `index` is its place on the page (the cell's tag). Null when the
  // layout cannot be read.
  static CCBPartsGuildEquipmentCell* createFromCCB(const MShopArticle& article, int index);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void setUserData(const MShopArticle& article) { fillArticle(article); }

 private:
  engine::RetainPtr<CCNode> m_node;
};

class CCBPartsGuildEquipmentCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildEquipmentCellBuilderLoader, CCBPartsGuildEquipmentCell,
                                                   CCNodeLoader> {};
