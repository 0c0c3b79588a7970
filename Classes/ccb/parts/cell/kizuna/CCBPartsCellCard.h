// @file A tappable card picture with the three evolution lights; it removes itself once tapped.
#pragma once

#include <array>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCControlButton;
class CCDictionary;
class CCSprite;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

class CCBPartsCellCardDelegate;

class CCBPartsCellCard : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBAnimationManagerDelegate {
 public:
  static constexpr size_t kMaxPathLength = 255;

  ~CCBPartsCellCard() override;
  static CCBPartsCellCard* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;
  void onExit() override;

  // The picture at the download folder + `path` and the card node's scale; a joined path longer
  // than 255 characters, or one that climbs out of the folder, changes only the scale.
  void setCardDetail(const char* path, int limitBreakCount, int attribute, float scale);
  // From "imagePathCard", "limitBreakCount" and "attribute"; an empty dictionary changes only
  // the scale.
  void setCardDetail(CCDictionary* card, float scale);
  // A picture the texture cache cannot load is logged and the old one stays.
  void setCardIcon(const char* path);
  // Exactly the light of the count (1 to 3) shows, in the attribute's colour; any other count
  // hides all three.
  void setLimitBreak(int limitBreakCount, int attribute);
  // 0 "idle", 1 "stay", 2 "updown".
  void runAnimation(int index);
  void useCardPressButton(bool use);
  void setDelegate(CCBPartsCellCardDelegate* delegate) { m_delegate = delegate; }
  // "pressedCardImage:".
  void pressedCardImage(CCObject* sender, CCControlEvent event);

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  // The picture a light of the count and attribute takes; empty for a count outside 1 to 3.
  static std::string lightImage(int limitBreakCount, int attribute);

  CCSprite* getCardSprite() const { return m_cardSprite.get(); }
  CCNode* getCardNode() const { return m_cardNode.get(); }
  CCSprite* getLight(int index) const { return m_lights[index].get(); }
  CCControlButton* getImageButton() const { return m_imageButton.get(); }
  const std::string& getCardImagePath() const { return m_cardImagePath; }
  bool isTouchRegistered() const { return m_touchRegistered; }

 private:
  void unregisterTouch();

  engine::RetainPtr<CCNode> m_cardNode;
  engine::RetainPtr<CCSprite> m_cardSprite;
  std::array<engine::RetainPtr<CCSprite>, 3> m_lights;
  engine::RetainPtr<CCControlButton> m_imageButton;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the cell as its user object
  CCBPartsCellCardDelegate* m_delegate { nullptr };  // not retained
  std::string m_cardImagePath;
  bool m_touchRegistered { false };
};

class CCBPartsCellCardBuilderLoader : public PartBuilderLoader<CCBPartsCellCardBuilderLoader, CCBPartsCellCard, CCLayerLoader> {};

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
