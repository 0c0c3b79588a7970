// @file One row of the vote history: a student the player voted for, the player's votes, and a vote button that votes again.
#pragma once

#include <memory>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/Work/ElectionWork/ElectionWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCellVotedCharacterDelegate;
class CCBPartsElectionVoteContainer;
class CCControlButton;
class CCLabelTTF;

namespace Work {
class ElectionWork;
}

// Loaded from the layout "CCBPartsCellVotedCharacter": the vote label "ccbLabelPoint_", the name
// "ccbLabelName_" and the vote button "ccbButtonVote_" ("pressedVote:"). The vote button opens the
// vote popup (tag kTagVotePopup) on the running scene; "投票する" sends the chosen count through
// the row's own election work, and the answer shows the counts before and after in a "確認"
// popup, tagged kTagRewardPopup when a present came. Closing that one keeps the present and the
// student's ranking row in the election record and opens the student's page (25001).
class CCBPartsCellVotedCharacter : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBPartsPopupMasterDelegate,
                                   public Work::ElectionWorkDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsCellVotedCharacter";
  static constexpr const char* kPointFormat = "%d票";
  static constexpr const char* kNameFormat = "・%s";
  static constexpr const char* kVoteTitle = "投票数選択";
  static constexpr const char* kVoteButton = "投票する";
  static constexpr const char* kResultTitle = "確認";
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr int kTagVotePopup = 2004;
  static constexpr int kTagRewardPopup = 1;
  static constexpr int kSceneIdElectionDetail = 25001;

  static CCBPartsCellVotedCharacter* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCellVotedCharacter* createFromCCB();
  ~CCBPartsCellVotedCharacter() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setCellData(int characterId, int point);
  void setVoteVisible(bool visible);
  void setDelegate(CCBPartsCellVotedCharacterDelegate* delegate) { m_delegate = delegate; }
  void pressedVote(CCObject* sender, CCControlEvent event);

  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // Work::ElectionWorkDelegate
  void callbackApiElectionVotingExecute(int beforeCount, int remainCount, Work::VoteReward voteReward) override;
  void callbackApiElectionError(int resultCode, std::string message) override;

  int getCharacterId() const { return m_characterId; }
  CCLabelTTF* getPointLabel() const { return m_labelPoint.get(); }
  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }
  CCControlButton* getVoteButton() const { return m_buttonVote.get(); }

 private:
  CCBPartsPopupMaster* openPopup(CCBPartsPopupMaster* popup, CCNode* content, int tag);
  void forgetPopup(CCBPartsPopupMaster* popup);
  void openDetail();

  int m_characterId { 0 };
  // The count sent with the last vote, told to the owner with the answer.
  int m_votesSent { 0 };
  Work::VoteReward m_reward;
  CCBPartsCellVotedCharacterDelegate* m_delegate { nullptr };
  std::unique_ptr<Work::ElectionWork> m_work;
  // The vote popup's content, read when the player votes.
  engine::RetainPtr<CCBPartsElectionVoteContainer> m_voteContent;
  // The popups this row opened and answers; they forget the row when it goes first.
  engine::RetainPtr<CCBPartsPopupMaster> m_votePopup;
  engine::RetainPtr<CCBPartsPopupMaster> m_resultPopup;
  engine::RetainPtr<CCLabelTTF> m_labelPoint;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCControlButton> m_buttonVote;
};

class CCBPartsCellVotedCharacterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellVotedCharacterBuilderLoader, CCBPartsCellVotedCharacter,
                                                   CCNodeLoader> {};
