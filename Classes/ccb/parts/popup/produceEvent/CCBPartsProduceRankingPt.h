// @file The ranking-point banner: plays "pointBlue" with the points on its number part.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares the banner as a node that fills its own members from the layout and listens to its own
// animation manager. The layout supplies the number part, the manager runs the timeline, and the
// end comes back through completedAnimationSequenceNamed to the owner's delegate.
class CCBAnimationManager;
class CCBPartsProduceNumRanking;
class CCBPartsProduceRankingPtDelegate;

class CCBPartsProduceRankingPt : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static CCBPartsProduceRankingPt* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceRankingPt() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceRankingPtDelegate* delegate) { m_delegate = delegate; }
  // The timeline and the number are handled separately: without a manager the points are still
  // set, but no end is reported.
  void playAnimetion(long points);

  // Null until the layout has assigned the number part.
  CCBPartsProduceNumRanking* getNumber() const { return m_number.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // Retained, so the pointer stays valid even if the part is removed from the node tree.
  engine::RetainPtr<CCBPartsProduceNumRanking> m_number;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceRankingPtDelegate* m_delegate { nullptr };
};

class CCBPartsProduceRankingPtBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceRankingPtBuilderLoader, CCBPartsProduceRankingPt,
                                                   CCNodeLoader> {};
