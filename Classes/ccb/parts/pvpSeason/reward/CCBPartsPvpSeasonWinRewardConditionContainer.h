// @file The body of the popup that tells how a season rank's rewards are won: the condition text
// of the rank.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"

class CCBPartsPvpSeasonWinRewardConditionContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonWinRewardConditionContainer";

  static CCBPartsPvpSeasonWinRewardConditionContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonWinRewardConditionContainer* createFromCCB();
  // The comment of the rank's MSeasonPvpRank row; empty, with an error line, without a row.
  static std::string conditionText(int seasonPvpRank);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setRankId(int seasonPvpRank);
  int getRankId() const { return m_rankId; }
  CCLabelTTF* getConditionLabel() const { return m_condition.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_condition;
  int m_rankId { 0 };
};

class CCBPartsPvpSeasonWinRewardConditionContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonWinRewardConditionContainerBuilderLoader,
                                                   CCBPartsPvpSeasonWinRewardConditionContainer, CCNodeLoader> {};
