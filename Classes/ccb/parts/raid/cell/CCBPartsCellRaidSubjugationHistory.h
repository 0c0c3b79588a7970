// @file One row of the defeat-history popup: the boss's icon, name and level, the finder, the MVP,
// the date and the success or failed badge.
#pragma once

#include "Classes/Work/RaidRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

namespace Zorvik::CCB::Parts::Cell {

class CCBPartsCellRaidSubjugationHistory : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsCellRaidSubjugationHistory";
  static constexpr const char* kReverseLayoutName = "CCBPartsCellRaidReverseSubjugationHistory";

  static CCBPartsCellRaidSubjugationHistory* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsCellRaidSubjugationHistory* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the row; the rescue raid's finder text and boss icon with `rescue`.
  void setData(const Work::RaidBattleHistory& row, bool rescue);

  CCNode* getTouchableCell() const { return ccbTouchableCell.get(); }
  CCSprite* getBossIcon() const { return ccbRaidBossIcon.get(); }
  CCSprite* getFailedBadge() const { return ccbBattleFailedBadge.get(); }
  CCSprite* getSuccessBadge() const { return ccbBattleSuccessBadge.get(); }
  CCLabelTTF* getBossNameLabel() const { return ccbRaidBossName.get(); }
  CCLabelTTF* getBossLevelLabel() const { return ccbRaidBossLevel.get(); }
  CCLabelTTF* getDiscovererLabel() const { return ccbDiscovererName.get(); }
  CCLabelTTF* getDateTimeLabel() const { return ccbSubjugationDateTime.get(); }
  CCLabelTTF* getMvpLabel() const { return ccbMVPUserName.get(); }

 private:
  engine::RetainPtr<CCNode> ccbTouchableCell;
  engine::RetainPtr<CCSprite> ccbRaidBossIcon;
  engine::RetainPtr<CCSprite> ccbBattleFailedBadge;
  engine::RetainPtr<CCSprite> ccbBattleSuccessBadge;
  engine::RetainPtr<CCLabelTTF> ccbRaidBossName;
  engine::RetainPtr<CCLabelTTF> ccbRaidBossLevel;
  engine::RetainPtr<CCLabelTTF> ccbDiscovererName;
  engine::RetainPtr<CCLabelTTF> ccbSubjugationDateTime;
  engine::RetainPtr<CCLabelTTF> ccbMVPUserName;
};

class CCBPartsCellRaidSubjugationHistoryBuilderLoader
    : public PartBuilderLoader<CCBPartsCellRaidSubjugationHistoryBuilderLoader, CCBPartsCellRaidSubjugationHistory,
                               CCNodeLoader> {};

}  // namespace Zorvik::CCB::Parts::Cell
