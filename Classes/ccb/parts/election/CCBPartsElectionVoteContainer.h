// @file The vote popup's content: the student, the votes held and the count to vote with, then the counts before and after.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/election/ElectionVoteCount.h"
#include "engine/base/ccTypes.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCControlButton;
class CCLabelTTF;

// The choosing view counts with ElectionVoteCount: while on screen the part follows one touch at
// a time at the popup frame priority without swallowing it; a touch that begins on the left
// half of the minus or plus button's box presses that button, and the part's per-frame update
// runs while it is pressed. The owner reads getVoteCount() when the player votes.
class CCBPartsElectionVoteContainer : public CCNode, public CCTouchDelegate, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kCountFormat = "%d票";
  static constexpr const char* kResultFormat = "所持票数:%d票→%d票";
  static constexpr const char* kStepSound = "se_1000.mp3";
  static constexpr int kSerifTypeVoted = 2;
  static const ccColor3B kNoneHeldColor;

  static CCBPartsElectionVoteContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionVoteContainer".
  static CCBPartsElectionVoteContainer* createFromCCB();
  ~CCBPartsElectionVoteContainer() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The choosing view: icon, name, the held count, and 1 chosen (0 when nothing is held).
  void createBeforeData(int characterId, int heldCount);
  // The result view: the face of the student's voted line (face 1 without one) and the counts.
  void createAfterData(int characterId, int beforeCount, int afterCount);

  // Chooses `wanted` within the bounds and shows it; plays the step sound when asked and the
  // count changed.
  void changeVoteCount(int wanted, bool sound);
  int getVoteCount() const { return m_count.chosen(); }
  int getHeldCount() const { return m_count.held(); }

  void onEnter() override;
  void onExit() override;
  void update(float seconds) override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

  CCLabelTTF* getHeldLabel() const { return m_labelHeld.get(); }
  CCLabelTTF* getCountLabel() const { return m_labelCount.get(); }
  CCLabelTTF* getResultLabel() const { return m_labelResult.get(); }
  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }
  CCNode* getIconHolder() const { return m_nodeIcon.get(); }
  CCControlButton* getMinusButton() const { return m_buttonMinus.get(); }
  CCControlButton* getPlusButton() const { return m_buttonPlus.get(); }
  CCNode* getMinusCover() const { return m_minusCover.get(); }
  CCNode* getPlusCover() const { return m_plusCover.get(); }

 private:
  ElectionVoteCount::Zone zoneAt(const CCPoint& world) const;
  void showCount();
  void showName(int characterId);
  void stepped(bool changed);
  void endPress();

  ElectionVoteCount m_count;
  // The held label's colour from the layout, shown again once something is held.
  ccColor3B m_heldColor { 255, 255, 255 };
  bool m_heldColorKept { false };
  bool m_touchRegistered { false };
  engine::RetainPtr<CCNode> m_nodeBefore;
  engine::RetainPtr<CCNode> m_nodeAfter;
  engine::RetainPtr<CCNode> m_nodeIcon;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelHeld;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  engine::RetainPtr<CCLabelTTF> m_labelResult;
  engine::RetainPtr<CCControlButton> m_buttonMinus;
  engine::RetainPtr<CCControlButton> m_buttonPlus;
  engine::RetainPtr<CCNode> m_minusCover;
  engine::RetainPtr<CCNode> m_plusCover;
};

class CCBPartsElectionVoteContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionVoteContainerBuilderLoader,
                                                   CCBPartsElectionVoteContainer, CCNodeLoader> {};
