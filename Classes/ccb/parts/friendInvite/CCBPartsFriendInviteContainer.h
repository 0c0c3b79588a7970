// @file The invitation panel: the running campaign's title, the friends invited, and one line per reward step.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/CouponRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/base/ccTypes.h"

class CCLabelTTF;

// Loaded from the layout "CCBPartsFriendInviteContainer" (`createFromCCB`), which holds the labels
// "ccbCampaignTitle" and "ccbInviteCountTitle" and the step holder "ccbRewardListNode".
class CCBPartsFriendInviteContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsFriendInviteContainer";

  static CCBPartsFriendInviteContainer* create(CCNode* parent, CCBReader* reader);
  // The panel read from its layout; null when the layout cannot be read.
  static CCBPartsFriendInviteContainer* createFromCCB();
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setTitle(const char* text);
  // Shows the invited count and stacks one line per step (in the given order) upwards in the
  // holder; the panel grows by the lines' height and its children move up by as much.
  void setRewardList(const std::vector<Work::FriendInvite>& steps, int invited);

  // The colour of a step's line: white once reached, else the recommended or the plain colour.
  static ccColor3B stepColor(const Work::FriendInvite& step, int invited);
  static std::string stepText(const Work::FriendInvite& step);

  CCLabelTTF* getCampaignTitle() const { return m_campaignTitle.get(); }
  CCLabelTTF* getInviteCountTitle() const { return m_inviteCountTitle.get(); }
  CCNode* getRewardListNode() const { return m_rewardListNode.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_campaignTitle;
  engine::RetainPtr<CCLabelTTF> m_inviteCountTitle;
  engine::RetainPtr<CCNode> m_rewardListNode;
};

class CCBPartsFriendInviteContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsFriendInviteContainerBuilderLoader,
                                                   CCBPartsFriendInviteContainer, CCNodeLoader> {};
