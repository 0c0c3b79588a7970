// @file The season battle's rank background: one picture per rank band, and its blur.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Read from "CCBPartsPvpSeasonRankBG.ccbi": the timeline "BG<n>" shows background n, and
// "ccbNodeBlur_" is the blurred cover.
class CCBPartsPvpSeasonRankBG : public CCBPartsPvpTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonRankBG";

  static CCBPartsPvpSeasonRankBG* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Shows background n; n is also the number of the season battle's music.
  void setBackground(int number);
  int getMusicNumber() const { return m_musicNumber; }
  void setBlur(bool on);
  CCNode* getBlurNode() const { return m_blur.get(); }

 private:
  engine::RetainPtr<CCNode> m_blur;
  int m_musicNumber { 0 };
};

class CCBPartsPvpSeasonRankBGBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonRankBGBuilderLoader, CCBPartsPvpSeasonRankBG,
                                                   CCNodeLoader> {};
