// @file The middle of the wish quest scene: the event's background with its doors, the walking
// character and the tap button, whose timelines' ends become the stage's few events.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestBGDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestButtonDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacterDelegate.h"
#include "Classes/ccb/parts/wish/WishCommon.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsWishQuestBG;
class CCBPartsWishQuestCharacter;
class CCBPartsWishQuestDelegate;

class CCBPartsWishQuest : public CCNode,
                          public CCBMemberVariableAssigner,
                          public CCBPartsWishQuestBGDelegate,
                          public CCBPartsWishQuestCharacterDelegate,
                          public CCBPartsWishQuestButtonDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuest";
  enum eWishQuestAnimationEndType {
    kEndNone = 0,
    kEndEntrance = 1,
    kEndTapButton = 2,
    kEndWalk = 3,
    kEndExit = 4,
    kEndItemShown = 5,
    kEndZoomOut = 6,
  };
  enum ePartsTag { kTagTapButton = 457 };

  static CCBPartsWishQuest* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishQuest() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Loads "CCBPartsWishQuestBG<eventId>" and "CCBPartsWishQuestCharacter<eventId>".
  void questInit(int eventId);
  // The background advances, the character walks, and the door ahead is closed for an item drop.
  void questExecute(WishCommon::eWishQuestResultType resultType);
  void openDoor();
  // Adds the tap button with that tag unless the button node holds one already.
  void showOpenButton(ePartsTag tag);

  void wishBGAnimationEnded(CCBPartsWishQuestBG* background, int animation) override;
  void wishCharacterAnimationEnded(CCBPartsWishQuestCharacter* character, int animation) override;
  // Removes the button; the tap button reports kEndTapButton.
  void pressedDoorButton(CCBPartsWishQuestButton* button) override;

  void setDelegate(CCBPartsWishQuestDelegate* delegate) { m_delegate = delegate; }
  int getEventId() const { return m_eventId; }
  CCBPartsWishQuestBG* getBackground() const { return m_background.get(); }
  CCBPartsWishQuestCharacter* getCharacter() const { return m_character.get(); }
  CCNode* getButtonNode() const { return m_buttonNode.get(); }

 private:
  void report(eWishQuestAnimationEndType type);

  engine::RetainPtr<CCNode> m_backgroundNode;
  engine::RetainPtr<CCNode> m_characterNode;
  engine::RetainPtr<CCNode> m_buttonNode;
  engine::RetainPtr<CCBPartsWishQuestBG> m_background;
  engine::RetainPtr<CCBPartsWishQuestCharacter> m_character;
  CCBPartsWishQuestDelegate* m_delegate { nullptr };  // not retained
  int m_eventId { 0 };
};

class CCBPartsWishQuestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestBuilderLoader, CCBPartsWishQuest, CCNodeLoader> {};
