// @file The bodies of an interior's information and stock confirmation popups, and the empty stock part.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorInfo.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Both strings go to bindMember as its last argument. Two classes share this file, so each has its
// own name and neither may borrow the other's.
const char* const kInfoSource = "CCBPartsVothInteriorInfo";
const char* const kConfirmSource = "CCBPartsVothInteriorStockConfirm";

// Looks the interior up in the master data by id and fills out on success. On false the failure
// has been reported with the id, and the callers return at once, so they never read an unfilled
// row.
bool masterRow(int minivothInteriorId, MMinivothInterior* out) {
  if (Data::MiniVothDataWork().getMMinivothInterior(minivothInteriorId, out)) return true;
  return engine::assertFailedReturn(false, engine::formatLine("getMMinivothInterior fail interiorId = %d", minivothInteriorId));
}

// Builds the picture name from the id alone, without padding: id 12 gives
// "minivoth_thumb_interior_12.jpg". No master row is needed, and a sprite the layout did not bind
// is skipped.
void showThumbnail(CCSprite* sprite, int minivothInteriorId) {
  if (sprite) showLookedUpImage(sprite, engine::formatLine("minivoth_thumb_interior_%d.jpg", minivothInteriorId).c_str());
}

}  // namespace

CCBPartsVothInteriorInfo* CCBPartsVothInteriorInfo::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorInfo>(parent, reader);
}

CCBPartsVothInteriorInfo* CCBPartsVothInteriorInfo::createFromCCB() {
  // The cast gives null when the loaded root is not this class, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsVothInteriorInfo*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorInfoBuilderLoader::loader()));
}

bool CCBPartsVothInteriorInfo::init() { return CCNode::init(); }

void CCBPartsVothInteriorInfo::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

// The part handles no menu item of its own, so every selector name resolves to null. The same
// holds for the control selectors.
SEL_MenuHandler CCBPartsVothInteriorInfo::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsVothInteriorInfo::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsVothInteriorInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kInfoSource);
  if (isMemberName(name, "ccbSpriteThumbnail_")) return bindMember(m_thumbnail, node, kInfoSource);
  if (isMemberName(name, "ccbLabelInfo_")) return bindMember(m_info, node, kInfoSource);
  // The layout counts its badges from 1 and the array from 0: "ccbSpriteCategory1_" goes to
  // m_categories[0] and "ccbSpriteCategory3_" to m_categories[2].
  for (int i = 0; i < kCategories; ++i) {
    if (isMemberName(name, ("ccbSpriteCategory" + std::to_string(i + 1) + "_").c_str())) {
      return bindMember(m_categories[i], node, kInfoSource);
    }
  }
  return false;
}

// Fills the bound nodes for one interior. It can be called again with another id, because the
// badges are both shown and hidden here.
void CCBPartsVothInteriorInfo::setInteriorData(int minivothInteriorId) {
  showThumbnail(m_thumbnail.get(), minivothInteriorId);
  MMinivothInterior master;
  // The picture has been requested by now. Without a master row the texts and badges stay as they
  // were.
  if (!masterRow(minivothInteriorId, &master)) return;
  if (m_name) m_name->setString(master.name);
  if (m_info) m_info->setString(master.description);
  const int types[kCategories] = { master.interiorType1, master.interiorType2, master.interiorType3 };
  for (int i = 0; i < kCategories; ++i) {
    CCSprite* badge = m_categories[i].get();
    if (!badge) continue;
    // A type below 1 means no category in that slot. Types 2, 0 and 5 show the first badge with
    // "..._002.png", hide the second and show the third with "..._005.png".
    badge->setVisible(types[i] >= 1);
    if (types[i] >= 1) {
      showLookedUpImage(badge, engine::formatLine("ui_minivoth_badge_interior_category_%03d.png", types[i]).c_str());
    }
  }
}

CCBPartsVothInteriorStockConfirm* CCBPartsVothInteriorStockConfirm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorStockConfirm>(parent, reader);
}

CCBPartsVothInteriorStockConfirm* CCBPartsVothInteriorStockConfirm::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorStockConfirm*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorStockConfirmBuilderLoader::loader()));
}

bool CCBPartsVothInteriorStockConfirm::init() { return CCNode::init(); }

void CCBPartsVothInteriorStockConfirm::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsVothInteriorStockConfirm::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothInteriorStockConfirm::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

// Only these two names are taken, and only when this part is the target. Anything else returns
// false.
bool CCBPartsVothInteriorStockConfirm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteThumbnail_")) return bindMember(m_thumbnail, node, kConfirmSource);
  if (isMemberName(name, "ccbLabelConfirmText_")) return bindMember(m_text, node, kConfirmSource);
  return false;
}

// Works like the information body: the picture comes first and needs only the id, then the text,
// which needs the master row.
void CCBPartsVothInteriorStockConfirm::setInteriorData(int minivothInteriorId) {
  showThumbnail(m_thumbnail.get(), minivothInteriorId);
  MMinivothInterior master;
  if (!masterRow(minivothInteriorId, &master)) return;
  // The particle を marks the name as the object of a sentence, so "Sofa" becomes "Sofaを". The rest
  // of that sentence is not written by this part.
  if (m_text) m_text->setString(engine::formatLine("%sを", master.name).c_str());
}

CCBPartsVothInteriorStock* CCBPartsVothInteriorStock::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorStock>(parent, reader);
}
