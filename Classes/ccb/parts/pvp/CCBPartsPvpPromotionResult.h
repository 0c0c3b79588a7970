// @file The result-list line naming the rank a promotion battle is fought for: the rank's name
// and the fixed text after it, centred together; hidden for an unknown rank.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// A display line without buttons, made of two labels and the node around them. Loading the layout
// binds all three by name, and setRankId then fills and arranges them, so a line is created first
// and given its rank afterwards.
class CCLabelTTF;

class CCBPartsPvpPromotionResult : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpPromotionResult";

  static CCBPartsPvpPromotionResult* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be loaded as this class.
  static CCBPartsPvpPromotionResult* createFromCCB();

  ~CCBPartsPvpPromotionResult() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Both selector resolvers answer null, as the line has nothing to press.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Looks the rank up in the master data; does nothing to the labels unless both are bound.
  void setRankId(int rank);

  CCNode* getCenterNode() const { return m_center.get(); }
  CCLabelTTF* getRankLabel() const { return m_rank.get(); }
  CCLabelTTF* getConcatLabel() const { return m_concat.get(); }

 private:
  // Its width is set to that of both labels together; its height stays the layout's.
  engine::RetainPtr<CCNode> m_center;
  engine::RetainPtr<CCLabelTTF> m_rank;
  engine::RetainPtr<CCLabelTTF> m_concat;
};

class CCBPartsPvpPromotionResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpPromotionResultBuilderLoader, CCBPartsPvpPromotionResult,
                                                   CCNodeLoader> {};
