// @file A picture cut out by a mask image, drawn into a render texture, that can follow its
// parent's opacity, colour and visibility.
#pragma once

#include "engine/base/ccTypes.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCRenderTexture;
class CCSprite;
class CCTexture2D;

class CCMaskSprite : public CCNode {
 public:
  // `cut` (may be null) is the part of the texture shown. Autoreleased; null when the mask
  // image or the picture cannot be had.
  static CCMaskSprite* createWithImage(CCTexture2D* texture, const char* maskImage, bool followParent, const CCRect* cut);
  // The picture looked up by name through the resource manager.
  static CCMaskSprite* createWithImage(const char* image, const char* maskImage, bool followParent, const CCRect* cut);

  ~CCMaskSprite() override;
  // The mask node becomes the only child shown.
  void onEnter() override;
  void draw() override;

  void setOpacity(GLubyte opacity) override;
  void setColor(const ccColor3B& color) override;
  // Stops the mask node's actions and fades it to the opacity.
  void setFade(unsigned char opacity, float duration);
  // Moves the picture under the mask and draws the mask again.
  void setDisplaySpritePosition(const CCPoint& position);
  void setMaskedSpriteAnchorPoint(const CCPoint& anchor);
  CCSize GetMaskSpriteContentSize() const;
  CCPoint GetMaskSpritePosition() const;
  CCPoint GetDisplaySpritePosition() const;
  CCRenderTexture* getMaskNode() const { return m_maskNode.get(); }

 private:
  bool initWith(CCTexture2D* texture, const char* maskImage, bool followParent, const CCRect* cut);
  void render();

  engine::RetainPtr<CCSprite> m_display;
  engine::RetainPtr<CCSprite> m_mask;
  engine::RetainPtr<CCRenderTexture> m_maskNode;
  bool m_followParent { false };
};
