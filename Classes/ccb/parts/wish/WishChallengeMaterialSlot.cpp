// @file One material slot of a create-challenge cell.
#include "Classes/ccb/parts/wish/WishChallengeMaterialSlot.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/Util.h"
#include "data/master/item/MConsumeItem.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Draws one material slot in two steps after its nodes are bound. setItem sets what depends on the
// item, namely visibility, picture, need and the pulse of the shortage mark; show then applies
// what changes with the stock. Each node is checked before use, so a layout may lack some of them.
constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 1.05f;
constexpr float kEaseRate = 3.0f;

}  // namespace

const ccColor3B WishChallengeMaterialSlot::kWhite { 255, 255, 255 };
const ccColor3B WishChallengeMaterialSlot::kGrey { 124, 124, 124 };
const ccColor3B WishChallengeMaterialSlot::kStockNormal { 41, 38, 31 };
const ccColor3B WishChallengeMaterialSlot::kStockShort { 240, 47, 84 };

bool WishChallengeMaterialSlot::bind(int number, const char* name, CCNode* node, const char* source) {
  const auto named = [number, name](const char* stem) {
    // Number 2 with the stem "ccbNodeNeedItem" gives "ccbNodeNeedItem2_", so each slot takes only
    // the members carrying its own number.
    return isMemberName(name, engine::formatLine("%s%d_", stem, number).c_str());
  };
  if (named("ccbNodeNeedItem")) return bindMember(m_node, node, source);
  if (named("ccbLabelHaveCount")) return bindMember(m_have, node, source);
  if (named("ccbLabelNeedCount")) return bindMember(m_need, node, source);
  if (named("ccbNodeNeedItemImage")) return bindMember(m_image, node, source);
  if (named("ccbSpriteShortage")) return bindMember(m_shortage, node, source);
  return false;
}

CCSprite* WishChallengeMaterialSlot::getPicture() const {
  return m_image ? dynamic_cast<CCSprite*>(m_image->getChildByTag(kPictureTag)) : nullptr;
}

void WishChallengeMaterialSlot::setItem(const MConsumeItem* item, int need) {
  // An item id of 0 marks a free slot just as a null item does.
  const bool used = item && item->itemId != 0;
  if (m_node) m_node->setVisible(used);
  if (!used) return;
  if (m_image && !getPicture()) {
    if (CCSprite* picture = Util::createSpriteAddNode(m_image.get(), item->imagePath)) picture->setTag(kPictureTag);
  }
  if (m_need) m_need->setString(engine::formatLine("x%d", need).c_str());
  if (!m_shortage) return;
  // setItem can run again on the same slot. Without stopping the old endless action and resetting
  // the scale, pulses would pile up and the new one could start at a size in between.
  m_shortage->stopAllActions();
  m_shortage->setScale(1);
  // The mark grows to 1.05 in one second and shrinks back in the next, forever. It runs whether or
  // not the mark is visible, which show() decides.
  m_shortage->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
      CCEaseInOut::create(CCScaleTo::create(kPulseSeconds, kPulseScale), kEaseRate),
      CCEaseInOut::create(CCScaleTo::create(kPulseSeconds, 1.0f), kEaseRate))));
}

void WishChallengeMaterialSlot::show(const WishChallengeSelectRules::SlotView& view) {
  // Nothing is drawn for a free slot, whose node setItem has hidden.
  if (!view.used) return;
  if (m_have) {
    m_have->setString(std::to_string(view.shownStock).c_str());
    // One flag drives the label colour, the picture's tint and the shortage mark, so the three
    // always agree.
    m_have->setColor(view.oneMoreFits ? kStockNormal : kStockShort);
  }
  if (CCSprite* picture = getPicture()) picture->setColor(view.oneMoreFits ? kWhite : kGrey);
  if (m_shortage) m_shortage->setVisible(!view.oneMoreFits);
}
