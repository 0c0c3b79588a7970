// @file The PvP work object's stateless helpers: events, the day's corrections, master lists, statuses, sound and voice choices, and the battle log's detail runs.
#include "Classes/Work/PvpWork/PvpWork.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/EventDataWork.h"
#include "data/work/PvPDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Turns master rows, the clock and battle-log details into ready answers for the PvP screens. The
// event questions share one search, firstPvpEvent, and differ only in the time window they hand
// it. The day's corrections flow from today's row to a magnification and from there into the event
// power of a card. Sound and voice methods only choose file names; playing them is left to the
// caller. The battle log's details are first folded into runs, and getSkillDetailInfo then assigns
// effect ids and counts by the number of runs. Apart from the list that loadSkillAllEffectList
// extends, no member is written.
constexpr int kEventTypePvp = 3;
constexpr const char* kRunningEventTitle = "PVPイベント開催中！";
// Counted in bytes, not characters: a Japanese character takes three bytes in UTF-8, so at most 85
// of them fit.
constexpr size_t kTitleBytes = 255;
constexpr int kFirstSoundCategory = 2;
constexpr int kLastSoundCategory = 14;
// The number for the first category; each category takes three numbers, so category 14 starts at
// 2008 + 3 * 12 = 2044.
constexpr int kFirstSoundNumber = 2008;
// Both ends of this strength range are included.
constexpr int kStrengthAllFirst = 12;
constexpr int kStrengthAllLast = 16;

// Master dates are text; they pass through here so that they compare with now() on the same JST
// scale.
long jst(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }
long now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }
// Both ends count, so two windows that meet at one instant hold together at that instant.
bool within(long start, long end) { return start <= now() && now() <= end; }

// The first PvP event whose window holds now.
template <class Window>
bool firstPvpEvent(MEvent* out, Window window) {
  for (const MEvent& event : Data::EventDataWork().getMEventListAll()) {
    // The type is tested first, so the dates of other events are never parsed.
    if (event.eventType != kEventTypePvp || !window(event)) continue;
    // A null `out` is allowed and turns the search into a plain yes-or-no question.
    if (out) *out = event;
    return true;
  }
  // `out` keeps its old content here, so callers must look at the result before reading it.
  return false;
}

bool isOpen(const MEvent& event) { return within(jst(event.startDatetime), jst(event.endDatetime)); }
bool isPublic(const MEvent& event) { return within(jst(event.publicStartDatetime), jst(event.publicEndDatetime)); }

// Cut to `bytes` on a UTF-8 character boundary.
std::string cutText(const std::string& text, size_t bytes) {
  // A text of exactly `bytes` bytes still fits and is returned whole.
  if (text.size() <= bytes) return text;
  // text[end] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the cut
  // would split a character, so it moves back: two three-byte characters cut to 4 step from 4 to 3
  // and leave one whole character.
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Detail runs of the battle log: consecutive details of one effect from one card.
struct DetailRun {
  int effectId;
  std::string fromUserCardId;
};

// Only neighbours are merged: effects 5, 5, 7 from one card give two runs, but 5, 7, 5 give three,
// because a pair that returns later opens a new run.
std::vector<DetailRun> runsOf(const std::vector<PvpBattleActionDetail>& details) {
  std::vector<DetailRun> runs;
  for (const PvpBattleActionDetail& detail : details) {
    if (!runs.empty() && runs.back().effectId == detail.cardBattleSkillEffectId &&
        runs.back().fromUserCardId == detail.fromUserCardId) {
      continue;
    }
    runs.push_back(DetailRun { detail.cardBattleSkillEffectId, detail.fromUserCardId });
  }
  return runs;
}

// Compares values, not positions, so a detail of a later run also matches an earlier run with the
// same effect and card. The length bound keeps the comparison inside the fixed array.
bool matches(const PvpBattleActionDetail& detail, const DetailRun& run) {
  return detail.cardBattleSkillEffectId == run.effectId &&
         std::strncmp(detail.fromUserCardId, run.fromUserCardId.c_str(), sizeof detail.fromUserCardId) == 0;
}

// The 1-based position of the last detail matching the run.
int lastPositionOf(const std::vector<PvpBattleActionDetail>& details, const DetailRun& run) {
  // Stays 0 when nothing matches. For details A, A, B the run A gives 2, which is also its length
  // when the run stands first.
  int last = 0;
  for (size_t index = 0; index < details.size(); ++index) {
    if (matches(details[index], run)) last = static_cast<int>(index) + 1;
  }
  return last;
}

// Each detail matching `run` (and not `except`, when given) sets the count to its position less `before`.
int countAfter(const std::vector<PvpBattleActionDetail>& details, const DetailRun& run, const DetailRun* except,
               int before, int current) {
  for (size_t index = 0; index < details.size(); ++index) {
    if (except && matches(details[index], *except)) continue;
    // A later match overwrites an earlier one, so the last match decides: for A, A, B, B with
    // `before` 2, run B gives 1 and then 2.
    if (matches(details[index], run)) current = static_cast<int>(index) + 1 - before;
  }
  return current;
}

}  // namespace

// ---- events ----

bool PvpWork::getPublicOpenedPvpEvent(MEvent* out) { return firstPvpEvent(out, isPublic); }

// Uses the period in which the event is played, not the wider question of whether it is shown to
// the public.
bool PvpWork::getOpenedPvpEvent(MEvent* out) { return firstPvpEvent(out, isOpen); }

bool PvpWork::isOpenedPvpEvent() { return getOpenedPvpEvent(nullptr); }

// True between the end of play and the end of publication. Both bounds are included, so at the
// very end time the event still counts as opened too.
bool PvpWork::isPublicEndedPvpEvent() {
  return firstPvpEvent(nullptr, [](const MEvent& event) {
    return within(jst(event.endDatetime), jst(event.publicEndDatetime));
  });
}

// Builds the name, a space and the end time followed by "まで"; an id without a master row gets the
// general running-event title.
std::string PvpWork::loadPvpEventTitle(int eventId) {
  for (const MEvent& event : Data::EventDataWork().getMEventListAll()) {
    if (event.eventId != eventId) continue;
    const std::string end = ZelvothTime::getMinTimeFormat(jst(event.endDatetime));
    // The cut applies to the joined text, so an overlong name costs the end time first.
    return cutText(std::string(event.eventName) + " " + end + "まで", kTitleBytes);
  }
  return kRunningEventTitle;
}

// ---- the day's corrections ----

std::vector<MEffectCorrect> PvpWork::getTodayExtrabattleEffectCorrectList() {
  // Points into `rows`, which therefore has to stay alive and unchanged until the group id is read
  // below.
  const MPvpExtraBattleEffectCorrect* today = nullptr;
  const std::vector<MPvpExtraBattleEffectCorrect> rows = Data::PvPDataWork().getMPvpExtraBattleEffectCorrectListAll();
  for (const MPvpExtraBattleEffectCorrect& row : rows) {
    // The loop does not stop at a match, so of several rows covering the present the last one
    // counts.
    if (ZelvothTime::sharedTime()->betweenTime(jst(row.startDatetime), jst(row.endDatetime))) today = &row;
  }
  // An empty list means no correction, which leaves the magnification at 1.
  if (!today) return {};
  return Data::CommonDataWork::getMEffectCorrectListFrom(today->effectCorrectGroupId);
}

// Gives the factor for one attribute today, 1 when no row names it; of several matching rows the
// last one wins, they are not multiplied.
float PvpWork::getPvpExtraTodayAttributeMagnification(int attribute) {
  float magnification = 1.0f;
  for (const MEffectCorrect& row : getTodayExtrabattleEffectCorrectList()) {
    // The target is stored as text; atoi gives 0 for text that does not start with a number.
    if (std::atoi(row.effectCorrectTargetValue) == attribute) magnification = row.correctValue;
  }
  return magnification;
}

// Keeps the order of `cards` but leaves out a card whose master or character row is missing, so
// positions in the result need not match those in the input.
std::vector<PvpWork::TPvpEventIUserCard> PvpWork::createTPvpEventIUserCardList(const std::vector<IUserCard>& cards,
                                                                               int attribute) {
  // Fetched once before the loop, since it depends on the attribute and not on the card.
  const float magnification = getPvpExtraTodayAttributeMagnification(attribute);
  std::vector<TPvpEventIUserCard> list;
  char message[96];
  for (const IUserCard& card : cards) {
    MCard master;
    if (!Data::CardDataWork().getMCard(&master, card.cardId)) {
      std::snprintf(message, sizeof message, "カードIDが見つからない cardId:%d", card.cardId);
      engine::assertFailed(message);
      continue;
    }
    MCharacter character;
    if (!Data::CharacterDataWork().getMCharacter(&character, master.characterId)) {
      std::snprintf(message, sizeof message, "キャラクターIDが見つからない characterID:%d", master.characterId);
      engine::assertFailed(message);
      continue;
    }
    // The plain sum is the starting value and stays for cards of another attribute.
    TPvpEventIUserCard entry { card, static_cast<unsigned int>(card.offense + card.defense) };
    if (character.attribute == attribute) {
      const float power = static_cast<float>(card.offense) * magnification + static_cast<float>(card.defense) * magnification;
      // The fraction is dropped: offense 1001 and defense 500 at 1.5 make 2251.5, stored as 2251.
      entry.eventPower = static_cast<unsigned int>(power);
    }
    list.push_back(entry);
  }
  return list;
}

// ---- master lists ----

void PvpWork::loadSkillAllEffectList() {
  // Matching rows are added behind what the list already holds; it is not emptied first.
  for (const MCardBattleSkillEffect& row : Data::CardDataWork().getMCardBattleSkillEffectListAll()) {
    const int strength = row.cardBattleSkillEffectStrengthType;
    if (strength >= kStrengthAllFirst && strength <= kStrengthAllLast) m_skillAllEffectList.push_back(row);
  }
}

// Returns the rows in master order, and an empty list for a rank without bonuses.
std::vector<MPvpRankBonusEffect> PvpWork::getRankBonusEffectList(unsigned int pvpRank) {
  std::vector<MPvpRankBonusEffect> list;
  for (const MPvpRankBonusEffect& row : Data::PvPDataWork().getMPvpRankBonusEffectListAll()) {
    if (static_cast<unsigned int>(row.pvpRank) == pvpRank) list.push_back(row);
  }
  return list;
}

// ---- statuses ----

PvpWork::StatusInfo PvpWork::getStatusInfoFromStatusType(ZelvothCommon::ePvpStatusType type) {
  switch (type) {
    case ZelvothCommon::kPvpStatusParalysis: return { "マヒ", "回復", ccColor3B { 238, 162, 0 } };
    case ZelvothCommon::kPvpStatusPoison: return { "毒", "ダメージ", ccColor3B { 140, 61, 177 } };
    case ZelvothCommon::kPvpStatusRegeneration: return { "リジェネ", "回復", ccColor3B { 88, 143, 35 } };
    // An unlisted type gets empty texts with a dark colour, so callers still receive a complete
    // record.
    default: return { "", "", ccColor3B { 41, 38, 31 } };
  }
}

// ---- sound and voice choices ----

// Three files per category from 2 on: the weak strengths (remainder up to 3) the first, 4 and 5
// the third, 6 and more the second.
std::string PvpWork::getSEFileName(int cardBattleSkillEffectId) {
  MCardBattleSkillEffect effect;
  // An empty name means there is no sound; playSEVoice stays silent on it.
  if (!Data::CardDataWork().getMCardBattleSkillEffect(&effect, cardBattleSkillEffectId)) return std::string();
  const int category = effect.cardBattleSkillEffectCategoryType;
  if (category < kFirstSoundCategory || category > kLastSoundCategory) return std::string();
  // Only the last digit counts, so strengths 4 and 14 sound alike.
  const int strength = effect.cardBattleSkillEffectStrengthType % 10;
  // Category 5 with strength 14: 2008 + 3 * 3 = 2017, then 2 more for the remainder 4, which gives
  // se_2019.mp3.
  int number = kFirstSoundNumber + 3 * (category - kFirstSoundCategory);
  if (strength == 4 || strength == 5) {
    number += 2;
  } else if (strength >= 6) {
    number += 1;
  }
  char name[32];
  std::snprintf(name, sizeof name, "se_%d.mp3", number);
  return name;
}

// Gathers the files of all given characters into one pool. A character listed twice adds its files
// twice and so is drawn more often by playOneVoiceOf.
std::vector<std::string> PvpWork::getVoiceCandidates(const std::vector<int>& characterIds, int voiceCategoryType) {
  std::vector<std::string> files;
  Data::VoiceDataWork voices;
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  for (int characterId : characterIds) {
    std::vector<MVoice> rows;
    voices.getMVoiceListAtCategory(&rows, characterId, voiceCategoryType);
    for (const MVoice& row : rows) {
      // Only files the resource manager finds enter the pool, so the later draw is not spent on a
      // missing one.
      if (resources->isExist(row.voicePath)) files.emplace_back(row.voicePath);
    }
  }
  return files;
}

// Maps cards to characters in order and keeps repeats; a card without a master row is passed over.
std::vector<int> PvpWork::getCardCharacters(const std::vector<BattleCard>& cards) {
  std::vector<int> characters;
  Data::CardDataWork cardData;
  for (const BattleCard& card : cards) {
    MCard master;
    if (cardData.getMCard(&master, card.cardId)) characters.push_back(master.characterId);
  }
  return characters;
}

// ---- the battle log's detail runs ----

void PvpWork::getSkillDetailInfo(const std::vector<PvpBattleActionDetail>& details, bool skill, bool support,
                                 int* skillEffectId, int* secondEffectId, int* supportEffectId, int* skillCount,
                                 int* secondCount, int* supportCount) {
  // On both early returns the outputs stay untouched, as they do when the number of runs fits no
  // case below, so the caller has to preset them.
  if (!skill && !support) return;
  if (!skillEffectId || !secondEffectId || !supportEffectId || !skillCount || !secondCount || !supportCount) return;
  const std::vector<DetailRun> runs = runsOf(details);
  const int total = static_cast<int>(details.size());
  if (!skill) {
    if (runs.size() == 2) {
      *supportEffectId = runs[1].effectId;
      *supportCount = total - 1;
    } else if (runs.size() == 1) {
      *supportEffectId = runs[0].effectId;
      *supportCount = total;
    }
    return;
  }
  // Three runs are read by position as skill, second effect and support. For A, A, B, C, C the
  // counts become 2, 1 and 2.
  if (runs.size() == 3) {
    *skillEffectId = runs[0].effectId;
    *secondEffectId = runs[1].effectId;
    *supportEffectId = runs[2].effectId;
    // Once the second run has begun, a detail equal to the first run no longer moves the skill
    // count, on which the two other counts are based.
    bool secondMet = false;
    for (int position = 1; position <= total; ++position) {
      const PvpBattleActionDetail& detail = details[static_cast<size_t>(position - 1)];
      if (!secondMet && matches(detail, runs[0])) *skillCount = position;
      if (matches(detail, runs[1])) {
        secondMet = true;
        *secondCount = position - *skillCount;
      }
      // Subtracts both earlier counts: in A, A, B, C, C the last C is at 5, and 5 - 2 - 1 = 2.
      if (matches(detail, runs[2])) *supportCount = position - *skillCount - *secondCount;
    }
    return;
  }
  if (runs.size() == 2) {
    *skillEffectId = runs[0].effectId;
    *skillCount = lastPositionOf(details, runs[0]);
    // With two runs the flag alone decides whether the second one is the support or the skill's
    // second effect.
    if (support) {
      *supportEffectId = runs[1].effectId;
      *supportCount = countAfter(details, runs[1], &runs[0], *skillCount, *supportCount);
    } else {
      *secondEffectId = runs[1].effectId;
      *secondCount = countAfter(details, runs[1], nullptr, *skillCount, *secondCount);
    }
    return;
  }
  // A single run covers the whole list, so its count is the total.
  if (runs.size() == 1) {
    if (support) {
      *supportEffectId = runs[0].effectId;
      *supportCount = total;
    } else {
      *skillEffectId = runs[0].effectId;
      *skillCount = total;
    }
  }
}

}  // namespace Work
