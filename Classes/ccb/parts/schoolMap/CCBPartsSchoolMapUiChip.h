// @file The turning chip of the school map's screens.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;

// Read from "CCBPartsSchoolMapUiChip.ccbi" with the timelines "loop" and "rotaion".
class CCBPartsSchoolMapUiChip : public CCNode {
 public:
  enum eAnimeType { kAnimeNone = 0, kAnimeLoop = 1, kAnimeRotation = 2 };
  static constexpr const char* kLayout = "CCBPartsSchoolMapUiChip";

  static CCBPartsSchoolMapUiChip* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapUiChip* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  // 1 "loop", 2 "rotaion"; any other type plays nothing.
  void playAnimation(int type);
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
};

class CCBPartsSchoolMapUiChipBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapUiChipBuilderLoader, CCBPartsSchoolMapUiChip, CCNodeLoader> {};
