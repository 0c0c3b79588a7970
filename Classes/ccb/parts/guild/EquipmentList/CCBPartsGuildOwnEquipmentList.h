// @file The player's own guild's facilities: up to ten cells a page, the pager, and a notice when there are none.
#pragma once

#include <vector>

#include "Classes/ccb/parts/guild/CCBPartsGuildArticleList.h"

class CCBPartsGuildOwnEquipmentListDelegate;

// Read from "CCBPartsGuildOwnEquipmentList.ccbi". Cells stack downward without gaps; the pager
// shows with at least one facility, "ccbLabelHaveNot_" with none.
class CCBPartsGuildOwnEquipmentList : public CCBPartsGuildArticleList {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildOwnEquipmentList";
  static constexpr const char* kNaviMessageKey = "guild_equipment_uno";

  static CCBPartsGuildOwnEquipmentList* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildOwnEquipmentList* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }

  void setData(const std::vector<MShopArticle>& articles);
  void setDelegate(CCBPartsGuildOwnEquipmentListDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getLabelHaveNot() const { return m_labelHaveNot.get(); }

 protected:
  const char* listNodeName() const override { return "ccbOwnEquipmentListNode_"; }
  const char* naviMessageKey() const override { return kNaviMessageKey; }
  CCNode* makeCell(const MShopArticle& article, int index) override;
  void pageChosen(int page) override;

 private:
  engine::RetainPtr<CCLabelTTF> m_labelHaveNot;
  CCBPartsGuildOwnEquipmentListDelegate* m_delegate { nullptr };
};

class CCBPartsGuildOwnEquipmentListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildOwnEquipmentListBuilderLoader,
                                                   CCBPartsGuildOwnEquipmentList, CCNodeLoader> {};
