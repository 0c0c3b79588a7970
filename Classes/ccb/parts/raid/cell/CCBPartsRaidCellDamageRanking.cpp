// @file One row of a raid boss's damage ranking.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellDamageRanking.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one ranking entry as a row of labels plus a partner card tile. While the layout loads, its
// named nodes are bound to the row's members; afterwards setData or setReverseData passes an entry
// and a rank to the shared fill, which writes the whole row. The two differ only in the damage
// line's wording. Binding has to come first, because fill skips a part that isn't bound and
// doesn't retry later.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellDamageRanking";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// The format must take exactly one int. snprintf cuts longer text to fit the 128 bytes and still
// terminates it; rank 3 with "%d位" gives "3位".
std::string formatted(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

CCBPartsRaidCellDamageRanking* CCBPartsRaidCellDamageRanking::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellDamageRanking>(parent, reader);
}

// The cast gives null when the loaded root is of another type, so callers must check the result.
CCBPartsRaidCellDamageRanking* CCBPartsRaidCellDamageRanking::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsRaidCellDamageRanking*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellDamageRankingBuilderLoader::loader()));
}

void CCBPartsRaidCellDamageRanking::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

// False tells the caller that the name was not taken here: either the target is another object or
// the name is not one of the row's. The strings must match the names in the layout.
bool CCBPartsRaidCellDamageRanking::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelRank_")) return bindMember(ccbLabelRank_, node, kSource);
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(ccbLabelTitle_, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(ccbLabelName_, node, kSource);
  if (isMemberName(name, "ccbLabelSkillLevel_")) return bindMember(ccbLabelSkillLevel_, node, kSource);
  if (isMemberName(name, "ccbLabelGuildName_")) return bindMember(ccbLabelGuildName_, node, kSource);
  if (isMemberName(name, "ccbLabelDamage_")) return bindMember(ccbLabelDamage_, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(ccbPartsThumb_, node, kSource);
  return false;
}

void CCBPartsRaidCellDamageRanking::setData(Work::BattleJoinUserList entry, int rank) {
  fill(entry, rank, "ダメージ:%d");
}

void CCBPartsRaidCellDamageRanking::setReverseData(Work::BattleJoinUserList entry, int rank) {
  fill(entry, rank, "お助けパワー:%d");
}

// Overwrites each bound label, so a row can be filled again with another entry without keeping old
// text.
void CCBPartsRaidCellDamageRanking::fill(const Work::BattleJoinUserList& entry, int rank, const char* damageFormat) {
  setText(ccbLabelRank_.get(), formatted("%d位", rank));
  setText(ccbLabelTitle_.get(), entry.awardType);
  setText(ccbLabelName_.get(), entry.userName);
  setText(ccbLabelSkillLevel_.get(), formatted("LV.%d", entry.userLevel));
  setText(ccbLabelDamage_.get(), formatted(damageFormat, entry.totalDamage));
  if (ccbPartsThumb_) {
    ccbPartsThumb_->setCardId(static_cast<unsigned int>(entry.partnerCardId), entry.partnerLimitBreakCount, 0, 0);
  }
  const std::string guild = entry.guildName;
  // A player without a circle gets a fixed text instead of a bare prefix; a circle named "ABC"
  // gives "サークル:ABC".
  setText(ccbLabelGuildName_.get(), guild.empty() ? std::string("サークル:未所属") : "サークル:" + guild);
}
