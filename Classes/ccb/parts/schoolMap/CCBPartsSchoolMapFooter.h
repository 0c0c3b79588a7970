// @file The footer of the school-map screens, the casino and the mini room: back, students, home and the next-place arrows.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsSchoolMapFooterDelegate;
class CCBReader;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsSchoolMapFooter.ccbi" with the members "ccbCtlBtnTapGuard_",
// "ccbControlButtonBack", "ccbControlButtonStudents_", "ccbControlButtonMypage_",
// "ccbFooterBgSprite_", "ccbNextPlaceNode_", "ccbCtlBtnRight_", "ccbCtlBtnLeft_", the selector
// "pressedButton:" and the timelines "in" and "out". Each button's tag is its action; the back
// button's follows the view type, so the map's town button reports the casino.
class CCBPartsSchoolMapFooter : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate {
 public:
  enum eFOOTER_ACTION {
    kActionBack = 10,
    kActionStudents = 20,
    kActionMypage = 30,
    kActionRight = 40,
    kActionLeft = 50,
    kActionCasino = 60,
  };
  // 0 map; 1 casino game list; 2 casino table list and shop; 3 place; 4 mini room; 5, 6 place
  // select; 7 mini room back to school; 8 visited room; 9 room shop; 10 room back.
  enum eViewType {
    kViewTypeMap = 0,
    kViewTypeCasinoGameList = 1,
    kViewTypeCasinoTable = 2,
    kViewTypePlace = 3,
    kViewTypeRoom = 4,
    kViewTypePlaceSelect = 5,
    kViewTypePlaceSelectStudents = 6,
    kViewTypeRoomSchoolBack = 7,
    kViewTypeRoomVisit = 8,
    kViewTypeRoomShop = 9,
    kViewTypeRoomBack = 10,
  };
  static constexpr const char* kLayout = "CCBPartsSchoolMapFooter";
  static constexpr const char* kPressSe = "se_1000.mp3";

  // The look of one view type.
  struct Look {
    const char* background;
    const char* back;
    const char* backDisabled;
    bool students;
    bool mypage;
    bool arrows;
    // The back button reports this action: the map's town button leads to the casino.
    eFOOTER_ACTION backAction;
  };
  static Look lookOf(eViewType type);

  static CCBPartsSchoolMapFooter* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapFooter* createFromCCB();
  ~CCBPartsSchoolMapFooter() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsSchoolMapFooterDelegate* delegate) { m_delegate = delegate; }
  void setViewType(eViewType type);
  eViewType getViewType() const { return m_viewType; }
  void setBackButtonVisiblity(bool visible);
  void setButtonAllEnable(bool enable);
  void setNextBtnEnabled(bool enable);
  // Presses are ignored while the guard is up.
  void setTouchGuard(bool guard);
  bool isTouchGuard() const { return m_touchGuard; }
  void playAnimation(bool in);
  // "out", then the view type and "in" once "out" has ended.
  void playAnimationAutoChange(eViewType type);

  void pressedButton(CCObject* sender, CCControlEvent event);

  CCControlButton* getBackButton() const { return m_back.get(); }
  CCControlButton* getStudentsButton() const { return m_students.get(); }
  CCControlButton* getMypageButton() const { return m_mypage.get(); }
  CCControlButton* getRightButton() const { return m_right.get(); }
  CCControlButton* getLeftButton() const { return m_left.get(); }
  CCNode* getNextPlaceNode() const { return m_nextPlace.get(); }
  CCSprite* getBackground() const { return m_background.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsSchoolMapFooterDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCControlButton> m_tapGuard;
  engine::RetainPtr<CCControlButton> m_back;
  engine::RetainPtr<CCControlButton> m_students;
  engine::RetainPtr<CCControlButton> m_mypage;
  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCNode> m_nextPlace;
  engine::RetainPtr<CCControlButton> m_right;
  engine::RetainPtr<CCControlButton> m_left;
  eViewType m_viewType { kViewTypeMap };
  eViewType m_pendingViewType { kViewTypeMap };
  bool m_autoChange { false };
  bool m_touchGuard { false };
};

class CCBPartsSchoolMapFooterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapFooterBuilderLoader, CCBPartsSchoolMapFooter,
                                                   CCNodeLoader> {};
