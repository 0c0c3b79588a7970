// @file The emotion bubble over the dice piece and the navigator: "Heart" after a success,
// "Cranky" after a failure, or any timeline named by master data.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;

class CCBPartsDiceComaEmotion : public CCNode {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceComaEmotion";

  static CCBPartsDiceComaEmotion* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceComaEmotion* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  void showEmotion(bool success) { playAnimation(success ? "Heart" : "Cranky"); }
  // Plays the named timeline; an empty name plays nothing.
  void playAnimation(const std::string& name);

  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsDiceComaEmotionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceComaEmotionBuilderLoader, CCBPartsDiceComaEmotion,
                                                   CCNodeLoader> {};
