// @file The season top's period: the running season's end or the next season's start, and the
// player's PvP medals.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"

class CCBPartsPvpSeasonTopPeriod : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonTopPeriod";

  static CCBPartsPvpSeasonTopPeriod* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonTopPeriod* createFromCCB();
  // A running season: the date + "まで"; none: the date + "開始", or empty without a date.
  static std::string periodText(bool running, const std::string& date);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  CCNode* getOpenNode() const { return m_open.get(); }
  CCNode* getCloseNode() const { return m_close.get(); }
  // The text shown by the end-date or the next-start label.
  std::string getEndDateText() const;
  std::string getNextStartText() const;
  CCLabelTTF* getMedalLabel() const { return m_medal.get(); }

 private:
  engine::RetainPtr<CCNode> m_open;
  engine::RetainPtr<CCNode> m_close;
  engine::RetainPtr<CCNode> m_endDate;
  engine::RetainPtr<CCNode> m_nextStart;
  engine::RetainPtr<CCLabelTTF> m_medal;
};

class CCBPartsPvpSeasonTopPeriodBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonTopPeriodBuilderLoader, CCBPartsPvpSeasonTopPeriod,
                                                   CCNodeLoader> {};
