// @file The menu of guild and community entries.
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerFriend.h"

#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/menu/CCBPartsMenuContainerFriend";
constexpr int kFirstTag = 100;
// Guild top, guild board, guild guidance, community top, greetings.
constexpr int kScenes[] = { 12000, 12005, 12100, 9000, 21000 };

}  // namespace

CCBPartsMenuContainerFriend* CCBPartsMenuContainerFriend::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMenuContainerFriend>(parent, reader);
}

CCBPartsMenuContainerFriend* CCBPartsMenuContainerFriend::createFromCCB() {
  return dynamic_cast<CCBPartsMenuContainerFriend*>(
      readContainer(kLayout, kLayout, CCBPartsMenuContainerFriendBuilderLoader::loader(), kSource));
}

bool CCBPartsMenuContainerFriend::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCircleButton_")) return bindMember(ccbCircleButton_, node, kSource);
  if (isMemberName(name, "ccbCircleBbsButton_")) return bindMember(ccbCircleBbsButton_, node, kSource);
  if (isMemberName(name, "ccbGreetingButton_")) return bindMember(ccbGreetingButton_, node, kSource);
  if (isMemberName(name, "ccbBbsNode_")) return bindMember(ccbBbsNode_, node, kSource);
  return false;
}

void CCBPartsMenuContainerFriend::onEnter() {
  CCBPartsMenuContainer::onEnter();
  // The guild records come with the guild screens; until then the player belongs to no guild,
  // so the board entry stays disabled.
  if (ccbCircleBbsButton_) ccbCircleBbsButton_->setEnabled(false);
  if (isReviewMode()) {
    if (ccbGreetingButton_) ccbGreetingButton_->setVisible(false);
    if (ccbBbsNode_) ccbBbsNode_->setVisible(false);
  }
}

void CCBPartsMenuContainerFriend::pressedTag(int tag) {
  const int index = tag - kFirstTag;
  if (index < 0 || index >= static_cast<int>(sizeof(kScenes) / sizeof(kScenes[0]))) return;
  changeScene(kScenes[index]);
}
