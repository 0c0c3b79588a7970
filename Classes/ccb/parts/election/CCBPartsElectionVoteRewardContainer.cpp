// @file The panel of the present a vote brought.
#include "Classes/ccb/parts/election/CCBPartsElectionVoteRewardContainer.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one reward in one of two ways: a card goes to the thumbnail part, and anything else goes
// to the sprite. setData decides between them and sets the visibility of all three bound nodes on
// each call, so a panel can be filled again without traces of the last reward. The name label
// serves both kinds.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionVoteRewardContainer";

}  // namespace

CCBPartsElectionVoteRewardContainer::~CCBPartsElectionVoteRewardContainer() = default;

CCBPartsElectionVoteRewardContainer* CCBPartsElectionVoteRewardContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionVoteRewardContainer>(parent, reader);
}

CCBPartsElectionVoteRewardContainer* CCBPartsElectionVoteRewardContainer::createFromCCB() {
  return dynamic_cast<CCBPartsElectionVoteRewardContainer*>(Util::loadCustomParts(
      "CCBPartsElectionVoteRewardContainer", CCBPartsElectionVoteRewardContainerBuilderLoader::loader()));
}

bool CCBPartsElectionVoteRewardContainer::init() { return CCNode::init(); }

void CCBPartsElectionVoteRewardContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Makes the thumbnail's class name known to the reader, so that a node of that class inside this
  // layout is built as the custom part.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardThumbnail",
                                                         CCBPartsCardThumbnailBuilderLoader::loader());
}

bool CCBPartsElectionVoteRewardContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCardThumb_")) return bindMember(m_cardThumb, node, kSource);
  if (isMemberName(name, "ccbSpriteItem_")) return bindMember(m_spriteItem, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  return false;
}

void CCBPartsElectionVoteRewardContainer::setData(const Work::VoteReward& voteReward) {
  const bool shown = !voteReward.rewardList.empty();
  // An empty list gives a default Reward, which keeps front() from being called on nothing; shown
  // then hides every node.
  const Work::Reward reward = shown ? voteReward.rewardList.front() : Work::Reward {};
  const bool card = shown && reward.rewardType == RewardUtil::REWARD_TYPE_CARD;
  if (m_cardThumb) {
    m_cardThumb->setVisible(card);
    if (card) m_cardThumb->createCardWithCardIdToDetailCardData(reward.rewardId, 0, 0, 0);
  }
  // Looked up for cards too, since the label takes its name from here.
  const RewardUtil::Reward display = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
  if (m_spriteItem) {
    // The order matters: the image is looked up only for a reward that isn't a card, and a failed
    // lookup hides the sprite instead of leaving the last picture.
    m_spriteItem->setVisible(shown && !card &&
                             Zorvik::CCB::Parts::showLookedUpImage(m_spriteItem.get(), display.thumbnailPath.c_str()));
  }
  if (!m_labelName) return;
  m_labelName->setVisible(shown);
  if (!shown) return;
  char text[320];
  // A reward named Jewel with count 3 reads "Jewelx3"; snprintf cuts a text that exceeds the
  // buffer.
  std::snprintf(text, sizeof text, kNameFormat, display.name.c_str(), reward.count);
  m_labelName->setString(text);
}
