// @file One row of the converge screen's material list.
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellMaterialItem.h"

#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellMaterialItemDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills one list row with a material's tile, name, effect sentence and count, and passes taps on
// to its delegate. The layout reader binds the labels, the icon node and the button by name, while
// the tile is loaded from its own layout on the first setData and kept from then on. setData also
// stores the type and value that a later tap hands back. setSelect changes just the tile's mark,
// so it has no effect before a tile exists.
const char* const kSource = "Classes/ccb/parts/cell/kizuna/CCBPartsCellMaterialItem";

// Any type other than the beloved limit break gets the awakening word, so a new type needs its own
// case here.
const char* effectWord(CCBPartsCellMaterialItem::eITEM_TYPE type) {
  return type == CCBPartsCellMaterialItem::kItemTypeBelovedLimitBreak ? "親愛度突破" : "覚醒";
}

}  // namespace

// The bound members and the tile release themselves.
CCBPartsCellMaterialItem::~CCBPartsCellMaterialItem() = default;

CCBPartsCellMaterialItem* CCBPartsCellMaterialItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellMaterialItem>(parent, reader);
}

// The cast gives null when the layout's root is of another class, so the caller has to check the
// result.
CCBPartsCellMaterialItem* CCBPartsCellMaterialItem::createFromCCB() {
  return dynamic_cast<CCBPartsCellMaterialItem*>(
      Util::loadCustomParts(kLayout, CCBPartsCellMaterialItemBuilderLoader::loader()));
}

bool CCBPartsCellMaterialItem::init() { return CCNode::init(); }

void CCBPartsCellMaterialItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Makes the tile's class name known to the reader's library, so that a layout node of that class
  // can be built.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCellMaterialItem::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellMaterialItem::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCell:")) return cccontrol_selector(&CCBPartsCellMaterialItem::pressedCell);
  return nullptr;
}

bool CCBPartsCellMaterialItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeIcon_")) return bindMember(m_nodeIcon, node, kSource);
  if (isMemberName(name, "ccbLabelItemName_")) return bindMember(m_labelItemName, node, kSource);
  if (isMemberName(name, "ccbLabelItemInfo_")) return bindMember(m_labelItemInfo, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_labelCount, node, kSource);
  if (isMemberName(name, "ccbControlButton_")) return bindMember(m_controlButton, node, kSource);
  return false;
}

// With 3 owned and 5 needed for an awakening the text is "所持数3個", a line break, then
// "5個使うと覚醒できます". When one is enough, both numbers are left out.
std::string CCBPartsCellMaterialItem::infoText(eITEM_TYPE type, int owned, int need) {
  if (need == 1) return std::string("使うと") + effectWord(type) + "できます";
  return engine::formatLine("所持数%d個\n%d個使うと%sできます", owned, need, effectWord(type));
}

// 3 owned gives "3/5" when 5 are needed and plain "3" when one is enough.
std::string CCBPartsCellMaterialItem::countText(int owned, int need) {
  return need == 1 ? std::to_string(owned) : engine::formatLine("%d/%d", owned, need);
}

void CCBPartsCellMaterialItem::createThumb() {
  // Called by each setData; this check keeps a refilled row from getting a second tile. After a
  // failed load the pointer is still null, so the next setData tries again.
  if (m_thumb) return;
  m_thumb.reset(dynamic_cast<CCBPartsThumb*>(Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader())));
  if (!m_thumb) {
    engine::errorLine("the material tile could not be read");
    return;
  }
  if (m_nodeIcon) m_nodeIcon->addChild(m_thumb.get());
}

void CCBPartsCellMaterialItem::setData(eITEM_TYPE type, const char* imagePath, const char* name, int owned, int need,
                                       bool selected, int value) {
  // Stored before the tile is loaded, so a tap reports the right material even if the tile could
  // not be read.
  m_type = type;
  m_value = value;
  createThumb();
  if (m_thumb) {
    m_thumb->createCharacterImageTexture(imagePath ? imagePath : "");
    m_thumb->setFrameVisible(false);
    if (m_nodeIcon) {
      const CCSize icon = m_nodeIcon->getContentSize();
      const CCSize tile = m_thumb->getThumbnailSize();
      // Fits the tile to the icon node's width: an icon 60 wide and a tile 120 wide give 0.5. The
      // height follows the same factor, and the check avoids dividing by zero.
      if (tile.width > 0) m_thumb->setScale(icon.width / tile.width);
      m_thumb->setPosition(CCPoint(m_thumb->getPositionX() + icon.width * 0.5f, m_thumb->getPositionY() + icon.height * 0.5f));
    }
    // The mark follows the argument alone here; `selectNumber` is not looked at until setSelect.
    m_thumb->setNumberSprite(selected);
  }
  if (m_labelItemInfo) m_labelItemInfo->setString(infoText(type, owned, need).c_str());
  if (m_labelCount) m_labelCount->setString(countText(owned, need).c_str());
  if (m_labelItemName) m_labelItemName->setString(name ? name : "");
}

void CCBPartsCellMaterialItem::setSelect(bool selected) {
  if (!m_thumb) return;
  // `selectNumber` has to be written before this call. It wins over the argument: with 1 stored,
  // setSelect(false) still shows the number 1.
  if (selectNumber != 0) {
    m_thumb->setNumberSprite(static_cast<unsigned int>(selectNumber));
    m_thumb->setNumberLabelVisible(true);
    return;
  }
  m_thumb->setNumberSprite(selected);
}

void CCBPartsCellMaterialItem::pressedCell(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The row passes itself along, so one delegate can serve many rows and tell them apart. Without
  // a delegate the tap is dropped.
  if (m_delegate) m_delegate->pressedCell(this, m_type, m_value);
}
