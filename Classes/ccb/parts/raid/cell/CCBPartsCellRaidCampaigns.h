// @file One row of the battle-detail popup: the attacker's partner card, name and level, the
// damage (rescue power in the rescue raid) and the time of the attack.
#pragma once

#include "Classes/Work/RaidRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsThumb;
class CCLabelTTF;

namespace Zorvik::CCB::Parts::Cell {

class CCBPartsCellRaidCampaigns : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsCellRaidCampaigns";

  static CCBPartsCellRaidCampaigns* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsCellRaidCampaigns* createFromCCB();
  bool init() override { return CCNode::init(); }
  // Registers the thumbnail's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the row; the damage reads as rescue power with `rescue`.
  void setData(const Work::RaidBattleHistoryDetail& row, bool rescue);

  CCNode* getTouchableCell() const { return ccbTouchableCell.get(); }
  CCBPartsThumb* getUserThumbnail() const { return ccbUserThumbnail.get(); }
  CCLabelTTF* getUserNameLabel() const { return ccbUserName.get(); }
  CCLabelTTF* getUserLevelLabel() const { return ccbUserLevel.get(); }
  CCLabelTTF* getDamageLabel() const { return ccbUserAttackDamage.get(); }
  CCLabelTTF* getDateTimeLabel() const { return ccbUserAttackDateTime.get(); }

 private:
  engine::RetainPtr<CCNode> ccbTouchableCell;
  engine::RetainPtr<CCBPartsThumb> ccbUserThumbnail;
  engine::RetainPtr<CCLabelTTF> ccbUserName;
  engine::RetainPtr<CCLabelTTF> ccbUserLevel;
  engine::RetainPtr<CCLabelTTF> ccbUserAttackDamage;
  engine::RetainPtr<CCLabelTTF> ccbUserAttackDateTime;
};

class CCBPartsCellRaidCampaignsBuilderLoader
    : public PartBuilderLoader<CCBPartsCellRaidCampaignsBuilderLoader, CCBPartsCellRaidCampaigns, CCNodeLoader> {};

}  // namespace Zorvik::CCB::Parts::Cell
