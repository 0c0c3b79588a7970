// @file A menu item whose images are sprites made from image files or sprite frames.
#include "engine/scene/CCMenuItemImage.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCSprite.h"

namespace {

// Builds a menu item's normal, selected and disabled images from file names or sprite frames. The
// file-based create variants fill in null for what the caller leaves out and meet in the
// five-argument one, which goes through initWithNormalImage to the sprite-based init of the base
// class. The sprite frame setters replace a single image later on.
CCNode* spriteForFile(const char* fileName) {
  // Without this test an empty name would be passed on as if it were a file to load.
  if (!fileName || !*fileName) return nullptr;
  return CCSprite::create(fileName);
}

}  // namespace

CCMenuItemImage* CCMenuItemImage::create() {
  return engine::createAutoreleased<CCMenuItemImage>([](CCMenuItemImage* item) { return item->init(); });
}

// With no target or selector, activate() does nothing until setTarget supplies both.
CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage) {
  return create(normalImage, selectedImage, nullptr, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage,
                                         const char* disabledImage) {
  return create(normalImage, selectedImage, disabledImage, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage, CCObject* target,
                                         SEL_MenuHandler selector) {
  return create(normalImage, selectedImage, nullptr, target, selector);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage,
                                         const char* disabledImage, CCObject* target, SEL_MenuHandler selector) {
  return engine::createAutoreleased<CCMenuItemImage>([&](CCMenuItemImage* item) {
    return item->initWithNormalImage(normalImage, selectedImage, disabledImage, target, selector);
  });
}

// Starts with no images, target or selector; the sprite frame setters and setTarget can supply
// them afterwards.
bool CCMenuItemImage::init() {
  return initWithNormalImage(nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool CCMenuItemImage::initWithNormalImage(const char* normalImage, const char* selectedImage,
                                          const char* disabledImage, CCObject* target, SEL_MenuHandler selector) {
  return initWithNormalSprite(spriteForFile(normalImage), spriteForFile(selectedImage),
                              spriteForFile(disabledImage), target, selector);
}

// Makes a new sprite on each call, so one frame can serve several items or states. As null is
// ignored, an image cannot be taken away through these three setters.
void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame) {
  if (frame) setNormalImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame) {
  if (frame) setSelectedImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame) {
  if (frame) setDisabledImage(CCSprite::createWithSpriteFrame(frame));
}
