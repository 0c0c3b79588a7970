// @file The produce event work object's master-data questions: novels, memory levels, rewards, the great-success rate, the current event and the story list's cells.
#include <algorithm>
#include <cstring>

#include "Classes/Work/ProduceEventWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/ONovelReadData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/event/MEvent.h"
#include "data/user/MyUserData.h"
#include "data/work/EventDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Key values for looking up the reward rows. The multiplier sets the type 3 row against the type 1
// row of the same communication kind.
constexpr int kSuccessTypeSuccess = 1;
constexpr int kSuccessTypeSuper = 3;
constexpr int kCommunicationNormal = 1;
constexpr int kCommunicationHighTension = 2;

long gameNow() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

// The table's text is parsed as Japan time to match the clock in gameNow, so the two results can
// be compared directly.
long timeOf(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }

// Both ends inside the window.
bool inside(const char* start, const char* end) {
  // The clock is read once, so both bounds are tested against the same instant.
  const long now = gameNow();
  return timeOf(start) <= now && now <= timeOf(end);
}

bool enabledEvent(int eventId, MEvent* out) {
  // The row is fetched before its flag is tested, so `out` may already hold a disabled event when
  // this returns false. The callers read it only after a true result.
  return Data::EventDataWork().getMEvent(eventId, out) && out->enableFlg != 0;
}

int countTexts(std::initializer_list<const char*> texts) {
  int count = 0;
  for (const char* text : texts) {
    // Null and empty texts are both skipped, wherever they stand. Texts "a", "", "c" count as 2,
    // so the result is the number of filled texts and not the position of the last one.
    if (text && text[0] != '\0') ++count;
  }
  return count;
}

bool isUnread(int novelId) {
  // Without the read data no novel counts as unread, so the list then shows nothing as new.
  Data::ONovelReadData* read = Data::OtherDataManager::sharedManager()->getONovelReadData();
  return read && !read->isAlreadyNovel(novelId);
}

TEventStoryCellData cellOf(int novelId, const char* title, bool rankingKind, int required, int reached) {
  TEventStoryCellData cell;
  cell.novelId = novelId;
  cell.title = title;
  cell.rankingKind = rankingKind;
  cell.requiredValue = required;
  // Reaching the exact value unlocks: 300 reached against 300 required is enough. The new mark
  // below depends only on the read data, so a locked cell can carry it too.
  cell.unlocked = reached >= required;
  cell.isNew = isUnread(novelId);
  return cell;
}

}  // namespace

int ProduceEventWork::getEventOpeningNovel(int eventId) {
  MProduceEvent row;
  if (!Data::ProduceEventDataWork().getMProduceEvent(eventId, &row)) {
    engine::assertFailed("OpeningNovel参照エラー");
    return 0;
  }
  return row.openingNovelId;
}

int ProduceEventWork::getEventEndingNovel(int eventId) {
  MProduceEvent row;
  if (!Data::ProduceEventDataWork().getMProduceEvent(eventId, &row)) {
    engine::assertFailed("EndingNovel参照エラー");
    return 0;
  }
  return row.endingNovelId;
}

std::string ProduceEventWork::getEventBanner(int eventId) {
  MProduceEvent row;
  // Unlike the two novel lookups, a missing row raises no assertion here and gives an empty path.
  return Data::ProduceEventDataWork().getMProduceEvent(eventId, &row) ? row.storyHeaderImgPath : "";
}

int ProduceEventWork::getUserRankingPoint(int eventId) {
  IUserProduce row;
  // A player without a row for the event reads as 0 points, the same as one who has a row but no
  // points yet.
  return Data::ProduceEventDataWork().getIUserProduce(Data::MyUserData::getMyUserId(), eventId, &row) ? row.rankingPoint
                                                                                                       : 0;
}

int ProduceEventWork::getUserMemoryLevel(int eventId, int produceQuestId) {
  IUserProduceQuest row;
  return Data::ProduceEventDataWork().getIUserProduceQuest(Data::MyUserData::getMyUserId(), eventId, produceQuestId,
                                                           &row)
             ? row.memoriesLevel
             : 0;
}

int ProduceEventWork::getMaxMemoriesLevel(int eventId, int produceQuestId) {
  int highest = 0;
  for (const MProduceMemoriesLevel& row :
       Data::ProduceEventDataWork().getProduceMemoriesLevelList(eventId, produceQuestId)) {
    // Taking the maximum makes the result independent of row order. A quest without level rows
    // gives 0.
    highest = std::max(highest, row.memoriesLevel);
  }
  return highest;
}

int ProduceEventWork::getMemoriesGaugeToLevel(int eventId, int produceQuestId, int level) {
  int sum = 0;
  for (const MProduceMemoriesLevel& row :
       Data::ProduceEventDataWork().getProduceMemoriesLevelList(eventId, produceQuestId)) {
    // Each row holds the gauge of its own level, so the sum is the total up to and including
    // `level`. With gauges 100, 200 and 300 for levels 1 to 3, level 2 gives 300.
    if (row.memoriesLevel <= level) sum += row.memoriesGage;
  }
  return sum;
}

int ProduceEventWork::getMProduceMemoriesLevelMaxByLevel(int level) {
  Data::ProduceEventData record;
  // Event and quest come from the shared hand-over record and not from the caller, so the record
  // must already describe the quest in question.
  Data::GameDataManager::sharedManager()->getProduceEventGameData(&record);
  MProduceMemoriesLevel row;
  return Data::ProduceEventDataWork().getMProduceMemoriesLevel(record.produceEventId, record.produceEventQuestId, level,
                                                               &row)
             ? row.memoriesGage
             : -1;
}

bool ProduceEventWork::isNextMemoriesLevelReward(int eventId, int produceQuestId, int level) {
  for (const MProduceMemoriesLevelReward& row :
       Data::ProduceEventDataWork().getProduceMemoriesLevelRewardListAll(eventId, produceQuestId)) {
    // Any higher level counts, not just the next one: at level 3 a reward at level 5 gives true,
    // while one at level 3 itself does not.
    if (row.memoriesLevel > level) return true;
  }
  return false;
}

int ProduceEventWork::getMemoriesLevelClearMessageCount(const MProduceMemoriesLevelClearResource& row) {
  return countTexts({ row.serif1, row.serif2, row.serif3, row.serif4, row.serif5 });
}

int ProduceEventWork::getRankingResouceMessageCount(const MProduceRankingPointResource& row) {
  return countTexts({ row.serif1, row.serif2, row.serif3, row.serif4, row.serif5 });
}

bool ProduceEventWork::getNextRankingReward(int eventId, int /*produceQuestId*/, int points,
                                            MProduceRankingPointReward* out) {
  const MProduceRankingPointReward* best = nullptr;
  // The rows stay in a named vector because `best` points into it and is read after the loop.
  const std::vector<MProduceRankingPointReward> rows =
      Data::ProduceEventDataWork().getProduceRankingPointRewardListAll(eventId);
  for (const MProduceRankingPointReward& row : rows) {
    if (row.rankingPoint <= points) continue;
    // The list need not be sorted, since the lowest threshold above the points wins. Between equal
    // thresholds the first row stays.
    if (!best || row.rankingPoint < best->rankingPoint) best = &row;
  }
  // A null `out` turns the call into a plain question whether a further reward exists. When there
  // is none, `out` is left untouched.
  if (!best || !out) return best != nullptr;
  *out = *best;
  return true;
}

int ProduceEventWork::greatSuccessRateOf(int superGauge, int successGauge) {
  if (successGauge <= 0) return -1;
  // Integer rounding to the nearest whole multiplier, halves upward. Gauges 250 and 100 give 25,
  // then 30 / 10 = 3; gauges 240 and 100 give 24, then 29 / 10 = 2.
  return (superGauge * 10 / successGauge + 5) / 10;
}

int ProduceEventWork::getGreateSuccessRate(bool highTension) {
  Data::ProduceEventData record;
  Data::GameDataManager::sharedManager()->getProduceEventGameData(&record);
  const int communication = highTension ? kCommunicationHighTension : kCommunicationNormal;
  Data::ProduceEventDataWork produce;
  MProduceMemoriesReward super;
  MProduceMemoriesReward success;
  // Both rows must exist for the same communication kind, as the rate is the quotient of their
  // gauges.
  if (!produce.getMProduceMemoriesReward(record.produceEventId, record.produceEventQuestId, communication,
                                         kSuccessTypeSuper, &super) ||
      !produce.getMProduceMemoriesReward(record.produceEventId, record.produceEventQuestId, communication,
                                         kSuccessTypeSuccess, &success)) {
    return -1;
  }
  return greatSuccessRateOf(super.memoriesGage, success.memoriesGage);
}

int ProduceEventWork::getProduceEventEventId() {
  const std::vector<MEvent> events = Data::EventDataWork().getMEventListAll();
  // A running event is sought through the whole list first, so it wins over an earlier entry that
  // is merely on public display. Within each pass the list order decides.
  for (const MEvent& event : events) {
    if (event.eventType == kEventTypeProduce && inside(event.startDatetime, event.endDatetime)) return event.eventId;
  }
  for (const MEvent& event : events) {
    if (event.eventType == kEventTypeProduce && inside(event.publicStartDatetime, event.publicEndDatetime)) {
      return event.eventId;
    }
  }
  return -1;
}

bool ProduceEventWork::isEventPublic(int eventId) {
  MEvent event;
  return enabledEvent(eventId, &event) && inside(event.publicStartDatetime, event.publicEndDatetime);
}

bool ProduceEventWork::isEventPeriod(int eventId) {
  MEvent event;
  return enabledEvent(eventId, &event) && inside(event.startDatetime, event.endDatetime);
}

bool ProduceEventWork::isEventEnd(int eventId) {
  MEvent event;
  // Strictly after the end, because the end second itself still belongs to the period. An absent
  // or disabled event gives false here and in isEventPeriod alike, so neither is the opposite of
  // the other.
  return enabledEvent(eventId, &event) && gameNow() > timeOf(event.endDatetime);
}

std::vector<MProduceQuest> ProduceEventWork::getProdceQuestList(int eventId) {
  std::vector<MProduceQuest> quests = Data::ProduceEventDataWork().getMProduceQuestListByEventId(eventId);
  // Highest quest id first.
  std::stable_sort(quests.begin(), quests.end(), [](const MProduceQuest& a, const MProduceQuest& b) {
    return a.produceQuestId > b.produceQuestId;
  });
  return quests;
}

std::vector<int> ProduceEventWork::getEventRankingPointList(int eventId) {
  std::vector<int> points;
  for (const MProduceRankingPointNovel& row :
       Data::ProduceEventDataWork().getMProduceRankingPointNovelListWithEventId(eventId)) {
    points.push_back(row.rankingPoint);
  }
  // nextStoryEpisode searches by bisection and needs this ascending order. Equal thresholds are
  // kept, so each novel still counts as an episode.
  std::sort(points.begin(), points.end());
  return points;
}

ProduceEventWork::NextEpisode ProduceEventWork::nextStoryEpisode(const std::vector<int>& ascendingThresholds,
                                                                  int points) {
  NextEpisode next;
  // Finds the first threshold strictly above the points. With 100, 300, 500 and 300 points it is
  // 500, giving 200 missing and episode 3. Past the last threshold `found` stays false and the
  // numbers stay 0.
  const auto above = std::upper_bound(ascendingThresholds.begin(), ascendingThresholds.end(), points);
  if (above == ascendingThresholds.end()) return next;
  next.found = true;
  next.missingPoints = *above - points;
  next.number = static_cast<int>(above - ascendingThresholds.begin()) + 1;
  return next;
}

std::vector<TEventStoryCellData> ProduceEventWork::getEventStoryCellDataList(int eventId, int reachedValue,
                                                                             int produceQuestId) {
  std::vector<TEventStoryCellData> cells;
  Data::ProduceEventDataWork produce;
  // The quest id also decides what `reachedValue` means: ranking points in this branch, a memory
  // level in the other.
  if (produceQuestId == 0) {
    for (const MProduceRankingPointNovel& row : produce.getMProduceRankingPointNovelListWithEventId(eventId)) {
      cells.push_back(cellOf(row.novelId, row.novelTitle, true, row.rankingPoint, reachedValue));
    }
  } else {
    for (const MProduceMemoriesLevelNovel& row : produce.getMProduceMemoriesLevelNovelListWithEventId(eventId)) {
      // The list covers the whole event, so rows of its other quests are dropped here.
      if (row.produceQuestId != produceQuestId) continue;
      cells.push_back(cellOf(row.novelId, row.novelTitle, false, row.memoriesLevel, reachedValue));
    }
  }
  // The stable sort keeps novels with the same required value in the order the rows were read.
  std::stable_sort(cells.begin(), cells.end(), [](const TEventStoryCellData& a, const TEventStoryCellData& b) {
    return a.requiredValue < b.requiredValue;
  });
  return cells;
}

}  // namespace Work
