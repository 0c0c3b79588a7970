// @file A character card of the download slideshow: the character, its info panel and its two words.
#pragma once

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBaseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLAnimatedPart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsSSCharaBase;
class CCSpriteFrame;

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBPartsDLEnhanceBaseInfo;
class CCBPartsDLResourceDelegate;

// The cycle of one card: "resouece_in" (the layout's spelling), then "resource_idle", whose end
// runs "resouece_out" and asks for the next card; the end of "resouece_out" reports that the
// card has left. A card started as leaving asks for the next one at once. While idle, each of
// the two word nodes that the timeline switches visible is reported once.
class CCBPartsDLResource : public CCBPartsDLAnimatedPart, public CCBPartsSSCharaBaseDelegate {
 public:
  static constexpr const char* kInTimeline = "resouece_in";
  static constexpr const char* kIdleTimeline = "resource_idle";
  static constexpr const char* kOutTimeline = "resouece_out";
  static constexpr float kBaseX = 54.0f;
  static constexpr float kBaseY = 130.0f;
  static constexpr float kLaterFaceSeconds = 3.5f;

  static CCBPartsDLResource* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;
  void draw() override;

  void setCharaAnimetion(int slot, bool leaving);
  void setDelegate(CCBPartsDLResourceDelegate* delegate) { m_delegate = delegate; }
  // A missing character sheet arrived: the character is placed again with its new size.
  void downloadComplete(int result) override;

  // The sheet "charaid%03d_school_pose1_sprite" of the slot's character (downloaded, else
  // packaged), loaded into the frame cache; its stand frame, or null when it is missing.
  static CCSpriteFrame* createCharaTexture(int slot);
  static void createAllCharaTexture();
  // Where the character goes for a sprite of size (w, h), a node scale s and an anchor (ax, ay).
  static CCPoint characterPosition(float width, float height, float scale, float anchorX, float anchorY);

  int getSlot() const { return m_slot; }
  CCNode* getCharacterNode() const { return m_character.get(); }
  CCBPartsSSCharaBase* getCharaBase() const { return m_charaBase.get(); }
  CCNode* getImageNode() const { return m_imageNode.get(); }

 private:
  void placeCharacter();
  void hideWords();
  void changeToLaterFace(float dt);

  engine::RetainPtr<CCNode> m_imageNode;
  engine::RetainPtr<CCNode> m_character;
  engine::RetainPtr<CCNode> m_wordNode1;
  engine::RetainPtr<CCNode> m_wordNode2;
  engine::RetainPtr<CCBPartsSSCharaBase> m_charaBase;
  engine::RetainPtr<CCBPartsDLEnhanceBaseInfo> m_info;
  CCBPartsDLResourceDelegate* m_delegate { nullptr };
  int m_slot { 0 };
  bool m_wordPending1 { false };
  bool m_wordPending2 { false };
};

class CCBPartsDLResourceBuilderLoader
    : public PartBuilderLoader<CCBPartsDLResourceBuilderLoader, CCBPartsDLResource, CCNodeLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
