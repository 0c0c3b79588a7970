// @file The friend invitation screen.
#include "Classes/ccb/scene/friendInvite/CCBSceneFriendInvite.h"

#include "Classes/Work/CouponWork.h"
#include "Classes/ccb/parts/friendInvite/CCBPartsFriendInviteContainer.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "platform/FriendInviteLauncher.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Binds the layout's nodes, asks for the invitation on the first entry and fills the code label
// and the panel from the answer. Control runs from onEnter through the coupon work to
// ApiConnectResponse, which stores the code and calls showInvitation. The campaign id stored on
// entry is used again there to look up the title and the rewards, so the request has to come
// first.
const char* const kSource = "Classes/ccb/scene/friendInvite/CCBSceneFriendInvite";

}  // namespace

CCBSceneFriendInvite::CCBSceneFriendInvite() : m_work(std::make_unique<Work::CouponWork>()) {
  m_work->setDelegate(this);
}

// Cleared before the members are destroyed, so the work does not keep a pointer to a scene that is
// going away.
CCBSceneFriendInvite::~CCBSceneFriendInvite() { m_work->setDelegate(nullptr); }

void CCBSceneFriendInvite::addContainer() {
  // A second entry finds the panel built and leaves it alone. A layout without the holder gets no
  // panel, and showInvitation then fills the label alone.
  if (m_container || !m_containerNode) return;
  m_container.reset(CCBPartsFriendInviteContainer::createFromCCB());
  if (!m_container) {
    CCLog("CCBSceneFriendInvite: the invitation panel's layout cannot be read");
    return;
  }
  m_containerNode->addChild(m_container.get());
}

bool CCBSceneFriendInvite::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbContainerNode_")) return bindMember(m_containerNode, node, kSource);
  if (isMemberName(name, "ccbInviteCodeLabel_")) return bindMember(m_codeLabel, node, kSource);
  // Accepted without being kept: the taps arrive through pressedCopy, and no other method needs
  // the node.
  if (isMemberName(name, "ccbCopyButton_")) return true;
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

SEL_MenuHandler CCBSceneFriendInvite::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneFriendInvite::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCopy:")) return cccontrol_selector(&CCBSceneFriendInvite::pressedCopy);
  return nullptr;
}

void CCBSceneFriendInvite::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  addContainer();
  // The flag is set before the campaign is looked up, so an entry that finds no campaign counts
  // too and a later one does not ask again.
  if (m_requested) return;
  m_requested = true;
  m_campaignId = m_work->getCampaignInviteId();
  // A negative id means no campaign, like the member's initial -1; an id of 0 would still be
  // requested.
  if (m_campaignId < 0) {
    CCLog("CCBSceneFriendInvite: no invitation campaign is running");
    return;
  }
  m_work->ApiRequestGetInviteCode(m_campaignId);
}

void CCBSceneFriendInvite::ApiConnectResponse() {
  m_inviteCode = m_work->getInviteCode();
  showInvitation();
}

void CCBSceneFriendInvite::showInvitation() {
  if (m_codeLabel) m_codeLabel->setString(m_inviteCode.c_str());
  if (!m_container) return;
  m_container->setTitle(m_work->getFriendInviteTitle(m_campaignId).c_str());
  m_container->setRewardList(m_work->getFriendInviteRewardList(m_campaignId), m_work->getInviteCount());
}

// The work's common handling has already shown what the player sees; the panel stays empty.
void CCBSceneFriendInvite::ApiConnectResponseWithError(CCDictionary* /*answer*/) {
  CCLog("CCBSceneFriendInvite: the invitation was refused");
}

void CCBSceneFriendInvite::ApiConnectFailed() { CCLog("CCBSceneFriendInvite: the invitation did not arrive"); }

void CCBSceneFriendInvite::ApiConnectRetryError() {}

void CCBSceneFriendInvite::pressedCopy(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The code is empty until an answer has arrived, and a tap before that copies nothing.
  if (m_inviteCode.empty()) return;
  FriendInviteLauncher::inviteIdCopy(m_inviteCode.c_str());
}
