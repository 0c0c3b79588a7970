// @file The first row of the season reward tab: when the rewards are handed out, and how many
// battles a player needs for them.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"

class CCBPartsPvpSeasonRewardNoticeCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonRewardNoticeCell";
  static constexpr const char* kBattleCountKey = "SEASON_PVP_REWARD_BATTLE_COUNT";

  static CCBPartsPvpSeasonRewardNoticeCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonRewardNoticeCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The second label's layout text takes the MConfig battle count in place of its "%d"; the
  // layout text is kept, so entering again shows the same.
  void onEnter() override;

  // "<date>のシーズン終了時に報酬が配布されます".
  void setNoticeText(const char* date);

  CCLabelTTF* getNoticeLabel() const { return m_notice.get(); }
  CCLabelTTF* getNoticeLabel2() const { return m_notice2.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_notice;
  engine::RetainPtr<CCLabelTTF> m_notice2;
  std::string m_notice2Layout;
  bool m_notice2LayoutKept { false };
};

class CCBPartsPvpSeasonRewardNoticeCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonRewardNoticeCellBuilderLoader,
                                                   CCBPartsPvpSeasonRewardNoticeCell, CCNodeLoader> {};
