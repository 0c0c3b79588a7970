// @file One potion button of the rival battle's potion choice.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpSelectItem.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpSelectItemDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one potion with its counts and passes presses on by item id. The owner sets the delegate,
// the id, the item data and the counts through separate setters, in any order once the layout is
// bound. A press changes nothing here; the owner decides what it means and writes new counts back.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpSelectItem";

}  // namespace

CCBPartsWishPvpSelectItem* CCBPartsWishPvpSelectItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpSelectItem>(parent, reader);
}

CCBPartsWishPvpSelectItem::~CCBPartsWishPvpSelectItem() = default;

void CCBPartsWishPvpSelectItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The loader has to be registered before the reader meets this class name in the layout,
  // otherwise the nested button could not be built as its own type.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsWishPvpSelectItem::onEnter() {
  CCNode::onEnter();
  // Raises the button to the priority used for buttons in popup containers, once the base call has
  // entered the children.
  if (m_button) m_button->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
}

SEL_MenuHandler CCBPartsWishPvpSelectItem::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

// The press is the one event this part handles, so every other selector name is answered with
// nullptr.
SEL_CCControlHandler CCBPartsWishPvpSelectItem::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "itemBtnClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishPvpSelectItem::itemBtnClicked);
}

bool CCBPartsWishPvpSelectItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbLabelItemInfo_")) return bindMember(m_info, node, kSource);
  if (isMemberName(name, "ccbNodeIcon_")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, kSource);
  if (isMemberName(name, "ccbBtnItem_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbSpriteItemSelect_")) return bindMember(m_select, node, kSource);
  if (isMemberName(name, "ccbLabelItemUseCount_")) return bindMember(m_useCount, node, kSource);
  return false;
}

void CCBPartsWishPvpSelectItem::setMConsumeItem(const MConsumeItem& item) {
  if (m_icon) {
    // Clears the previous picture, so setting another item on the same button does not stack
    // icons.
    m_icon->removeAllChildren();
    CCSprite* picture = Util::createSpriteAddNode(m_icon.get(), item.imagePath);
    // Places the picture at the icon node's own origin; the null check covers an image that gave
    // no sprite.
    if (picture) picture->setPosition(CCPointZero);
  }
  if (m_info) m_info->setString(item.description);
}

void CCBPartsWishPvpSelectItem::setItemCount(int count) {
  if (m_count) m_count->setString(std::to_string(count).c_str());
}

void CCBPartsWishPvpSelectItem::setUseItemCount(int count) {
  // With 2 the mark appears and the label reads 2. With 0 or less the mark is hidden and the label
  // keeps its last text.
  const bool chosen = count >= 1;
  if (m_select) m_select->setVisible(chosen);
  if (chosen && m_useCount) m_useCount->setString(std::to_string(count).c_str());
}

void CCBPartsWishPvpSelectItem::setButtonEnable(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
}

void CCBPartsWishPvpSelectItem::itemBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The id comes from setItemId alone, as setMConsumeItem does not set it. Without that call a
  // press would report 0.
  if (m_delegate) m_delegate->itemClickedCallback(m_itemId);
}
