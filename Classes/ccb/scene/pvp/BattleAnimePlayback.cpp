// @file The battle playback's state machine.
#include "Classes/ccb/scene/pvp/BattleAnimePlayback.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Classes/Work/CardWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumb.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "data/master/card/MCard.h"
#include "data/master/voice/MVoice.h"
#include "data/work/CardDataWork.h"
#include "data/work/DetailCardData.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/LogGuard.h"
#include "platform/FeatureServices.h"

namespace {

// Upper limit handed to strncmp: two names that agree in their first 64 characters count as equal,
// and two card ids in their first 40.
constexpr size_t kBonusNameWidth = 64;
constexpr size_t kUserCardIdWidth = 40;
constexpr int kLineUpCharacter = 999;
constexpr int kVoiceLineUp = 2009;
constexpr int kStatusRegeneration = 5;
// Inclusive end of the turn-end walk: endTurnEndAction steps m_turnEndStatus from 0 up to 5 on one
// side before it changes to the other side or the next turn.
constexpr int kLastStatus = 5;
constexpr int kBackgroundOpening = 0;
constexpr int kBackgroundBattle = 1;
constexpr const char* kSkillAttackCard = "SkillAttackCard";
constexpr const char* kSkillAttackCutin = "SkillAttackCutin";
constexpr const char* kSkillSe = "se_2002.mp3";

// The slot timelines that end no step of the turn.
constexpr const char* kQuietNames[] = {
  "Normal_Thumb", "GrayOut", "Enemy_Normal_Attack", "Player_Normal_Attack", "Player_SuperCooperation", "Enemy_SuperCooperation",
};

// A null id is compared as an empty one, so two null ids match each other.
bool sameId(const char* a, const char* b) { return std::strncmp(a ? a : "", b ? b : "", kUserCardIdWidth) == 0; }

// The name must not be null; animationSequenceEnded turns null into an empty string before it
// asks. An empty name is not in the list, so it does end a step.
bool isQuietName(const char* name) {
  for (const char* quiet : kQuietNames) {
    if (std::strncmp(name, quiet, kBonusNameWidth) == 0) return true;
  }
  return false;
}

// These are the types getReactionType gives for a change of offense or defense. changeReaction
// returns early on them and leaves the hit points alone.
bool keepsHp(int type) { return (type >= 102 && type <= 105) || type == 107 || type == 108; }

// A lowered pending count never goes below 0; answers the old value.
int lower(int& count) {
  // The old value tells the caller whether other reports are still due: 2 or more means yes, 1
  // means this was the last one, and 0 means nothing was being waited for.
  const int old = count;
  if (count > 0) --count;
  return old;
}

}  // namespace

// The result is an index into kBonusNames and likewise into m_sums and m_counts, so a negative
// answer (null or unknown name) must be sorted out before it is used there.
int BattleAnimePlayback::bonusKindOf(const char* name) {
  if (!name) return -1;
  for (int kind = 0; kind < kBonusKindCount; ++kind) {
    if (std::strncmp(name, kBonusNames[kind], kBonusNameWidth) == 0) return kind;
  }
  return -1;
}

// Offense and defense come before hit points, which are looked at only when both of the others are
// 0. When both change, the sign of the offense decides: (+50, -20) gives 107 and (-50, +20) gives
// 108.
int BattleAnimePlayback::getReactionType(int addOffense, int addDefense, int addHitPoint) {
  if (addOffense != 0 && addDefense != 0) return addOffense > 0 ? 107 : 108;
  if (addOffense != 0) return addOffense > 0 ? 102 : 103;
  if (addDefense != 0) return addDefense > 0 ? 104 : 105;
  if (addHitPoint > 0) return kReactionHeal;
  if (addHitPoint < 0) return kReactionDamage;
  return kReactionNone;
}

// Counts the details that belong to the card's own skill; callers use the count as the index of
// the first support detail, which relies on the skill's details standing at the front of the list.
// With effect ids {10, 11} and details 10, 10, 11, 30 the answer is 3. Once 11 has been seen, a
// further 10 is no longer counted. Without effect ids the answer is 0.
int BattleAnimePlayback::getSupportSkillIndex(const std::vector<BattleActionDetail>& details, const UserCardInfo& info) {
  const std::vector<int>& ids = info.cardBattleSkillEffectIdList;
  if (ids.empty()) return 0;
  int count = 0;
  bool secondStarted = false;
  for (const BattleActionDetail& detail : details) {
    if (!sameId(detail.fromUserCardId, info.userCardId.c_str())) continue;
    const int id = detail.cardBattleSkillEffectId;
    if (ids.size() == 2) {
      if (id == ids[1]) secondStarted = true;
      if ((!secondStarted && id == ids[0]) || (secondStarted && id == ids[1])) ++count;
    } else if (id == ids[0]) {
      ++count;
    }
  }
  return count;
}

void BattleAnimePlayback::addBonus(BattleCardBonus& sum, const BattleCardBonus& bonus) {
  sum.addOffense += bonus.addOffense;
  sum.addDefense += bonus.addDefense;
  sum.addHitPoint += bonus.addHitPoint;
}

BattleAnimePlayback::BattleAnimePlayback(BattleAnimeWidgets& widgets) : m_widgets(widgets) {}

// Looks in the list that start() has m_work load, so start() has to run before the first reaction.
bool BattleAnimePlayback::isSkillAllEffect(int skillEffectId) const {
  const std::vector<MCardBattleSkillEffect>& list = m_work.getSkillAllEffectList();
  return std::any_of(list.begin(), list.end(),
                     [&](const MCardBattleSkillEffect& row) { return row.cardBattleSkillEffectId == skillEffectId; });
}

// ---- set-up ----

void BattleAnimePlayback::addBonus(const BattleCardBonus& bonus, bool enemy) {
  const int kind = bonusKindOf(bonus.pvpBattleBonusType);
  if (kind < 0) return;
  // The enemy's combo bonus is left out of both sums and counts, in line with the enemy's phases,
  // which do not ask for it.
  if (enemy && kind == kGvgCombo) return;
  const int side = enemy ? 1 : 0;
  addBonus(m_sums[side][kind], bonus);
  ++m_counts[side][kind];
}

// Totals, bonus sums and the card list are added to and not cleared here, so this is meant to run
// once per playback. m_startTotal is copied before the opening counts any bonus up, and
// voiceHajime rebuilds the final totals from it.
void BattleAnimePlayback::setCharacters() {
  setUpSide(false);
  setUpSide(true);
  m_startTotal = m_total;
  for (bool enemy : { false, true }) {
    for (const BattleCard& card : deckOf(enemy).mainPvpBattleCardList) {
      for (const auto* list : { &card.pvpBattleSubCardList, &card.extraSubCardList }) {
        for (const BattleSubCard& sub : *list) {
          enterCardInfo(sub.userCardId, sub.cardId, sub.limitBreakCount, sub.skillLevel, sub.cardBattleSkillId, enemy,
                        sub.maxCardBelovedPoint, sub.cardBattleSkillEffectIdList, sub.cardSupportSkillEffectIdList);
        }
      }
    }
  }
  // Main cards are entered after the sub cards. getUserCardInfo answers with the first match, so
  // for an id found in both, the sub card's entry wins.
  for (bool enemy : { false, true }) {
    for (const BattleCard& card : deckOf(enemy).mainPvpBattleCardList) {
      enterCardInfo(card.userCardId, card.cardId, card.limitBreakCount, card.skillLevel, card.cardBattleSkillId, enemy,
                    card.maxCardBelovedPoint, card.cardBattleSkillEffectIdList, card.cardSupportSkillEffectIdList);
    }
  }
}

// Fills one side's slots from its deck. The base values go into m_total even when a slot has no
// thumb, while a slot beyond the end of the deck has its thumb hidden.
void BattleAnimePlayback::setUpSide(bool enemy) {
  const std::vector<BattleCard>& cards = deckOf(enemy).mainPvpBattleCardList;
  const int side = enemy ? 1 : 0;
  Data::CardDataWork master;
  for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
    BattleThumbView* thumb = m_widgets.thumb(enemy, slot);
    if (slot >= static_cast<int>(cards.size())) {
      if (thumb) thumb->setVisible(false);
      continue;
    }
    const BattleCard& card = cards[slot];
    m_total[side] += card.baseOffense + card.baseDefense;
    // Hit point bonuses apply at once: base 1000 with bonuses of 50 and 30 puts 1080 on the thumb.
    // Offense and defense bonuses are gathered by addBonus instead and reach the total during the
    // opening phases.
    int hp = card.baseHitPoint;
    bool kizuna = false, etc = false, back = false;
    for (const BattleCardBonus& bonus : card.pvpBattleCardBonusList) {
      hp += bonus.addHitPoint;
      addBonus(bonus, enemy);
      const int kind = bonusKindOf(bonus.pvpBattleBonusType);
      if (kind == kKizunaBurst) {
        kizuna = true;
      } else if (kind == kSubCard || kind == kFacility || kind == kGuildRole) {
        etc = true;
      } else {
        back = true;
      }
    }
    if (!thumb) continue;
    Data::DetailCardData detail;
    const bool known = master.getCardDataOfDetail(card.cardId, card.limitBreakCount, &detail);
    thumb->setUp(card, enemy, known ? detail.mCardEvolution.battleImagePath : "", hp);
    thumb->setBonusMarks(kizuna, etc, back);
    MCard row;
    if (master.getMCard(&row, card.cardId) && card.cardBelovedPoint >= row.finalMaxCardBelovedPoint) thumb->addBelovedMaxEffect();
  }
}

// A card without a master row gets no entry, so a later cardInfoOrAssert for it raises the assert.
// The master row also supplies the character id and the limits from which the converge count is
// worked out.
void BattleAnimePlayback::enterCardInfo(const std::string& userCardId, int cardId, int limitBreakCount, int skillLevel,
                                        int skillId, bool enemy, int maxBelovedPoint, const std::vector<int>& effects,
                                        const std::vector<int>& support) {
  MCard row;
  if (!Data::CardDataWork().getMCard(&row, cardId)) return;
  const int converge = Work::CardWork::calcConvergeCount(row.initialMaxCardBelovedPoint, maxBelovedPoint,
                                                         row.finalMaxCardBelovedPoint, row.convergeAddMaxCardBelovedPoint);
  m_cardInfoList.emplace_back(userCardId, cardId, limitBreakCount, skillLevel, skillId, enemy, row.characterId, converge,
                              effects, support);
}

// out may be null when the caller just wants to know whether the card is listed; it is left
// untouched when nothing matches.
bool BattleAnimePlayback::getUserCardInfo(const std::string& userCardId, UserCardInfo* out) const {
  for (const UserCardInfo& info : m_cardInfoList) {
    if (info.userCardId != userCardId) continue;
    if (out) out->setData(info);
    return true;
  }
  return false;
}

UserCardInfo BattleAnimePlayback::cardInfoOrAssert(const char* userCardId) const {
  UserCardInfo info;
  // Should assertFailed return, the caller goes on with a default-constructed info.
  if (!getUserCardInfo(userCardId ? userCardId : "", &info)) engine::assertFailed(kMissingCard);
  return info;
}

// ---- opening ----

void BattleAnimePlayback::enter() {
  // Has to come first: it fills m_total, which is shown next, and m_counts, from which buildQueue
  // decides the phases.
  setCharacters();
  m_widgets.setStatusName(false, m_playerName);
  m_widgets.setAttackPoint(false, m_total[0]);
  m_widgets.setStatusName(true, m_opponentName);
  m_widgets.setAttackPoint(true, m_total[1]);
  buildQueue();
  m_queueIndex = 0;
}

// Lists the opening's timelines in playing order, the player's phases before the enemy's. An entry
// serves both as the timeline to run and as the key that startPhase and
// completedAnimationSequenceNamed compare, so a renamed entry must change in those places too.
// Phases whose bonus count is 0 are left out.
void BattleAnimePlayback::buildQueue() {
  m_queue.clear();
  const bool maintenance = FeatureServices::get().isMiniVothMaintenance();
  m_queue.push_back("opening");
  m_queue.push_back("chara_seiretu");
  for (bool enemy : { false, true }) {
    const char* prefix = enemy ? "E_" : "P_";
    const std::string linkage = enemy ? "E_Linkage_bonus" : "Linkage_bonus";
    const std::string back = enemy ? "E_BackMember_bonus" : "BackMember_bonus";
    if (phaseCount(enemy, { kKizunaBurst }) > 0) m_queue.push_back(std::string(prefix) + "Limitbreak_bonus");
    if (phaseCount(enemy, enemy ? std::initializer_list<int> { kFeature, kBirthday, kOshimen }
                                : std::initializer_list<int> { kFeature, kBirthday, kOshimen, kGvgCombo }) > 0) {
      m_queue.push_back(std::string(prefix) + "ETC_bonus");
    }
    if (phaseCount(enemy, enemy ? std::initializer_list<int> { kFacility, kGuildRole }
                                : std::initializer_list<int> { kFacility, kGuildRole, kGvgFever }) > 0) {
      m_queue.push_back(std::string(prefix) + "Shisetsu_bonus");
    }
    // One entry per cooperation action, so the same name can stand in the queue several times in a
    // row.
    for (size_t i = 0; i < cooperationOf(enemy).size(); ++i) m_queue.push_back(linkage);
    if (phaseCount(enemy, { kSubCard }) > 0) m_queue.push_back(back);
    if (phaseCount(enemy, { kMinivoth }) > 0 && !maintenance) m_queue.push_back(std::string(prefix) + "minivoth_bonus");
  }
  m_queue.push_back("chara_start");
}

void BattleAnimePlayback::start() {
  m_work.loadSkillAllEffectList();
  Work::PvpWork::playStartVoice(m_record.userPvpBattleDeck.mainPvpBattleCardList);
  m_widgets.runSceneTimeline("opening");
  m_widgets.playBackground(kBackgroundOpening);
  for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
    if (BattleThumbView* thumb = m_widgets.thumb(true, slot)) thumb->setEnemy(true);
  }
  m_widgets.playStatusOpening(false);
  m_widgets.playStatusOpening(true);
}

// Moves the opening on when a scene timeline ends. While m_waitingForThumb is set the event is
// dropped, because a linkage entry is finished by the thumbs or by endAnimationLinkage. Once the
// battle runs, the one name that still matters for the flow is the end of the skill cut-in.
void BattleAnimePlayback::completedAnimationSequenceNamed(const char* name) {
  if (!name || m_waitingForThumb) return;
  const std::string ended(name);
  if (ended == "P_minivoth_bonus") m_widgets.endMiniVoth(false);
  if (ended == "E_minivoth_bonus") m_widgets.endMiniVoth(true);
  if (m_battleStarted) {
    if (ended == kSkillAttackCutin) endSkillAttackCutin();
    return;
  }
  // The search only tells whether the name is a queue entry other than the last; the position
  // itself is kept in m_queueIndex, since find would stop at the first of several equal linkage
  // entries. The last entry, or a name outside the queue, ends the opening.
  const auto found = std::find(m_queue.begin(), m_queue.end(), ended);
  const bool inQueue = found != m_queue.end() && found + 1 != m_queue.end();
  if (!inQueue || m_queueIndex + 1 >= static_cast<int>(m_queue.size())) {
    endOpening();
    return;
  }
  ++m_queueIndex;
  const std::string& next = m_queue[m_queueIndex];
  m_widgets.runSceneTimeline(next);
  startPhase(next);
}

void BattleAnimePlayback::startPhase(const std::string& entry) {
  // Player entries start with "P_" or have no prefix at all, so the side is read from "E_" at the
  // very start of the name.
  const bool enemy = entry.rfind("E_", 0) == 0;
  if (entry == "P_Limitbreak_bonus" || entry == "E_Limitbreak_bonus") return limitBreakPhase(enemy);
  if (entry == "P_ETC_bonus" || entry == "E_ETC_bonus") return otherBonusPhase(enemy);
  if (entry == "P_Shisetsu_bonus" || entry == "E_Shisetsu_bonus") return facilityPhase(enemy);
  if (entry == "Linkage_bonus" || entry == "E_Linkage_bonus") return cooperationPhase(enemy);
  if (entry == "BackMember_bonus" || entry == "E_BackMember_bonus") return backMemberPhase(enemy);
  if (entry == "P_minivoth_bonus" || entry == "E_minivoth_bonus") return miniVothPhase(enemy);
  if (entry == "chara_start") {
    teamShadow(false, false);
    teamShadow(true, false);
  }
}

void BattleAnimePlayback::endOpening() {
  teamShadow(false, false);
  teamShadow(true, false);
  m_widgets.playBackground(kBackgroundBattle);
  // Must be set before the first turn starts: animationSequenceEnded ignores reports until then,
  // and playActionAnimation may call it directly when a card is not on the field.
  m_battleStarted = true;
  m_turnIndex = 0;
  m_actionIndex = 0;
  playTurnAnimation(0);
}

// Jumps to the last entry, whose end then leads to endOpening in the usual way. Answers false when
// the battle has begun, the queue is empty or the last entry is already playing.
bool BattleAnimePlayback::skipOpening() {
  if (m_battleStarted || m_queue.empty() || m_queueIndex >= static_cast<int>(m_queue.size()) - 1) return false;
  m_queueIndex = static_cast<int>(m_queue.size()) - 1;
  // Left set, this flag would make completedAnimationSequenceNamed drop the end of the last
  // timeline, and the battle would not start.
  m_waitingForThumb = false;
  m_widgets.runSceneTimeline(m_queue.back());
  return true;
}

void BattleAnimePlayback::teamShadow(bool enemy, bool on) {
  for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
    if (BattleThumbView* thumb = m_widgets.thumb(enemy, slot)) thumb->setShadow(on);
  }
}

void BattleAnimePlayback::teamBonus(bool enemy, int type) {
  const int count = std::min<int>(BattleAnimeWidgets::kSlots, static_cast<int>(deckOf(enemy).mainPvpBattleCardList.size()));
  for (int slot = 0; slot < count; ++slot) {
    if (BattleThumbView* thumb = m_widgets.thumb(enemy, slot)) thumb->showBonusEffect(type);
  }
}

// Hit points are left out because the total shown is offense plus defense; the thumbs received
// their hit point bonuses during set-up.
long long BattleAnimePlayback::phaseAmount(bool enemy, std::initializer_list<int> kinds) const {
  long long amount = 0;
  for (int kind : kinds) amount += m_sums[enemy ? 1 : 0][kind].addOffense + m_sums[enemy ? 1 : 0][kind].addDefense;
  return amount;
}

int BattleAnimePlayback::phaseCount(bool enemy, std::initializer_list<int> kinds) const {
  int count = 0;
  for (int kind : kinds) count += m_counts[enemy ? 1 : 0][kind];
  return count;
}

// Shared course of the bonus phases: the side that gains is lit, the other is put in shadow, and
// the amount starts to count up next to the status animation. Cooperation phases do not use it, as
// their amounts come from the reactions.
void BattleAnimePlayback::bonusPhase(bool enemy, int teamType, long long amount) {
  teamBonus(enemy, teamType);
  teamShadow(!enemy, true);
  teamShadow(enemy, false);
  countUp(enemy, amount);
  m_widgets.playStatusAnimation(enemy, kStatusBonusChange, amount);
  m_widgets.playBackground(enemy ? 3 : 2);
  m_widgets.playSideCutin(enemy ? 1 : 0);
}

void BattleAnimePlayback::limitBreakPhase(bool enemy) {
  bonusPhase(enemy, kTeamBonusLimitBreak, phaseAmount(enemy, { kKizunaBurst }));
  m_widgets.playBonusCutin(0, 0);
}

// A bonus that did not occur shows neither arrow nor cut-in. Cut-in place 0 is used by
// limitBreakPhase, so arrow 0 takes place 1, arrow 1 place 2 and so on.
void BattleAnimePlayback::showArrowAnimation(int count, int arrow, int kind) {
  if (count <= 0) return;
  m_widgets.showArrow(arrow);
  m_widgets.playBonusCutin(arrow + 1, kind);
}

void BattleAnimePlayback::otherBonusPhase(bool enemy) {
  const int side = enemy ? 1 : 0;
  if (enemy) {
    bonusPhase(enemy, kTeamBonusOther, phaseAmount(enemy, { kFeature, kBirthday, kOshimen }));
    showArrowAnimation(m_counts[side][kFeature], 0, 1);
    showArrowAnimation(m_counts[side][kBirthday], 1, 2);
    showArrowAnimation(m_counts[side][kOshimen], 2, 3);
    return;
  }
  bonusPhase(enemy, kTeamBonusOther, phaseAmount(enemy, { kFeature, kBirthday, kOshimen, kGvgCombo }));
  // In this order the combo takes the last arrow and its amount is expected to be 0; anything else
  // raises the assert. In the other order the combo comes first.
  if (m_pvpArrowOrder) {
    showArrowAnimation(m_counts[side][kBirthday], 0, 2);
    showArrowAnimation(m_counts[side][kOshimen], 1, 3);
    showArrowAnimation(m_counts[side][kGvgCombo], 2, 4);
    if (phaseAmount(enemy, { kGvgCombo }) != 0) engine::assertFailed(kComboInPvp);
    return;
  }
  showArrowAnimation(m_counts[side][kGvgCombo], 0, 4);
  showArrowAnimation(m_counts[side][kBirthday], 1, 2);
  showArrowAnimation(m_counts[side][kOshimen], 2, 3);
}

void BattleAnimePlayback::facilityPhase(bool enemy) {
  const int side = enemy ? 1 : 0;
  bonusPhase(enemy, kTeamBonusOther, phaseAmount(enemy, { kFacility, kGuildRole, kGvgFever }));
  showArrowAnimation(m_counts[side][kFacility], 0, 5);
  showArrowAnimation(m_counts[side][kGvgFever], 1, 6);
  showArrowAnimation(m_counts[side][kGuildRole], 2, 7);
}

void BattleAnimePlayback::backMemberPhase(bool enemy) {
  bonusPhase(enemy, kTeamBonusOther, phaseAmount(enemy, { kSubCard }));
  const std::vector<SimpleCard>& backs = deckOf(enemy).subPvpCardList;
  const int index = m_backMemberIndex[enemy ? 1 : 0];
  // With no valid index the amount has already started to count up; just the card and its voice
  // are left out.
  if (index < 0 || index >= static_cast<int>(backs.size())) return;
  const SimpleCard& back = backs[index];
  m_widgets.playBackMember(back.cardId, back.limitBreakCount, back.userCardId, enemy);
  Work::PvpWork::playBackMemberVoice(back.cardId);
}

// Plays one action per queue entry. m_nextCooperation is not raised here but in
// endAnimationLinkage, after the cut-in. With no action left it returns before the wait flag is
// set, so the end of the timeline itself moves the queue on.
void BattleAnimePlayback::cooperationPhase(bool enemy) {
  const std::vector<BattleCooperationSkillAction>& actions = cooperationOf(enemy);
  size_t& next = m_nextCooperation[enemy ? 1 : 0];
  if (next >= actions.size()) return;
  teamBonus(enemy, kTeamBonusOther);
  teamShadow(!enemy, true);
  teamShadow(enemy, false);
  m_widgets.playBackground(enemy ? 3 : 2);
  m_widgets.playSideCutin(enemy ? 1 : 0);
  // The queue waits for the cut-in and the reactions it starts.
  m_waitingForThumb = true;
  m_widgets.playLinkage(actions[next], enemy);
}

void BattleAnimePlayback::miniVothPhase(bool enemy) {
  bonusPhase(enemy, kTeamBonusOther, phaseAmount(enemy, { kMinivoth }));
  const BattleDeck& deck = deckOf(enemy);
  std::vector<int> characters;
  // A leader id of 0 stands for no leader; the sub characters follow in their own order.
  if (deck.leaderMinivothCharacterId != 0) characters.push_back(deck.leaderMinivothCharacterId);
  characters.insert(characters.end(), deck.subMinivothCharacterIdList.begin(), deck.subMinivothCharacterIdList.end());
  m_widgets.playMiniVoth(characters, enemy);
}

void BattleAnimePlayback::countUp(bool enemy, long long amount) {
  CountUp& counter = m_countUp[enemy ? 1 : 0];
  if (counter.running) {
    // A count still running ends at once, so no amount is lost.
    m_total[enemy ? 1 : 0] += counter.step * (10 - counter.ticks) + counter.rest;
  }
  // Ten ticks add the step and one more adds the rest: 1234 becomes ten times 123 plus 4. If a new
  // count starts after 3 ticks, 369 is in and 123 * 7 + 4 = 865 is added at once. Division
  // truncates toward zero, so negative amounts add up too: -57 is ten times -5 plus -7.
  counter = CountUp { amount / 10, amount % 10, 0, true };
  m_widgets.startCountUp(enemy);
}

void BattleAnimePlayback::countUpTick(bool enemy) {
  const int side = enemy ? 1 : 0;
  CountUp& counter = m_countUp[side];
  if (!counter.running) return;
  if (counter.ticks < 10) {
    ++counter.ticks;
    m_total[side] += counter.step;
    m_widgets.setAttackPoint(enemy, m_total[side]);
    return;
  }
  // Reached on the eleventh tick. Resetting the counter clears its running flag, so a late tick
  // changes nothing.
  m_total[side] += counter.rest;
  m_widgets.setAttackPoint(enemy, m_total[side]);
  counter = CountUp {};
  m_widgets.stopCountUp(enemy);
}

void BattleAnimePlayback::voiceHajime() {
  std::vector<MVoice> rows;
  Data::VoiceDataWork().getMVoiceListAtCategory(&rows, kLineUpCharacter, kVoiceLineUp);
  // The second row is the one played, hence the check for at least two.
  if (rows.size() >= 2) SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(rows[1].voicePath, 0.0f, nullptr);
  teamShadow(false, false);
  teamShadow(true, false);
  if (!m_skip) return;
  for (bool enemy : { false, true }) {
    const int side = enemy ? 1 : 0;
    // When skipping, a running count is dropped first, or its next tick would add to the final
    // total set below. The total is built anew from m_startTotal and not added to m_total, so
    // phases that were already counted do not count twice.
    m_countUp[side] = CountUp {};
    m_widgets.stopCountUp(enemy);
    long long total = m_startTotal[side];
    for (int kind = 0; kind < kBonusKindCount; ++kind) total += m_sums[side][kind].addOffense + m_sums[side][kind].addDefense;
    m_total[side] = total + getCooperationValue(enemy);
    m_widgets.setAttackPoint(enemy, m_total[side]);
    teamBonus(enemy, kTeamBonusLimitBreak);
  }
}

// Both lists are searched because the side is decided by the detail, not by whose action it is: an
// action of one side may change the values of the other.
int BattleAnimePlayback::getCooperationValue(bool enemy) const {
  int value = 0;
  for (const auto* list : { &m_record.cooperationSkillActionList, &m_record.targetCooperationSkillActionList }) {
    for (const BattleCooperationSkillAction& action : *list) {
      for (const BattleActionDetail& detail : action.pvpBattleActionDetailList) {
        if (detail.enemy == enemy) value += detail.addOffense + detail.addDefense;
      }
    }
  }
  return value;
}

// Called when a linkage cut-in ends. If thumbs react, the queue stays put until
// animationSequenceEnded hears from one of them; otherwise it is moved on from here.
void BattleAnimePlayback::endAnimationLinkage(bool enemy) {
  size_t& next = m_nextCooperation[enemy ? 1 : 0];
  const int index = static_cast<int>(next);
  ++next;
  if (playCooperationSkillReactionAnimation(index, enemy) > 0) return;
  // Nothing reacts: the queue goes on at once.
  if (!m_waitingForThumb) return;
  // Cleared before the call below, which would otherwise return at once.
  m_waitingForThumb = false;
  if (m_queueIndex >= 0 && m_queueIndex < static_cast<int>(m_queue.size())) completedAnimationSequenceNamed(m_queue[m_queueIndex].c_str());
}

// ---- turns ----

BattleThumbView* BattleAnimePlayback::findThumbOnSide(const char* userCardId, bool enemy) {
  for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
    BattleThumbView* thumb = m_widgets.thumb(enemy, slot);
    if (thumb && sameId(thumb->userCardId().c_str(), userCardId)) return thumb;
  }
  return nullptr;
}

// The side given is tried first and the other one after it; null means the card is in neither row,
// and callers have to handle that.
BattleThumbView* BattleAnimePlayback::findThumb(const char* userCardId, bool enemy) {
  if (BattleThumbView* thumb = findThumbOnSide(userCardId, enemy)) return thumb;
  return findThumbOnSide(userCardId, !enemy);
}

// Null means that the turn or the action is out of range. playActionAnimation takes that as the
// end of the turn's actions.
const BattleAction* BattleAnimePlayback::currentAction(int action) const {
  if (m_turnIndex < 0 || m_turnIndex >= static_cast<int>(m_record.pvpBattleTurnList.size())) return nullptr;
  const std::vector<BattleAction>& actions = m_record.pvpBattleTurnList[m_turnIndex].pvpBattleActionList;
  if (action < 0 || action >= static_cast<int>(actions.size())) return nullptr;
  return &actions[action];
}

// Starts at m_actionIndex and not at 0, so whoever moves to a new turn has to reset that index
// first. A turn past the last one leads to the result.
void BattleAnimePlayback::playTurnAnimation(int turn) {
  if (turn < static_cast<int>(m_record.pvpBattleTurnList.size())) {
    playActionAnimation(m_actionIndex);
    return;
  }
  playResultAnimation(m_record.win);
}

// Chooses how one action plays: support skill, super cooperation, skill, or plain attack. The
// skill paths return after starting the actor's part, and the reactions follow when its end is
// reported; a plain attack starts attack and reaction together.
void BattleAnimePlayback::playActionAnimation(int index) {
  const BattleAction* action = currentAction(index);
  if (!action) {
    if (m_turnIndex < static_cast<int>(m_record.pvpBattleTurnList.size()) &&
        !m_record.pvpBattleTurnList[m_turnIndex].turnEndActionList.empty()) {
      // Turn-end effects begin with the enemy's side and status 0; endTurnEndAction carries on
      // from there and starts the next turn.
      m_turnEndSide = 1;
      m_turnEndStatus = 0;
      playTurnEndAction();
      return;
    }
    m_actionIndex = 0;
    ++m_turnIndex;
    playTurnAnimation(m_turnIndex);
    return;
  }
  const BattleActionDetail first = action->pvpBattleActionDetailList.empty() ? BattleActionDetail {}
                                                                               : action->pvpBattleActionDetailList.front();
  // With support but no skill, the first detail decides: an effect id of 7 goes straight to the
  // support skill, while -1 marks a plain attack that plays first. In that case m_supportPending
  // brings the support skill in afterwards.
  if (!action->invocationSkill && action->invocationSupportSkill && first.cardBattleSkillEffectId >= 1) {
    playSupportSkillAnimation(index);
    return;
  }
  if (action->invocationSuperCooperationSkill) {
    playSuperCooperationSkillAnimation(index);
    return;
  }
  BattleThumbView* actor = findThumb(action->userCardId, action->enemy);
  const UserCardInfo info = cardInfoOrAssert(action->userCardId);
  int type = 0;
  if (action->invocationSkill) {
    m_widgets.runSceneTimeline(kSkillAttackCard);
    m_widgets.playSe(kSkillSe);
    m_widgets.playBackground(action->enemy ? 5 : 4);
    Work::PvpWork::playSkillAttackVoice(info.characterId);
    m_widgets.playCardSkill(info, actor ? actor->dispNo() : 0, false);
    type = 1;
  } else if (action->invocationSupportSkill) {
    m_supportPending = true;
  }
  const bool ignoreParalysis = first.effectSourceType == kSourceParalysis ? action->invocationSkill : false;
  if (actor) actor->playAction(type, ignoreParalysis);
  if (action->invocationSkill) {
    // A card not on the field reports no end of its action: its reactions follow at once.
    if (!actor) animationSequenceEnded("", false);
    return;
  }
  // The plain attack's own timelines are among the quiet names, so it is the end of the target's
  // reaction that moves the turn on. Without a target that end is reported here by hand, or
  // playback would stop.
  BattleThumbView* target = findThumb(first.toUserCardId, first.enemy);
  if (!target) {
    engine::assertFailed(kMissingCard);
    animationSequenceEnded("", true);
    return;
  }
  const bool counter = first.effectSourceType == kSourceCounter;
  target->changeHp(first.addHitPoint, counter);
  target->playReaction(counter ? kReactionForced : kReactionHit, -1, {}, {});
}

void BattleAnimePlayback::playSuperCooperationSkillAnimation(int index) {
  const BattleAction* action = currentAction(index);
  if (!action) return;
  BattleThumbView* actor = findThumb(action->userCardId, action->enemy);
  const int group = actor ? actor->dispNo() : 0;
  m_widgets.playSuperCooperation(group, action->superCooperationSkillId, action->enemy,
                                 m_widgets.superCooperationSkillList(action->enemy ? -group : group));
}

void BattleAnimePlayback::endSCSkillAnimation() {
  if (!m_battleStarted) return;
  playSkillReactionAnimation(m_actionIndex);
}

// Picks the reaction and applies the hit point change that goes with it; the target must not be
// null. Heals, plain attacks (effect id -1) and all-target effects change the hit points at once,
// other skill hits with a delay. An all-target effect is also written to allEffect so that
// finishReactions can play it.
int BattleAnimePlayback::changeReaction(const BattleActionDetail& detail, BattleThumbView* target, int* allEffect) {
  const int reaction = getReactionType(detail.addOffense, detail.addDefense, detail.addHitPoint);
  if (keepsHp(reaction)) return reaction;
  if (reaction == kReactionHeal) {
    target->changeHp(detail.addHitPoint, false);
    return reaction;
  }
  if (detail.cardBattleSkillEffectId == -1) {
    target->changeHp(detail.addHitPoint, false);
    return kReactionHit;
  }
  if (isSkillAllEffect(detail.cardBattleSkillEffectId)) {
    target->changeHp(detail.addHitPoint, false);
    if (allEffect) *allEffect = detail.cardBattleSkillEffectId;
    return kReactionHit;
  }
  target->changeHpWithDelay(detail.addHitPoint);
  return kReactionSkillHit;
}

// Plays one detail on its target and answers whether a thumb was given a reaction. The offense and
// defense change is added to sum before the target is looked up, so the side's total stays right
// even if the card is missing.
bool BattleAnimePlayback::reactOne(const BattleActionDetail& detail, bool paralysis, int* allEffect, long long* sum) {
  *sum += detail.addOffense + detail.addDefense;
  BattleThumbView* target = findThumb(detail.toUserCardId, detail.enemy);
  if (!target) {
    engine::assertFailed(kMissingCard);
    return false;
  }
  int type = kReactionHit;
  // A detail whose first status is regeneration shows the heal reaction without touching the hit
  // points here.
  if (!detail.addStatusList.empty() && detail.addStatusList.front().pvpStatusType == kStatusRegeneration) {
    type = kReactionHeal;
  } else if (!detail.recoveredStatusList.empty()) {
    target->changeHp(detail.addHitPoint, false);
    type = kReactionCure;
  } else if (detail.effectSourceType == kSourceCounter) {
    target->changeHp(detail.addHitPoint, true);
    type = kReactionForced;
  } else {
    type = changeReaction(detail, target, allEffect);
  }
  if (paralysis && detail.effectSourceType == kSourceParalysis) {
    target->playReactionParalysis();
  } else {
    target->playReaction(type, detail.cardBattleSkillEffectId, detail.addStatusList, detail.recoveredStatusList);
  }
  return true;
}

void BattleAnimePlayback::finishReactions(const BattleActionDetail& first, long long sum, int allEffect, bool withCutin) {
  Work::PvpWork::playSEVoice(first.cardBattleSkillEffectId);
  if (sum != 0) {
    countUp(first.enemy, sum);
    m_widgets.playStatusAnimation(first.enemy, kStatusBonusChange, sum);
  }
  if (allEffect == 0) return;
  // In battle the cut-in timeline takes over the waiting: m_allEffectRunning makes
  // animationSequenceEnded ignore the thumbs until endSkillAttackCutin. Cooperation in the opening
  // passes false and waits for the thumbs instead.
  if (withCutin) {
    m_widgets.runSceneTimeline(kSkillAttackCutin);
    m_allEffectRunning = true;
    m_firstHalf = 0;
  }
  m_widgets.playSkillEffectAll(allEffect, first.enemy);
}

// Plays the details up to the first change of effect id and leaves the rest for
// playDoubleSkillReactionAnimation. With effects 10, 10, 11 and splitBase 0, two reactions start,
// m_firstHalfCopy becomes 2 and m_secondHalf 1. splitBase turns the position in this list into one
// in the action's own list.
void BattleAnimePlayback::reactDetails(const std::vector<const BattleActionDetail*>& details, bool paralysis,
                                       bool splitDouble, int splitBase) {
  if (details.empty()) return;
  const int n = static_cast<int>(details.size());
  m_secondHalf = m_secondHalfCopy = 0;
  long long sum = 0;
  int allEffect = 0;
  int played = 0;
  for (int i = 0; i < n; ++i) {
    if (splitDouble && i > 0 && details[i]->cardBattleSkillEffectId != details[0]->cardBattleSkillEffectId) {
      m_firstHalfCopy = splitBase + i;
      m_secondHalf = m_secondHalfCopy = n - i;
      m_doublePending = true;
      break;
    }
    if (reactOne(*details[i], paralysis, &allEffect, &sum)) ++played;
  }
  // Only the reactions that play report their end.
  m_firstHalf = played;
  // Comes after m_firstHalf is set, because an all-target effect resets that count to 0.
  finishReactions(*details[0], sum, allEffect, true);
  // With no reaction and no cut-in running nothing would report an end, so it is reported here.
  if (played == 0 && !m_allEffectRunning) animationSequenceEnded("", true);
}

void BattleAnimePlayback::playSkillReactionAnimation(int index) {
  const BattleAction* action = currentAction(index);
  if (!action) return;
  m_doublePending = false;
  const std::vector<BattleActionDetail>& all = action->pvpBattleActionDetailList;
  int n = static_cast<int>(all.size());
  if (action->invocationSupportSkill) {
    m_supportPending = true;
    // With a support skill in the action, only the details of the card's own skill play now; the
    // rest belongs to the support skill, which m_supportPending starts later.
    n = std::min(n, getSupportSkillIndex(all, cardInfoOrAssert(action->userCardId)));
  }
  std::vector<const BattleActionDetail*> details;
  for (int i = 0; i < n; ++i) details.push_back(&all[i]);
  if (details.empty()) {
    // Nothing of the skill's own reacts: go on as if its reactions had ended.
    m_firstHalf = m_secondHalf = 0;
    if (m_supportPending) {
      m_supportPending = false;
      playSupportSkillAnimation(index);
    } else {
      nextAction();
    }
    return;
  }
  reactDetails(details, true, true, 0);
}

// Plays the second effect, starting at the index reactDetails kept in m_firstHalfCopy. If that
// index is outside the list, the next action follows.
void BattleAnimePlayback::playDoubleSkillReactionAnimation(int index) {
  // Cleared before anything plays, or the end of these reactions would start the second half
  // again.
  m_doublePending = false;
  m_doublePlayed = true;
  const BattleAction* action = currentAction(index);
  if (!action) return;
  const std::vector<BattleActionDetail>& all = action->pvpBattleActionDetailList;
  const int split = m_firstHalfCopy;
  if (split < 0 || split >= static_cast<int>(all.size())) return nextAction();
  std::vector<const BattleActionDetail*> details;
  for (int i = split; i < static_cast<int>(all.size()); ++i) {
    // Support details come after the second effect, so the run stops at the next effect id: in 10,
    // 10, 11, 30 with split 2, just 11 plays and 30 is left to the support skill. Without a
    // support skill the whole remainder plays together.
    if (action->invocationSupportSkill && all[i].cardBattleSkillEffectId != all[split].cardBattleSkillEffectId) break;
    details.push_back(&all[i]);
  }
  long long sum = 0;
  int allEffect = 0;
  int played = 0;
  for (const BattleActionDetail* detail : details) played += reactOne(*detail, false, &allEffect, &sum) ? 1 : 0;
  m_secondHalf = m_secondHalfCopy = played;
  finishReactions(*details.front(), sum, allEffect, true);
  if (played == 0 && !m_allEffectRunning) animationSequenceEnded("", true);
}

// Shows the support card's action. m_supportReaction makes the end of that action lead to
// playSupportSkillReactAnimation and not to the skill's own reactions.
void BattleAnimePlayback::playSupportSkillAnimation(int index) {
  const BattleAction* action = currentAction(index);
  if (!action) return;
  m_supportPending = false;
  m_supportReaction = true;
  const std::vector<BattleActionDetail>& all = action->pvpBattleActionDetailList;
  // After a skill, support starts behind the skill's own details. Otherwise it starts at 1 if a
  // plain attack (-1) fills the first place, or at 0.
  if (action->invocationSkill) {
    m_supportStart = getSupportSkillIndex(all, cardInfoOrAssert(action->userCardId));
  } else {
    m_supportStart = !all.empty() && all.front().cardBattleSkillEffectId == -1 ? 1 : 0;
  }
  if (m_supportStart >= static_cast<int>(all.size())) {
    m_supportReaction = false;
    return nextAction();
  }
  const BattleActionDetail& start = all[m_supportStart];
  const UserCardInfo info = cardInfoOrAssert(start.fromUserCardId);
  BattleThumbView* actor = findThumb(start.fromUserCardId, info.enemy);
  m_widgets.runSceneTimeline(kSkillAttackCard);
  m_widgets.playSe(kSkillSe);
  m_widgets.playBackground(info.enemy ? 5 : 4);
  Work::PvpWork::playSkillAttackVoice(info.characterId);
  m_widgets.playCardSkill(info, actor ? actor->dispNo() : 0, true);
  if (actor) {
    actor->playAction(1, false);
  } else {
    animationSequenceEnded("", false);
  }
}

// From m_supportStart on, just the details with the support effect's id react. That id is the
// first one listed for the card or, if none is listed, the one on the starting detail.
void BattleAnimePlayback::playSupportSkillReactAnimation(int index) {
  m_supportReaction = false;
  const BattleAction* action = currentAction(index);
  if (!action) return;
  const std::vector<BattleActionDetail>& all = action->pvpBattleActionDetailList;
  if (m_supportStart >= static_cast<int>(all.size())) return nextAction();
  const UserCardInfo info = cardInfoOrAssert(all[m_supportStart].fromUserCardId);
  const int effect = info.cardSupportSkillEffectIdList.empty() ? all[m_supportStart].cardBattleSkillEffectId
                                                               : info.cardSupportSkillEffectIdList.front();
  std::vector<const BattleActionDetail*> details;
  for (int i = m_supportStart; i < static_cast<int>(all.size()); ++i) {
    if (all[i].cardBattleSkillEffectId == effect) details.push_back(&all[i]);
  }
  if (details.empty()) return nextAction();
  reactDetails(details, true, true, m_supportStart);
}

// Answers how many thumbs react, which tells endAnimationLinkage whether to wait. Only the leading
// details with the same effect id play. Changes on a missing card still enter the sum, but not the
// count.
int BattleAnimePlayback::playCooperationSkillReactionAnimation(int index, bool enemy) {
  const std::vector<BattleCooperationSkillAction>& actions = cooperationOf(enemy);
  if (index < 0 || index >= static_cast<int>(actions.size())) return 0;
  const std::vector<BattleActionDetail>& all = actions[index].pvpBattleActionDetailList;
  if (all.empty()) return 0;
  int reactions = 0;
  long long sum = 0;
  int allEffect = 0;
  for (const BattleActionDetail& detail : all) {
    if (detail.cardBattleSkillEffectId != all.front().cardBattleSkillEffectId) break;
    BattleThumbView* target = findThumb(detail.toUserCardId, detail.enemy);
    sum += detail.addOffense + detail.addDefense;
    if (!target) {
      engine::assertFailed(kMissingCard);
      continue;
    }
    const int type = changeReaction(detail, target, &allEffect);
    target->playReaction(type, detail.cardBattleSkillEffectId, {}, {});
    ++reactions;
  }
  finishReactions(all.front(), sum, allEffect, false);
  return reactions;
}

// Receives the end reports of the thumbs and decides the next step. In the opening it releases a
// waiting linkage entry; in battle it waits for the pending reactions, then goes on to the second
// effect, the reactions, the support skill or the next action.
void BattleAnimePlayback::animationSequenceEnded(const char* name, bool isReaction) {
  const char* ended = name ? name : "";
  if (m_waitingForThumb && CCBPartsPvpThumb::isThumbEffectAnimation(ended)) {
    // The first thumb effect to end releases the queue. Reports from the other thumbs then fall
    // through to the check for a started battle and are dropped there.
    m_waitingForThumb = false;
    const bool past = m_queueIndex < 0 || m_queueIndex >= static_cast<int>(m_queue.size());
    completedAnimationSequenceNamed(past ? "Linkage_bonus" : m_queue[m_queueIndex].c_str());
    return;
  }
  if (!m_battleStarted || m_resultShown || isQuietName(ended)) return;
  // The reactions of an all-targets effect end with "SkillAttackCutin".
  if (m_allEffectRunning) return;
  // With three reactions pending, the first two reports find 3 and 2 and return; the third finds 1
  // and goes on.
  if (lower(m_firstHalf) >= 2) return;
  // Has to be tested before m_secondHalf is lowered. While the second half is pending, that count
  // stands for reactions that have not started, and a value of 2 would return below without
  // starting them.
  if (m_doublePending) {
    playDoubleSkillReactionAnimation(m_actionIndex);
    return;
  }
  if (lower(m_secondHalf) >= 2) return;
  // The end of an actor's own action is followed by the reactions to it, those of the support
  // skill if that is what was shown.
  if (!isReaction) {
    if (m_supportReaction) {
      playSupportSkillReactAnimation(m_actionIndex);
    } else {
      playSkillReactionAnimation(m_actionIndex);
    }
    return;
  }
  if (m_supportPending) {
    m_supportPending = false;
    playSupportSkillAnimation(m_actionIndex);
    return;
  }
  nextAction();
}

void BattleAnimePlayback::nextAction() {
  ++m_actionIndex;
  playActionAnimation(m_actionIndex);
}

// Ends the wait for an all-target effect. The flag is cleared first so that reports from whatever
// starts next are heard again.
void BattleAnimePlayback::endSkillAttackCutin() {
  m_allEffectRunning = false;
  for (bool enemy : { false, true }) {
    for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
      BattleThumbView* thumb = m_widgets.thumb(enemy, slot);
      // Cards brought below 1 hit point fall now, after the cut-in; those already marked dead are
      // passed over.
      if (thumb && !thumb->isDead() && thumb->hp() < 1) thumb->playDead();
    }
  }
  if (m_doublePending) {
    playDoubleSkillReactionAnimation(m_actionIndex);
    return;
  }
  // Thumb reports were ignored during the cut-in, so the counts may still hold old values that
  // would hold up the next step.
  m_firstHalf = m_secondHalf = 0;
  if (m_supportPending) {
    playSupportSkillAnimation(m_actionIndex);
    return;
  }
  m_doublePlayed = false;
  nextAction();
}

// Plays one status for one side. Statuses without a matching entry are passed over at once through
// endTurnEndAction.
void BattleAnimePlayback::playTurnEndAction() {
  const bool enemy = m_turnEndSide == 1;
  const std::vector<Work::TurnEndAction> entries =
      Work::PvpWork::getTurnEndActionList(m_record.pvpBattleTurnList[m_turnIndex].turnEndActionList, enemy);
  std::array<int, BattleAnimeWidgets::kSlots> amounts {};
  bool matched = false;
  for (const Work::TurnEndAction& entry : entries) {
    if (entry.pvpStatusType != m_turnEndStatus) continue;
    matched = true;
    for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
      BattleThumbView* thumb = m_widgets.thumb(enemy, slot);
      // Several entries for one card add up by size, whatever their sign: -30 and 20 give 50.
      if (thumb && thumb->userCardId() == entry.userCardId) amounts[slot] += std::abs(entry.value);
    }
  }
  const auto status = static_cast<ZelvothCommon::ePvpStatusType>(m_turnEndStatus);
  m_turnEndRunning = 0;
  if (matched) {
    // Slots with an amount of 0 are told to play as well but are not waited for; the count covers
    // the others.
    for (int amount : amounts) m_turnEndRunning += amount != 0 ? 1 : 0;
    for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
      if (BattleThumbView* thumb = m_widgets.thumb(enemy, slot)) thumb->playTurnEnd(status, amounts[slot]);
    }
  }
  if (m_turnEndRunning == 0) endTurnEndAction(status, enemy);
}

// Walks the enemy's statuses 0 to 5, then the player's, then starts the next turn. A report for a
// status or side that is not the current one is ignored, so it cannot move the walk on twice.
void BattleAnimePlayback::endTurnEndAction(ZelvothCommon::ePvpStatusType status, bool enemy) {
  if (static_cast<int>(status) != m_turnEndStatus || enemy != (m_turnEndSide == 1)) return;
  // Other slots are still playing while the old count is above 1. A count of 0 goes on too, which
  // is how playTurnEndAction skips a status with nothing to show.
  if (lower(m_turnEndRunning) > 1) return;
  ++m_turnEndStatus;
  if (m_turnEndStatus <= kLastStatus) {
    playTurnEndAction();
    return;
  }
  m_turnEndStatus = 0;
  if (m_turnEndSide == 1) {
    m_turnEndSide = 0;
    playTurnEndAction();
    return;
  }
  m_turnEndSide = 1;
  m_actionIndex = 0;
  ++m_turnIndex;
  playTurnAnimation(m_turnIndex);
}

void BattleAnimePlayback::playResultAnimation(bool win) {
  // From here on animationSequenceEnded ignores late reports, so no further action can start
  // behind the result.
  m_resultShown = true;
  m_widgets.runSceneTimeline(win ? "WIN" : "LOSE");
  m_widgets.playResultLogo(win);
  // The losing side is put in shadow. On a loss the enemy's shadow is left as it is.
  teamShadow(false, !win);
  if (win) teamShadow(true, true);
  m_widgets.playSideCutin(win ? 0 : 1);
  Work::PvpWork::playEndBattleVoice(win, m_record.userPvpBattleDeck.mainPvpBattleCardList);
}
