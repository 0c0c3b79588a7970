// @file Facade of the card data: the player's cards and album joined with the card master tables, and the card calculations.
#include "data/work/CardDataWork.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "data/master/MDataManager.h"
#include "data/master/card/MCardData.h"
#include "data/master/character/MCharacterData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

// Compared with an effect row's cardBattleSkillEffectType in isBattleSkillEffectCounter.
constexpr int kCounterEffectType = 13;
// The limitBreakType of a card that has no branches to offer: getEeveeCardEvolutionList answers an
// empty list for it, and the distinct album list leaves its entries out.
constexpr int kEeveeWithoutBranches = 2;
// The limitBreakType of a card whose branches count as its evolution: its album entry is raised to
// stage 1 once a branch is in the album.
constexpr int kEeveeBranchesEvolve = 1;

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::sameText;
using FacadeQuery::copyFirstOrProbe;
using FacadeQuery::copyFirstOrZero;
using FacadeQuery::first;

// Gives only the amount added by the burst, not the boosted stat: floor(value * (effect - 1)),
// held within the unsigned range. With value 1000 and effect 1.5 the product is 500; with effect
// 1.0 or less the gain is 0.
unsigned int burstGain(int value, float effect) {
  // The multiplication is done in float, which holds whole numbers exactly only up to 16777216;
  // larger stats are rounded before the effect is applied.
  const float base = static_cast<float>(static_cast<unsigned int>(value));
  const float product = std::floor(base * (effect - 1.0f));
  // Written as a negated comparison so that NaN also ends here. A plain "product <= 0" is false
  // for NaN and would let it reach the cast below.
  if (!(product > 0.0f)) return 0;
  // 4294967296 is 2^32, one past the largest 32-bit unsigned value. Converting a float that
  // doesn't fit is undefined in C++, so this check has to stand before the cast.
  if (product >= 4294967296.0f) return UINT_MAX;
  return static_cast<unsigned int>(product);
}

}  // namespace

// The card master tables are reached through this holder; the player's own cards and album come
// from userCards(). The joins below read from both.
MCardData* CardDataWork::holder() { return MDataManager::sharedManager()->getMCardData(); }

IUserCardData* CardDataWork::userCards() { return UserDataManager::sharedManager()->getUserCardData(); }

// Reloads both sides, the card master tables first and then the player's cards and album, so a
// caller that wants only one of them refreshed should not use this.
void CardDataWork::loadMasterData() {
  holder()->loadMasterData();
  userCards()->loadUserData();
}

// ---- single rows

bool CardDataWork::getMCard(MCard* out, int cardId) {
  return copyFirst(holder()->getMCardListAll(), out, [cardId](const MCard& row) { return row.cardId == cardId; });
}

// A card has one evolution row per stage, so the stage is part of the key. The methods below treat
// stage 0 as the card before evolution and stage 1 as the evolved card.
bool CardDataWork::getMCardEvolution(MCardEvolution* out, int cardId, int limitBreakCount) {
  return copyFirst(holder()->getMCardEvolutionListAll(), out, [=](const MCardEvolution& row) {
    return row.cardId == cardId && row.limitBreakCount == limitBreakCount;
  });
}

bool CardDataWork::getMCardRarity(MCardRarity* out, int rarityType) {
  return copyFirst(holder()->getMCardRarityListAll(), out,
                   [rarityType](const MCardRarity& row) { return row.rarityType == rarityType; });
}

bool CardDataWork::getIUserCard(IUserCard* out, const char* userCardId) {
  // A null id answers false before the table is asked for, and `out` is left as it was. The
  // methods below that start from a userCardId pass it on unchecked and rely on this.
  if (!userCardId) return false;
  return copyFirst(userCards()->getIUserCardListAll(), out,
                   [userCardId](const IUserCard& row) { return sameText(row.userCardId, userCardId); });
}

// The stage belongs to the key, so one card can have a stage 0 and a stage 1 entry for the same
// user. Code that counts or sums over the album has to allow for that.
bool CardDataWork::getIUserCardDictionary(IUserCardDictionary* out, int userId, int cardId, int limitBreakCount) {
  return copyFirst(userCards()->getIUserCardDictionaryListAll(), out, [=](const IUserCardDictionary& row) {
    return row.userId == userId && row.cardId == cardId && row.limitBreakCount == limitBreakCount;
  });
}

bool CardDataWork::getMCardFeature(MCardFeature* out, int cardFeatureId) {
  return copyFirst(holder()->getMCardFeatureListAll(), out,
                   [cardFeatureId](const MCardFeature& row) { return row.cardFeatureId == cardFeatureId; });
}

bool CardDataWork::getMCardEpisodeNovel(MCardEpisodeNovel* out, int cardId, int limitBreakCount) {
  // Uses the same probing lookup as the community board facade, where a null `out` only asks
  // whether the row exists.
  return copyFirstOrProbe(holder()->getMCardEpisodeNovelListAll(), out, [=](const MCardEpisodeNovel& row) {
    return row.cardId == cardId && row.limitBreakCount == limitBreakCount;
  });
}

// False means the card belongs to no branch group. The branch evolution methods turn that into an
// empty list, and the distinct album list keeps such a card's entry unchanged.
bool CardDataWork::getMCardEevee(int cardId, MCardEevee* out) {
  return copyFirst(holder()->getMCardEeveeListAll(), out, [cardId](const MCardEevee& row) { return row.cardId == cardId; });
}

bool CardDataWork::getMCardBattleSkill(MCardBattleSkill* out, int cardBattleSkillId) {
  return copyFirstOrZero(holder()->getMCardBattleSkillListAll(), out, [cardBattleSkillId](const MCardBattleSkill& row) {
    return row.cardBattleSkillId == cardBattleSkillId;
  });
}

// The rate id names a set of rows and the skill level picks one of them. The level is matched
// exactly, so a level without its own row is a miss and is not rounded to a neighbour.
bool CardDataWork::getMCardBattleSkillInvocationRateLevel(MCardBattleSkillInvocationRateLevel* out,
                                                          int invocationRateId, int skillLevel) {
  return copyFirstOrZero(holder()->getMCardBattleSkillInvocationRateLevelListAll(), out,
                         [=](const MCardBattleSkillInvocationRateLevel& row) {
                           return row.invocationRateId == invocationRateId && row.skillLevel == skillLevel;
                         });
}

bool CardDataWork::getMCardBattleSkillEffect(MCardBattleSkillEffect* out, int cardBattleSkillEffectId) {
  return copyFirstOrZero(holder()->getMCardBattleSkillEffectListAll(), out, [=](const MCardBattleSkillEffect& row) {
    return row.cardBattleSkillEffectId == cardBattleSkillEffectId;
  });
}

// Works like the invocation rate lookup: the effect level id selects the set and the skill level
// the row, again by exact match.
bool CardDataWork::getMCardBattleSkillEffectLevel(MCardBattleSkillEffectLevel* out, int effectLevelId,
                                                  int skillLevel) {
  return copyFirstOrZero(holder()->getMCardBattleSkillEffectLevelListAll(), out,
                         [=](const MCardBattleSkillEffectLevel& row) {
                           return row.effectLevelId == effectLevelId && row.skillLevel == skillLevel;
                         });
}

// All three types must agree. There is no fallback to a row that matches only the effect type.
bool CardDataWork::getMCardBattleSkillEffectAnimation(MCardBattleSkillEffectAnimation* out, int effectType,
                                                      int strengthType, int categoryType) {
  return copyFirst(holder()->getMCardBattleSkillEffectAnimationListAll(), out,
                   [=](const MCardBattleSkillEffectAnimation& row) {
                     return row.cardBattleSkillEffectType == effectType &&
                            row.cardBattleSkillEffectStrengthType == strengthType &&
                            row.cardBattleSkillEffectCategoryType == categoryType;
                   });
}

// The point limit is compared for equality, not as a threshold: with rows at 100 and 200, asking
// for 150 finds nothing. To find the step that a point total has reached, take the rows from
// getMCardBelovedBonusList and compare them there.
bool CardDataWork::getMCardBelovedBonus(int cardBelovedBonusId, int cardBelovedPointLimen, MCardBelovedBonus* out) {
  return copyFirst(holder()->getMCardBelovedBonusListAll(), out, [=](const MCardBelovedBonus& row) {
    return row.cardBelovedBonusId == cardBelovedBonusId && row.cardBelovedPointLimen == cardBelovedPointLimen;
  });
}

bool CardDataWork::getMCardDictionaryReward(int cardDictionaryRewardId, MCardDictionaryReward* out) {
  return copyFirst(holder()->getMCardDictionaryRewardListAll(), out, [=](const MCardDictionaryReward& row) {
    return row.cardDictionaryRewardId == cardDictionaryRewardId;
  });
}

bool CardDataWork::getMCardBelovedReward(int cardBelovedRewardId, MCardBelovedReward* out) {
  return copyFirst(holder()->getMCardBelovedRewardListAll(), out, [=](const MCardBelovedReward& row) {
    return row.cardBelovedRewardId == cardBelovedRewardId;
  });
}

bool CardDataWork::getMCardSupportSkill(int cardSupportSkillId, MCardSupportSkill* out) {
  return copyFirst(holder()->getMCardSupportSkillListAll(), out, [=](const MCardSupportSkill& row) {
    return row.cardSupportSkillId == cardSupportSkillId;
  });
}

bool CardDataWork::getMCardPowerupDifferentRarityPoint(MCardPowerupDifferentRarityPoint* out, int differentRarityNum) {
  return copyFirst(holder()->getMCardPowerupDifferentRarityPointListAll(), out,
                   [=](const MCardPowerupDifferentRarityPoint& row) { return row.differentRarityNum == differentRarityNum; });
}

bool CardDataWork::getMCardPowerupResultRate(MCardPowerupResultRate* out, int powerupResultType) {
  return copyFirst(holder()->getMCardPowerupResultRateListAll(), out,
                   [=](const MCardPowerupResultRate& row) { return row.powerupResultType == powerupResultType; });
}

bool CardDataWork::getMCooperationSkill(MCooperationSkill* out, int cooperationSkillId) {
  return copyFirst(holder()->getMCooperationSkillListAll(), out,
                   [=](const MCooperationSkill& row) { return row.cooperationSkillId == cooperationSkillId; });
}

// ---- counts and lists

int CardDataWork::getIUserCardNum() { return static_cast<int>(userCards()->getIUserCardListAll().size()); }

// Any non-zero warehouseFlg counts as stored. getIUserCardNumFromUserCard counts the zero ones, so
// the two numbers add up to getIUserCardNum.
int CardDataWork::getIUserCardNumFromWarehouse() {
  return FacadeQuery::count(userCards()->getIUserCardListAll(), [](const IUserCard& row) { return row.warehouseFlg != 0; });
}

int CardDataWork::getIUserCardNumFromUserCard() {
  return FacadeQuery::count(userCards()->getIUserCardListAll(), [](const IUserCard& row) { return row.warehouseFlg == 0; });
}

// Counts entries, not card kinds: a card entered at stage 0 and at stage 1 adds two.
int CardDataWork::getIUserCardDictionaryNum() {
  return static_cast<int>(userCards()->getIUserCardDictionaryListAll().size());
}

int CardDataWork::getIUserCardDictionaryNumCharacter(int characterId) {
  return FacadeQuery::count(userCards()->getIUserCardDictionaryListAll(),
                            [characterId](const IUserCardDictionary& row) { return row.characterId == characterId; });
}

std::vector<IUserCard> CardDataWork::getIUserCardListAll() { return copies(userCards()->getIUserCardListAll()); }

// Splits the cards by the same flag test as the two counts above, so the list sizes agree with
// those numbers while the table is unchanged.
std::vector<IUserCard> CardDataWork::getIUserCardListAllFromWarehouse() {
  return copies(userCards()->getIUserCardListAll(), [](const IUserCard& row) { return row.warehouseFlg != 0; });
}

std::vector<IUserCard> CardDataWork::getIUserCardListAllFromUserCard() {
  return copies(userCards()->getIUserCardListAll(), [](const IUserCard& row) { return row.warehouseFlg == 0; });
}

std::vector<IUserCardDictionary> CardDataWork::getIUserCardDictionaryListAll() {
  return copies(userCards()->getIUserCardDictionaryListAll());
}

std::vector<MCard> CardDataWork::getMCardListAllFromCharacterId(int characterId) {
  return copies(holder()->getMCardListAll(), [characterId](const MCard& row) { return row.characterId == characterId; });
}

// Joins each episode to its card to learn the character, keeping the episode table's order. Each
// episode that passes the stage test costs a search of the card table.
std::vector<MCardEpisodeNovel> CardDataWork::getMCardEpisodeNovelListFromCharacterId(int characterId,
                                                                                     bool includeStageOne) {
  std::vector<MCardEpisodeNovel> episodes;
  for (const MCardEpisodeNovel* episode : holder()->getMCardEpisodeNovelListAll()) {
    // Only stage 1 is filtered; episodes of stage 0, or of a stage above 1, are kept whatever the
    // flag says.
    if (!includeStageOne && episode->limitBreakCount == 1) continue;
    MCard card;
    // An episode whose cardId has no card row is dropped, since its character can't be told.
    if (getMCard(&card, episode->cardId) && card.characterId == characterId) episodes.push_back(*episode);
  }
  return episodes;
}

std::vector<MCard> CardDataWork::getMCardListAll() { return copies(holder()->getMCardListAll()); }
std::vector<MCardEvolution> CardDataWork::getMCardEvolutionListAll() { return copies(holder()->getMCardEvolutionListAll()); }
std::vector<MCardRarity> CardDataWork::getMCardRarityListAll() { return copies(holder()->getMCardRarityListAll()); }
std::vector<MCardFeature> CardDataWork::getMCardFeatureListAll() { return copies(holder()->getMCardFeatureListAll()); }
std::vector<MCardEpisodeNovel> CardDataWork::getMCardEpisodeNovelListAll() {
  return copies(holder()->getMCardEpisodeNovelListAll());
}
std::vector<MCardEevee> CardDataWork::getMCardEeveeListAll() { return copies(holder()->getMCardEeveeListAll()); }
std::vector<MCardBattleSkill> CardDataWork::getMCardBattleSkillListAll() {
  return copies(holder()->getMCardBattleSkillListAll());
}
std::vector<MCardBattleSkillInvocationRateLevel> CardDataWork::getMCardBattleSkillInvocationRateLevelListAll() {
  return copies(holder()->getMCardBattleSkillInvocationRateLevelListAll());
}
std::vector<MCardBattleSkillEffect> CardDataWork::getMCardBattleSkillEffectListAll() {
  return copies(holder()->getMCardBattleSkillEffectListAll());
}
std::vector<MCardBattleSkillEffectLevel> CardDataWork::getMCardBattleSkillEffectLevelListAll() {
  return copies(holder()->getMCardBattleSkillEffectLevelListAll());
}
std::vector<MCardBattleSkillEffectAnimation> CardDataWork::getMCardBattleSkillEffectAnimationListAll() {
  return copies(holder()->getMCardBattleSkillEffectAnimationListAll());
}
std::vector<MCardPowerupDifferentRarityPoint> CardDataWork::getMCardPowerupDifferentRarityPointListAll() {
  return copies(holder()->getMCardPowerupDifferentRarityPointListAll());
}
std::vector<MCardPowerupResultRate> CardDataWork::getMCardPowerupResultRateListAll() {
  return copies(holder()->getMCardPowerupResultRateListAll());
}
std::vector<MCardBelovedBonus> CardDataWork::getMCardBelovedBonusListAll() {
  return copies(holder()->getMCardBelovedBonusListAll());
}
std::vector<MCardDictionaryReward> CardDataWork::getMCardDictionaryRewardListAll() {
  return copies(holder()->getMCardDictionaryRewardListAll());
}
std::vector<MCardBelovedReward> CardDataWork::getMCardBelovedRewardListAll() {
  return copies(holder()->getMCardBelovedRewardListAll());
}
std::vector<MCardSupportSkill> CardDataWork::getMCardSupportSkillListAll() {
  return copies(holder()->getMCardSupportSkillListAll());
}

// ---- changes

bool CardDataWork::setIUserCard(const IUserCard& row) {
  // The result is true whatever happens to the row, so it can't be used to tell an insert from a
  // replacement. The same holds for the album setter and the two erase methods that take a row.
  userCards()->setIUserCard(row);
  return true;
}

bool CardDataWork::setIUserCardDictionary(const IUserCardDictionary& row) {
  userCards()->setIUserCardDictionary(row);
  return true;
}

bool CardDataWork::eraseIUserCard(const IUserCard& row) {
  userCards()->eraseIUserCard(row);
  return true;
}

bool CardDataWork::eraseIUserCardDictionary(const IUserCardDictionary& row) {
  userCards()->eraseIUserCardDictionary(row);
  return true;
}

// The erase call takes a whole row, so the card is looked up first. A null or unknown id answers
// false and nothing is erased.
bool CardDataWork::eraseIUserCardId(const char* userCardId) {
  IUserCard card;
  if (!getIUserCard(&card, userCardId)) return false;
  return eraseIUserCard(card);
}

// ---- joined records

bool CardDataWork::getCardDataOfDetail(int cardId, int limitBreakCount, DetailCardData* out) {
  // The lookups run as a chain and stop at the first miss. On false `out` may already be partly
  // filled: a known card at a stage without a row leaves mCard written. Callers should use the
  // record only when the answer is true.
  if (!out) return false;
  if (!getMCard(&out->mCard, cardId)) return false;
  if (!getMCardEvolution(&out->mCardEvolution, cardId, limitBreakCount)) return false;
  // The rarity comes from the evolution row, not from the card, so the same card can have a
  // different rarity at each stage. That is why the evolution has to be read first.
  return getMCardRarity(&out->mCardRarity, out->mCardEvolution.rarityType);
}

// The stage is taken from the player's card, so the detail shows the card as it is owned now.
bool CardDataWork::getCardDataOfDetailFromUserCardId(const char* userCardId, DetailCardData* out) {
  IUserCard card;
  if (!getIUserCard(&card, userCardId)) return false;
  return getCardDataOfDetail(card.cardId, card.limitBreakCount, out);
}

// An effect id of 0 means the slot is unused, and that slot of `data` is left untouched. A caller
// that reuses a filled record has to reset the slots first.
void CardDataWork::fillSkillEffects(CompleteCardData& data, int effect1Id, int effect2Id) {
  if (effect1Id != 0) getMCardBattleSkillEffect(&data.mCardBattleSkillEffect1, effect1Id);
  if (effect2Id != 0) getMCardBattleSkillEffect(&data.mCardBattleSkillEffect2, effect2Id);
}

// Unlike getCardDataOfDetail this goes on after a miss and reports none, so a caller has to check
// the ids in the parts it needs. The order matters: the card gives the feature id, the evolution
// gives the rarity and skill ids, and the skill gives the effect ids.
CompleteCardData CardDataWork::getCardDataOfComplete(int cardId, int limitBreakCount) {
  CompleteCardData data;
  getMCard(&data.mCard, cardId);
  getMCardEvolution(&data.mCardEvolution, cardId, limitBreakCount);
  getMCardRarity(&data.mCardRarity, data.mCardEvolution.rarityType);
  getMCardFeature(&data.mCardFeature, data.mCard.cardFeatureId);
  getMCardBattleSkill(&data.mCardBattleSkill, data.mCardEvolution.cardBattleSkillId);
  fillSkillEffects(data, data.mCardBattleSkill.cardBattleSkillEffect1Id, data.mCardBattleSkill.cardBattleSkillEffect2Id);
  return data;
}

// Builds the master record for the card's own kind and stage, then adds the player's card and
// chooses the effects anew. A null or unknown id gives a default record, which looks the same as
// one with nothing filled in.
CompleteCardData CardDataWork::getCardDataOfComplete(const char* userCardId) {
  IUserCard card;
  if (!getIUserCard(&card, userCardId)) return CompleteCardData();
  CompleteCardData data = getCardDataOfComplete(card.cardId, card.limitBreakCount);
  // The effects come again from the card: raised effects replace the skill's own.
  data.mCardBattleSkillEffect1 = MCardBattleSkillEffect();
  // Both slots are emptied because the call above has already filled them from the skill. Without
  // the reset, a slot that the second fill doesn't write would still show the old effect.
  data.mCardBattleSkillEffect2 = MCardBattleSkillEffect();
  data.iUserCard = card;
  // Each slot is decided by itself, 0 meaning not raised. With skill effects 300 and 301 and
  // raised ids 0 and 901, the card ends up with effects 300 and 901.
  const int effect1Id = card.raiseSkillEffect1Id != 0 ? card.raiseSkillEffect1Id : data.mCardBattleSkill.cardBattleSkillEffect1Id;
  const int effect2Id = card.raiseSkillEffect2Id != 0 ? card.raiseSkillEffect2Id : data.mCardBattleSkill.cardBattleSkillEffect2Id;
  fillSkillEffects(data, effect1Id, effect2Id);
  return data;
}

// ---- bond burst

unsigned int CardDataWork::getKizunaBurstUpParamWithOffense(const IUserCard& card, const MCardRarity& rarity) {
  // Answers the increase alone; the caller adds it to the offense. An offense of 2000 with a
  // kizunaBurstEffect of 1.25 gives 500.
  return burstGain(card.offense, rarity.kizunaBurstEffect);
}

unsigned int CardDataWork::getKizunaBurstUpParamWithDefense(const IUserCard& card, const MCardRarity& rarity) {
  return burstGain(card.defense, rarity.kizunaBurstEffect);
}

// Follows the ids from the player's card to its stage, from the stage to the evolution and from
// there to the rarity. The cardId comes from the argument and isn't compared with the player's
// card, so both must name the same card or the rarity is that of another one.
unsigned int CardDataWork::getKizunaBurstUpParamWithOffense(const char* userCardId, int cardId) {
  IUserCard card;
  MCardEvolution evolution;
  MCardRarity rarity;
  getIUserCard(&card, userCardId);
  // Has to follow the card lookup, because the stage read there is half of this key.
  getMCardEvolution(&evolution, cardId, card.limitBreakCount);
  getMCardRarity(&rarity, evolution.rarityType);
  return getKizunaBurstUpParamWithOffense(card, rarity);
}

// Takes the same path as the offense version, and the same rule holds for the two ids; only the
// stat that is multiplied differs.
unsigned int CardDataWork::getKizunaBurstUpParamWithDefense(const char* userCardId, int cardId) {
  IUserCard card;
  MCardEvolution evolution;
  MCardRarity rarity;
  getIUserCard(&card, userCardId);
  getMCardEvolution(&evolution, cardId, card.limitBreakCount);
  getMCardRarity(&rarity, evolution.rarityType);
  return getKizunaBurstUpParamWithDefense(card, rarity);
}

// ---- branch evolution

std::vector<MCard> CardDataWork::getEeveeCardList(int cardId) {
  // Collects the cards that share the given card's limitBreakGroupId, the card itself included, in
  // the order of the branch table. A card that is not in that table gives an empty list.
  std::vector<MCard> cards;
  MCardEevee own;
  if (!getMCardEevee(cardId, &own)) return cards;
  // The card list is fetched once before the loop, so each group member costs only a search and
  // not another fetch of the whole list.
  const std::vector<MCard*> all = holder()->getMCardListAll();
  for (const MCardEevee* member : holder()->getMCardEeveeListAll()) {
    if (member->limitBreakGroupId != own.limitBreakGroupId) continue;
    const int memberId = member->cardId;
    // A group member without a card row is left out, so the result can be shorter than the group.
    if (const MCard* card = first(all, [memberId](const MCard& row) { return row.cardId == memberId; })) cards.push_back(*card);
  }
  return cards;
}

std::vector<MCard> CardDataWork::getEeveeCardEvolutionList(int cardId) {
  std::vector<MCard> cards;
  MCardEevee own;
  // Cards outside the branch table and cards of the no-branches type both end here with an empty
  // list. For a group of 10, 11 and 12, asking with 10 gives 11 and 12; if 11 has the no-branches
  // type, asking with 11 gives nothing.
  if (!getMCardEevee(cardId, &own) || own.limitBreakType == kEeveeWithoutBranches) return cards;
  for (const MCard& card : getEeveeCardList(cardId)) {
    if (card.cardId != own.cardId) cards.push_back(card);
  }
  return cards;
}

// Gives at most one evolution row per group member, the given card included, and ignores
// limitBreakType. It is therefore not limited to the cards that getEeveeCardEvolutionList would
// answer.
std::vector<MCardEvolution> CardDataWork::getMCardEvolutionListEevee(int cardId) {
  std::vector<MCardEvolution> evolutions;
  MCardEevee own;
  if (!getMCardEevee(cardId, &own)) return evolutions;
  const std::vector<MCardEvolution*> all = holder()->getMCardEvolutionListAll();
  for (const MCardEevee* member : holder()->getMCardEeveeListAll()) {
    if (member->limitBreakGroupId != own.limitBreakGroupId) continue;
    const int memberId = member->cardId;
    // Only the cardId is compared, so a card with rows for several stages gives whichever comes
    // first in the table. getMCardEvolutionPreEvolved sees only these rows.
    if (const MCardEvolution* evolution = first(all, [memberId](const MCardEvolution& row) { return row.cardId == memberId; })) {
      evolutions.push_back(*evolution);
    }
  }
  return evolutions;
}

bool CardDataWork::getMCardEvolutionPreEvolved(MCardEvolution* out, int cardId) {
  bool found = false;
  for (const MCardEvolution& evolution : getMCardEvolutionListEevee(cardId)) {
    if (evolution.limitBreakCount != 0) continue;
    // The loop runs on after a match, so if several members are at stage 0 the last one stays in
    // `out`. A null `out` only asks whether there is one.
    if (out) *out = evolution;
    found = true;
  }
  return found;
}

// Looks at the cards the given one can branch into, not at the card itself, and reads them at
// stage 1. One branch with a support skill is enough; a card without branches answers false.
bool CardDataWork::hasSupportSkillForEevee(int cardId) {
  for (const MCard& card : getEeveeCardEvolutionList(cardId)) {
    MCardEvolution evolved;
    if (getMCardEvolution(&evolved, card.cardId, 1) && evolved.cardSupportSkillId != 0) return true;
  }
  return false;
}

// Goes from each branch to its stage 1 evolution and on to that evolution's battle skill. A second
// effect id other than 0 marks the skill as double.
bool CardDataWork::hasDoubleSkillForEevee(int cardId) {
  for (const MCard& card : getEeveeCardEvolutionList(cardId)) {
    MCardEvolution evolved;
    MCardBattleSkill skill;
    // A branch without a stage 1 row is passed over, so it doesn't stop the search through the
    // others.
    if (!getMCardEvolution(&evolved, card.cardId, 1)) continue;
    if (getMCardBattleSkill(&skill, evolved.cardBattleSkillId) && skill.cardBattleSkillEffect2Id != 0) return true;
  }
  return false;
}

bool CardDataWork::isBattleSkillEffectCounter(int cardBattleSkillEffectId) {
  // The lookup goes through a local facade that reaches the same shared holder, so nothing of the
  // calling object is used. An unknown effect id answers false, because the type is read only
  // after a successful lookup.
  CardDataWork work;
  MCardBattleSkillEffect effect;
  return work.getMCardBattleSkillEffect(&effect, cardBattleSkillEffectId) &&
         effect.cardBattleSkillEffectType == kCounterEffectType;
}

// ---- bond points and album counts

int CardDataWork::getCharacterBelovedPointSum(int characterId) {
  // A card kind may stand in the album once per evolution stage; each owned card counts once.
  std::set<int> cardIds;
  // The album supplies only the set of card ids for the character; the points are taken from the
  // owned cards. With card 5 in the album at stages 0 and 1, and two owned copies holding 30 and
  // 20 points, the set is {5} and the sum is 50.
  for (const IUserCardDictionary* entry : userCards()->getIUserCardDictionaryListAll()) {
    if (entry->characterId == characterId) cardIds.insert(entry->cardId);
  }
  int sum = 0;
  for (const IUserCard* card : userCards()->getIUserCardListAll()) {
    // A card whose id has no album entry for this character adds nothing, even if the player owns
    // it.
    if (cardIds.count(card->cardId)) sum += card->cardBelovedPoint;
  }
  return sum;
}

// Folds a branch group into one album entry: branch cards are dropped and the card they come from
// is shown as evolved. If card 10 evolves into branch 11 and both are in the album, the result has
// one entry, for card 10 at stage 1. Cards outside the branch table pass through unchanged.
std::vector<IUserCardDictionary> CardDataWork::getIUserCardDictionaryListDistinctEevee() {
  std::vector<IUserCardDictionary> entries;
  const std::vector<IUserCardDictionary*> album = userCards()->getIUserCardDictionaryListAll();
  for (const IUserCardDictionary* stored : album) {
    // Works on a copy, because the stage may be rewritten below and the cached album has to keep
    // the stored value.
    IUserCardDictionary entry = *stored;
    MCardEevee eevee;
    if (getMCardEevee(entry.cardId, &eevee)) {
      // The entry is dropped whether or not the card it branches from is in the album, so a branch
      // alone in the album leaves no trace in the result.
      if (eevee.limitBreakType == kEeveeWithoutBranches) continue;
      if (eevee.limitBreakType == kEeveeBranchesEvolve) {
        for (const MCard& branch : getEeveeCardEvolutionList(entry.cardId)) {
          const int branchId = branch.cardId;
          // Any album entry of the branch will do, whatever its stage or user. One hit settles the
          // stage, so the search stops there.
          if (first(album, [branchId](const IUserCardDictionary& row) { return row.cardId == branchId; })) {
            entry.limitBreakCount = 1;
            break;
          }
        }
      }
    }
    entries.push_back(entry);
  }
  return entries;
}

// An entry at stage 1 counts 2, for the card and its evolution, and any other entry counts 1. A
// folded branch group at stage 1 and one plain entry at stage 0 give 3.
int CardDataWork::getIUserCardDictionaryNumCharacterLimitBreak(int characterId) {
  int number = 0;
  for (const IUserCardDictionary& entry : getIUserCardDictionaryListDistinctEevee()) {
    if (entry.characterId == characterId) number += entry.limitBreakCount == 1 ? 2 : 1;
  }
  return number;
}

// ---- bond-point cost

int CardDataWork::getMCardBelovedCost(int rarityType, int beforeConvergeCost, int convergeCount) {
  // All three values must match one row: the rarity, the cost before converging and the number
  // converged.
  const MCardRarityBelovedPointCost* row =
      first(holder()->getMCardRarityBelovedPointCostListAll(), [=](const MCardRarityBelovedPointCost& cost) {
        return cost.rarityType == rarityType && cost.beforeConvergeCost == beforeConvergeCost &&
               cost.convergeCount == convergeCount;
      });
  // Without a matching row there is no change and the given cost is answered. For a cost of 100, a
  // row with cost 80 gives 80 and a missing row gives 100, so a result equal to the input doesn't
  // prove that a row exists.
  return row ? row->cost : beforeConvergeCost;
}

std::vector<MCardRarityBelovedPointCost> CardDataWork::getMCardRarityBelovedPointCostByRarityCost(
    int rarityType, int beforeConvergeCost) {
  // Selects the rows that getMCardBelovedCost chooses from for one rarity and cost, so a caller
  // can go through the steps by convergeCount.
  std::vector<MCardRarityBelovedPointCost> rows =
      copies(holder()->getMCardRarityBelovedPointCostListAll(), [=](const MCardRarityBelovedPointCost& cost) {
        return cost.rarityType == rarityType && cost.beforeConvergeCost == beforeConvergeCost;
      });
  // The counts are compared as unsigned, which puts a negative one after all the others. The sort
  // is stable, so rows with equal counts keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](const MCardRarityBelovedPointCost& a, const MCardRarityBelovedPointCost& b) {
    return static_cast<unsigned int>(a.convergeCount) < static_cast<unsigned int>(b.convergeCount);
  });
  return rows;
}

std::vector<MCardRarityBelovedPointCost> CardDataWork::getMCardRarityBelovedPointCostListAll() {
  return copies(holder()->getMCardRarityBelovedPointCostListAll());
}

// Gives the whole set of steps for one bonus id in table order. They are not sorted by point
// limit, so a caller that needs them ascending has to sort them.
std::vector<MCardBelovedBonus> CardDataWork::getMCardBelovedBonusList(int cardBelovedBonusId) {
  return copies(holder()->getMCardBelovedBonusListAll(),
                [=](const MCardBelovedBonus& row) { return row.cardBelovedBonusId == cardBelovedBonusId; });
}

// ---- cooperation skills

bool CardDataWork::getMSuperCooperationSkillAnimation(int animationGroupId, int cutinAnimationGroupId, int value,
                                                      MSuperCooperationSkillAnimation* out) {
  // The value is part of the key here; the next lookup takes the same two group ids without it.
  return copyFirst(holder()->getMSuperCooperationSkillAnimationListAll(), out,
                   [=](const MSuperCooperationSkillAnimation& row) {
                     return row.animationGroupId == animationGroupId && row.cutinAnimationGroupId == cutinAnimationGroupId &&
                            row.value == value;
                   });
}

// Despite the name nothing is drawn at random: the first row of the two groups in table order is
// answered, so repeated calls give the same row while the table is unchanged.
bool CardDataWork::getMSuperCooperationSkillAnimationRandom(int animationGroupId, int cutinAnimationGroupId,
                                                            MSuperCooperationSkillAnimation* out) {
  return copyFirst(holder()->getMSuperCooperationSkillAnimationListAll(), out,
                   [=](const MSuperCooperationSkillAnimation& row) {
                     return row.animationGroupId == animationGroupId && row.cutinAnimationGroupId == cutinAnimationGroupId;
                   });
}

bool CardDataWork::getMSuperCooperationSkillAnimationOdds(int animationGroupId, int cutinAnimationGroupId,
                                                          MSuperCooperationSkillAnimationOdds* out) {
  return copyFirst(holder()->getMSuperCooperationSkillAnimationOddsListAll(), out,
                   [=](const MSuperCooperationSkillAnimationOdds& row) {
                     return row.animationGroupId == animationGroupId && row.cutinAnimationGroupId == cutinAnimationGroupId;
                   });
}

bool CardDataWork::getMSuperCooperationSkill(int cooperationSkillId, MSuperCooperationSkill* out) {
  return copyFirst(holder()->getMSuperCooperationSkillListAll(), out,
                   [=](const MSuperCooperationSkill& row) { return row.cooperationSkillId == cooperationSkillId; });
}

// The require type is part of the key, so one character can have several rows for the same skill.
bool CardDataWork::getMCharacterSuperCooperationSkill(int cooperationSkillId, int characterId, int requireType,
                                                      MCharacterSuperCooperationSkill* out) {
  return copyFirst(holder()->getMCharacterSuperCooperationSkillListAll(), out,
                   [=](const MCharacterSuperCooperationSkill& row) {
                     return row.cooperationSkillId == cooperationSkillId && row.characterId == characterId &&
                            row.requireType == requireType;
                   });
}

bool CardDataWork::getMSuperCooperationSkillSerif(int superCooperationSkillSerifId, MSuperCooperationSkillSerif* out) {
  return copyFirst(holder()->getMSuperCooperationSkillSerifListAll(), out, [=](const MSuperCooperationSkillSerif& row) {
    return row.superCooperationSkillSerifId == superCooperationSkillSerifId;
  });
}

// Filters on animationPlayValue, while getMSuperCooperationSkillSerifList below filters on
// animationPlayType. Both take two plain ints, so the compiler won't notice if the two methods are
// mixed up.
std::vector<MSuperCooperationSkillSerif> CardDataWork::getMSuperCooperationSkillSerifListSkill(int animationPlayValue,
                                                                                              int characterId) {
  return copies(holder()->getMSuperCooperationSkillSerifListAll(), [=](const MSuperCooperationSkillSerif& row) {
    return row.characterId == characterId && row.animationPlayValue == animationPlayValue;
  });
}

std::vector<MSuperCooperationSkillSerif> CardDataWork::getMSuperCooperationSkillSerifList(int animationPlayType,
                                                                                         int characterId) {
  return copies(holder()->getMSuperCooperationSkillSerifListAll(), [=](const MSuperCooperationSkillSerif& row) {
    return row.characterId == characterId && row.animationPlayType == animationPlayType;
  });
}

// The lines have no order of their own here; it comes from the animations that refer to them. The
// animations of the two groups are picked and sorted, and each is then replaced by its line.
std::vector<MSuperCooperationSkillSerif> CardDataWork::getMSuperCooperationSkillSerifListOrder(
    int animationGroupId, int cutinAnimationGroupId) {
  std::vector<MSuperCooperationSkillAnimation> animations =
      copies(holder()->getMSuperCooperationSkillAnimationListAll(), [=](const MSuperCooperationSkillAnimation& row) {
        return row.animationGroupId == animationGroupId && row.cutinAnimationGroupId == cutinAnimationGroupId;
      });
  // After the filter every row has the same cut-in group, so the value decides the order:
  // animations with values 3, 1 and 2 give their lines as 1, 2, 3. Equal values keep their table
  // order.
  std::stable_sort(animations.begin(), animations.end(),
                   [](const MSuperCooperationSkillAnimation& a, const MSuperCooperationSkillAnimation& b) {
                     const auto key = [](const MSuperCooperationSkillAnimation& row) {
                       return std::make_pair(static_cast<unsigned int>(row.cutinAnimationGroupId),
                                             static_cast<unsigned int>(row.value));
                     };
                     return key(a) < key(b);
                   });
  std::vector<MSuperCooperationSkillSerif> lines;
  for (const MSuperCooperationSkillAnimation& animation : animations) {
    MSuperCooperationSkillSerif line;
    // An animation whose line id has no row is skipped, and a line used by two animations appears
    // twice. The result therefore can't be matched to the animations by index.
    if (getMSuperCooperationSkillSerif(animation.superCooperationSkillSerifId, &line)) lines.push_back(line);
  }
  return lines;
}

// True when each character that speaks in the animation is among the given ids. Lines by
// characters 1 and 4 pass with {1, 2, 4} and fail with {1, 2}. An animation without lines passes
// with any ids, even none.
bool CardDataWork::isContainAllCharacter(const MSuperCooperationSkillAnimationOdds& odds,
                                         const std::vector<int>& characterIds) {
  for (const MSuperCooperationSkillSerif& line :
       getMSuperCooperationSkillSerifListOrder(odds.animationGroupId, odds.cutinAnimationGroupId)) {
    if (std::find(characterIds.begin(), characterIds.end(), line.characterId) == characterIds.end()) return false;
  }
  return true;
}

std::vector<MSuperCooperationSkillAnimationOdds> CardDataWork::getMSuperCooperationSkillAnimationOddsListFrom(
    int animationGroupId, const std::vector<int>& characterIds) {
  std::vector<MSuperCooperationSkillAnimationOdds> playable;
  for (const MSuperCooperationSkillAnimationOdds* odds : holder()->getMSuperCooperationSkillAnimationOddsListAll()) {
    if (odds->animationGroupId != animationGroupId) continue;
    // Only play type 1 depends on the characters; other types are taken at once, and the test on
    // the left spares them the search through the lines. The rows are not weighted or drawn here,
    // so the choice among them is left to the caller.
    if (odds->animationPlayType != 1 || isContainAllCharacter(*odds, characterIds)) playable.push_back(*odds);
  }
  return playable;
}

// These rows belong to the character holder, not to the card holder that the other cooperation
// skill lookups use, so this class's loadMasterData does not ask for them to be reloaded.
std::vector<MCharacterCooperationSkill> CardDataWork::getMCharacterCooperationSkillList(int cooperationSkillId) {
  return copies(MDataManager::sharedManager()->getMCharacterData()->getMCharacterCooperationSkillListAll(),
                [=](const MCharacterCooperationSkill& row) { return row.cooperationSkillId == cooperationSkillId; });
}

std::vector<MSuperCooperationSkillAnimation> CardDataWork::getMSuperCooperationSkillAnimationListAll() {
  return copies(holder()->getMSuperCooperationSkillAnimationListAll());
}
std::vector<MSuperCooperationSkill> CardDataWork::getMSuperCooperationSkillListAll() {
  return copies(holder()->getMSuperCooperationSkillListAll());
}
std::vector<MCharacterSuperCooperationSkill> CardDataWork::getMCharacterSuperCooperationSkillListAll() {
  return copies(holder()->getMCharacterSuperCooperationSkillListAll());
}
// Holds the rows of every animation group, including those whose characters are not present;
// getMSuperCooperationSkillAnimationOddsListFrom gives the playable ones.
std::vector<MSuperCooperationSkillAnimationOdds> CardDataWork::getMSuperCooperationSkillAnimationOddsListAll() {
  return copies(holder()->getMSuperCooperationSkillAnimationOddsListAll());
}
std::vector<MSuperCooperationSkillSerif> CardDataWork::getMSuperCooperationSkillSerifListAll() {
  return copies(holder()->getMSuperCooperationSkillSerifListAll());
}

}  // namespace Data
