// @file A mini item's detail panel.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCell.h"

#include <algorithm>

#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// The source name given to bindMember(), the same whichever of the two layouts the part is read
// from.
const char* const kSource = "CCBPartsVothItemCell";
// Indexed by slot, so the order must match m_category and there must be an entry for each of the
// kCategorySlots slots.
const char* const kCategoryMembers[] = { "ccbSpriteCategory1_", "ccbSpriteCategory2_", "ccbSpriteCategory3_" };

}  // namespace

CCBPartsVothItemCell* CCBPartsVothItemCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothItemCell>(parent, reader);
}

// The layout may be the plain cell or the popup body; both use the same loader, so both must have
// this class as their root. Anything else makes the cast return null.
CCBPartsVothItemCell* CCBPartsVothItemCell::createFromCCB(const char* layout) {
  return dynamic_cast<CCBPartsVothItemCell*>(Util::loadCustomParts(layout, CCBPartsVothItemCellBuilderLoader::loader()));
}

// Registers the thumbnail's loader with the reader's library, so that a thumbnail nested in the
// layout can be built as its own class. The thumbnail's delegate is set here as well as on
// binding, so it does not matter which of the two happens first.
void CCBPartsVothItemCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (m_thumb) m_thumb->setDelegate(this);
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsVothItemThumb::kLayout,
                                                         CCBPartsVothItemThumbBuilderLoader::loader());
}

bool CCBPartsVothItemCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeRoot_")) return bindMember(m_root, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbPartsVothItemThumb_")) {
    const bool bound = bindMember(m_thumb, node, kSource);
    // Taps must come to this cell first, which then passes them on in pressedVothItemThumb().
    if (m_thumb) m_thumb->setDelegate(this);
    return bound;
  }
  if (isMemberName(name, "ccbLabelTotal_")) return bindMember(m_total, node, kSource);
  if (isMemberName(name, "ccbLabelLove_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbLabelTrust_")) return bindMember(m_trust, node, kSource);
  if (isMemberName(name, "ccbLabelFriendShip_")) return bindMember(m_friendship, node, kSource);
  if (isMemberName(name, "ccbLabelSkill_")) return bindMember(m_skill, node, kSource);
  // Slot 0 answers to "ccbSpriteCategory1_", slot 2 to "ccbSpriteCategory3_".
  for (int slot = 0; slot < kCategorySlots; ++slot) {
    if (isMemberName(name, kCategoryMembers[slot])) return bindMember(m_category[slot], node, kSource);
  }
  return false;
}

// Finds a label by its layout member name. The table is built on each call from the current
// pointers, so a label that is not bound gives null, as does an unknown name. `member` must not be
// null, since it is compared with a std::string.
CCLabelTTF* CCBPartsVothItemCell::getLabel(const char* member) const {
  const struct {
    const char* member;
    CCLabelTTF* label;
  } labels[] = {
    { "ccbLabelName_", m_name.get() }, { "ccbLabelTotal_", m_total.get() }, { "ccbLabelLove_", m_love.get() },
    { "ccbLabelTrust_", m_trust.get() }, { "ccbLabelFriendShip_", m_friendship.get() }, { "ccbLabelSkill_", m_skill.get() },
  };
  for (const auto& entry : labels) {
    if (std::string(entry.member) == member) return entry.label;
  }
  return nullptr;
}

CCSprite* CCBPartsVothItemCell::getCategorySprite(int slot) const {
  // An index outside 0 to 2 gives null instead of reading past the array.
  return slot >= 0 && slot < kCategorySlots ? m_category[slot].get() : nullptr;
}

// Goes from the player's owned item to its master row and then to the skill row and badge
// textures. Both item lookups come before the first label is touched, so a failed one cannot leave
// the panel half filled with a new item.
void CCBPartsVothItemCell::setVothItem(const std::string& userMinivothItemId, bool removeNewlines, bool withSkillEffect) {
  m_userMinivothItemId = userMinivothItemId;
  if (userMinivothItemId.empty()) {
    if (m_root) m_root->setVisible(false);
    if (m_thumb) {
      // The thumbnail is emptied too, so that it does not keep the previous item's id while the
      // panel is hidden.
      m_thumb->setVothItemId(std::string());
      m_thumb->setVisibleItem(false, false);
    }
    return;
  }
  Data::MiniVothDataWork data;
  IUserMinivothItem owned {};
  if (!data.getIUserMinivothItem(userMinivothItemId.c_str(), &owned)) {
    engine::assertFailed(engine::formatLine("vothUserItemIdが不正 minivothItemId = %s", userMinivothItemId.c_str()));
    return;
  }
  MMinivothItem item {};
  if (!data.getMMinivothItem(owned.minivothItemId, &item)) {
    engine::assertFailed(engine::formatLine("MinivothItemIdが不正 minivothItemId = %d", owned.minivothItemId));
    return;
  }
  // Undoes the hiding done for an empty id, since the same cell can be filled again.
  if (m_root) m_root->setVisible(true);
  if (m_name) m_name->setString(item.name);
  if (m_thumb) m_thumb->setVothItemId(userMinivothItemId);
  // The initialiser follows the field order of TVothParameter: trust, love, friendship. It differs
  // from the order in which the labels are filled below.
  Data::TVothParameter shown { item.trustPoint, item.lovePoint, item.friendshipPoint };
  // Replaces all three figures at once, so the sum below is also that of the adjusted values.
  if (withSkillEffect) shown = MiniVothSkillItemCalculator().calcMainItemSkillEffectInView(item, data);
  const auto show = [](CCLabelTTF* label, int value) {
    if (label) label->setString(std::to_string(value).c_str());
  };
  show(m_love.get(), shown.love);
  show(m_trust.get(), shown.trust);
  show(m_friendship.get(), shown.friendship);
  // The sum is taken from the figures shown: love 10, trust 20 and friendship 5 give 35.
  show(m_total.get(), shown.love + shown.trust + shown.friendship);
  if (m_skill) {
    MMinivothItemSkill skill {};
    // The dash stays when the item's skill id has no skill row.
    std::string text = "-";
    if (data.getMMinivothItemSkill(item.minivothItemSkillId, &skill)) text = skill.name;
    // Line breaks are dropped without a space in their place: "ab\ncd" becomes "abcd".
    if (removeNewlines) text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    m_skill->setString(text.c_str());
  }
  const int types[kCategorySlots] = { item.minivothItemType1, item.minivothItemType2, item.minivothItemType3 };
  for (int slot = 0; slot < kCategorySlots; ++slot) {
    if (!m_category[slot]) continue;
    // Type 0 marks an unused slot. Visibility is set both ways because the cell may have shown an
    // item with more categories before.
    m_category[slot]->setVisible(types[slot] != 0);
    if (types[slot] == 0) continue;
    const std::string badge = MiniVothUtil::getItemCategoryBadge(types[slot]);
    if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(badge, true)) {
      m_category[slot]->setTexture(texture);
    }
  }
}

void CCBPartsVothItemCell::setStatus(int status) {
  m_status = status;
  if (!m_thumb) return;
  // The first argument is the picture, the second the add mark: status 2 gives (true, false), 1
  // gives (false, true) and 0 hides both.
  m_thumb->setVisibleItem(status == 2, status == 1);
}

void CCBPartsVothItemCell::pressedVothItemThumb(CCBPartsVothItemThumb* thumb) {
  // The cell does not act on the tap itself; without a delegate it is dropped.
  if (m_delegate) m_delegate->pressedVothItemThumb(thumb);
}
