// @file The PvP event's ranking panel: the player's and the guild's rank and points with their
// next borders, and the ranking and reward pages. Its buttons do nothing while the page is dragged.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCBPartsEventDelegate;

class CCBPartsEventRankingInfo : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventRankingInfo";
  static constexpr int kValueCount = 8;

  // Personal rank, points, next-border rank and points; then the same four of the guild.
  struct RankingInfo {
    int values[kValueCount] {};
  };

  static CCBPartsEventRankingInfo* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventRankingInfo* createFromCCB();
  // "%d位" for a rank, "%dpt" for points.
  static std::string rankText(int rank);
  static std::string pointText(int points);
  static bool isScrolled();

  ~CCBPartsEventRankingInfo() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setPvpRankingInfo(const Work::PvpRankingInfo& info);
  // Each value above 0 replaces its label's text; 0 or less keeps the layout's text.
  void setRankingInfo(const RankingInfo& info);
  void setDelegate(CCBPartsEventDelegate* delegate) { m_delegate = delegate; }

  void pressedRanking(CCObject* sender, CCControlEvent event);
  void pressedReward(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getLabel(int index) const { return index >= 0 && index < kValueCount ? m_labels[index].get() : nullptr; }

 private:
  engine::RetainPtr<CCLabelTTF> m_labels[kValueCount];
  CCBPartsEventDelegate* m_delegate { nullptr };  // not owned
};

class CCBPartsEventRankingInfoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventRankingInfoBuilderLoader, CCBPartsEventRankingInfo,
                                                   CCNodeLoader> {};
