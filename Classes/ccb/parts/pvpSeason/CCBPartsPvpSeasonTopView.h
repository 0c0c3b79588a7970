// @file The season top's page: period, buttons, leader card, deck power and rank panel, and the
// slide of the page in and out.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtonsDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRankingDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpSeasonTopButtons;
class CCBPartsPvpSeasonTopRanking;
class CCBPartsPvpSeasonTopViewDelegate;

class CCBPartsPvpSeasonTopView : public CCNode,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsPvpSeasonTopButtonsDelegate,
                                 public CCBPartsPvpSeasonTopRankingDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonTopView";
  static constexpr float kSlideDistance = 320;
  static constexpr float kSlideDuration = 0.1f;
  static constexpr float kSlideRate = 0.5f;
  // The ranking and reward buttons call the scene this long after the page began to slide out.
  static constexpr float kCallDelay = 0.1f;

  static CCBPartsPvpSeasonTopView* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonTopView* createFromCCB();

  ~CCBPartsPvpSeasonTopView() override;
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the sound-tap button and of the page's five parts.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsPvpSeasonTopViewDelegate* delegate) { m_delegate = delegate; }
  void updatePvpPoint(int points);
  // Showing makes the moving node visible and slides it 320 points left; hiding slides it
  // 320 points right. The sliding flag is set until the move ends.
  void partsAnim(bool show);
  bool isSliding() const { return m_sliding; }

  void onBattleStartCallback() override;
  void rewardBtnClickCallback() override;
  void rankingBtnClickCallback() override;
  void scrollLock(bool unlocked) override;

  CCNode* getMoveNode() const { return m_moveNode.get(); }
  CCBPartsPvpSeasonTopButtons* getButtons() const { return m_buttons.get(); }
  CCBPartsPvpSeasonTopRanking* getRanking() const { return m_ranking.get(); }

 private:
  void slideEnded();
  void callReward();
  void callRanking();

  engine::RetainPtr<CCBPartsPvpSeasonTopButtons> m_buttons;
  engine::RetainPtr<CCNode> m_moveNode;
  engine::RetainPtr<CCBPartsPvpSeasonTopRanking> m_ranking;
  CCBPartsPvpSeasonTopViewDelegate* m_delegate { nullptr };
  bool m_sliding { false };
};

class CCBPartsPvpSeasonTopViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonTopViewBuilderLoader, CCBPartsPvpSeasonTopView,
                                                   CCNodeLoader> {};
