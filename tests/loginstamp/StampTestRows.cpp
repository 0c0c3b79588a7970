// @file Stamp-card master rows for the login-bonus tests.
#include "tests/loginstamp/StampTestRows.h"

#include <cstring>

#include "data/master/card/MCardEvolution.h"
#include "data/master/character/MCharacter.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/stampcard/MStampcard.h"
#include "data/master/stampcard/MStampcardDetail.h"
#include "data/master/stampcard/MStampcardReward.h"
#include "data/master/stampcard/MStampcardRewardDetail.h"
#include "data/master/stampcard/MStampcardSelect.h"
#include "data/master/stampcard/MStampcardSelectInfo.h"
#include "data/master/stampcard/MStampcardSelectReward.h"
#include "data/user/IUserStampcard.h"
#include "tests/support/MasterRows.h"

namespace stamptest {

namespace {

// Fills the master tables that the stamp code reads, one row per call. Each add function builds a
// row, sets the columns its tests depend on, copies texts into the row's fixed-size fields and
// inserts it at once. Columns without a parameter keep whatever the row type gives them. The
// functions share no state besides the tables, so createStampTables has to run before any of them.
template <size_t N>
void copy(char (&field)[N], const std::string& text) {
  // Writes at most N - 1 bytes and pads shorter text with zeros. The last byte is not touched, so
  // text that fills the rest relies on the row having been constructed with a zero there.
  std::strncpy(field, text.c_str(), N - 1);
}

}  // namespace

void createStampTables() {
  using testsupport::createMasterTable;
  // Besides the stamp tables this makes those for characters, card evolutions and consumable
  // items, which the speaker, card and item lookups need.
  createMasterTable<MStampcard>();
  createMasterTable<MStampcardReward>();
  createMasterTable<MStampcardRewardDetail>();
  createMasterTable<MStampcardDetail>();
  createMasterTable<MStampcardSelect>();
  createMasterTable<MStampcardSelectInfo>();
  createMasterTable<MStampcardSelectReward>();
  createMasterTable<IUserStampcard>();
  createMasterTable<MCharacter>();
  createMasterTable<MCardEvolution>();
  createMasterTable<MConsumeItem>();
}

// The dates are stored as given and not parsed, so a test picks the format itself: both
// "2026-12-01 00:00:00" and "2026-12-01T05:00:00" are in use. A next card of 0 means none follows.
void addCard(int stampcardId, int stampcardType, int nextStampcardId, const std::string& start,
             const std::string& end) {
  MStampcard row;
  row.stampcardId = stampcardId;
  row.stampcardType = stampcardType;
  row.nextStampcardId = nextStampcardId;
  copy(row.startDatetime, start);
  copy(row.endDatetime, end);
  testsupport::insertRow(row);
}

void addRewardDays(int stampcardId, int days, bool withImages) {
  // Days count from 1 and include the last: 3 gives "day1.png", "day2.png" and "day3.png", and 0
  // adds nothing.
  for (int day = 1; day <= days; ++day) {
    addRewardDay(stampcardId, day, withImages ? "day" + std::to_string(day) + ".png" : "");
  }
}

void addRewardDay(int stampcardId, int dayCount, const std::string& imagePath) {
  MStampcardReward row;
  row.stampcardId = stampcardId;
  row.dayCount = dayCount;
  copy(row.rewardImagePath, imagePath);
  testsupport::insertRow(row);
}

// internalNo orders the rewards within a day, whatever the order of the calls. The row's count has
// no parameter and is left as constructed.
void addRewardDetail(int stampcardId, int dayCount, int internalNo, int rewardType, int rewardId) {
  MStampcardRewardDetail row;
  row.stampcardId = stampcardId;
  row.dayCount = dayCount;
  row.internalNo = internalNo;
  row.rewardType = rewardType;
  row.rewardId = rewardId;
  testsupport::insertRow(row);
}

// Keyed by the card's type and not its id, so cards of one type share these rows. The value is
// text even where it holds a number, such as a character id "3".
void addDetail(int stampcardType, int dayCount, int informationType, int internalNo, const std::string& value) {
  MStampcardDetail row;
  row.stampcardType = stampcardType;
  row.dayCount = dayCount;
  row.informationType = informationType;
  row.internalNo = internalNo;
  copy(row.informationValue, value);
  testsupport::insertRow(row);
}

void addCharacter(int characterId, const std::string& name, const std::string& shortName) {
  MCharacter row;
  row.characterId = characterId;
  copy(row.name, name);
  copy(row.shortName, shortName);
  testsupport::insertRow(row);
}

// One card may have several rows that differ in limitBreakCount, each with its own icon. Name,
// rarity and skill are not set here, so a test that needs them inserts its own row.
void addCardEvolution(int cardId, int limitBreakCount, const std::string& iconImagePath,
                      const std::string& cardImagePath) {
  MCardEvolution row;
  copy(row.cardImagePath, cardImagePath);
  row.cardId = cardId;
  row.limitBreakCount = limitBreakCount;
  copy(row.iconImagePath, iconImagePath);
  testsupport::insertRow(row);
}

void addConsumeItem(int itemId, const std::string& imagePath) {
  MConsumeItem row;
  row.itemId = itemId;
  copy(row.imagePath, imagePath);
  testsupport::insertRow(row);
}

// The rows of one group are the choices offered together, told apart by selectNo.
void addSelectReward(int selectRewardGroupId, int selectNo, int rewardType, int rewardId) {
  MStampcardSelectReward row;
  row.selectRewardGroupId = selectRewardGroupId;
  row.selectNo = selectNo;
  row.rewardType = rewardType;
  row.rewardId = rewardId;
  testsupport::insertRow(row);
}

}  // namespace stamptest
