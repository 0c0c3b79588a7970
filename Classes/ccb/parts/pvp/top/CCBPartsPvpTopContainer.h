// @file The PvP top page inside the scene's scroll view: it stacks its parts once per visit by
// the stored top answer and the PvP event's status, each under the previous one, then moves the
// stack up so that it starts at 0; it opens the event's web pages and story list.
#pragma once

#include "Classes/core/GameDataRecords.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessageDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/event/CCBPartsEventDelegate.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattleDelegate.h"
#include "Classes/ccb/parts/pvp/top/PvpTopStack.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpTopContainerDelegate;

class CCBPartsPvpTopContainer : public CCNode,
                                public CCBMemberVariableAssigner,
                                public CCBPartsPvpRewardAndBattleDelegate,
                                public CCBPartsEventDelegate,
                                public CCBPartsHintMessageDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpTopContainer";
  static constexpr int kRewardAndBattleTag = 560;
  static constexpr int kStoryScene = 6009;
  static constexpr int kHelpPage = 357;
  static constexpr int kRewardPage = 358;
  static constexpr int kRankingPage = 359;
  static constexpr int kRulePage = 349;
  static constexpr int kMedalPage = 360;

  using ePvpEventStatus = PvpTopStack::EventStatus;

  static CCBPartsPvpTopContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpTopContainer* createFromCCB();
  // 1 when a PvP event is open, else 2 when one has ended but is still public, else 0.
  static int currentEventStatus();

  ~CCBPartsPvpTopContainer() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
  // Reads the stored record and builds the page, once.
  void onEnter() override;

  // Builds the page from the stored record, once.
  void initGui(bool promotion, int status);
  // The battle points on the reward-and-battle strip.
  void updatePvpPoint(int points);
  void setDelegate(CCBPartsPvpTopContainerDelegate* delegate) { m_delegate = delegate; }

  void onBattleStartCallback() override;
  void pressedEventRanking() override;
  void pressedEventReward() override;
  void pressedEventHelp() override;
  void pressedEventMedalChallenge(int eventId) override;
  void pressedEventStory() override;
  void onHintButtonClicked() override;

  bool isBuilt() const { return m_built; }

 private:
  CCNode* makePiece(const PvpTopStack::Entry& entry, int eventId);

  Data::PvpGameData m_record;
  CCBPartsPvpTopContainerDelegate* m_delegate { nullptr };  // not owned
  bool m_built { false };
};

class CCBPartsPvpTopContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpTopContainerBuilderLoader, CCBPartsPvpTopContainer,
                                                   CCNodeLoader> {};
