// @file The map-move pop-up: the maps the player can move to, one list cell each, in a scroll view.
#pragma once

#include <vector>

#include "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveListDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsCellSchoolMapMoveList;
class CCBPartsSchoolMapMovePopupDelegate;
class CCControlButton;
class CCScrollView;

// Read from "CCBPartsSchoolMapMovePopup" with "ccbFooterButton" (selector
// "pressedFooterButton:"), "ccbScrollView", "ccbTouchMask", "ccbScreenMask", "ccbNodePopup" and
// the timelines "SceneIn" and "SceneOut".
class CCBPartsSchoolMapMovePopup : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCBPartsCellSchoolMapMoveListDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapMovePopup";
  static constexpr const char* kOpenSe = "se_1002.mp3";
  static constexpr const char* kSceneIn = "SceneIn";
  static constexpr const char* kSceneOut = "SceneOut";

  static CCBPartsSchoolMapMovePopup* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapMovePopup* createFromCCB();
  CCBPartsSchoolMapMovePopup();
  ~CCBPartsSchoolMapMovePopup() override;
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the pop-up container and the list cell.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsSchoolMapMovePopupDelegate* delegate) { m_delegate = delegate; }
  // One cell per map, top to bottom in this order; the list scrolls to its top.
  void setMapList(const std::vector<int>& mapIds);
  // Plays the opening sound and the way in.
  void onEnter() override;
  void pressedFooterButton(CCObject* sender, CCControlEvent event);
  void pressedMoveListCell(int mapId) override;
  void completedAnimationSequenceNamed(const char* name) override;

  const std::vector<CCBPartsCellSchoolMapMoveList*>& getCells() const { return m_cells; }
  CCControlButton* getFooterButton() const { return m_footerButton.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void play(const char* timeline);
  void leave(float dt);

  CCBPartsSchoolMapMovePopupDelegate* m_delegate { nullptr };  // not retained
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCControlButton> m_footerButton;
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCNode> m_touchMask;
  engine::RetainPtr<CCNode> m_screenMask;
  engine::RetainPtr<CCNode> m_nodePopup;
  std::vector<CCBPartsCellSchoolMapMoveList*> m_cells;  // children of the scroll view's container
  bool m_leaving { false };
};

class CCBPartsSchoolMapMovePopupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapMovePopupBuilderLoader, CCBPartsSchoolMapMovePopup,
                                                   CCNodeLoader> {};
