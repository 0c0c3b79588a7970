// @file The per-event background of the wish quest: the front door, the door ahead and the item
// found behind it.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestDoorDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsWishQuestBGDelegate;
class CCBPartsWishQuestDoor;

// "zoomIn" goes on to the door's "open" and then the item effect's "in"; the end of the item
// effect is reported as kItemEffect, the end of any other timeline as itself.
class CCBPartsWishQuestBG : public CCNode,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate,
                            public CCBPartsWishQuestDoorDelegate,
                            public CCBPartsBasicAnimDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestBG";
  static constexpr const char* kItemEffectIn = "in";
  static constexpr const char* kNoFrontDoor = "Assert failed: ドアオブジェクト（前）が無い";
  enum eWishBGAnimType { kDefault = 0, kAdvance = 1, kZoomIn = 2, kZoomOut = 3, kItemEffect = 4, kNone = -1 };

  static CCBPartsWishQuestBG* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishQuestBG() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;
  void WishDoorAnimationEnded(CCBPartsWishQuestDoor* door, int animation) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;

  void playAnimation(eWishBGAnimType type);
  // The front door takes the door's last state; the door ahead rests closed when there is one to
  // find, open otherwise. Without a front door it logs kNoFrontDoor and leaves both alone.
  void setDoorVisible(bool visible);
  void setDelegate(CCBPartsWishQuestBGDelegate* delegate) { m_delegate = delegate; }

  CCBPartsWishQuestDoor* getFrontDoor() const { return m_frontDoor.get(); }
  CCBPartsWishQuestDoor* getDoor() const { return m_door.get(); }
  CCBPartsBasicAnim* getItemEffect() const { return m_itemEffect.get(); }
  eWishBGAnimType getAnimation() const { return m_animation; }

 private:
  void bindParts();

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsWishQuestDoor> m_frontDoor;
  engine::RetainPtr<CCBPartsWishQuestDoor> m_door;
  engine::RetainPtr<CCBPartsBasicAnim> m_itemEffect;
  CCBPartsWishQuestBGDelegate* m_delegate { nullptr };  // not retained
  eWishBGAnimType m_animation { kNone };
};

class CCBPartsWishQuestBGBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestBGBuilderLoader, CCBPartsWishQuestBG,
                                                   CCNodeLoader> {};
