// @file One row of a student's top voters: the voter's partner card, rank, votes and name, greyed past the third or without votes.
#pragma once

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsCellVotedUser": the holder of the partner card's thumbnail
// "ccbNodeCard_", the labels
// "ccbLabelRank_", "ccbLabelVote_" and "ccbLabelName_", the rank mark "ccbSpriteMark_" and the
// white cover "ccbNodeWhite_".
class CCBPartsCellVotedUser : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsCellVotedUser";

  // "ui_sousenkyo_mark_00N.png" for ranks 1 to 3; null otherwise.
  static const char* rankMark(int rank);

  static CCBPartsCellVotedUser* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCellVotedUser* createFromCCB();
  ~CCBPartsCellVotedUser() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setCellData(const Work::VotedUser& voter, bool showVotes);
  // The election's phase (ElectionCommon::eElectionStatus): the result (2) shows the rank mark.
  void setViewType(int viewType);
  void setWhiteView(bool white);
  bool isWhiteView() const { return m_white; }

  const Work::VotedUser& getVoter() const { return m_voter; }
  CCLabelTTF* getRankLabel() const { return m_labelRank.get(); }
  CCLabelTTF* getVoteLabel() const { return m_labelVote.get(); }
  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }
  CCSprite* getMark() const { return m_spriteMark.get(); }

 private:
  Work::VotedUser m_voter;
  bool m_white { false };
  engine::RetainPtr<CCNode> m_nodeCard;
  engine::RetainPtr<CCLabelTTF> m_labelRank;
  engine::RetainPtr<CCLabelTTF> m_labelVote;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCSprite> m_spriteMark;
  engine::RetainPtr<CCNode> m_nodeWhite;
};

class CCBPartsCellVotedUserBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellVotedUserBuilderLoader, CCBPartsCellVotedUser,
                                                   CCNodeLoader> {};
