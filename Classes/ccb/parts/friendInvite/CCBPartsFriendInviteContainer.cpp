// @file The invitation panel.
#include "Classes/ccb/parts/friendInvite/CCBPartsFriendInviteContainer.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a campaign's title, the number of friends invited and a coloured line for each reward
// step. Loading the layout binds the two labels and the step holder; setTitle and setRewardList
// then fill them. setRewardList builds each line with stepText and stepColor, adds up the line
// heights and uses the sum both to enlarge the panel and to shift its children.
const char* const kSource = "Classes/ccb/parts/friendInvite/CCBPartsFriendInviteContainer";
const char* const kStepFont = "Helvetica-Bold";
constexpr float kStepFontSize = 12;
const ccColor3B kReachedColor = { 255, 255, 255 };
const ccColor3B kRecommendedColor = { 240, 47, 84 };
const ccColor3B kPlainColor = { 41, 38, 31 };
}  // namespace

CCBPartsFriendInviteContainer* CCBPartsFriendInviteContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsFriendInviteContainer>(parent, reader);
}

CCBPartsFriendInviteContainer* CCBPartsFriendInviteContainer::createFromCCB() {
  return dynamic_cast<CCBPartsFriendInviteContainer*>(
      Util::loadCustomParts(kLayoutName, CCBPartsFriendInviteContainerBuilderLoader::loader()));
}

bool CCBPartsFriendInviteContainer::init() { return CCNode::init(); }

void CCBPartsFriendInviteContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsFriendInviteContainer::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsFriendInviteContainer::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsFriendInviteContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCampaignTitle")) return bindMember(m_campaignTitle, node, kSource);
  if (isMemberName(name, "ccbInviteCountTitle")) return bindMember(m_inviteCountTitle, node, kSource);
  if (isMemberName(name, "ccbRewardListNode")) return bindMember(m_rewardListNode, node, kSource);
  return false;
}

void CCBPartsFriendInviteContainer::setTitle(const char* text) {
  // A null text clears the title.
  if (m_campaignTitle) m_campaignTitle->setString(text ? text : "");
}

ccColor3B CCBPartsFriendInviteContainer::stepColor(const Work::FriendInvite& step, int invited) {
  // Reached is tested first, so a recommended step also turns white once reached. With 5 friends
  // invited, a step at 5 counts as reached and one at 6 does not.
  if (invited >= step.inviteCount) return kReachedColor;
  return step.recommended ? kRecommendedColor : kPlainColor;
}

std::string CCBPartsFriendInviteContainer::stepText(const Work::FriendInvite& step) {
  char text[384];
  // Step 3 with description "Gold" and count 10 gives "3人目 Gold x 10". snprintf limits the text to
  // 383 bytes and a terminator.
  std::snprintf(text, sizeof text, "%d人目 %s x %d", step.inviteCount, step.description.c_str(), step.count);
  return text;
}

void CCBPartsFriendInviteContainer::setRewardList(const std::vector<Work::FriendInvite>& steps, int invited) {
  char count[64];
  std::snprintf(count, sizeof count, "ただ今%d人招待中", invited);
  if (m_inviteCountTitle) m_inviteCountTitle->setString(count);
  // The size is read before the panel grows; the centring and the new height below are based on
  // it.
  const CCSize size = getContentSize();
  // Height of the lines so far, which is also the y of the next line.
  float stacked = 0;
  for (const Work::FriendInvite& step : steps) {
    CCLabelTTF* line = CCLabelTTF::create(stepText(step).c_str(), kStepFont, kStepFontSize);
    if (!line) continue;
    line->setColor(stepColor(step, invited));
    line->setPosition(ccp(size.width / 2, stacked));
    if (m_rewardListNode) m_rewardListNode->addChild(line);
    stacked += line->getContentSize().height;
  }
  if (m_rewardListNode) m_rewardListNode->setContentSize(CCSizeMake(size.width / 2, stacked));
  // With no steps the total is 0, so neither the size nor the children's positions change.
  setContentSize(CCSizeMake(size.width, size.height + stacked));
  CCArray* children = getChildren();
  // The panel grows at its top edge, so its direct children move up by the same amount to keep
  // their distance from it. The step lines are children of the holder and move along with it, so
  // they are not shifted one by one. The child array can be null when a node has no children.
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    if (child) child->setPosition(ccp(child->getPositionX(), child->getPositionY() + stacked));
  }
}
