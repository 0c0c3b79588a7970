// @file One row of a raid boss's damage (or rescue-power) ranking: rank, title, name, level,
// circle, damage and the partner card.
#pragma once

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsThumb;
class CCLabelTTF;

class CCBPartsRaidCellDamageRanking : public CCNode,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellDamageRanking";

  static CCBPartsRaidCellDamageRanking* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellDamageRanking* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  // Registers the card tile's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // "%d位", the title, the name, "LV.%d", the circle ("サークル:未所属" without one) and
  // "ダメージ:%d"; the partner card on the tile.
  void setData(Work::BattleJoinUserList entry, int rank);
  // As setData, with "お助けパワー:%d" for the damage line.
  void setReverseData(Work::BattleJoinUserList entry, int rank);

  CCLabelTTF* getRankLabel() const { return ccbLabelRank_.get(); }
  CCLabelTTF* getTitleLabel() const { return ccbLabelTitle_.get(); }
  CCLabelTTF* getNameLabel() const { return ccbLabelName_.get(); }
  CCLabelTTF* getLevelLabel() const { return ccbLabelSkillLevel_.get(); }
  CCLabelTTF* getGuildLabel() const { return ccbLabelGuildName_.get(); }
  CCLabelTTF* getDamageLabel() const { return ccbLabelDamage_.get(); }
  CCBPartsThumb* getThumb() const { return ccbPartsThumb_.get(); }

 private:
  void fill(const Work::BattleJoinUserList& entry, int rank, const char* damageFormat);

  engine::RetainPtr<CCLabelTTF> ccbLabelRank_;
  engine::RetainPtr<CCLabelTTF> ccbLabelTitle_;
  engine::RetainPtr<CCLabelTTF> ccbLabelName_;
  engine::RetainPtr<CCLabelTTF> ccbLabelSkillLevel_;
  engine::RetainPtr<CCLabelTTF> ccbLabelGuildName_;
  engine::RetainPtr<CCLabelTTF> ccbLabelDamage_;
  engine::RetainPtr<CCBPartsThumb> ccbPartsThumb_;
};

class CCBPartsRaidCellDamageRankingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellDamageRankingBuilderLoader,
                                                   CCBPartsRaidCellDamageRanking, CCNodeLoader> {};
