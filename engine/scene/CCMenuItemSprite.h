// @file A menu item shown by up to three nodes: normal, selected and disabled.
#pragma once

#include "engine/scene/CCMenuItem.h"

// The images are children of the item, placed at its origin; the content size is the normal
// image's. Exactly one image shows: the disabled one when disabled, the selected one while
// selected, the normal one otherwise (and whenever the wanted one is missing).
class CCMenuItemSprite : public CCMenuItem {
 public:
  enum { kNormalTag = 0x1, kSelectedTag = 0x2, kDisableTag = 0x3 };

  static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite = nullptr);
  static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCObject* target,
                                  SEL_MenuHandler selector);
  static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                  CCObject* target, SEL_MenuHandler selector);
  bool initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                            CCObject* target, SEL_MenuHandler selector);

  CCNode* getNormalImage() const { return m_pNormalImage; }
  virtual void setNormalImage(CCNode* image);
  CCNode* getSelectedImage() const { return m_pSelectedImage; }
  virtual void setSelectedImage(CCNode* image);
  CCNode* getDisabledImage() const { return m_pDisabledImage; }
  virtual void setDisabledImage(CCNode* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  // Shows the image for the current state.
  virtual void updateImagesVisibility();
  // Puts `image` in the slot as a child with the tag, removing the slot's old image.
  void replaceImage(CCNode*& slot, CCNode* image, int tag);

  CCNode* m_pNormalImage { nullptr };
  CCNode* m_pSelectedImage { nullptr };
  CCNode* m_pDisabledImage { nullptr };
};
