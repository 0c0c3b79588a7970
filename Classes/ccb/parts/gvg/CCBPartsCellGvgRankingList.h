// @file One row of a guild-battle match's points ranking: rank, player, level, circle, points and
// the partner card; a tap on the card opens the player's profile.
#pragma once

#include "Classes/Work/GvgRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCLabelTTF;

// Read from "CCBPartsCellGvgRankingList.ccbi".
class CCBPartsCellGvgRankingList : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCellGvgRankingList";
  static constexpr int kSceneIdProfile = 1003;

  ~CCBPartsCellGvgRankingList() override;
  static CCBPartsCellGvgRankingList* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read. A missing member is logged.
  static CCBPartsCellGvgRankingList* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setData(const Work::GvgPtRanking& row);
  // A single tap opens the player's profile; a long tap does nothing.
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* /*sender*/) override {}

  int getUserId() const { return m_userId; }
  CCLabelTTF* getUserNameLabel() const { return m_userName.get(); }
  CCLabelTTF* getGuildNameLabel() const { return m_guildName.get(); }
  CCLabelTTF* getRankLabel() const { return m_rank.get(); }
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCLabelTTF* getLevelLabel() const { return m_level.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }

 private:
  void reportMissingMembers() const;

  engine::RetainPtr<CCLabelTTF> m_userName;
  engine::RetainPtr<CCLabelTTF> m_guildName;
  engine::RetainPtr<CCLabelTTF> m_rank;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  int m_userId { 0 };
};

class CCBPartsCellGvgRankingListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellGvgRankingListBuilderLoader, CCBPartsCellGvgRankingList,
                                                   CCNodeLoader> {};
