// @file The next ranking reward of the PvP event: its name and number, its card or its image,
// and the points still needed, written into the layout's own text.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;
class CCBPartsThumb;

class CCBPartsEventNextRankingReward : public CCNode,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventNextRankingReward";
  static constexpr const char* kBadgeLayout = "CCBPartsEventNextRankingRewardBadge";
  static constexpr int kCardRewardType = 2;
  static constexpr int kBadgeRewardType = 50;

  static CCBPartsEventNextRankingReward* create(CCNode* parent, CCBReader* reader);
  // Loaded from the badge layout for a badge reward, else from the part's own.
  static CCBPartsEventNextRankingReward* createFromCCB(int nextRewardType);
  // "%s × %d".
  static std::string rewardNameText(const char* name, int number);
  // The layout text with its one "%d" replaced by `points` ("%%" reads as "%"). A text with any
  // other conversion is never used as a format: it comes back unchanged and false is answered.
  static bool pointText(const std::string& layoutText, int points, std::string* out);

  ~CCBPartsEventNextRankingReward() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setNextReward(const Work::PvpRankingInfo& info);

  CCSprite* getRewardSprite() const { return m_reward.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }

 private:
  void showPoint(int points);

  engine::RetainPtr<CCSprite> m_reward;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
};

class CCBPartsEventNextRankingRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventNextRankingRewardBuilderLoader,
                                                   CCBPartsEventNextRankingReward, CCNodeLoader> {};
