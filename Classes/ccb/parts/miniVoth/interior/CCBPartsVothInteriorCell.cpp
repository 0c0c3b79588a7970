// @file One cell of the interior shop or the owned interiors.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCell.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Draws one interior in either of two modes, for sale or owned, with the same layout.
// setShopInteriorData and setHaveInteriorData each set the mode, keep a copy of the entry and
// switch the nodes of the other mode off, so a cell can be reused for either. getInteriorId and
// setNew follow the mode to pick the copy they work on. A press goes to the delegate with the cell
// itself, from which the entry can be read.
const char* const kSource = "CCBPartsVothInteriorCell";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

CCBPartsVothInteriorCell* CCBPartsVothInteriorCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorCell>(parent, reader);
}

CCBPartsVothInteriorCell* CCBPartsVothInteriorCell::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorCell*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorCellBuilderLoader::loader()));
}

void CCBPartsVothInteriorCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Kept for the shop mode, which replays a timeline on each fill; without a reader the pointer is
  // left as it was.
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsVothInteriorCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothInteriorCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // Matches the selector name in the layout, colon included.
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothInteriorCell::pressedButton);
  return nullptr;
}

bool CCBPartsVothInteriorCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names belonging to another target are refused before any comparison.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeThumb_")) return bindMember(m_nodeThumb, node, kSource);
  if (isMemberName(name, "ccbNodePrice_")) return bindMember(m_nodePrice, node, kSource);
  if (isMemberName(name, "ccbNodeValue_")) return bindMember(m_nodeValue, node, kSource);
  if (isMemberName(name, "ccbNodeLimit_")) return bindMember(m_nodeLimit, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_labelPrice, node, kSource);
  if (isMemberName(name, "ccbLabelValue_")) return bindMember(m_labelValue, node, kSource);
  if (isMemberName(name, "ccbLabelLimit_")) return bindMember(m_labelLimit, node, kSource);
  if (isMemberName(name, "ccbSpriteNew_")) return bindMember(m_spriteNew, node, kSource);
  if (isMemberName(name, "ccbSpriteRange_")) return bindMember(m_spriteRange, node, kSource);
  if (isMemberName(name, "ccbSpriteAllSet_")) return bindMember(m_spriteAllSet, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

int CCBPartsVothInteriorCell::getInteriorId() const {
  // Only the copy for the current mode is read; the other may still hold an entry from an earlier
  // use of the cell.
  return m_type == kTypeShop ? m_shopEntry.mMinivothInterior.minivothInteriorId
                             : m_haveKind.mMinivothInterior.minivothInteriorId;
}

CCNode* CCBPartsVothInteriorCell::getMember(const char* name) const {
  // Guards the std::string against a null pointer, which it must not be built from.
  const std::string wanted = name ? name : "";
  if (wanted == "ccbNodePrice_") return m_nodePrice.get();
  if (wanted == "ccbNodeValue_") return m_nodeValue.get();
  if (wanted == "ccbNodeLimit_") return m_nodeLimit.get();
  if (wanted == "ccbSpriteNew_") return m_spriteNew.get();
  if (wanted == "ccbSpriteRange_") return m_spriteRange.get();
  if (wanted == "ccbSpriteAllSet_") return m_spriteAllSet.get();
  return nullptr;
}

CCLabelTTF* CCBPartsVothInteriorCell::getLabel(const char* name) const {
  const std::string wanted = name ? name : "";
  if (wanted == "ccbLabelPrice_") return m_labelPrice.get();
  if (wanted == "ccbLabelValue_") return m_labelValue.get();
  if (wanted == "ccbLabelLimit_") return m_labelLimit.get();
  return nullptr;
}

void CCBPartsVothInteriorCell::showThumb(int minivothInteriorId) {
  if (!m_nodeThumb) return;
  char name[64];
  // The id is not padded: 12 gives "minivoth_thumb_interior_12.jpg". The longest int still fits in
  // the 64 bytes.
  std::snprintf(name, sizeof name, "minivoth_thumb_interior_%d.jpg", minivothInteriorId);
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  if (!texture) return;
  // The sprite is created and attached once; later fills only swap its texture, so reusing a cell
  // does not pile up children.
  if (!m_thumb) {
    m_thumb.reset(CCSprite::createWithTexture(texture));
    if (m_thumb) m_nodeThumb->addChild(m_thumb.get());
    return;
  }
  m_thumb->setTexture(texture);
}

void CCBPartsVothInteriorCell::setShopInteriorData(const Data::TVothShopInteriorInfo& entry) {
  // Has to come before setNew below, which uses the mode to choose the copy it writes to.
  m_type = kTypeShop;
  m_shopEntry = entry;
  show(m_nodePrice.get(), true);
  show(m_nodeValue.get(), false);
  show(m_spriteAllSet.get(), false);
  // Enabled again here, since the cell may last have shown an owned interior with every piece
  // placed, which disables the button.
  if (m_button) m_button->setEnabled(true);
  showThumb(entry.mMinivothInterior.minivothInteriorId);
  // A count of 3 shows the limit node with "3"; 0 or less hides the node and leaves its text
  // unwritten.
  show(m_nodeLimit.get(), entry.remainCount >= 1);
  if (entry.remainCount >= 1) write(m_labelLimit.get(), number(entry.remainCount));
  setNew(entry.isNew);
  write(m_labelPrice.get(), number(entry.mShopArticle.price));
  show(m_spriteRange.get(), entry.isLimited);
  // Restarts the timeline on each fill, as a reused cell would otherwise keep the state of its
  // last run.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimeline);
}

void CCBPartsVothInteriorCell::setHaveInteriorData(const Data::TVothInteriorInfo& kind) {
  // Set before setNew for the same reason as in the shop mode.
  m_type = kTypeHave;
  m_haveKind = kind;
  show(m_nodePrice.get(), false);
  show(m_nodeValue.get(), true);
  // The limit and the range mark belong to the shop mode and are hidden here, so nothing of an
  // earlier shop entry stays visible.
  show(m_nodeLimit.get(), false);
  show(m_spriteRange.get(), false);
  showThumb(kind.mMinivothInterior.minivothInteriorId);
  show(m_spriteAllSet.get(), kind.isAllPlaced);
  // With all pieces placed the mark is shown and the button is off, so the cell sends no press.
  if (m_button) m_button->setEnabled(!kind.isAllPlaced);
  setNew(kind.isNew);
  write(m_labelValue.get(), VothInteriorRules::storedText(kind));
}

void CCBPartsVothInteriorCell::setNew(bool isNew) {
  // The flag goes to the sprite and to the stored entry together, so the owner can clear the mark
  // on a shown cell and the copy agrees with what is drawn.
  show(m_spriteNew.get(), isNew);
  if (m_type == kTypeShop) {
    m_shopEntry.isNew = isNew;
  } else {
    m_haveKind.isNew = isNew;
  }
}

void CCBPartsVothInteriorCell::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Without a delegate a press does nothing.
  if (m_delegate) m_delegate->pressInteriorCell(this);
}
