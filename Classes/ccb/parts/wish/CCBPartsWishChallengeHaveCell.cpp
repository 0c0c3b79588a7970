// @file One line of a material or reward the player holds or receives.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeHaveCell.h"

#include <string>

#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "data/master/item/MConsumeItem.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills one row with a picture, a name and a count, for either a consume item or a reward. The
// layout's nodes arrive through onAssignCCBMemberVariable; setData or setReward then looks up the
// name and picture path and hands them to show, which does the drawing. Binding has to come before
// filling, because show skips a node that is still null and keeps nothing to draw later.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengeHaveCell";

}  // namespace

CCBPartsWishChallengeHaveCell* CCBPartsWishChallengeHaveCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengeHaveCell>(parent, reader);
}

CCBPartsWishChallengeHaveCell* CCBPartsWishChallengeHaveCell::createFromCCB() {
  // The cast gives null when the loaded root is null or of another class, so callers have to check
  // the result.
  return dynamic_cast<CCBPartsWishChallengeHaveCell*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengeHaveCellBuilderLoader::loader()));
}

CCBPartsWishChallengeHaveCell::~CCBPartsWishChallengeHaveCell() = default;

bool CCBPartsWishChallengeHaveCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeMaterialItem_")) return bindMember(m_item, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, kSource);
  return false;
}

void CCBPartsWishChallengeHaveCell::setData(int itemId, int count) {
  MConsumeItem item;
  // An unknown id returns before show, so the row keeps whatever text and picture it had.
  if (!Data::ItemDataWork().getMConsumeItem(&item, itemId)) {
    CCLog("CCBPartsWishChallengeHaveCell: no consume item %d", itemId);
    return;
  }
  show(item.name, item.imagePath, std::to_string(count));
}

void CCBPartsWishChallengeHaveCell::setReward(const Work::Reward& reward) {
  const RewardUtil::Reward shown = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
  // The number comes from the reward itself, not from the looked-up entry: a count of 5 reads "×
  // 5", where setData would write "5".
  show(shown.name, shown.thumbnailPath, engine::formatLine("× %d", reward.count));
}

void CCBPartsWishChallengeHaveCell::show(const std::string& name, const std::string& picture,
                                         const std::string& count) {
  if (m_name) m_name->setString(name.c_str());
  if (m_count) m_count->setString(count.c_str());
  if (!m_item) return;
  // Old pictures are removed first, so a refilled row does not stack them; an empty path leaves
  // the node without a picture.
  m_item->removeAllChildren();
  if (!picture.empty()) Util::createSpriteAddNode(m_item.get(), picture);
}
