// @file A decoration of the raid quest scenery: plays its own timelines and hides when one ends.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;

class CCBPartsRaidQuestAnim : public CCNode, public CCBAnimationManagerDelegate {
 public:
  static CCBPartsRaidQuestAnim* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsRaidQuestAnim() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void completedAnimationSequenceNamed(const char* name) override;

  // Whether one of its timelines is playing now.
  bool isRunningTimeline() const;
  // Whether its layout has any timeline.
  bool hasTimeline() const;

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsRaidQuestAnimBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidQuestAnimBuilderLoader, CCBPartsRaidQuestAnim,
                                                   CCNodeLoader> {};
