// @file The reward panel shown after a ranking-point threshold.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingReward.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingRewardDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the picture of a reward and, if there is one, of the next reward, and passes button
// presses to a delegate. While the layout loads, onLoadCCB registers the loaders for nested parts
// and the resolver and assigner methods connect the button and nodes. setData then puts the
// pictures into the bound slots, so it has to come after loading. From there on a press travels
// from the button through pressedButton to the delegate as a tag.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengeRankingReward";
// These are the button tags that are reported. A new button needs its tag here as well as in the
// layout, or its presses are dropped.
constexpr int kButtonTags[] = { 10, 11 };

}  // namespace

CCBPartsWishChallengeRankingReward* CCBPartsWishChallengeRankingReward::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengeRankingReward>(parent, reader);
}

CCBPartsWishChallengeRankingReward* CCBPartsWishChallengeRankingReward::createFromCCB() {
  // Gives null if the loaded root is missing or is not this class.
  return dynamic_cast<CCBPartsWishChallengeRankingReward*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengeRankingRewardBuilderLoader::loader()));
}

CCBPartsWishChallengeRankingReward::~CCBPartsWishChallengeRankingReward() = default;

void CCBPartsWishChallengeRankingReward::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader there is no library to register in, so nothing is done.
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
  // Registered by name, and it has to be in the library before the reader comes to a node of this
  // class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsWishChallengeRankingReward::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsWishChallengeRankingReward::onResolveCCBCCControlSelector(CCObject* target,
                                                                                       const char* name) {
  // Both the target and the selector name have to match; otherwise null says that this panel has
  // no handler.
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishChallengeRankingReward::pressedButton);
}

bool CCBPartsWishChallengeRankingReward::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeNextReward_")) return bindMember(m_nextReward, node, kSource);
  if (isMemberName(name, "ccbNodeNonNextReward_")) return bindMember(m_nonNextReward, node, kSource);
  if (isMemberName(name, "ccbNodeNextItem1_")) return bindMember(m_nextItem1, node, kSource);
  if (isMemberName(name, "ccbNodeNextItem2_")) return bindMember(m_nextItem2, node, kSource);
  if (isMemberName(name, "ccbNodeNonNextItem_")) return bindMember(m_nonNextItem, node, kSource);
  return false;
}

void CCBPartsWishChallengeRankingReward::setData(const std::string& rewardImage, const std::string& nextRewardImage) {
  // A slot the layout did not bind is skipped.
  if (m_nextItem1) Util::createSpriteAddNode(m_nextItem1.get(), rewardImage);
  // An empty path means there is no next reward, and the second slot gets no picture.
  if (m_nextItem2 && !nextRewardImage.empty()) Util::createSpriteAddNode(m_nextItem2.get(), nextRewardImage);
}

void CCBPartsWishChallengeRankingReward::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // The tag is read through CCNode, so a sender of another kind, or a null one, becomes null here
  // and is ignored.
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button || !m_delegate) return;
  for (int tag : kButtonTags) {
    // Tag 11 fails against 10, matches 11 and is sent on once; tag 12 matches neither and is
    // ignored. The listed tags differ, so one press makes at most one call.
    if (button->getTag() == tag) m_delegate->pressedRankingReward(tag);
  }
}
