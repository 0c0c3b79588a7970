// @file The rules the raid preparation screen and its button rows decide by, without a scene:
// which cells a visit shows, the titles, whether an attack may be sent or first offers recovery
// items, what a recovery pick enables, what a relief button does, and the card ids an attack sends.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RaidRecords.h"
#include "data/user/IUserCard.h"

namespace RaidPreparationRules {

constexpr int kScenePreparation = 14002;
constexpr int kSceneBossPlayback = 14011;
constexpr int kSceneDeckSelectCard = 14010;
constexpr int kSceneItemShop = 10110;
constexpr int kReverseOffset = 500;
constexpr int kShopTypeItems = 1;
constexpr int kFullRaidPoint = 5;
constexpr int kItemFullRecovery = 6;
constexpr int kItemOnePoint = 7;

// Popup tags of the screen and of the attack row.
constexpr int kTagPointsEarned = 100;
constexpr int kTagReward = 200;
constexpr int kTagRewardOther = 300;
constexpr int kTagReliefNotice = 400;
constexpr int kTagNoItems = 333;
constexpr int kTagChooseItem = 444;
constexpr int kTagRefused = 999;

// The attack a recovery popup was opened for, or the one an item use leads to.
enum PendingAttack { kPendingNormal = 0, kPendingFull = 1, kPendingNone = 2 };

// What a visit shows: the damage ranking, the relief row, and whether the attack row shows only
// its middle (first-attack) slot instead of the left and right ones.
struct VisitLayout {
  bool ranking;
  bool relief;
  bool firstAttackOnly;
};
VisitLayout visitLayout(bool findUserFlg, bool firstTimesFlg);

// The header title: the finder's, or the supporter's ("…救援中"); the rescue raid's own.
const char* headerTitle(bool findUserFlg, bool reverse);

// Whether the attack may be sent with these raid points (the first attack needs none).
bool hasPointsFor(Work::eRaidAttackType type, int raidPoint);
// The attack an item use leads to (none for kPendingNone) and the points it needs.
Work::eRaidAttackType attackOf(int pending);
int pointsNeeded(int pending);

// The positive button of the recovery popup after a pick.
struct PickResult {
  bool changeTitle;     // false: the title stays as it is
  const char* title;
  bool enabled;         // the positive button
  bool changeEnabled;   // false: the button's state stays
  bool changeAttack;    // false: attackAfterUse stays
  int attackAfterUse;
};
PickResult pickResult(int pendingAttack, int itemId, int count, int raidPoint, bool reverse);

// The recovery stock of items 6 and 7: the expiring stock alone when there is any, else the
// owned rows.
struct RecoveryStock {
  int total;
  bool hasExpiring;
};
RecoveryStock recoveryStock(int expiringCount, int ownedCount);

// What a relief button does with the server's flags: a confirmation, or a one-button notice.
struct ReliefPress {
  bool confirm;
  const char* message;
  const char* sentMessage;
  Work::eRaidRelieType type;
};
// The left button asks everyone, the right one the circle.
ReliefPress reliefPress(bool circle, bool reliefPossible, bool guildReliefPossible);
// The images of the two relief buttons.
const char* reliefLeftImage(bool reliefPossible, bool guildReliefPossible);
const char* reliefRightImage(bool reliefPossible, bool guildReliefPossible);

// The user-card ids of a party's cards in order, empty ids left out.
std::vector<std::string> userCardIds(const std::vector<IUserCard>& cards);

// The defeat points before the attack (the total after it less what it earned).
int pointsBefore(const Work::APIRaidBossExecuteParam& battle);

// A refusal offers the event top and home for these codes; any other only closes.
bool offersEventTop(int code);

// The auto-formation menu: its four rows' texts and composition types; the rescue raid's rows 1
// to 3 read "%s(%s優先)" with the attribute's short name.
constexpr int kSortRows = 4;
int sortType(int row);
std::string sortText(int row, bool reverse, int attribute);

}  // namespace RaidPreparationRules
