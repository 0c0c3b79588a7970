// @file The home menu's election badge: the election phase, and the way to the election.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCSprite;

class CCBPartsMypageElectionBadge : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kSceneElection = 25000;
  static constexpr int kPhaseCount = 3;
  // Voting, counting, result.
  static const char* const kBadgeIcon[kPhaseCount];

  static CCBPartsMypageElectionBadge* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsMypageElectionBadge".
  static CCBPartsMypageElectionBadge* createFromCCB();
  ~CCBPartsMypageElectionBadge() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Phases 0 to 2 show their image; any other leaves the badge as it is.
  void setBadgeStatus(int phase);
  void pressedBadge(CCObject* sender, CCControlEvent event);
  CCSprite* getBadgeSprite() const { return m_spriteBadge.get(); }

 private:
  engine::RetainPtr<CCSprite> m_spriteBadge;
};

class CCBPartsMypageElectionBadgeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageElectionBadgeBuilderLoader, CCBPartsMypageElectionBadge,
                                                   CCNodeLoader> {};
