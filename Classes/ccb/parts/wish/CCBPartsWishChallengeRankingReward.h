// @file The reward panel shown after a ranking-point threshold: the reward got and the next one.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the reward panel, which receives its own layout's nodes and button events. The owner
// loads it, sets a delegate and calls setData with picture paths; presses come back through the
// delegate as button tags. What the tags mean is left to the delegate, as the panel just filters
// them.
class CCBPartsWishChallengeRankingRewardDelegate;

class CCBPartsWishChallengeRankingReward : public CCNode,
                                           public CCBSelectorResolver,
                                           public CCBMemberVariableAssigner {
 public:
  // Names the layout file that createFromCCB asks for.
  static constexpr const char* kLayout = "CCBPartsWishChallengeRankingReward";

  static CCBPartsWishChallengeRankingReward* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengeRankingReward* createFromCCB();
  ~CCBPartsWishChallengeRankingReward() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap" and "CCBPartsBasicAnim".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Returns null for every name: this panel handles control events, not menu items.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Returns false for a name or target that is not this panel's, which tells the caller that the
  // node was not taken here.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // May be null, and presses are then ignored. The delegate has to outlive the panel or be reset
  // here first.
  void setDelegate(CCBPartsWishChallengeRankingRewardDelegate* delegate) { m_delegate = delegate; }
  // The reward's picture, and the next reward's when there is one.
  void setData(const std::string& rewardImage, const std::string& nextRewardImage);
  // "pressedButton:": tags 10 and 11 go to the delegate.
  void pressedButton(CCObject* sender, CCControlEvent event);

  // Holds the picture of the reward given as setData's first argument; null until the layout is
  // bound.
  CCNode* getNextItem1() const { return m_nextItem1.get(); }
  // Gets a picture only when setData is given a next reward.
  CCNode* getNextItem2() const { return m_nextItem2.get(); }

 private:
  CCBPartsWishChallengeRankingRewardDelegate* m_delegate { nullptr };  // not retained
  // This and the handles below are filled by onAssignCCBMemberVariable and stay null for nodes the
  // layout does not name.
  engine::RetainPtr<CCNode> m_nextReward;
  engine::RetainPtr<CCNode> m_nonNextReward;
  engine::RetainPtr<CCNode> m_nextItem1;
  engine::RetainPtr<CCNode> m_nextItem2;
  engine::RetainPtr<CCNode> m_nonNextItem;
};

// Adds nothing of its own; the base provides the loader() used by createFromCCB.
class CCBPartsWishChallengeRankingRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengeRankingRewardBuilderLoader,
                                                   CCBPartsWishChallengeRankingReward, CCNodeLoader> {};
