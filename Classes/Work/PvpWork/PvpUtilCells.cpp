// @file The PvP presentation helpers that fill battle-log cells and build cooperation-skill cells.
#include "Classes/Work/PvpWork/PvpUtil.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"

namespace {

// Turns one summed-up action archive into the lines of a battle-log cell. The three skill-effect
// operations share one order of choice: a status result wins over counters, counters over cures,
// and the plain totals come last. The helpers report with a bool whether they filled the cell, and
// the caller stops at the first true. The archive also carries state between calls, since
// superCooperationShown records that its cut-in heading was already written. The cooperation cell
// is built separately from a master row.
constexpr int kStatusParalysis = 1;
constexpr int kStatusPoison = 4;
constexpr int kStatusRegeneration = 5;
constexpr float kCooperationCellWidth = 265.0f;

// Must name the same kinds that generateAddStatusEffect turns into a line. The support-skill path
// asks here before that call whether a separate heading is needed, so a kind added in one place
// belongs in the other too.
bool isStatusShown(int status) {
  return status == kStatusParalysis || status == kStatusPoison || status == kStatusRegeneration;
}

// Counters first, then cures; false when the archive has neither.
bool fillCounterOrCure(CCBPartsPvpBattleResultCell* cell, const char* targetName,
                       const PvpCommon::TActionDetailArchive& archive) {
  // Counters win when both lists are filled: with one counter target and two cured statuses, the
  // counter line is written and the cures are left out.
  if (!archive.counterTargetDispNoList.empty()) {
    // The counter line takes its target text from the archive, so targetName is used for cures
    // alone.
    cell->setDetailInfoForCounter(archive.getEffectedTargetWithoutCounter().c_str(), archive.addHitPointTotal,
                                  archive.counterTargetDispNoList);
    return true;
  }
  if (!archive.recoveredStatusList.empty()) {
    cell->setDetailInfoForCure(targetName, archive.addHitPointTotal, archive.recoveredStatusList);
    return true;
  }
  return false;
}

}  // namespace

void PvpUtil::generateSkillInfo(CCBPartsPvpBattleResultCell* cell, const char* name, int skillId) {
  if (!cell) return;
  // The width returned for the name is handed to the next call together with the skill id, so the
  // name has to be set first.
  const float width = cell->setDetailInfoFor(name);
  cell->setDetailInfoForSkillSimple(skillId, width);
}

bool PvpUtil::generateAddStatusEffect(CCBPartsPvpBattleResultCell* cell, PvpCommon::TActionDetailArchive* archive) {
  if (!cell || !archive) return false;
  const PvpCommon::TAddStatusResult& status = archive->statusResult;
  if (status.pvpStatusType == kStatusParalysis) {
    // A paralysis that missed still fills the cell and answers true, so the callers do not go on
    // to write totals below it.
    if (status.success) {
      cell->setDetailInfoForParalysis(status.targetText.c_str(), status.value);
    } else {
      cell->setDetailInfoForParalysisMiss(status.targetText.c_str());
    }
    return true;
  }
  // Unlike paralysis, these two kinds are passed on without a look at success; the call gets a
  // pointer into the archive, not a copy.
  if (status.pvpStatusType == kStatusPoison || status.pvpStatusType == kStatusRegeneration) {
    cell->setDetailInfoForTurnEndEffect(&status);
    return true;
  }
  return false;
}

void PvpUtil::generateSkillEffect(CCBPartsPvpBattleResultCell* cell, const char* skillName, const char* targetName,
                                  PvpCommon::TActionDetailArchive* archive) {
  if (!cell || !archive) return;
  // The first pass writes the super-cooperation heading, then the function calls itself for the
  // effect lines. The flag has to be set before that call: it ends the recursion and also keeps
  // the ordinary skill heading out of the second pass. It stays set in the archive, so a later
  // call with the same archive writes neither heading.
  if (!archive->superCooperationShown && archive->invocationSuperCooperationSkill) {
    cell->setDetailInfoForSuperCooperationSkillSimple(skillName, archive->superCooperationSkillId);
    archive->superCooperationShown = true;
    generateSkillEffect(cell, skillName, targetName, archive);
    return;
  }
  if (!archive->superCooperationShown) {
    // Without an acting card the heading is written with skill id 0.
    generateSkillInfo(cell, skillName, archive->actingCardInfo ? archive->actingCardInfo->cardBattleSkillId : 0);
  }
  // From here the first match ends the work. An archive with a paralysis result and an offence
  // total of 50 shows the paralysis line and not the 50.
  if (generateAddStatusEffect(cell, archive)) return;
  if (fillCounterOrCure(cell, targetName, *archive)) return;
  if (archive->noEffect) {
    cell->setDetailInfoForSkillCancelByParalysis(targetName);
    return;
  }
  cell->setDetailInfoForDoubleEffect(targetName, archive->cardBattleSkillEffectId, archive->addHitPointTotal,
                                     archive->addOffenseTotal, archive->addDefenseTotal);
}

void PvpUtil::generateSuportSkillEffect(CCBPartsPvpBattleResultCell* cell, const char* name,
                                        PvpCommon::TActionDetailArchive* archive) {
  if (!cell || !archive) return;
  const int supportSkillId = archive->actingCardInfo ? archive->actingCardInfo->cardSupportSkillId : 0;
  // The status, counter and cure lines do not take the support skill's id, so the skill is put
  // into the cell before them. The plain line at the end receives the id itself.
  if (isStatusShown(archive->statusResult.pvpStatusType) || !archive->counterTargetDispNoList.empty() ||
      !archive->recoveredStatusList.empty() || archive->noEffect) {
    cell->setDetailInfoForSupportSkillSimple("", supportSkillId);
  }
  if (generateAddStatusEffect(cell, archive)) return;
  if (fillCounterOrCure(cell, name, *archive)) return;
  cell->setDetailInfoForSupportSkill(name, supportSkillId, archive->addHitPointTotal, archive->addOffenseTotal,
                                     archive->addDefenseTotal, archive->statusResult.value);
}

// Writes effect lines without any skill heading, and does not consult noEffect.
void PvpUtil::generateDoubleSkillEffect(CCBPartsPvpBattleResultCell* cell, const char* name,
                                        PvpCommon::TActionDetailArchive* archive) {
  if (!cell || !archive) return;
  if (generateAddStatusEffect(cell, archive)) return;
  if (fillCounterOrCure(cell, name, *archive)) return;
  cell->setDetailInfoForDoubleEffect(name, archive->cardBattleSkillEffectId, archive->addHitPointTotal,
                                     archive->addOffenseTotal, archive->addDefenseTotal);
}

CCBPartsCellPvpDeckCooperationSkill* PvpUtil::createCooperationCellSkillEffect(
    const char* name, int cardBattleSkillEffectId, PvpCommon::ePvpCooperationSkillType type) {
  CCBPartsCellPvpDeckCooperationSkill* cell = CCBPartsCellPvpDeckCooperationSkill::createFromCCB();
  if (!cell) return nullptr;
  // The fixed width is set before the lookup so that the early return for an unknown effect also
  // hands out a cell of that width, with the height it was created with.
  cell->setContentSize(CCSize(kCooperationCellWidth, cell->getContentSize().height));
  MCardBattleSkillEffect effect;
  if (!Data::CardDataWork().getMCardBattleSkillEffect(&effect, cardBattleSkillEffectId)) {
    cell->setSkill("", "", type);
    return cell;
  }
  const CCSize size = cell->setSkill(name, effect.name, type);
  // Only the height of the laid-out text is taken over: a returned size of 300 by 48 gives a cell
  // of 265 by 48.
  cell->setContentSize(CCSize(kCooperationCellWidth, size.height));
  return cell;
}
