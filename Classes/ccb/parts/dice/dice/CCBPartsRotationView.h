// @file The special-dice carousel: three dice, left, centre and right, dragged sideways, snapped
// to the next or previous die, stepped by the arrows' timelines and raised for a throw.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/dicegame/MDicegameDice.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsDiceItem;
class CCBPartsRotationViewDelegate;

// Read from "CCBPartsRotationView.ccbi". An empty list hides the three dice and indexes nothing.
class CCBPartsRotationView : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsRotationView";
  enum eArrowState { kArrowIdle = 0, kArrowRight = 1, kArrowLeft = 2 };

  CCBPartsRotationView();
  ~CCBPartsRotationView() override;
  static CCBPartsRotationView* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  // Registers the die's loader and keeps the timelines.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Takes the centre die's x as its rest.
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsRotationViewDelegate* delegate) { m_delegate = delegate; }
  // Shows the die at the centre index and its neighbours, and tells the delegate (not by player).
  void setDiceList(std::vector<MDicegameDice> list);
  void resetCenterItemIndex() { m_centerIndex = 0; }
  // The centre die rises by `height` for a throw; the neighbours vanish.
  void prepareThrowDice(float height);
  CCPoint getCenterPosition() const;
  // The three dice follow a sideways drag of `dx` from `base` (the centre's offset at touch start).
  void updateChildPositionHorizontal(float dx, float base);
  // Snaps to the next, previous or same die; a thrown die is hidden.
  void touchEnd(bool thrown);
  // "right" steps to the previous die, "left" to the next; ignored while an arrow plays.
  void clickArrow(bool right);

  // One frame of the snap, and of the centre's return to its height.
  void updateSnap(float dt);
  void updateHeight(float dt);

  int getCenterItemIndex() const { return m_centerIndex; }
  float getCenterX() const { return m_centerX; }
  int getArrowState() const { return m_arrowState; }
  const std::vector<MDicegameDice>& getDiceList() const { return m_list; }
  CCBPartsDiceItem* getItemLeft() const { return m_left.get(); }
  CCBPartsDiceItem* getItemCenter() const { return m_center.get(); }
  CCBPartsDiceItem* getItemRight() const { return m_right.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void showDice();
  void selectIndex(int index);
  void placeAt(float centre);
  static void checkScale(CCNode* item);

  engine::RetainPtr<CCBPartsDiceItem> m_left;
  engine::RetainPtr<CCBPartsDiceItem> m_center;
  engine::RetainPtr<CCBPartsDiceItem> m_right;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsRotationViewDelegate* m_delegate { nullptr };
  std::vector<MDicegameDice> m_list;
  int m_centerIndex { 0 };
  float m_centerX { 75.0f };
  float m_target { 75.0f };
  int m_arrowState { kArrowIdle };
};

class CCBPartsRotationViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRotationViewBuilderLoader, CCBPartsRotationView,
                                                   CCNodeLoader> {};
