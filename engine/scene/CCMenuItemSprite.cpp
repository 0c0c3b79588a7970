// @file A menu item shown by up to three nodes: normal, selected and disabled.
#include "engine/scene/CCMenuItemSprite.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"

// Builds a menu item from up to three image nodes and keeps just the one that fits its state
// visible. The create overloads all lead to initWithNormalSprite, which fills the three slots
// through the image setters. Each setter swaps the child through replaceImage and then calls
// updateImagesVisibility, as do the selected, unselected and enabled changes, so the choice of
// image is made in one place.
CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite) {
  return create(normalSprite, selectedSprite, disabledSprite, nullptr, nullptr);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCObject* target,
                                           SEL_MenuHandler selector) {
  return create(normalSprite, selectedSprite, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                           CCObject* target, SEL_MenuHandler selector) {
  return engine::createAutoreleased<CCMenuItemSprite>([&](CCMenuItemSprite* item) {
    return item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, target, selector);
  });
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                            CCObject* target, SEL_MenuHandler selector) {
  if (!initWithTarget(target, selector)) return false;
  setNormalImage(normalSprite);
  setSelectedImage(selectedSprite);
  setDisabledImage(disabledSprite);
  if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
  // The images follow the item's colour and opacity.
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void CCMenuItemSprite::replaceImage(CCNode*& slot, CCNode* image, int tag) {
  // Setting the same image again must stop here: addChild would refuse it for having a parent, and
  // the removal below would then take it away.
  if (image == slot) return;
  if (image) {
    addChild(image, 0, tag);
    image->setAnchorPoint(CCPoint(0, 0));
  }
  if (slot) removeChild(slot, true);
  slot = image;
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
  replaceImage(m_pNormalImage, image, kNormalTag);
  // Clearing the normal image leaves the content size as it was.
  if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
  updateImagesVisibility();
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) {
  replaceImage(m_pSelectedImage, image, kSelectedTag);
  updateImagesVisibility();
}

void CCMenuItemSprite::setDisabledImage(CCNode* image) {
  replaceImage(m_pDisabledImage, image, kDisableTag);
  updateImagesVisibility();
}

void CCMenuItemSprite::selected() {
  // The base class goes first, because the choice of image reads the state flags.
  CCMenuItem::selected();
  updateImagesVisibility();
}

void CCMenuItemSprite::unselected() {
  CCMenuItem::unselected();
  updateImagesVisibility();
}

void CCMenuItemSprite::setEnabled(bool enabled) {
  if (m_bEnabled == enabled) return;
  CCMenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void CCMenuItemSprite::updateImagesVisibility() {
  // The normal image is the fallback: a disabled item without a disabled image shows it, even
  // while selected. If it is null too, the remaining images are all hidden.
  CCNode* shown = m_pNormalImage;
  if (!m_bEnabled && m_pDisabledImage) {
    shown = m_pDisabledImage;
  } else if (m_bEnabled && m_bSelected && m_pSelectedImage) {
    shown = m_pSelectedImage;
  }
  for (CCNode* image : { m_pNormalImage, m_pSelectedImage, m_pDisabledImage }) {
    if (image) image->setVisible(image == shown);
  }
}
