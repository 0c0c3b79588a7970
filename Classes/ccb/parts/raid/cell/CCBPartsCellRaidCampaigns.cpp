// @file One row of the battle-detail popup.
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidCampaigns.h"

#include "Classes/ccb/parts/raid/RaidHistoryRules.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

namespace Zorvik::CCB::Parts::Cell {

namespace {

const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsCellRaidCampaigns";

// A label the layout did not bind is skipped, so one missing node does not stop the rest of the
// row from being filled.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsCellRaidCampaigns* CCBPartsCellRaidCampaigns::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellRaidCampaigns>(parent, reader);
}

CCBPartsCellRaidCampaigns* CCBPartsCellRaidCampaigns::createFromCCB() {
  // Yields null when the layout gives no node or one of another class, so test the result before
  // calling setData.
  return dynamic_cast<CCBPartsCellRaidCampaigns*>(
      Util::loadCustomParts(kLayoutName, CCBPartsCellRaidCampaignsBuilderLoader::loader()));
}

void CCBPartsCellRaidCampaigns::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The thumbnail is a custom class of this cell's layout. The reader can build it only if its
  // loader is in the library under the very class name the layout uses. Without a reader or
  // library nothing is registered.
  if (library) library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

// Claims only the six names of this row; false for another target or name leaves the node unbound
// here.
bool CCBPartsCellRaidCampaigns::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTouchableCell")) return bindMember(ccbTouchableCell, node, kSource);
  if (isMemberName(name, "ccbUserThumbnail")) return bindMember(ccbUserThumbnail, node, kSource);
  if (isMemberName(name, "ccbUserName")) return bindMember(ccbUserName, node, kSource);
  if (isMemberName(name, "ccbUserLevel")) return bindMember(ccbUserLevel, node, kSource);
  if (isMemberName(name, "ccbUserAttackDamage")) return bindMember(ccbUserAttackDamage, node, kSource);
  if (isMemberName(name, "ccbUserAttackDateTime")) return bindMember(ccbUserAttackDateTime, node, kSource);
  return false;
}

// Has to follow the loading of the layout, which binds the nodes. Each bound label is overwritten,
// so a row can be filled again with another record. The rescue flag changes nothing but the damage
// line.
void CCBPartsCellRaidCampaigns::setData(const Work::RaidBattleHistoryDetail& row, bool rescue) {
  setText(ccbUserAttackDamage.get(), RaidHistoryRules::damageText(row.damage, rescue));
  setText(ccbUserLevel.get(), RaidHistoryRules::levelText(row.attackUserLv));
  setText(ccbUserName.get(), row.attackUserName);
  setText(ccbUserAttackDateTime.get(),
          ZelvothTime::getMinTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(row.attackDatetime)));
  if (ccbUserThumbnail) {
    // The card id is converted to unsigned for setCardId, so a negative id would turn into a very
    // large one. The limit break count is passed as it stands in the record.
    ccbUserThumbnail->setCardId(static_cast<unsigned int>(row.attackUserPartnerCardId),
                                row.attackUserPartnerCardLimitBreakCount, 0, 0);
  }
}

}  // namespace Zorvik::CCB::Parts::Cell
