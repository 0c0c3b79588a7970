// @file The player's own PvP status on the opponent choice: partner card, name, level, win and
// lose totals, the counts of the current rank, the promotion count and the party's power; its
// button opens the player's own profile.
#pragma once

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCBPartsThumb;
class CCBPartsPvpUserStatusDelegate;

class CCBPartsPvpUserStatus : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpUserStatus";
  static constexpr int kProfileScene = 1003;

  struct MyPvpStatusData {
    char partnerUserCardId[40] {};
    char name[64] {};
    int level { 0 };
    int win { 0 };
    int lose { 0 };
    int offenseWinRankCount { 0 };
    int offenseLoseRankCount { 0 };
    int remainingPromotionWinRankCount { 0 };
    bool nextPromotionHasPromotionBattle { false };
    char deckPower[32] {};
    int eventBonusOffense { 0 };
    int eventBonusDefense { 0 };
  };

  // The record from the PvP status and the party's offence and defence; the event bonus is
  // added to the power while an event is open (`eventBonus` then holds it).
  static MyPvpStatusData makeStatus(const Work::PvpUser& user, const char* partnerUserCardId, const char* name,
                                    int level, int offense, int defense, bool eventOpen,
                                    std::pair<int, int> eventBonus);

  static CCBPartsPvpUserStatus* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpUserStatus* createFromCCB();

  ~CCBPartsPvpUserStatus() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setMyPvpStatusData(const MyPvpStatusData& data);
  void setDelegate(CCBPartsPvpUserStatusDelegate* delegate) { m_delegate = delegate; }
  // "pressedMyData:": keep the PvP record for one change and open the own profile.
  void pressedMyData(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getLevelLabel() const { return m_level.get(); }
  CCLabelTTF* getWinLoseLabel() const { return m_winLose.get(); }
  CCLabelTTF* getRankCountLabel() const { return m_rankCount.get(); }
  CCLabelTTF* getPromotionLabel() const { return m_promotion.get(); }
  CCLabelTTF* getPowerLabel() const { return m_power.get(); }

 private:
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_winLose;
  engine::RetainPtr<CCLabelTTF> m_rankCount;
  engine::RetainPtr<CCLabelTTF> m_promotion;
  engine::RetainPtr<CCLabelTTF> m_power;
  CCBPartsPvpUserStatusDelegate* m_delegate { nullptr };  // not owned
};

class CCBPartsPvpUserStatusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpUserStatusBuilderLoader, CCBPartsPvpUserStatus,
                                                   CCNodeLoader> {};
