// @file One row of the guild-battle record list: the match's time and name, both circles' points,
// the opponent's name and the win or loss icon; pressing it opens the match's result.
#pragma once

#include "Classes/Work/GvgRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

// Read from "CCBPartsCellGvgCampaignsList.ccbi".
class CCBPartsCellGvgCampaignsList : public CCNode,
                                     public CCBSelectorResolver,
                                     public CCBMemberVariableAssigner,
                                     public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCellGvgCampaignsList";
  static constexpr int kSceneIdResult = 16002;

  static CCBPartsCellGvgCampaignsList* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read. A missing member is logged.
  static CCBPartsCellGvgCampaignsList* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setData(const Work::GvgResultHistory& row);
  // Leaves the match id for the result screen and opens it.
  void pressed(CCObject* sender, CCControlEvent event);

  int getMatchId() const { return m_matchId; }
  CCLabelTTF* getOpponentNameLabel() const { return m_opponentName.get(); }
  CCLabelTTF* getMyPointLabel() const { return m_myPoint.get(); }
  CCLabelTTF* getOpponentPointLabel() const { return m_opponentPoint.get(); }
  CCLabelTTF* getMatchTimeLabel() const { return m_matchTime.get(); }
  CCControlButton* getResultButton() const { return m_resultButton.get(); }
  CCScale9Sprite* getResultIcon() const { return m_resultIcon.get(); }

 private:
  void reportMissingMembers() const;

  engine::RetainPtr<CCLabelTTF> m_opponentName;
  engine::RetainPtr<CCLabelTTF> m_myPoint;
  engine::RetainPtr<CCLabelTTF> m_opponentPoint;
  engine::RetainPtr<CCLabelTTF> m_matchTime;
  engine::RetainPtr<CCControlButton> m_resultButton;
  engine::RetainPtr<CCScale9Sprite> m_resultIcon;
  int m_matchId { 0 };
  Work::GvgResultHistory m_row;
};

class CCBPartsCellGvgCampaignsListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellGvgCampaignsListBuilderLoader,
                                                   CCBPartsCellGvgCampaignsList, CCNodeLoader> {};
