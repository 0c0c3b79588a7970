// @file What the base-card panel tells its screen.
#pragma once

class CCBPartsThumb;
struct SceneEvolutionCardMaterial;

class CCBPartsEnhanceCardInfoDelegate {
 public:
  virtual ~CCBPartsEnhanceCardInfoDelegate() = default;
  // The panel was tapped; its tile and its material record.
  virtual void onTapThumb(CCBPartsThumb* thumb, const SceneEvolutionCardMaterial& material) = 0;
};
