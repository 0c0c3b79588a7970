// @file The PvP event's recommended shop articles: a heading over one row per article and a
// footer under them; the part grows by the rows' height.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsEventRecommendItem : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventRecommendItem";
  static constexpr float kRowHeight = 53;
  static constexpr float kBottomMargin = 15;

  static CCBPartsEventRecommendItem* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventRecommendItem* createFromCCB();

  ~CCBPartsEventRecommendItem() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Article i of n at y 53 × (n − i) − 38, the first on top; the heading above them, the footer
  // under them.
  void setItemList(const std::vector<Work::EventRecommendArticleInfo>& list);

  CCSprite* getInfoSprite() const { return m_info.get(); }

 private:
  engine::RetainPtr<CCSprite> m_info;
};

class CCBPartsEventRecommendItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventRecommendItemBuilderLoader, CCBPartsEventRecommendItem,
                                                   CCNodeLoader> {};
