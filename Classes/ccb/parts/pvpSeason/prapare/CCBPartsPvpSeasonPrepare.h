// @file The versus panel before a season battle: both status plates slide in, both decks fly in as
// card thumbnails, the two mini characters and the versus emblem pop up in the centre, and the
// battle-start button sends the battle. Guild and wish battles show it with their own type.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Classes/Work/ItemWork.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStartDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCSprite.h"

class CCBPartsCardThumbnail;
class CCBPartsPvpSeasonBtnBattleStart;
class CCBPartsPvpSeasonPrepareStatus;
class CCBPartsVothCharaCircleIcon;

class CCBPartsPvpSeasonPrepare : public CCNode,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsPvpSeasonBtnBattleStartDelegate,
                                 public Work::PvpWorkDelegate,
                                 public CCBPartsPopupMasterDelegate,
                                 public CCBPartsContainerPvpSelectItemDelegate,
                                 public Work::WorkResponseDelegate,
                                 public CCBAnimationManagerDelegate {
 public:
  enum ePrepareType { kTypeSeasonPvp = 1, kTypeGuildBattle = 2, kTypeWishPvp = 3 };
  struct TEndPosition {
    CCBPartsCardThumbnail* thumbnail;  // a child of the panel
    CCPoint end;
  };

  static constexpr const char* kLayout = "CCBPartsPvpSeasonPrepare";
  static constexpr const char* kVsLayout = "CCBPartsPvpVs";
  static constexpr const char* kBlackInTimeline = "blackIn";
  static constexpr const char* kRepeatTimeline = "repeat";
  static constexpr int kUsedPopupTag = 1031;
  static constexpr int kItemPopupTag = 444;
  static constexpr int kShopPopupTag = 333;
  static constexpr int kShopScene = 10110;
  static constexpr int kShopTab = 1;
  static constexpr int kItemCategoryMask = 6;
  static constexpr int kHeaderTag = 900;
  static constexpr float kTallShift = 32;
  static constexpr float kShortScreenButtonRise = 15;
  static constexpr float kCentreDelay = 0.1f;
  static constexpr float kCentreScaleTime = 0.3f;
  static constexpr float kCentreStartScale = 1.5f;
  static constexpr float kVsStartScale = 1.8f;
  static constexpr float kVsWait = 0.05f;
  static constexpr float kLeaveTime = 0.1f;

  static CCBPartsPvpSeasonPrepare* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonPrepare* createFromCCB();
  ~CCBPartsPvpSeasonPrepare() override;

  bool init() override { return CCNode::init(); }
  // Registers the loaders of the status plate, the card thumbnail, the mini-character icon and
  // the battle-start button.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Slides the plates in, flies the decks in, and pops the centre up 0.1 s later.
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setPrepareType(ePrepareType type) { m_prepareType = type; }
  void setTargetUser(const Work::PvpTargetUser& user) { m_targetUser = user; }
  // The player's plate shows the player's name and this crown count.
  void setUserRatingCount(int crowns) { m_userRatingCount = crowns; }
  // Wish battles: the player's total strength with these wins and losses, the opponent's power
  // with its defence wins and losses.
  void setWishInfo(int userWins, int userLosses, int targetPower);
  // Called once the versus emblem has settled; empty: nobody.
  void setVsEndListener(std::function<void()> listener) { m_vsEndListener = std::move(listener); }

  // The battle-start button: the item popup with no offense points, else the battle request.
  void onPressedBattleStart() override;
  void getPvpBattleExecuteApiCallback(Work::ApiPvpBattleExecuteParam param) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void selectUseItemId(int itemId, int count) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

  ePrepareType getPrepareType() const { return m_prepareType; }
  const std::vector<TEndPosition>& getEndPositionList() const { return m_endPositions; }
  const std::vector<CCBPartsCardThumbnail*>& getCardThumbnails() const { return m_cards; }
  CCBPartsPvpSeasonPrepareStatus* getMyStatus() const { return m_myStatus.get(); }
  CCBPartsPvpSeasonPrepareStatus* getTargetStatus() const { return m_targetStatus.get(); }
  CCBPartsCardThumbnail* getMyCaptain() const { return m_myCaptain.get(); }
  CCBPartsCardThumbnail* getTargetCaptain() const { return m_targetCaptain.get(); }
  CCNode* getCenterParts() const { return m_centerParts.get(); }
  CCNode* getVs() const { return m_vs.get(); }
  CCBPartsVothCharaCircleIcon* getUserCharaIcon() const { return m_userCharaIcon.get(); }
  CCBPartsVothCharaCircleIcon* getEnemyCharaIcon() const { return m_enemyCharaIcon.get(); }
  CCSprite* getUserIconBg() const { return m_userIconBg.get(); }
  CCSprite* getEnemyIconBg() const { return m_enemyIconBg.get(); }
  CCBPartsPvpSeasonBtnBattleStart* getBattleStart() const { return m_battleStart.get(); }

 private:
  void slidePlates();
  void layOutCards();
  CCBPartsCardThumbnail* addCard(const CCPoint& start, const CCPoint& end, float scale, int z);
  void settleCards(float dt);
  void startCentre(float dt);
  void centreShown();
  void vsSettled();
  void sendBattle();
  void showMessage(const char* text, int tag);

  engine::RetainPtr<CCNode> m_layerBlack;
  engine::RetainPtr<CCBPartsPvpSeasonPrepareStatus> m_myStatus;
  engine::RetainPtr<CCBPartsPvpSeasonPrepareStatus> m_targetStatus;
  engine::RetainPtr<CCBPartsCardThumbnail> m_myCaptain;
  engine::RetainPtr<CCBPartsCardThumbnail> m_targetCaptain;
  engine::RetainPtr<CCNode> m_centerParts;
  engine::RetainPtr<CCBPartsVothCharaCircleIcon> m_userCharaIcon;
  engine::RetainPtr<CCBPartsVothCharaCircleIcon> m_enemyCharaIcon;
  engine::RetainPtr<CCSprite> m_userIconBg;
  engine::RetainPtr<CCSprite> m_enemyIconBg;
  engine::RetainPtr<CCBPartsPvpSeasonBtnBattleStart> m_battleStart;
  engine::RetainPtr<CCNode> m_vs;

  ePrepareType m_prepareType { kTypeSeasonPvp };
  Work::PvpTargetUser m_targetUser;
  int m_userRatingCount { 0 };
  bool m_wish { false };
  int m_userWins { 0 };
  int m_userLosses { 0 };
  int m_targetPower { 0 };
  bool m_entered { false };
  std::vector<TEndPosition> m_endPositions;
  std::vector<CCBPartsCardThumbnail*> m_cards;  // children of the panel
  std::function<void()> m_vsEndListener;
  int m_selectedItemId { 0 };
  int m_selectedCount { 0 };
  std::unique_ptr<Work::PvpWork> m_pvpWork;
  std::unique_ptr<Work::ItemWork> m_itemWork;
};

class CCBPartsPvpSeasonPrepareBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonPrepareBuilderLoader, CCBPartsPvpSeasonPrepare,
                                                   CCNodeLoader> {};
