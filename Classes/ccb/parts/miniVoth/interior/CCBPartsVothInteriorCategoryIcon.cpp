// @file One category icon of the interior lists' bar.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryIcon.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one category as a pair of images and reports presses on it. setData loads the two images
// for an id and setSelect switches between them; setSelect also disables the button of a selected
// icon, so a press comes from an icon that is not selected. The press reaches pressedButton
// through the selector resolved from the layout and goes on to the delegate, which has to call
// setSelect itself, as the icon does not change its own state.
const char* const kSource = "CCBPartsVothInteriorCategoryIcon";

void loadImage(CCSprite* sprite, const char* format, int categoryId) {
  if (!sprite) return;
  char name[96];
  // The id fills the format's three digit field: 7 gives
  // "ui_minivoth_interior_btn_tab_on_007.png". A format passed here must take exactly one int.
  std::snprintf(name, sizeof name, format, categoryId);
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true)) {
    sprite->setTexture(texture);
  }
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsVothInteriorCategoryIcon* CCBPartsVothInteriorCategoryIcon::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorCategoryIcon>(parent, reader);
}

CCBPartsVothInteriorCategoryIcon* CCBPartsVothInteriorCategoryIcon::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorCategoryIcon*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorCategoryIconBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsVothInteriorCategoryIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                                const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothInteriorCategoryIcon::onResolveCCBCCControlSelector(CCObject* target,
                                                                                    const char* name) {
  if (target != this) return nullptr;
  // The trailing colon is part of the selector name in the layout; without it the button would not
  // be connected to its handler.
  if (isMemberName(name, "pressedButton:")) {
    return cccontrol_selector(&CCBPartsVothInteriorCategoryIcon::pressedButton);
  }
  return nullptr;
}

bool CCBPartsVothInteriorCategoryIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteSelectBg_")) return bindMember(m_selectBg, node, kSource);
  if (isMemberName(name, "ccbSpriteOnIcon_")) return bindMember(m_onIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteOffIcon_")) return bindMember(m_offIcon, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsVothInteriorCategoryIcon::setData(int categoryId, bool selected) {
  // Table cells are reused, so the same icon may be given the same id again; the images are then
  // left alone and only the selection is applied.
  if (categoryId != m_categoryId) {
    m_categoryId = categoryId;
    loadImage(m_onIcon.get(), "ui_minivoth_interior_btn_tab_on_%03d.png", categoryId);
    loadImage(m_offIcon.get(), "ui_minivoth_interior_btn_tab_off_%03d.png", categoryId);
  }
  // Runs even when the id is unchanged, because the selection can change without the category
  // changing.
  setSelect(selected);
}

void CCBPartsVothInteriorCategoryIcon::setSelect(bool selected) {
  m_selected = selected;
  show(m_selectBg.get(), selected);
  show(m_onIcon.get(), selected);
  show(m_offIcon.get(), !selected);
  // Disabling the selected icon keeps a second press from choosing the same category again.
  if (m_button) m_button->setEnabled(!selected);
}

void CCBPartsVothInteriorCategoryIcon::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Passes itself along so that the delegate can read the id with getCategoryId.
  if (m_delegate) m_delegate->pressInteriorCategoryIcon(this);
}
