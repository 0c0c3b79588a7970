// @file One cell of the full bingo sheet: the task's background, text, picture and progress.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/wish/MWishBingoMass.h"
#include "data/master/wish/MWishBingoMassClearCondition.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a bingo cell that keeps a copy of its master row and clear condition next to the nodes
// bound from its layout. setBingoMass fills both and picks between setFreeMass, setChallenge and
// setMaterial; progress and clearing are then applied by separate calls. The getters return the
// bound nodes without passing ownership and give null for a node that was not bound.
class CCBAnimationManager;
class CCLabelTTF;
class CCSprite;

// Timelines "default", "bingo_clear_loop", "bingo_clear_in".
class CCBPartsWishBingoMass : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishBingoMass";

  static CCBPartsWishBingoMass* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishBingoMass() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // The cell does not react to a timeline's end, so this class does not itself go on from
  // "bingo_clear_in" to "bingo_clear_loop".
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Shows the row's task; missing master rows are logged and read as empty rows.
  void setBingoMass(const MWishBingoMass& row, int eventId);
  void setFreeMass();
  void setMaterial(int itemId);
  // Shows both star and picture, whereas setMaterial shows the picture alone; a null imagePath is
  // accepted.
  void setChallenge(int rarity, const char* imagePath);
  // "<min(value, target)>/<target>".
  void setProgress(int value, int target);
  void playAnimation(const char* name);
  void clearedBingoMass() { playAnimation("bingo_clear_loop"); }

  const MWishBingoMass& getRow() const { return m_row; }
  // A free row returns before its condition is read, so look at getRow().defaultClearFlg before
  // relying on this.
  const MWishBingoMassClearCondition& getCondition() const { return m_condition; }
  CCSprite* getMassSprite() const { return m_mass.get(); }
  CCLabelTTF* getConditionLabel() const { return m_conditionLabel.get(); }
  CCLabelTTF* getProgressLabel() const { return m_progressLabel.get(); }
  CCSprite* getStarSprite() const { return m_star.get(); }
  CCSprite* getItemIcon() const { return m_itemIcon.get(); }
  CCSprite* getClearStamp() const { return m_clearStamp.get(); }

 private:
  // Held by value, so the cell does not depend on the lifetime of the row passed to setBingoMass.
  MWishBingoMass m_row {};
  MWishBingoMassClearCondition m_condition {};
  engine::RetainPtr<CCSprite> m_mass;
  engine::RetainPtr<CCLabelTTF> m_conditionLabel;
  engine::RetainPtr<CCLabelTTF> m_progressLabel;
  engine::RetainPtr<CCNode> m_clearNode;
  engine::RetainPtr<CCSprite> m_star;
  engine::RetainPtr<CCSprite> m_itemIcon;
  engine::RetainPtr<CCSprite> m_clearStamp;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};

class CCBPartsWishBingoMassBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishBingoMassBuilderLoader, CCBPartsWishBingoMass,
                                                   CCNodeLoader> {};
