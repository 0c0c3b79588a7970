// @file The event's walking character on the wish quest stage: coming in, walking, going out.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsWishQuestCharacterAnim;
class CCBPartsWishQuestCharacterDelegate;

// "ccbPropCharacterId_" names the character whose name the message window shows.
class CCBPartsWishQuestCharacter : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestCharacter";
  enum eWishCharacterAnimType { kDefault = 0, kIn = 1, kOut = 2, kWalk = 3, kNone = -1 };

  static CCBPartsWishQuestCharacter* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishQuestCharacter() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // "walk" also starts the inner motion's "walk".
  void playAnimation(eWishCharacterAnimType type);
  void setDelegate(CCBPartsWishQuestCharacterDelegate* delegate) { m_delegate = delegate; }
  int getCharacterId() const { return m_characterId; }
  eWishCharacterAnimType getPlaying() const { return m_playing; }
  CCBPartsWishQuestCharacterAnim* getCharacterAnim() const { return m_anim.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsWishQuestCharacterAnim> m_anim;
  CCBPartsWishQuestCharacterDelegate* m_delegate { nullptr };  // not retained
  int m_characterId { 0 };
  eWishCharacterAnimType m_playing { kNone };
};

class CCBPartsWishQuestCharacterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestCharacterBuilderLoader, CCBPartsWishQuestCharacter,
                                                   CCNodeLoader> {};
