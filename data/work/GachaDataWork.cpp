// @file Facade of the gacha presentation tables: the chance-up weights per drawn rarity and the special animations.
#include "data/work/GachaDataWork.h"

#include <algorithm>
#include <climits>

#include "data/master/MDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

}  // namespace

// Answers queries on the gacha presentation tables by walking row pointers of the MGachaData that
// the shared MDataManager hands out, and forwards changed rows to that same object. Single lookups
// go through copyFirst and filtered or whole lists through copies, so null row pointers are
// skipped and callers get copies, not pointers into the holder. The special-ally table is the
// exception: getCharacterOddsListFromRarity walks the rows itself and puts in front a row that is
// not in the table. The holder is fetched anew on each call and used unchecked, so the manager
// must have it ready before the first query.
MGachaData* GachaDataWork::holder() { return MDataManager::sharedManager()->getMGachaData(); }

// ---- changes

bool GachaDataWork::setMGachaChanceupBackgroundSceneTypeOdds(const MGachaChanceupBackgroundSceneTypeOdds& row) {
  // The answer is a constant true here and in the setters below, so it does not tell a caller
  // whether the row was new or took the place of another.
  holder()->setMGachaChanceupBackgroundSceneTypeOdds(row);
  return true;
}

bool GachaDataWork::setMGachaChanceupCharacter(const MGachaChanceupCharacter& row) {
  holder()->setMGachaChanceupCharacter(row);
  return true;
}

bool GachaDataWork::setMGachaChanceupResurrectionTypeOdds(const MGachaChanceupResurrectionTypeOdds& row) {
  holder()->setMGachaChanceupResurrectionTypeOdds(row);
  return true;
}

bool GachaDataWork::setMGachaChanceupSpecialCharacterOdds(const MGachaChanceupSpecialCharacterOdds& row) {
  holder()->setMGachaChanceupSpecialCharacterOdds(row);
  return true;
}

bool GachaDataWork::setMGachaChanceupCharacterAttackTypeOdds(const MGachaChanceupCharacterAttackTypeOdds& row) {
  holder()->setMGachaChanceupCharacterAttackTypeOdds(row);
  return true;
}

bool GachaDataWork::setMGachaChanceupEnemyTypeOdds(const MGachaChanceupEnemyTypeOdds& row) {
  holder()->setMGachaChanceupEnemyTypeOdds(row);
  return true;
}

// ---- single rows

bool GachaDataWork::getMGachaChanceupBackgroundSceneTypeOdds(int rarityType, int chanceupBackgroundSceneType,
                                                             MGachaChanceupBackgroundSceneTypeOdds* out) {
  // Both parts of the key must agree. With rows (rarity 3, scene 1) and (rarity 3, scene 2),
  // asking for 3 and 2 passes over the first row and copies the second. Were a pair stored twice,
  // the earlier row in the holder's list would win.
  return copyFirst(holder()->getMGachaChanceupBackgroundSceneTypeOddsListAll(), out,
                   [=](const MGachaChanceupBackgroundSceneTypeOdds& row) {
                     return row.rarityType == rarityType &&
                            row.chanceupBackgroundSceneType == chanceupBackgroundSceneType;
                   });
}

bool GachaDataWork::getMGachaChanceupCharacter(int chanceupCharacterId, MGachaChanceupCharacter* out) {
  // Keyed by the character id alone. The odds lookups need a rarity as well, because the same
  // character may carry a different rate in each rarity.
  return copyFirst(holder()->getMGachaChanceupCharacterListAll(), out,
                   [=](const MGachaChanceupCharacter& row) { return row.chanceupCharacterId == chanceupCharacterId; });
}

bool GachaDataWork::getMGachaChanceupResurrectionTypeOdds(int rarityType, int chanceupResurrectionType,
                                                          MGachaChanceupResurrectionTypeOdds* out) {
  return copyFirst(holder()->getMGachaChanceupResurrectionTypeOddsListAll(), out,
                   [=](const MGachaChanceupResurrectionTypeOdds& row) {
                     return row.rarityType == rarityType && row.chanceupResurrectionType == chanceupResurrectionType;
                   });
}

bool GachaDataWork::getMGachaChanceupSpecialCharacterOdds(int rarityType, int chanceupCharacterId,
                                                          MGachaChanceupSpecialCharacterOdds* out) {
  return copyFirst(holder()->getMGachaChanceupSpecialCharacterOddsListAll(), out,
                   [=](const MGachaChanceupSpecialCharacterOdds& row) {
                     return row.rarityType == rarityType && row.chanceupCharacterId == chanceupCharacterId;
                   });
}

bool GachaDataWork::getMGachaChanceupCharacterAttackTypeOdds(int rarityType, int chanceupCharacterAttackType,
                                                             MGachaChanceupCharacterAttackTypeOdds* out) {
  return copyFirst(holder()->getMGachaChanceupCharacterAttackTypeOddsListAll(), out,
                   [=](const MGachaChanceupCharacterAttackTypeOdds& row) {
                     return row.rarityType == rarityType &&
                            row.chanceupCharacterAttackType == chanceupCharacterAttackType;
                   });
}

bool GachaDataWork::getMGachaChanceupEnemyTypeOdds(int rarityType, int chanceupEnemyAppearenceType,
                                                   int chanceupEnemyType, MGachaChanceupEnemyTypeOdds* out) {
  return copyFirst(holder()->getMGachaChanceupEnemyTypeOddsListAll(), out, [=](const MGachaChanceupEnemyTypeOdds& row) {
    // The first two parts are the filter of getEnemyTypeOddsListFromRarity, and the enemy type
    // then picks one row out of that list. A change to the key belongs in both places.
    return row.rarityType == rarityType && row.chanceupEnemyAppearenceType == chanceupEnemyAppearenceType &&
           row.chanceupEnemyType == chanceupEnemyType;
  });
}

bool GachaDataWork::getMGachaSpecialAnimation(int gachaSpecialAnimationType, int internalNo,
                                              MGachaSpecialAnimation* out) {
  return copyFirst(holder()->getMGachaSpecialAnimationListAll(), out, [=](const MGachaSpecialAnimation& row) {
    return row.gachaSpecialAnimationType == gachaSpecialAnimationType && row.internalNo == internalNo;
  });
}

bool GachaDataWork::getMGachaSpecialAnimationDetail(int gachaSpecialAnimationGroupId, int animationNo, int rarityType,
                                                    int internalNo, MGachaSpecialAnimationDetail* out) {
  return copyFirst(
      holder()->getMGachaSpecialAnimationDetailListAll(), out, [=](const MGachaSpecialAnimationDetail& row) {
        // All four parts are compared. The first three select the group that
        // getGachaSpecialAnimationDetailList returns, and internalNo tells the rows of that group
        // apart.
        return row.gachaSpecialAnimationGroupId == gachaSpecialAnimationGroupId && row.animationNo == animationNo &&
               row.rarityType == rarityType && row.internalNo == internalNo;
      });
}

// ---- weight tables

std::vector<MGachaChanceupBackgroundSceneTypeOdds> GachaDataWork::getBackgroundOddsListFromRarity(int rarityType) {
  // The weights come back as stored, with no remainder row and no scaling to kTotalRate. A rarity
  // without rows gives an empty list, which a caller drawing from it has to expect.
  return copies(holder()->getMGachaChanceupBackgroundSceneTypeOddsListAll(),
                [=](const MGachaChanceupBackgroundSceneTypeOdds& row) { return row.rarityType == rarityType; });
}

std::vector<MGachaChanceupResurrectionTypeOdds> GachaDataWork::getResurrectioOddsListFromRarity(int rarityType) {
  return copies(holder()->getMGachaChanceupResurrectionTypeOddsListAll(),
                [=](const MGachaChanceupResurrectionTypeOdds& row) { return row.rarityType == rarityType; });
}

std::vector<MGachaChanceupCharacterAttackTypeOdds> GachaDataWork::getCharacterAttackTypeOddsListFromRarity(
    int rarityType) {
  return copies(holder()->getMGachaChanceupCharacterAttackTypeOddsListAll(),
                [=](const MGachaChanceupCharacterAttackTypeOdds& row) { return row.rarityType == rarityType; });
}

std::vector<MGachaChanceupEnemyTypeOdds> GachaDataWork::getEnemyTypeOddsListFromRarity(
    int rarityType, int chanceupEnemyAppearenceType) {
  return copies(holder()->getMGachaChanceupEnemyTypeOddsListAll(), [=](const MGachaChanceupEnemyTypeOdds& row) {
    return row.rarityType == rarityType && row.chanceupEnemyAppearenceType == chanceupEnemyAppearenceType;
  });
}

std::vector<MGachaChanceupBossRarityTypeOdds> GachaDataWork::getBossRarityTypeOdds(int rarityType) {
  // This query is the one way to the boss rarity rows through this facade: they have no setter,
  // single lookup or whole-table copy here.
  return copies(holder()->getMGachaChanceupBossRarityTypeOddsListAll(),
                [=](const MGachaChanceupBossRarityTypeOdds& row) { return row.rarityType == rarityType; });
}

// Copies the rarity's allies in one walk while taking their rates off kTotalRate, then gives the
// rest to the front row. Rates 30 and 20 yield three rows weighing 50, 30 and 20. A rarity with no
// allies still yields one row weighing 100, so the list is never empty.
std::vector<MGachaChanceupSpecialCharacterOdds> GachaDataWork::getCharacterOddsListFromRarity(int rarityType) {
  // The front row is reserved before the walk, so the allies land behind it in table order. Its
  // weight is filled in last because it is known only once every ally has been subtracted.
  std::vector<MGachaChanceupSpecialCharacterOdds> table(1);
  // Summed in 64 bits, so that large int rates cannot overflow while they are being subtracted.
  long long remainder = kTotalRate;
  for (const MGachaChanceupSpecialCharacterOdds* row : holder()->getMGachaChanceupSpecialCharacterOddsListAll()) {
    // This loop does not go through copies, so it has to skip null row pointers itself.
    if (!row || row->rarityType != rarityType) continue;
    table.push_back(*row);
    remainder -= row->rate;
  }
  // Allies whose rates pass the total leave nothing for "no ally": a negative weight would
  // break the presentation lottery, so the front row weighs 0 then.
  table.front().rarityType = rarityType;
  // Rates 70 and 50 leave -20, which is stored as 0; the allies keep their rates, so the table
  // then weighs 120 in total. The upper bound matters only if negative rates lift the remainder
  // past the int range. The explicit long long is needed because the three arguments differ in
  // type and deduction would fail.
  table.front().rate = static_cast<int>(std::clamp<long long>(remainder, 0, INT_MAX));
  return table;
}

std::vector<MGachaSpecialAnimation> GachaDataWork::getGachaSpecialAnimationList(int gachaSpecialAnimationType) {
  return copies(holder()->getMGachaSpecialAnimationListAll(), [=](const MGachaSpecialAnimation& row) {
    return row.gachaSpecialAnimationType == gachaSpecialAnimationType;
  });
}

std::vector<MGachaSpecialAnimationDetail> GachaDataWork::getGachaSpecialAnimationDetailList(
    int gachaSpecialAnimationGroupId, int animationNo, int rarityType) {
  // The rows returned can differ in internalNo and come in table order, not sorted by it. A caller
  // that needs them in number order must sort them.
  return copies(holder()->getMGachaSpecialAnimationDetailListAll(), [=](const MGachaSpecialAnimationDetail& row) {
    return row.gachaSpecialAnimationGroupId == gachaSpecialAnimationGroupId && row.animationNo == animationNo &&
           row.rarityType == rarityType;
  });
}

// ---- whole tables

std::vector<MGachaChanceupBackgroundSceneTypeOdds> GachaDataWork::getMGachaChanceupBackgroundSceneTypeOddsListAll() {
  // The one-argument copies accepts every row but still drops null pointers, so the result can be
  // shorter than the holder's list. Editing the returned rows leaves the holder unchanged; changes
  // go through the setters.
  return copies(holder()->getMGachaChanceupBackgroundSceneTypeOddsListAll());
}

std::vector<MGachaChanceupCharacter> GachaDataWork::getMGachaChanceupCharacterListAll() {
  return copies(holder()->getMGachaChanceupCharacterListAll());
}

std::vector<MGachaChanceupResurrectionTypeOdds> GachaDataWork::getMGachaChanceupResurrectionTypeOddsListAll() {
  return copies(holder()->getMGachaChanceupResurrectionTypeOddsListAll());
}

std::vector<MGachaChanceupSpecialCharacterOdds> GachaDataWork::getMGachaChanceupSpecialCharacterOddsListAll() {
  // These are the bare ally rows of all rarities, without the front row for no ally. To weigh a
  // draw, use getCharacterOddsListFromRarity instead.
  return copies(holder()->getMGachaChanceupSpecialCharacterOddsListAll());
}

std::vector<MGachaChanceupCharacterAttackTypeOdds> GachaDataWork::getMGachaChanceupCharacterAttackTypeOddsListAll() {
  return copies(holder()->getMGachaChanceupCharacterAttackTypeOddsListAll());
}

std::vector<MGachaChanceupEnemyTypeOdds> GachaDataWork::getMGachaChanceupEnemyTypeOddsListAll() {
  return copies(holder()->getMGachaChanceupEnemyTypeOddsListAll());
}

std::vector<MGachaSpecialAnimation> GachaDataWork::getMGachaSpecialAnimationListAll() {
  return copies(holder()->getMGachaSpecialAnimationListAll());
}

std::vector<MGachaSpecialAnimationDetail> GachaDataWork::getMGachaSpecialAnimationDetailListAll() {
  return copies(holder()->getMGachaSpecialAnimationDetailListAll());
}

}  // namespace Data
