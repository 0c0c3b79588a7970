// @file The PvP presentation helpers: cards by id, rank backgrounds and the super-cooperation cut-in lines.
#include "Classes/Work/PvpWork/PvpUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCParticleSystemQuad.h"
#include "engine/scene/CCSprite.h"

namespace {

// Play types of an odds row. 1 plays the lines in their stored order; 2 draws speakers and takes
// their lines by character; any other value also draws speakers but takes the lines of the
// animation group.
constexpr int kPlayTypeOrdered = 1;
constexpr int kPlayTypeCharacter = 2;
constexpr const char* kEffectPatternKey = "SUPER_COOPERATION_SKILL_EFFECT_PATTERN";

// The bound must be above zero. The callers see to it by checking their lists for empty and the
// sum of the rates for zero before they draw.
uint32_t randomBelow(size_t bound) {
  return engine::Random::getInstance()->nextBelow(static_cast<uint32_t>(bound));
}

// Empty text gives no parts at all, and a separator at the end adds none: "1,2," gives "1" and
// "2". An empty part in the middle is kept, so "1,,2" gives three.
std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// The display number of the first back card with the id; -1 when none, 0 ends the search.
int backDispNo(const std::string& userCardId, const std::vector<BattleSubCard>& cards) {
  for (const BattleSubCard& card : cards) {
    if (card.userCardId == userCardId) return card.dispNo;
  }
  return -1;
}

// A card without a master row adds nothing. Characters that occur twice are kept twice, which
// doubles their chance in a later draw.
void appendCharacter(std::vector<int>* characters, int cardId) {
  MCard card;
  if (Data::CardDataWork().getMCard(&card, cardId)) characters->push_back(card.characterId);
}

// The effect numbers of one of the configured patterns ("1:2,3:4" holds two patterns).
std::vector<int> drawEffectPattern() {
  const char* value = Data::CommonDataWork::getMConfigValue(kEffectPatternKey);
  // A missing setting counts as empty text. The result is then an empty list, and the lines keep
  // the lightning type they were loaded with.
  const std::vector<std::string> patterns = splitAt(value ? value : "", ',');
  std::vector<int> effects;
  if (patterns.empty()) return effects;
  for (const std::string& number : splitAt(patterns[randomBelow(patterns.size())], ':')) {
    effects.push_back(std::atoi(number.c_str()));
  }
  return effects;
}

// Up to the animation row's number of lines, each spoken by a character drawn at random (every
// occurrence of a drawn character leaves the pool) and lit by the drawn pattern in turn.
std::vector<MSuperCooperationSkillSerif> drawCharacterLines(const MSuperCooperationSkillAnimationOdds& odds,
                                                            std::vector<int> characters) {
  Data::CardDataWork cards;
  MSuperCooperationSkillAnimation animation;
  if (!cards.getMSuperCooperationSkillAnimationRandom(odds.animationGroupId, odds.cutinAnimationGroupId, &animation)) {
    char message[160];
    std::snprintf(message, sizeof message,
                  "SuperCooperationSkillAnimationが無い\nanimationGroupId:%d\ncutinAnimationGroupId:%d",
                  odds.animationGroupId, odds.cutinAnimationGroupId);
    engine::assertFailed(message);
  }
  const std::vector<int> effects = drawEffectPattern();
  std::vector<MSuperCooperationSkillSerif> lines;
  // Ends when enough lines are found or the pool runs dry, so the result can be shorter than
  // animation.value. Each pass removes at least the drawn character, which guarantees an end.
  while (static_cast<int>(lines.size()) < animation.value && !characters.empty()) {
    const int character = characters[randomBelow(characters.size())];
    std::vector<MSuperCooperationSkillSerif> candidates =
        odds.animationPlayType == kPlayTypeCharacter
            ? cards.getMSuperCooperationSkillSerifList(kPlayTypeCharacter, character)
            : cards.getMSuperCooperationSkillSerifListSkill(animation.animationGroupId, character);
    // The removal comes before the check for candidates. Otherwise a character without lines would
    // stay in the pool and could be drawn again and again.
    characters.erase(std::remove(characters.begin(), characters.end(), character), characters.end());
    if (candidates.empty()) continue;
    MSuperCooperationSkillSerif line = candidates[randomBelow(candidates.size())];
    // The index is the number of lines collected so far, so skipped characters don't use up an
    // effect. Effects 1 and 2 over three lines give 1, 2, 1.
    if (!effects.empty()) line.lightningType = effects[lines.size() % effects.size()];
    lines.push_back(line);
  }
  return lines;
}


constexpr int kStatusPoison = 4;
constexpr int kStatusRegeneration = 5;
constexpr int kEffectSourceCounter = 3;
constexpr size_t kManyTargets = 4;
constexpr ccColor3B kPlainColor { 41, 38, 31 };

// The card facts of a main card or a back card of the last battle.
template <class Card>
void fillCardInfo(PvpCommon::TCardInfo* out, const Card& card) {
  // Name and skill ids come from the master data for this card id and limit break count; the
  // remaining values come from the battle card itself.
  const Data::CompleteCardData data = Data::CardDataWork().getCardDataOfComplete(card.cardId, card.limitBreakCount);
  out->cardId = card.cardId;
  out->limitBreakCount = card.limitBreakCount;
  out->name = data.mCardEvolution.name;
  out->cardBattleSkillId = data.mCardEvolution.cardBattleSkillId;
  out->cardSupportSkillId = data.mCardEvolution.cardSupportSkillId;
  out->dispNo = card.dispNo;
  out->cardBelovedPoint = card.cardBelovedPoint;
  out->maxCardBelovedPoint = card.maxCardBelovedPoint;
  out->cardBattleSkillEffectIdList = card.cardBattleSkillEffectIdList;
  out->cardSupportSkillEffectIdList = card.cardSupportSkillEffectIdList;
}

// Looks at each main card and then at its back cards before going on to the next main card. `out`
// is written only on a match.
bool findInDeck(const Work::PvpBattleDeck& deck, const std::string& userCardId, PvpCommon::TCardInfo* out) {
  for (const Work::PvpBattleCard& card : deck.mainPvpBattleCardList) {
    if (userCardId == card.userCardId) {
      fillCardInfo(out, card);
      // Only main cards set this. For a back card the field keeps whatever `out` held before.
      out->maxHitPoint = card.maxHitPoint;
      return true;
    }
    for (const Work::PvpBattleSubCard& back : card.pvpBattleSubCardList) {
      if (back.userCardId != userCardId) continue;
      fillCardInfo(out, back);
      return true;
    }
  }
  return false;
}

// Gives 0 when the target is in neither deck of the stored battle. Such a target sorts to the
// front and appears as 0 in lists and texts.
int targetDispNo(const Work::PvpBattleActionDetail& detail) {
  PvpCommon::TCardInfo info;
  return PvpUtil::getTCardInfo(detail.toUserCardId, &info) ? info.dispNo : 0;
}

// "第1,3" and the like.
void appendNumber(std::string* text, int number) {
  *text += text->empty() ? "第" : ",";
  *text += std::to_string(number);
}

CCDictionary* dictionaryAt(CCArray* list, unsigned int index) {
  return list ? dynamic_cast<CCDictionary*>(list->objectAtIndex(index)) : nullptr;
}

// A missing dictionary, a missing key and a value that isn't a string all give empty text, so
// callers can compare the result without checking first.
std::string textAt(CCDictionary* dictionary, const char* key) {
  auto* text = dictionary ? dynamic_cast<CCString*>(dictionary->objectForKey(key)) : nullptr;
  return text ? text->getCString() : std::string();
}

// Colours a node by the engine class name its entry gives; a node of another kind is skipped.
bool applyColor(CCNode* node, const std::string& type, CCDictionary* param) {
  if (type == "CCLayerColor" || type == "CCSprite") {
    const bool matches = type == "CCSprite" ? dynamic_cast<CCSprite*>(node) != nullptr
                                            : dynamic_cast<CCLayerColor*>(node) != nullptr;
    if (!matches) return engine::assertFailedReturn(false, "node is not a " + type);
    node->setColor(PvpUtil::getColorFromParamDict(param, "color"));
    return true;
  }
  if (type == "CCParticleSystemQuad") {
    auto* particles = dynamic_cast<CCParticleSystemQuad*>(node);
    if (!particles) return engine::assertFailedReturn(false, "node is not a " + type);
    const ccColor3B color = PvpUtil::getColorFromParamDict(param, "startColor");
    // Byte channels are scaled to the 0 to 1 range the particle system uses, so 51 becomes 0.2.
    // Alpha is fixed at 1, and only the start colour changes.
    particles->setStartColor(ccColor4F { color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f });
    return true;
  }
  return false;
}

}  // namespace

int PvpUtil::getPvpBackgroundNumberFromRank(int pvpRank) { return Work::PvpGameDataRules::backgroundNumberFromRank(pvpRank); }

// Works on a copy, and the stable partition keeps the order within both groups: player A, NPC 1,
// player B, NPC 2 becomes NPC 1, NPC 2, player A, player B.
std::vector<Work::PvpTargetUser> PvpUtil::npcFirst(const std::vector<Work::PvpTargetUser>& opponents) {
  std::vector<Work::PvpTargetUser> sorted(opponents);
  std::stable_partition(sorted.begin(), sorted.end(), [](const Work::PvpTargetUser& user) { return user.npc; });
  return sorted;
}

// A back card answers with its own display number, not that of its main card. A null deck or an
// unknown id gives 0.
int PvpUtil::getDispNo(const std::string& userCardId, const BattleDeck* deck) {
  if (!deck) return 0;
  for (const BattleCard& card : deck->mainPvpBattleCardList) {
    if (userCardId == card.userCardId) return card.dispNo;
    for (const auto* list : { &card.pvpBattleSubCardList, &card.extraSubCardList }) {
      const int found = backDispNo(userCardId, *list);
      // Both -1 (not in this list) and 0 (found, but without a number) send the search on to the
      // next list.
      if (found > 0) return found;
    }
  }
  return 0;
}

// Only the main card's number is compared. A matching main card brings in its back cards and extra
// back cards whatever their own numbers are, in that order after the main card's character.
std::vector<int> PvpUtil::generateDeckCharacter(const BattleDeck* deck, int dispNo) {
  std::vector<int> characters;
  if (!deck) return characters;
  for (const BattleCard& card : deck->mainPvpBattleCardList) {
    if (card.dispNo != dispNo) continue;
    appendCharacter(&characters, card.cardId);
    for (const BattleSubCard& back : card.pvpBattleSubCardList) appendCharacter(&characters, back.cardId);
    for (const BattleSubCard& back : card.extraSubCardList) appendCharacter(&characters, back.cardId);
  }
  return characters;
}

PvpUtil::SerifMap PvpUtil::getSuperCooperationSerifMap(const BattleExecuteParam* battle) {
  SerifMap lines;
  if (!battle) return lines;
  for (const BattleTurn& turn : battle->pvpBattleTurnList) {
    for (const BattleAction& action : turn.pvpBattleActionList) {
      if (!action.invocationSuperCooperationSkill) continue;
      const BattleDeck* deck = action.enemy ? &battle->targetUserPvpBattleDeck : &battle->userPvpBattleDeck;
      const int dispNo = getDispNo(action.userCardId, deck);
      const std::vector<int> characters = generateDeckCharacter(deck, dispNo);
      // The sign of the key tells the sides apart: number 3 is stored under 3 for the own side and
      // under -3 for the enemy. A later invocation under the same key replaces the lines of the
      // earlier one, so the last one in the battle stays.
      lines[action.enemy ? -dispNo : dispNo] = lotterySCSkillAnimation(action.superCooperationSkillId, characters);
    }
  }
  return lines;
}

// Draws one odds row by weight from those offered for the skill's animation group and the given
// characters. That row then decides whether the lines come in stored order or from drawn speakers.
// The draws are random, so two calls with the same arguments can give different lines.
std::vector<MSuperCooperationSkillSerif> PvpUtil::lotterySCSkillAnimation(int superCooperationSkillId,
                                                                         const std::vector<int>& characterIds) {
  Data::CardDataWork cards;
  MSuperCooperationSkill skill;
  char message[160];
  if (!cards.getMSuperCooperationSkill(superCooperationSkillId, &skill)) {
    std::snprintf(message, sizeof message, "超連携スキルが見つからない skillId:%d", superCooperationSkillId);
    engine::assertFailed(message);
  }
  const std::vector<MSuperCooperationSkillAnimationOdds> odds =
      cards.getMSuperCooperationSkillAnimationOddsListFrom(skill.animationGroupId, characterIds);
  int sum = 0;
  for (const MSuperCooperationSkillAnimationOdds& row : odds) sum += row.rate;
  // Covers an empty list as well as rows whose rates are all zero. The code below needs this: it
  // draws below the sum and takes the last row as its starting choice.
  if (sum <= 0) {
    std::snprintf(message, sizeof message, "抽選対象のレコードがない\nsuperCooperationSkillId:%d", superCooperationSkillId);
    return engine::assertFailedReturn(std::vector<MSuperCooperationSkillSerif>(), message);
  }
  // Weighted draw. With rates 30, 50 and 20 the draw is from 0 to 99. A draw of 45 isn't below 30,
  // so it drops to 15, which is below 50, and the second row is chosen.
  int draw = static_cast<int>(randomBelow(static_cast<size_t>(sum)));
  const MSuperCooperationSkillAnimationOdds* chosen = &odds.back();
  for (const MSuperCooperationSkillAnimationOdds& row : odds) {
    if (draw < row.rate) {
      chosen = &row;
      break;
    }
    draw -= row.rate;
  }
  if (chosen->animationPlayType == kPlayTypeOrdered) {
    return cards.getMSuperCooperationSkillSerifListOrder(skill.animationGroupId, chosen->cutinAnimationGroupId);
  }
  return drawCharacterLines(*chosen, characterIds);
}

// Searches the battle in the stored PvP record, the opponent's deck first, so an id found in both
// decks gives the opponent's card. The record is fetched anew on each call. When nothing matches,
// `out` stays as it was.
bool PvpUtil::getTCardInfo(const std::string& userCardId, PvpCommon::TCardInfo* out) {
  if (!out) return false;
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return findInDeck(record.battleData.targetUserPvpBattleDeck, userCardId, out) ||
         findInDeck(record.battleData.userPvpBattleDeck, userCardId, out);
}

// Ascending by display number, with targets that can't be found (0) in front. Each comparison
// looks up both cards in the stored record, so the order depends on the battle held there at that
// moment.
bool PvpUtil::sortParalysisDispNoLow(const Work::PvpBattleActionDetail& first,
                                     const Work::PvpBattleActionDetail& second) {
  return targetDispNo(first) < targetDispNo(second);
}

// Sums up the details in [from, to) of one action. The range is clamped to the list: with five
// details, 3 to 9 takes the details at 3 and 4. An empty range leaves the totals as init set them,
// but the status text and the skill fields are still written.
void PvpUtil::generateActionDetailArchive(PvpCommon::TActionDetailArchive* archive, const Work::PvpBattleAction* action,
                                          int from, int to) {
  if (!archive || !action) return;
  archive->init();
  const std::vector<Work::PvpBattleActionDetail>& details = action->pvpBattleActionDetailList;
  const int end = std::min(to, static_cast<int>(details.size()));
  std::vector<Work::PvpBattleActionDetail> taken;
  for (int index = std::max(from, 0); index < end; ++index) {
    const Work::PvpBattleActionDetail& detail = details[static_cast<size_t>(index)];
    // The effect id and the enemy flag are overwritten on each pass, so they end up as those of
    // the last detail taken, while the three totals add up over the range.
    archive->cardBattleSkillEffectId = detail.cardBattleSkillEffectId;
    archive->addHitPointTotal += detail.addHitPoint;
    archive->addOffenseTotal += detail.addOffense;
    archive->addDefenseTotal += detail.addDefense;
    archive->enemy = detail.enemy;
    auto& targets = detail.effectSourceType == kEffectSourceCounter ? archive->counterTargetDispNoList
                                                                    : archive->targetDispNoList;
    targets.push_back(targetDispNo(detail));
    // Only the first recovered status of a detail is kept, so the list has at most one entry per
    // detail.
    if (!detail.recoveredStatusList.empty()) archive->recoveredStatusList.push_back(detail.recoveredStatusList.front());
    taken.push_back(detail);
  }
  // Sorted only after the lists above are filled: these keep the battle order, while the numbers
  // in the text run upwards.
  std::stable_sort(taken.begin(), taken.end(), sortParalysisDispNoLow);
  std::string hitText;
  std::string missedText;
  int hits = 0;
  PvpCommon::TAddStatusResult& status = archive->statusResult;
  for (const Work::PvpBattleActionDetail& detail : taken) {
    for (const Work::PvpAddStatus& added : detail.addStatusList) {
      // A status that lasts less than one turn counts as missed. A target with several added
      // statuses is listed once for each. The type comes from the last status seen, but the turn
      // value from the last one that hit.
      if (added.addTurnCount < 1) {
        appendNumber(&missedText, targetDispNo(detail));
      } else {
        appendNumber(&hitText, targetDispNo(detail));
        status.value = added.addTurnCount;
        ++hits;
      }
      status.pvpStatusType = added.pvpStatusType;
    }
  }
  const bool overTime = status.pvpStatusType == kStatusPoison || status.pvpStatusType == kStatusRegeneration;
  // Missed targets are named only when nobody was hit. With 1 and 3 hit and 2 missed, the text is
  // "第1,3", followed below by "班".
  std::string targets = hits > 0 ? hitText : missedText;
  // For poison and regeneration on four or more details, a total replaces the list of numbers. It
  // counts every detail taken, hit or missed, so five details give "合計5".
  if (overTime && taken.size() >= kManyTargets) targets = "合計" + std::to_string(taken.size());
  status.targetText = archive->partyText() + targets + "班";
  status.success = hits > 0;
  // Can be true only for a single detail of a skill whose hit point, offense and defense totals
  // are all zero. Added statuses play no part in it.
  archive->noEffect = taken.size() == 1 && action->invocationSkill && archive->addHitPointTotal == 0 &&
                      archive->addOffenseTotal == 0 && archive->addDefenseTotal == 0;
  archive->superCooperationSkillId = action->superCooperationSkillId;
  archive->invocationSuperCooperationSkill = action->invocationSuperCooperationSkill;
}

// Reads text such as "255,128,0" as red, green and blue. With fewer than three parts, or no such
// key, the plain colour is returned; parts after the third are ignored. Channels are cut to a byte
// without clamping, so 256 becomes 0.
ccColor3B PvpUtil::getColorFromParamDict(CCDictionary* params, const char* key) {
  const std::vector<std::string> parts = splitAt(textAt(params, key), ',');
  if (parts.size() < 3) return kPlainColor;
  const auto channel = [&parts](size_t index) { return static_cast<GLubyte>(std::atoi(parts[index].c_str())); };
  return ccColor3B { channel(0), channel(1), channel(2) };
}

// Goes through the "vars" entries with this name until one can be applied. An entry whose type
// doesn't fit the node doesn't end the search, so a later entry with the same name can still
// colour it. False means that nothing was applied.
bool PvpUtil::loadColor(const char* name, CCNode* node, CCDictionary* params) {
  if (!name || !node || !params) return false;
  auto* vars = dynamic_cast<CCArray*>(params->objectForKey("vars"));
  for (unsigned int index = 0; vars && index < vars->count(); ++index) {
    CCDictionary* entry = dictionaryAt(vars, index);
    auto* param = entry ? dynamic_cast<CCDictionary*>(entry->objectForKey("param")) : nullptr;
    if (!param || textAt(entry, "name") != name) continue;
    if (applyColor(node, textAt(entry, "type"), param)) return true;
  }
  return false;
}

// Follows the chosen selector to a callback entry, and the entry's name to a node in the archives,
// which then gets the entry's colour. An index outside the selectors does nothing.
void PvpUtil::ccbCallbackParamChange(CCDictionary* params, const std::vector<PvpCommon::TCCBArchive>& archives,
                                     const std::vector<std::string>& selectors, int index) {
  if (!params || index < 0 || static_cast<size_t>(index) >= selectors.size()) return;
  auto* callbacks = dynamic_cast<CCArray*>(params->objectForKey("callbacks"));
  for (unsigned int at = 0; callbacks && at < callbacks->count(); ++at) {
    CCDictionary* entry = dictionaryAt(callbacks, at);
    if (!entry || textAt(entry, "selector") != selectors[static_cast<size_t>(index)]) continue;
    auto* param = dynamic_cast<CCDictionary*>(entry->objectForKey("param"));
    const std::string name = textAt(entry, "name");
    for (const PvpCommon::TCCBArchive& archive : archives) {
      if (archive.name != name || !archive.node) continue;
      if (param) applyColor(archive.node, textAt(entry, "type"), param);
      // The first archive with this name and a node settles it, even if the entry has no "param"
      // or its type doesn't fit the node.
      return;
    }
    // Only the first callback entry with the selector counts. Later ones aren't tried, even when
    // no archive carries its name.
    return;
  }
}

// Adds to the cards already in `out` without clearing them, so filling the same target twice
// doubles its deck. No other field of `out` is touched.
void PvpUtil::convertGvgBattleDeckToPvpTargetUser(const Work::GvgBattleDeck* deck, Work::PvpTargetUser* out) {
  if (!deck || !out) return;
  for (const Work::GvgBattleCard& source : deck->mcl) {
    Work::PvpCard card;
    Work::copyTextField(card.userCardId, sizeof card.userCardId, source.uci.c_str());
    card.cardId = source.ci;
    card.limitBreakCount = source.lb;
    card.cardBelovedPoint = source.clp;
    card.maxCardBelovedPoint = source.mclp;
    for (const Work::GvgBattleSubCard& back : source.bsl) {
      // The values are matched by position, so their order has to follow the member order of
      // PvpSubCard.
      card.pvpSubCardList.push_back(Work::PvpSubCard { back.uci, back.ci, back.lb, back.clp, back.mclp });
    }
    out->mainPvpCardList.push_back(card);
  }
}

// Tells whether the configured enable time has passed. On the first call after that time it also
// stores the starting value of the skip setting.
bool PvpUtil::checkAndSetSkipBtnSetting() {
  const char* configured = Data::CommonDataWork::getMConfigValue(kSkipEnableDateKey);
  if (!configured) return false;
  const long enableTime = ZelvothTime::getTimeFromAPIFormatJST(configured);
  if (ZelvothTime::sharedTime()->getNowTimeJST() <= enableTime) return false;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // The starting value is stored only once. Without this check each call would overwrite what the
  // setting holds by then.
  if (defaults->getBoolForKey(kSkipInitializeKey, false)) return true;
  const IUser* user = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUser();
  // Without user data the registration time is 0, which makes the comparison below treat the
  // player as registered long ago.
  const long registered = user ? ZelvothTime::getTimeFromAPIFormatJST(user->registerDatetime) : 0;
  // Skipping starts switched on for players registered up to the enable time and switched off for
  // those who came later. With an enable time of 1000, a registration at 900 stores true and one
  // at 1100 stores false.
  defaults->setBoolForKey(kSkipEnableKey, enableTime >= registered);
  defaults->setBoolForKey(kSkipInitializeKey, true);
  defaults->flush();
  return true;
}
