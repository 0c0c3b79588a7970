// @file One row of the defeat-history popup.
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidSubjugationHistory.h"

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/RaidHistoryRules.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik::CCB::Parts::Cell {

namespace {

// Turns one battle record into the texts, badges and icon of a history row. The layout load binds
// the named nodes first; setData then writes all of them except the touchable cell, which is only
// handed out through its getter. The wording of the level, finder and MVP texts and the icon's
// name come from RaidHistoryRules, so this class holds no text rules of its own. The row has no
// button handlers and keeps no copy of the record.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsCellRaidSubjugationHistory";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsCellRaidSubjugationHistory* CCBPartsCellRaidSubjugationHistory::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellRaidSubjugationHistory>(parent, reader);
}

// A root node of another class also ends as null through the cast, so callers must check before
// they call setData.
CCBPartsCellRaidSubjugationHistory* CCBPartsCellRaidSubjugationHistory::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsCellRaidSubjugationHistory*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsCellRaidSubjugationHistoryBuilderLoader::loader()));
}

// A name that matches no entry returns false, and a node absent from the layout leaves its member
// null; setData allows for that.
bool CCBPartsCellRaidSubjugationHistory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTouchableCell")) return bindMember(ccbTouchableCell, node, kSource);
  if (isMemberName(name, "ccbRaidBossIcon")) return bindMember(ccbRaidBossIcon, node, kSource);
  if (isMemberName(name, "ccbBattleFailedBadge")) return bindMember(ccbBattleFailedBadge, node, kSource);
  if (isMemberName(name, "ccbBattleSuccessBadge")) return bindMember(ccbBattleSuccessBadge, node, kSource);
  if (isMemberName(name, "ccbRaidBossName")) return bindMember(ccbRaidBossName, node, kSource);
  if (isMemberName(name, "ccbRaidBossLevel")) return bindMember(ccbRaidBossLevel, node, kSource);
  if (isMemberName(name, "ccbDiscovererName")) return bindMember(ccbDiscovererName, node, kSource);
  if (isMemberName(name, "ccbSubjugationDateTime")) return bindMember(ccbSubjugationDateTime, node, kSource);
  if (isMemberName(name, "ccbMVPUserName")) return bindMember(ccbMVPUserName, node, kSource);
  return false;
}

// Every bound label and badge is written on each call, so a row can be filled again without
// keeping anything from the record before.
void CCBPartsCellRaidSubjugationHistory::setData(const Work::RaidBattleHistory& row, bool rescue) {
  setText(ccbRaidBossLevel.get(), RaidHistoryRules::levelText(row.bossLevel));
  setText(ccbDiscovererName.get(), RaidHistoryRules::finderText(row.findUserName, rescue));
  setText(ccbMVPUserName.get(), RaidHistoryRules::mvpText(row.mvpUserName));
  setText(ccbRaidBossName.get(), row.bossName);
  // The record holds its date as API text, which is read as Japan time and then formatted for
  // display.
  setText(ccbSubjugationDateTime.get(),
          ZelvothTime::getGiftTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(row.resultDateTime)));
  // Both badges are set from the one flag, so exactly one shows when both are bound: with
  // successFlg true the success badge appears and the failed one hides.
  if (ccbBattleSuccessBadge) ccbBattleSuccessBadge->setVisible(row.successFlg);
  if (ccbBattleFailedBadge) ccbBattleFailedBadge->setVisible(!row.successFlg);
  // The event id comes from RaidWork at the time of the call and not from the record, so the
  // icon's name follows the event set there. The string is kept in a local because the next call
  // takes a pointer into it.
  const std::string icon =
      RaidHistoryRules::bossIconName(Work::RaidWork::getRaidEventId(), row.bossId, row.bossAttribute, rescue);
  RaidCellSupport::setSpriteImage(ccbRaidBossIcon.get(), icon.c_str());
}

}  // namespace Zorvik::CCB::Parts::Cell
