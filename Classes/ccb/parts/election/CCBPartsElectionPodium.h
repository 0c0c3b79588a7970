// @file The election's stage: the first three students, the counting or voting message, or one student full-size who answers a vote, and the sharing button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/ElectionWork/ElectionWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/election/CCBPartsElectionCharaMessageDelegate.h"
#include "Classes/ccb/parts/election/ElectionTwitterFlow.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"
#include "libs/webview/ZYWebViewDelegate.h"

class CCAnimationManager;
class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsCommonChara;
class CCBPartsElectionCharaMessage;
class CCBPartsElectionPlate;
class CCBPartsElectionPodiumDelegate;
class CCBPartsElectionVoteContainer;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

namespace Work {
class ElectionWork;
}

// Loaded from the layout "CCBPartsElectionPodium". Members: the nodes "ccbNodeCharacter_" (one
// student), "ccbNodeRanking_" (the three), "ccbNodeThree_" (their stands), "ccbNodeRest_" (the
// remaining time, "ccbLabelRestTime_", and the vote items, "ccbLabelItemCount_"), "ccbNodeVote_",
// "ccbNodeBoard_" (the message board), "ccbNodeNavi_", "ccbNodeEffect_" (curtain and effects),
// "ccbNodeBg_", "ccbNodeMessage_" (the bubble), "ccbNodeHeart_" (the large heart), the plate
// holders "ccbNodePlate1_" to "ccbNodePlate3_", the stand slots "ccbNodeChara1_" to
// "ccbNodeChara3_" (centre, left, right), the base "ccbSpriteBase_" and the sharing button
// "ccbButtonTwitter_" (tag 200, "pressedTwitter:"). The layout's timelines "voteRewardIn" and
// "voteRewardOut" zoom the student in and out.
class CCBPartsElectionPodium : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate,
                               public CCBPartsPopupMasterDelegate,
                               public Work::ElectionWorkDelegate,
                               public ZYWebViewDelegate,
                               public CCBPartsElectionCharaMessageDelegate,
                               public CCBPartsBasicAnimDelegate,
                               public CCBPartsCommonCharaDelegate {
 public:
  enum eViewType { kViewNone = 0, kViewRanking = 1, kViewOne = 2, kViewAggregate = 3, kViewFirst = 4 };
  enum ePresentState { kPresentIdle = 0, kPresentZoomIn = 1, kPresentSpeaking = 2, kPresentShown = 3 };
  static constexpr const char* kLayoutName = "CCBPartsElectionPodium";
  static constexpr int kSceneIdTop = 25000;
  static constexpr int kSceneIdDetail = 25001;
  static constexpr int kTagVotePopup = 2004;
  static constexpr int kTagPresentPopup = 2005;
  static constexpr int kTagResultPopup = 2006;
  static constexpr int kTagTouchGuard = 5678;
  static constexpr int kTagTwitterButton = 200;
  static constexpr int kSerifTypeVoted = 2;
  static constexpr float kDrawStartDelay = 0.1f;
  static constexpr float kPresentLineDelay = 1.2f;
  static constexpr float kRewardLineDelay = 2.0f;
  static constexpr const char* kFullBackground = "ui_sousenkyo_charabg_full_001.jpg";
  static constexpr const char* kCalcBoardImage = "ui_sousenkyo_text_bg_001.png";
  static constexpr const char* kFirstBoardImage = "ui_sousenkyo_text_bg_002.png";
  static constexpr const char* kCalcBoardTail = "頃に\n発表予定です。";
  static constexpr const char* kFirstBoardTail = "頃に\n最新順位が発表されます。";
  static constexpr const char* kCalcNaviLine = "投票ありがとな!\n結果発表を楽しみにして\nいてくれよな!";
  static constexpr const char* kFirstNaviLine = "投票受付期間だぞ!\n投票券でお気に入りの生徒に\n投票してあげようぜ!";
  static constexpr const char* kTwitterEnabledImage = "ui_sousenkyo_btn_twitter_001.png";
  static constexpr const char* kTwitterDisabledImage = "ui_sousenkyo_btn_twitter_001_desable.png";
  static constexpr const char* kCurtainIn = "in";
  static constexpr const char* kCurtainOut = "out";

  static CCBPartsElectionPodium* create(CCNode* parent, CCBReader* reader);
  static CCBPartsElectionPodium* createFromCCB();
  ~CCBPartsElectionPodium() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsElectionPodiumDelegate* delegate) { m_delegate = delegate; }
  void setViewType(eViewType view);
  // The detail screen's student: the centre plate, the rank and vote labels and, after the
  // result, the base of ranks 1 to 3.
  void setCharacterData(const Work::CharacterRanking& row);
  // View 1: the student becomes the selected one and the curtain closes; view 2 opens the vote popup.
  void actionElectionTopHeart(int characterId);
  void actionElectionDetailHeart();
  void playCurtainEffect(const char* name);
  void setEnablePlate(bool enabled);
  void setEnableTwitterButton(bool enabled);
  void pressedTwitter(CCObject* sender, CCControlEvent event);
  // Once a second: the top screen once voting has ended, else the remaining time.
  void updateTimeSchedule(float dt);

  // ---- CCBPartsPopupMasterDelegate ----
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // ---- Work::ElectionWorkDelegate ----
  void callbackApiElectionVotingExecute(int beforeCount, int remainCount, Work::VoteReward voteReward) override;
  void callbackApiSnsMessageShow(Work::ApiSnsMessageShow answer) override;
  void callbackApiSnsTwitterPost(Work::ApiSnsTwitterPost answer) override;
  void callbackApiElectionError(int resultCode, std::string message) override;
  // ---- ZYWebViewDelegate ----
  void snsTwitterAuthenticateSucceeded() override;
  void snsAuthenticateFailed() override;
  // ---- the bubble, the curtain and the stands ----
  void endElectionMessage() override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void endCharaDL(bool success) override;

  eViewType getViewType() const { return m_viewType; }
  int getPresentState() const { return m_presentState; }
  int getMessageType() const { return m_messageType; }
  const Data::ElectionGameData& getElection() const { return m_election; }
  const ElectionTwitterFlow& getTwitterFlow() const { return m_twitter; }
  Work::ElectionWork* getWork() const { return m_work.get(); }
  CCBPartsElectionPlate* getPlate(int slot) const;
  // The stand of a slot (0 centre, 1 left, 2 right); null before it is drawn.
  CCBPartsCommonChara* getStand(int slot) const;
  CCBPartsElectionCharaMessage* getMessage() const { return m_message.get(); }
  CCControlButton* getTwitterButton() const { return m_buttonTwitter.get(); }
  const std::string& getTwitterImage() const { return m_twitterImage; }
  CCLabelTTF* getRestTimeLabel() const { return m_labelRestTime.get(); }
  CCLabelTTF* getItemCountLabel() const { return m_labelItemCount.get(); }
  CCLabelTTF* getBoardLabel() const { return m_labelBoard.get(); }
  CCLabelTTF* getRankLabel() const { return m_labelRank.get(); }
  CCLabelTTF* getVoteLabel() const { return m_labelVote.get(); }
  CCNode* getEffectNode() const { return m_nodeEffect.get(); }
  CCNode* getNode(const char* member) const;
  const std::string& getBaseImage() const { return m_baseImage; }
  const std::vector<float>& getFaceDelays() const { return m_faceDelays; }

 private:
  struct QueuedStand {
    int characterId { 0 };
    int rank { 0 };
    int slot { 0 };
  };

  void hideAll();
  void buildRanking();
  void buildOne();
  void buildBoard(const char* image, const std::string& time, const char* tail, const char* line);
  void showPlates(bool hearts);
  void showRestTime();
  // The voting end of the stored top; 0 when its text is empty or cannot be read.
  long votingEnd() const;
  bool isVotingOpen() const;
  void startDraw(float dt);
  void drawNext();
  void placeStand(CCBPartsCommonChara* stand, int slot);
  void showVotePopup();
  CCBPartsPopupMaster* addPopup(CCBPartsPopupMaster* popup, CCNode* content, int tag);
  void playVoteSerif();
  void playLine(const std::string& line, int face, const std::string& action, float delay, int type);
  void playTimeline(const char* name);
  void addTouchGuard();
  void removeTouchGuard();
  void closePresent();
  void runTwitter(ElectionTwitterFlow::Action action);
  void openTwitterConfirm();
  void showError(const std::string& message);

  CCBPartsElectionPodiumDelegate* m_delegate { nullptr };
  eViewType m_viewType { kViewNone };
  Data::ElectionGameData m_election;
  std::unique_ptr<Work::ElectionWork> m_work;
  std::vector<QueuedStand> m_queue;
  Work::VoteReward m_reward;
  int m_presentState { kPresentIdle };
  int m_messageType { 0 };
  bool m_leaving { false };
  bool m_scheduled { false };
  ElectionTwitterFlow m_twitter;
  std::string m_twitterImage;
  std::string m_baseImage;
  std::vector<float> m_faceDelays;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, held by the layout root
  engine::RetainPtr<CCBPartsElectionVoteContainer> m_voteContent;
  engine::RetainPtr<CCBPartsBasicAnim> m_curtain;
  engine::RetainPtr<CCBPartsElectionCharaMessage> m_message;
  engine::RetainPtr<CCBPartsCommonChara> m_stands[3];
  engine::RetainPtr<CCBPartsElectionPlate> m_plates[3];
  engine::RetainPtr<CCNode> m_nodePlates[3];
  engine::RetainPtr<CCNode> m_nodeCharas[3];
  engine::RetainPtr<CCNode> m_nodeCharacter;
  engine::RetainPtr<CCNode> m_nodeRanking;
  engine::RetainPtr<CCNode> m_nodeThree;
  engine::RetainPtr<CCNode> m_nodeRest;
  engine::RetainPtr<CCNode> m_nodeVote;
  engine::RetainPtr<CCNode> m_nodeBoard;
  engine::RetainPtr<CCNode> m_nodeNavi;
  engine::RetainPtr<CCNode> m_nodeEffect;
  engine::RetainPtr<CCNode> m_nodeBg;
  engine::RetainPtr<CCNode> m_nodeMessage;
  engine::RetainPtr<CCNode> m_nodeHeart;
  engine::RetainPtr<CCSprite> m_spriteBase;
  engine::RetainPtr<CCLabelTTF> m_labelRestTime;
  engine::RetainPtr<CCLabelTTF> m_labelItemCount;
  engine::RetainPtr<CCLabelTTF> m_labelBoard;
  engine::RetainPtr<CCLabelTTF> m_labelRank;
  engine::RetainPtr<CCLabelTTF> m_labelVote;
  engine::RetainPtr<CCControlButton> m_buttonTwitter;
};

class CCBPartsElectionPodiumBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionPodiumBuilderLoader, CCBPartsElectionPodium,
                                                   CCNodeLoader> {};
