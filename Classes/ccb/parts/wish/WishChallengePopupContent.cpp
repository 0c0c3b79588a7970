// @file What the create-challenge popup contents share.
#include "Classes/ccb/parts/wish/WishChallengePopupContent.h"

#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

// Builds the two kinds of node the popup contents are made of, a stretched background and a text
// label, from shared measures and styling. Both helpers return the new node and, when a parent is
// given, have already added it, so the caller must not add it again.
const ccColor3B WishChallengePopupContent::kTextColor { 41, 38, 31 };

CCScale9Sprite* WishChallengePopupContent::addBackground(CCNode* parent, float height) {
  CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kBackgroundFrame);
  // Without a parent the sprite comes back with no insets, size or position set; a failed creation
  // comes back as null.
  if (!background || !parent) return background;
  background->setInsetLeft(kInset);
  background->setInsetRight(kInset);
  background->setInsetTop(kInset);
  background->setInsetBottom(kInset);
  background->setAnchorPoint(ccp(0.5f, 0));
  background->setPreferredSize(CCSize(kBackgroundWidth, height));
  background->setPosition(ccp(kBackgroundX, kBackgroundY));
  parent->addChild(background);
  return background;
}

CCLabelTTF* WishChallengePopupContent::addLabel(CCNode* parent, const char* text, float fontSize, float x, float y,
                                                float anchorX) {
  CCLabelTTF* label = CCLabelTTF::create(text, kFont, fontSize);
  if (!label) return nullptr;
  label->setColor(kTextColor);
  label->setAnchorPoint(ccp(anchorX, 0.5f));
  label->setPosition(ccp(x, y));
  if (parent) parent->addChild(label);
  return label;
}
