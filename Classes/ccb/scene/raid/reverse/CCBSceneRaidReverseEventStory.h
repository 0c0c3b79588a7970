// @file The rescue raid's event story list (scene 14507): the raid list's content on the
// scroll-view screen; back always leads to the rescue top.
#pragma once

#include "Classes/ccb/common/BaseSceneScrollView.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryDelegate.h"

class CCBPartsRaidEventStory;

class CCBSceneRaidReverseEventStory : public BaseSceneScrollView, public CCBPartsRaidEventStoryDelegate {
 public:
  static constexpr int kSceneId = 14507;
  static constexpr int kSceneRescueTop = 14500;
  static constexpr int kSceneNovel = 150;

  static CCBSceneRaidReverseEventStory* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneRaidReverseEventStory() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  void onEnter() override;
  void backButtonClicked(CCObject* sender) override;
  // Each reads the running event again.
  void pressedNovel(int novelId) override;
  void pressedOpening() override;
  void pressedEnding() override;

  CCBPartsRaidEventStory* getContent() const;
};

class CCBSceneRaidReverseEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseEventStoryBuilderLoader,
                                                   CCBSceneRaidReverseEventStory, CCNodeLoader> {};
