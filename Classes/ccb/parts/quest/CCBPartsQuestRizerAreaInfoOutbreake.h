// @file The area panel of an outbreak chapter: the burst panel's contents with the outbreak banner, the area number and the outbreak's end.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBurst.h"

class CCBPartsQuestRizerAreaInfoOutbreake : public CCBPartsQuestRizerAreaInfoBurst {
 public:
  static CCBPartsQuestRizerAreaInfoOutbreake* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsQuestRizerAreaInfoOutbreake"; null when it cannot be read.
  static CCBPartsQuestRizerAreaInfoOutbreake* createFromCCB();

 protected:
  std::string bannerName(int chapterType) const override;
  void setAreaOf(const Work::tagChaperInfo& info) override;
  long eventEndTime() const override;
};

class CCBPartsQuestRizerAreaInfoOutbreakeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaInfoOutbreakeBuilderLoader,
                                                   CCBPartsQuestRizerAreaInfoOutbreake, CCNodeLoader> {};
