// @file The friend invitation screen (10300): the running campaign, the friends invited so far
// and the player's invitation code with a copy button.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsFriendInviteContainer;
class CCLabelTTF;

namespace Work {
class CouponWork;
}

// Its layout holds, besides the scene parts, the panel holder "ccbContainerNode_", the code label
// "ccbInviteCodeLabel_" and the copy button "ccbCopyButton_" ("pressedCopy:"). On entering it
// asks the server for the running campaign's invitation; with no campaign running nothing is
// sent and the panel stays empty.
class CCBSceneFriendInvite : public CCBSceneLayoutOnly,
                             public CCBSelectorResolver,
                             public Work::WorkResponseDelegate {
 public:
  static CCBSceneFriendInvite* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneFriendInvite>(parent, reader);
  }
  CCBSceneFriendInvite();
  ~CCBSceneFriendInvite() override;

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;

  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  void pressedCopy(CCObject* sender, CCControlEvent event);

  int getCampaignId() const { return m_campaignId; }
  const std::string& getInviteCode() const { return m_inviteCode; }
  CCBPartsFriendInviteContainer* getContainer() const { return m_container.get(); }
  CCLabelTTF* getInviteCodeLabel() const { return m_codeLabel.get(); }

 private:
  // The invitation panel, read from its layout into the holder once.
  void addContainer();
  void showInvitation();

  std::unique_ptr<Work::CouponWork> m_work;
  engine::RetainPtr<CCNode> m_containerNode;
  engine::RetainPtr<CCBPartsFriendInviteContainer> m_container;
  engine::RetainPtr<CCLabelTTF> m_codeLabel;
  int m_campaignId { -1 };
  bool m_requested { false };
  std::string m_inviteCode;
};

class CCBSceneFriendInviteBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneFriendInviteBuilderLoader, CCBSceneFriendInvite,
                                                   CCLayerLoader> {};
