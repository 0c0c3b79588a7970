// @file The content of the released-story popup: which quest's goal released the story.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

// Loaded from "CCBPartsRaidStoryReleaseContainer"; its child of tag 1 is the text label.
class CCBPartsRaidStoryReleaseContainer : public CCNode {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidStoryReleaseContainer";
  static constexpr int kTagText = 1;

  static CCBPartsRaidStoryReleaseContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaidStoryReleaseContainer* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

  // "%sクエスト達成！" below one boss, else the count's line (bosses defeated, or for the rescue
  // raid quests cleared).
  static std::string releaseText(const char* questName, int bossSubjugationCount, bool reverse);
  void setReleaseText(const char* questName, int bossSubjugationCount, bool reverse);
  std::string getText() const;
};

class CCBPartsRaidStoryReleaseContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidStoryReleaseContainerBuilderLoader,
                                                   CCBPartsRaidStoryReleaseContainer, CCNodeLoader> {};
