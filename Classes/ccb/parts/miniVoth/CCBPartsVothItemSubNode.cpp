// @file The item setting's sub-item page.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSubNode.h"

#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "Classes/core/Util.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows up to ten owned sub items in numbered slots, with their summed love, trust and friendship.
// The layout reader binds labels and thumbs by member name, and each bound thumb gets this node as
// its delegate. Taps on a thumb or on the deck menu are passed up to the outer delegate unchanged.
// setItemList then drives the display: every slot is redrawn first, then the sums are worked out
// from the same list together with the main items.
const char* const kSource = "CCBPartsVothItemSubNode";

}  // namespace

CCBPartsVothItemSubNode* CCBPartsVothItemSubNode::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothItemSubNode>(parent, reader);
}

CCBPartsVothItemSubNode* CCBPartsVothItemSubNode::createFromCCB() {
  return dynamic_cast<CCBPartsVothItemSubNode*>(
      Util::loadCustomParts(kLayout, CCBPartsVothItemSubNodeBuilderLoader::loader()));
}

void CCBPartsVothItemSubNode::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Covers thumbs bound before this call; onAssignCCBMemberVariable does the same for a thumb
  // bound at any time, so the order of loading and binding does not matter.
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setDelegate(this);
  }
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsVothItemThumb::kLayout,
                                                         CCBPartsVothItemThumbBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsVothItemSubNode::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedDeckMenu:")) return cccontrol_selector(&CCBPartsVothItemSubNode::pressedDeckMenu);
  return nullptr;
}

bool CCBPartsVothItemSubNode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelLove_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbLabelTrust_")) return bindMember(m_trust, node, kSource);
  if (isMemberName(name, "ccbLabelFriendShip_")) return bindMember(m_friendship, node, kSource);
  if (isMemberName(name, "ccbLabelAutoDeck_")) return bindMember(m_autoDeck, node, kSource);
  // Layout names count from 1 and the array from 0: index 0 takes "ccbPartsThumb1_" and index 9
  // takes "ccbPartsThumb10_".
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::string member = "ccbPartsThumb" + std::to_string(slot + 1) + "_";
    if (!isMemberName(name, member.c_str())) continue;
    const bool bound = bindMember(m_thumbs[slot], node, kSource);
    if (m_thumbs[slot]) m_thumbs[slot]->setDelegate(this);
    return bound;
  }
  return false;
}

void CCBPartsVothItemSubNode::pressedVothItemThumb(CCBPartsVothItemThumb* thumb) {
  if (m_delegate) m_delegate->pressedVothItemThumb(thumb);
}

void CCBPartsVothItemSubNode::pressedDeckMenu(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedDeckMenu();
}

CCBPartsVothItemThumb* CCBPartsVothItemSubNode::getThumb(int slot) const {
  // Slot 1 gives m_thumbs[0] and slot 10 gives m_thumbs[9]; a slot in range still gives null when
  // the layout bound no thumb there.
  return slot >= 1 && slot <= kSlotCount ? m_thumbs[slot - 1].get() : nullptr;
}

void CCBPartsVothItemSubNode::setItemList(const std::vector<IUserMinivothItem>& subItems,
                                          const std::vector<IUserMinivothItem>& mainItems) {
  for (int index = 0; index < kSlotCount; ++index) showSlot(index, subItems);
  showSums(subItems, mainItems);
}

void CCBPartsVothItemSubNode::showSlot(int index, const std::vector<IUserMinivothItem>& subItems) {
  CCBPartsVothItemThumb* thumb = m_thumbs[index].get();
  if (!thumb) return;
  const int count = static_cast<int>(subItems.size());
  // With three sub items, indexes 0 to 2 show items, index 3 shows the add mark and 4 to 9 show
  // neither. With ten or more no index equals the count, so there is no add mark.
  if (index < count) {
    thumb->setVothItemId(std::string(subItems[index].userMinivothItemId));
    // Needed even after the id is set, because the thumb returns early on an owned id it cannot
    // find and would keep the visibility of its previous use.
    thumb->setVisibleItem(true, false);
    return;
  }
  // An empty id only resets the thumb's ids; the old picture stays loaded, so the next call has to
  // hide it.
  thumb->setVothItemId(std::string());
  thumb->setVisibleItem(false, index == count);
}

void CCBPartsVothItemSubNode::showSums(const std::vector<IUserMinivothItem>& subItems,
                                       const std::vector<IUserMinivothItem>& mainItems) {
  CCLabelTTF* labels[] = { m_love.get(), m_trust.get(), m_friendship.get() };
  bool anyShown = false;
  // The sums are skipped while no label is visible, and the texts then stay as they were. Make a
  // label visible before calling setItemList, not after.
  for (CCLabelTTF* label : labels) anyShown = anyShown || (label && label->isVisible());
  if (!anyShown) return;
  Data::MiniVothDataWork data;
  const MiniVothSkillItemCalculator calculator;
  Data::TVothParameter sum;
  for (const IUserMinivothItem& owned : subItems) {
    MMinivothItem item {};
    // An item without a master row is reported and adds nothing, while the remaining items are
    // still summed.
    if (!data.getMMinivothItem(owned.minivothItemId, &item)) {
      engine::assertFailed(engine::formatLine("minivothItemIdが不正 minivothItemId:%d", owned.minivothItemId));
      continue;
    }
    sum += calculator.calcSubItemSkillEffectInView(item, mainItems, data);
  }
  // Same order as labels above; the loop below pairs the two arrays by index.
  const int values[] = { sum.love, sum.trust, sum.friendship };
  for (int index = 0; index < 3; ++index) {
    if (labels[index]) labels[index]->setString(std::to_string(values[index]).c_str());
  }
}
