// @file One facility of the player's own guild in the facility list: picture, name, level and explanation.
#pragma once

#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildArticleCell.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsGuildOwnEquipmentListCell.ccbi".
class CCBPartsGuildOwnEquipmentListCell : public CCBPartsGuildArticleCell {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildOwnEquipmentListCell";

  static CCBPartsGuildOwnEquipmentListCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildOwnEquipmentListCell* createFromCCB();

  void setDataOwnEquipment(const MShopArticle& article) { fillArticle(article); }
};

class CCBPartsGuildOwnEquipmentListCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildOwnEquipmentListCellBuilderLoader,
                                                   CCBPartsGuildOwnEquipmentListCell, CCNodeLoader> {};
