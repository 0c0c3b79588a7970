// @file The drop popup's content for one material.
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMaterialGet.h"

#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/RewardUtil.h"
#include "data/master/item/MConsumeItem.h"
#include "data/user/IUserConsumeItem.h"
#include "data/work/ItemDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the popup content for one reward: picture, name, gained count, and the owned count before
// and after. The layout nodes are bound by name first, then setLabelInfo() looks up the item's
// master data and the user's stock through ItemDataWork. Each part is written on its own, so a
// missing node or record leaves just the texts that depend on it unchanged.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishContainerMaterialGet";
constexpr int kRewardConsumeItem = 1;

void setNumber(CCLabelTTF* label, int value) {
  // Labels the layout did not bind are passed over, which lets setLabelInfo() call this without
  // checks.
  if (label) label->setString(std::to_string(value).c_str());
}

}  // namespace

CCBPartsWishContainerMaterialGet* CCBPartsWishContainerMaterialGet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishContainerMaterialGet>(parent, reader);
}

bool CCBPartsWishContainerMaterialGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelMaterialName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelMaterialCountGet_")) return bindMember(m_gained, node, kSource);
  if (isMemberName(name, "ccbLabelMaterialCountBefore_")) return bindMember(m_before, node, kSource);
  if (isMemberName(name, "ccbLabelMaterialCountAfter_")) return bindMember(m_after, node, kSource);
  if (isMemberName(name, "ccbLabelFreeGet_")) return bindMember(m_freeGet, node, kSource);
  if (isMemberName(name, "ccbNodeSingle_")) return bindMember(m_single, node, kSource);
  if (isMemberName(name, "ccbNodeMulti_")) return bindMember(m_multi, node, kSource);
  return false;
}

void CCBPartsWishContainerMaterialGet::setLabelInfo(const Work::Reward& reward) {
  if (m_single) {
    m_single->setVisible(true);
    // This node takes the size of the single-item layout, so that whoever places it by content
    // size measures the part that is shown.
    setContentSize(m_single->getContentSize());
  }
  if (m_multi) m_multi->setVisible(false);
  WishPartsSupport::setTexture(m_thumb.get(),
                               RewardUtil::getRewardItem(kRewardConsumeItem, reward.rewardId, 0).thumbnailPath);
  Data::ItemDataWork items;
  MConsumeItem item {};
  // The name is written only when the lookup succeeds; otherwise the label keeps the text it had.
  if (m_name && items.getMConsumeItem(&item, reward.rewardId)) m_name->setString(item.name);
  setNumber(m_gained.get(), reward.count);
  IUserConsumeItem held {};
  // Without a stock record the before and after labels stay as they are, while the gained count
  // above is already set.
  if (!items.getIUserConsumeItem(&held, Work::MyUserWork::getUserId(), reward.rewardId)) return;
  // Held 12 with a reward of 5 shows 7 before and 12 after.
  setNumber(m_before.get(), held.count - reward.count);
  setNumber(m_after.get(), held.count);
}
