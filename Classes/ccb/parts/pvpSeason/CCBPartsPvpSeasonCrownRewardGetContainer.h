// @file Popup content: the season crown rewards just reached, one line per reward with its crown
// mark, name and count.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpSeasonRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a popup content node that shows the reached crown rewards in one multi-line label. It
// is created from its layout, which binds the label, and filled through setCrownReward.
class CCLabelTTF;

class CCBPartsPvpSeasonCrownRewardGetContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonCrownRewardGetContainer";

  static CCBPartsPvpSeasonCrownRewardGetContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonCrownRewardGetContainer* createFromCCB();
  // "クラウン%d達成：name×count", one line per reward.
  static std::string rewardText(const std::vector<Work::RatingPointReward>& rewards);

  ~CCBPartsPvpSeasonCrownRewardGetContainer() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Returns false for another target or an unknown name, which tells the caller that nothing was
  // bound here.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Overwrites the earlier text instead of adding to it; an empty list leaves the label blank.
  void setCrownReward(const std::vector<Work::RatingPointReward>& rewards);

  // Null before the layout is loaded, or if the layout has no such label.
  CCLabelTTF* getRewardLabel() const { return m_rewards.get(); }

 private:
  // A retaining pointer, so the label cannot vanish while this part still writes to it.
  engine::RetainPtr<CCLabelTTF> m_rewards;
};

class CCBPartsPvpSeasonCrownRewardGetContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonCrownRewardGetContainerBuilderLoader,
                                                   CCBPartsPvpSeasonCrownRewardGetContainer, CCNodeLoader> {};
