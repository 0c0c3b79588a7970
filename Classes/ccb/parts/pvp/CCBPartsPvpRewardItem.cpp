// @file One reward row of the PvP and raid reward lists.
#include "Classes/ccb/parts/pvp/CCBPartsPvpRewardItem.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one reward as a card thumbnail or an item picture, with its name and count. The layout's
// nodes are bound during loading, so the setters have an effect only after that. setItemInfo fills
// in the reward itself, while setForPvpResult and setRaidMode only rearrange the row around it.
// Those two change different properties and can be called in either order.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpRewardItem";
}  // namespace

CCBPartsPvpRewardItem* CCBPartsPvpRewardItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpRewardItem>(parent, reader);
}

// The caller names the layout, so several layouts can share this class. A root of another class
// gives null.
CCBPartsPvpRewardItem* CCBPartsPvpRewardItem::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsPvpRewardItem*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsPvpRewardItemBuilderLoader::loader()));
}

void CCBPartsPvpRewardItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The thumbnail is a nested part, so its loader must be known before the reader reaches it.
  if (library) library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsPvpRewardItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(ccbLabelTitle_, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(ccbLabelName_, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(ccbLabelCount_, node, kSource);
  if (isMemberName(name, "ccbLabelComment_")) return bindMember(ccbLabelComment_, node, kSource);
  if (isMemberName(name, "ccbNodeCard_")) return bindMember(ccbNodeCard_, node, kSource);
  if (isMemberName(name, "ccbNodeComment_")) return bindMember(ccbNodeComment_, node, kSource);
  if (isMemberName(name, "ccbNodePvpOnly_")) return bindMember(ccbNodePvpOnly_, node, kSource);
  if (isMemberName(name, "ccbSpriteItem_")) return bindMember(ccbSpriteItem_, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(ccbPartsThumb_, node, kSource);
  return false;
}

void CCBPartsPvpRewardItem::setTitle(const char* title) {
  if (ccbLabelTitle_) ccbLabelTitle_->setString(title ? title : "");
}

// Looks the reward up by type and id, then picks one of two pictures. It can be called again for
// another reward, since the visibility of both pictures is set anew.
void CCBPartsPvpRewardItem::setItemInfo(int rewardType, int rewardId, int count) {
  m_rewardType = rewardType;
  m_rewardId = rewardId;
  m_count = count;
  const RewardUtil::Reward reward = RewardUtil::getRewardItem(rewardType, rewardId, 0);
  const bool card = rewardType == RewardUtil::REWARD_TYPE_CARD;
  if (ccbPartsThumb_) {
    ccbPartsThumb_->setVisible(card);
    // The thumbnail is loaded only for cards, where the reward id is the card id.
    if (card) ccbPartsThumb_->setCardId(static_cast<unsigned int>(rewardId), 0, 0, 0);
  }
  if (ccbSpriteItem_) {
    // The item picture is the counterpart of the thumbnail. A reward that is no card and has no
    // image path shows neither, so a picture from an earlier call does not linger.
    ccbSpriteItem_->setVisible(!card && !reward.thumbnailPath.empty());
    if (!card && !reward.thumbnailPath.empty()) {
      Zorvik::CCB::Parts::showLookedUpImage(ccbSpriteItem_.get(), reward.thumbnailPath.c_str());
    }
  }
  if (ccbLabelName_) ccbLabelName_->setString(reward.name.c_str());
  char text[48];
  // The count is written even for a single item: 1 gives ×1.
  std::snprintf(text, sizeof text, "×%d", count);
  if (ccbLabelCount_) ccbLabelCount_->setString(text);
}

// The card block and the comment block exclude each other: a result row shows the comment, a list
// row the card.
void CCBPartsPvpRewardItem::setForPvpResult(bool result) {
  if (ccbNodeCard_) ccbNodeCard_->setVisible(!result);
  if (ccbNodeComment_) ccbNodeComment_->setVisible(result);
}

void CCBPartsPvpRewardItem::setRaidMode() {
  m_raidMode = true;
  // Without the PvP-only node there is no place to move the comment to, but the mode is already
  // recorded.
  if (!ccbNodePvpOnly_) return;
  // The comment takes over the spot that the hidden node leaves free. Positions are relative to
  // the parent, so this relies on both nodes having the same one.
  if (ccbNodeComment_) ccbNodeComment_->setPosition(ccbNodePvpOnly_->getPosition());
  ccbNodePvpOnly_->setVisible(false);
}

void CCBPartsPvpRewardItem::setRewardComment(const char* comment) {
  // Null clears the label, so the layout's placeholder text does not remain.
  if (ccbLabelComment_) ccbLabelComment_->setString(comment ? comment : "");
}
