// @file The area panel of a (high) magical chance chapter: its reward banner, cost, experience, progress and the count-down to the event's end.
#pragma once

#include <string>

#include "Classes/Work/tagChaperInfo.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTimeDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestItemBoostTime;
class CCSprite;

class CCBPartsQuestRizerAreaInfoBurst : public CCBPartsQuestRizerAreaInfoBase, public CCBPartsQuestItemBoostTimeDelegate {
 public:
  // The chapter type of a high magical chance.
  static constexpr int kHighChanceType = 5;

  CCBPartsQuestRizerAreaInfoBurst();
  static CCBPartsQuestRizerAreaInfoBurst* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsQuestRizerAreaInfoBurst"; null when it cannot be read.
  static CCBPartsQuestRizerAreaInfoBurst* createFromCCB();
  ~CCBPartsQuestRizerAreaInfoBurst() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The count-down reports to the panel, in small highlighted text.
  void onEnter() override;
  void endQuestItemTime() override;

  void setDataInfo(const Work::tagChaperInfo& info);
  // The chapter's reward banner; a missing picture leaves the banner as it is.
  void setBannerImage(int chapterType);
  // The end of the beginner period while it lasts.
  void setBoostTime();

  CCSprite* getTopBannerImage() const { return m_topBannerImage.get(); }
  CCBPartsQuestItemBoostTime* getBoostTime() const { return m_boostTime.get(); }

 protected:
  virtual std::string bannerName(int chapterType) const;
  // Called between the banner and the cost; the burst panel shows no area number.
  virtual void setAreaOf(const Work::tagChaperInfo& /*info*/) {}
  // The event's end (seconds, Japan time) from the home's quest event information.
  virtual long eventEndTime() const;

 private:
  engine::RetainPtr<CCSprite> m_topBannerImage;
  engine::RetainPtr<CCBPartsQuestItemBoostTime> m_boostTime;
};

class CCBPartsQuestRizerAreaInfoBurstBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaInfoBurstBuilderLoader,
                                                   CCBPartsQuestRizerAreaInfoBurst, CCNodeLoader> {};
