// @file A menu item whose images are sprites made from image files or sprite frames.
#pragma once

#include "engine/scene/CCMenuItemSprite.h"

class CCSpriteFrame;

// A null or empty file name means no image for that state; a missing file shows the
// placeholder (see CCSprite).
class CCMenuItemImage : public CCMenuItemSprite {
 public:
  static CCMenuItemImage* create();
  static CCMenuItemImage* create(const char* normalImage, const char* selectedImage);
  static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, const char* disabledImage);
  static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, CCObject* target,
                                 SEL_MenuHandler selector);
  static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, const char* disabledImage,
                                 CCObject* target, SEL_MenuHandler selector);

  bool init() override;
  bool initWithNormalImage(const char* normalImage, const char* selectedImage, const char* disabledImage,
                           CCObject* target, SEL_MenuHandler selector);

  // A null frame leaves the image as it is.
  void setNormalSpriteFrame(CCSpriteFrame* frame);
  void setSelectedSpriteFrame(CCSpriteFrame* frame);
  void setDisabledSpriteFrame(CCSpriteFrame* frame);
};
