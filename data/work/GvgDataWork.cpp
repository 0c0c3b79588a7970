// @file Facade of the guild-battle master tables: oracles, opening stories, special cards and battles.
#include "data/work/GvgDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/gvg/MGvgData.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

}  // namespace

// The holder is fetched through the MDataManager singleton on each call and never kept, which is
// why the class needs no fields and why each method below starts with this call.
MGvgData* GvgDataWork::holder() { return MDataManager::sharedManager()->getMGvgData(); }

bool GvgDataWork::getMGvgOracle(int gvgOracleId, MGvgOracle* out) {
  return copyFirst(holder()->getMGvgOracleListAll(), out,
                   [=](const MGvgOracle& row) { return row.gvgOracleId == gvgOracleId; });
}

bool GvgDataWork::getMGvgOpeningNovel(int eventId, MGvgOpeningNovel* out) {
  return copyFirst(holder()->getMGvgOpeningNovelListAll(), out,
                   [=](const MGvgOpeningNovel& row) { return row.eventId == eventId; });
}

// All six values must match one row, so the same card can have separate rows for different skill
// levels, converge counts or effect types. A caller who doesn't know those last three should ask
// isMGvgSpecialCard.
bool GvgDataWork::getMGvgSpecialCard(int eventId, int cardId, int limitBreakCount, int skillLevel, int convergeCount,
                                     int effectType, MGvgSpecialCard* out) {
  return copyFirst(holder()->getMGvgSpecialCardListAll(), out, [=](const MGvgSpecialCard& row) {
    return row.eventId == eventId && row.cardId == cardId && row.limitBreakCount == limitBreakCount &&
           row.skillLevel == skillLevel && row.convergeCount == convergeCount && row.effectType == effectType;
  });
}

// Here `out` comes first, unlike in the other lookups. Both ids must match: a row for event 5,
// battle 1 doesn't answer a query for event 5, battle 2.
bool GvgDataWork::getMGvgEvent(MGvgEvent* out, int eventId, int gvgBattleId) {
  return copyFirst(holder()->getMGvgEventListAll(), out,
                   [=](const MGvgEvent& row) { return row.eventId == eventId && row.gvgBattleId == gvgBattleId; });
}

std::vector<MGvgOracle> GvgDataWork::getMGvgOracleListAll() { return copies(holder()->getMGvgOracleListAll()); }
std::vector<MGvgOpeningNovel> GvgDataWork::getMGvgOpeningNovelListAll() {
  return copies(holder()->getMGvgOpeningNovelListAll());
}
std::vector<MGvgSpecialCard> GvgDataWork::getMGvgSpecialCardListAll() {
  return copies(holder()->getMGvgSpecialCardListAll());
}
std::vector<MGvgEvent> GvgDataWork::getMGvgEventListAll() { return copies(holder()->getMGvgEventListAll()); }

void GvgDataWork::loadMasterData() { holder()->loadMasterData(); }

// Only three of the six columns that getMGvgSpecialCard compares are tested, so a row of whatever
// skill level or effect type is enough. The limit-break count must be equal: a row for count 2
// says nothing about count 3.
bool GvgDataWork::isMGvgSpecialCard(int eventId, int cardId, int limitBreakCount) {
  return FacadeQuery::first(holder()->getMGvgSpecialCardListAll(), [=](const MGvgSpecialCard& row) {
           return row.eventId == eventId && row.cardId == cardId && row.limitBreakCount == limitBreakCount;
         }) != nullptr;
}
}  // namespace Data
