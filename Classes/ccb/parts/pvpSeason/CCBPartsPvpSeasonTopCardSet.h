// @file The season top's rotating leader card: the active deck's leader cards turned one after
// another, by taps, swipes and every 4 s, with page dots and a floating card.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsGestureDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsCardFull;
class CCBPartsGesture;
class CCBPartsPageControl;

class CCBPartsPvpSeasonTopCardSet : public CCNode,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate,
                                    public CCBPartsGestureDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonTopCardSet";
  static constexpr float kAutoStepDelay = 4.0f;
  // Each half of a turn (front away, back in).
  static constexpr float kHalfTurnDuration = 0.15f;
  static constexpr float kTurnRate = 4;
  static constexpr float kFloatDistance = 5;
  static constexpr float kFloatDuration = 2;
  static constexpr float kFloatRate = 2;
  // Lowered from the gesture part's swipe threshold (percent of the window).
  static constexpr float kSwipeThresholdDrop = 20;
  // Direction 1 steps back, direction 0 forward.
  static int stepOf(int direction) { return direction == 1 ? -1 : 1; }
  // The index moved by the step, wrapping at both ends; 0 for an empty list.
  static int steppedIndex(int index, int step, int count);

  static CCBPartsPvpSeasonTopCardSet* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonTopCardSet* createFromCCB();

  ~CCBPartsPvpSeasonTopCardSet() override;
  bool init() override { return CCNode::init(); }
  // Registers the page dots, the gesture part and the card art; keeps the timelines.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // "rotate" starts again unless a card change runs.
  void completedAnimationSequenceNamed(const char* name) override;

  // A step in the direction; ignored while the front card loads or either card is turning.
  void cardClicked(int direction);
  // A step in the last direction.
  void cardChange();
  void animChangeStart() { m_changing = true; }
  void animChangeDone();
  // A swipe to the right steps back, one to the left forward; a tap steps on.
  void onGestureCallback(XTLayer::XTTouchDirection direction) override;
  void onGestureTapCallback() override { cardChange(); }

  // The leader cards shown, for tests and the owner.
  void setLeaderCards(std::vector<std::string> userCardIds);
  int getIndex() const { return m_index; }
  bool isTurning() const;
  CCNode* getFrontNode() const { return m_frontNode.get(); }
  CCNode* getBackNode() const { return m_backNode.get(); }
  CCBPartsPageControl* getPageControl() const { return m_pageControl.get(); }
  CCBPartsGesture* getGesture() const { return m_gesture.get(); }

 private:
  void autoStep(float dt);
  void armAutoStep();
  void secondHalf();
  void turnEnded();
  void startFloating();
  void showCard(CCBPartsCardFull* card, int index);

  engine::RetainPtr<CCBPartsPageControl> m_pageControl;
  engine::RetainPtr<CCBPartsGesture> m_gesture;
  engine::RetainPtr<CCNode> m_cardParent;
  engine::RetainPtr<CCBPartsCardFull> m_frontCard;
  engine::RetainPtr<CCBPartsCardFull> m_backCard;
  engine::RetainPtr<CCNode> m_frontNode;
  engine::RetainPtr<CCNode> m_backNode;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  std::vector<std::string> m_leaders;
  int m_index { 0 };
  int m_direction { 0 };
  bool m_changing { false };
};

class CCBPartsPvpSeasonTopCardSetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonTopCardSetBuilderLoader,
                                                   CCBPartsPvpSeasonTopCardSet, CCNodeLoader> {};
