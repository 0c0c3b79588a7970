// @file Builders of boss-fight records for the replay's tests.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/RaidRecords.h"
#include "data/user/IUserCard.h"

namespace raidtest {

// One detail of an action. A negative addHitPoint is damage; an empty toUserCardId means that no
// card is the target. The copy leaves the field's last byte alone, so the text's end relies on the
// record starting out zeroed.
inline Work::RaidBossBattleActionDetail hit(int addHitPoint, const char* toUserCardId = "", int effectId = 0) {
  Work::RaidBossBattleActionDetail detail;
  detail.addHitPoint = addHitPoint;
  std::strncpy(detail.toUserCardId, toUserCardId, sizeof detail.toUserCardId - 1);
  detail.cardBattleSkillEffectId = effectId;
  return detail;
}

inline Work::RaidBossBattleAction act(const char* userCardId, std::vector<Work::RaidBossBattleActionDetail> details,
                                      bool skill = false, bool support = false) {
  Work::RaidBossBattleAction action;
  std::strncpy(action.userCardId, userCardId, sizeof action.userCardId - 1);
  action.invocationSkill = skill;
  action.invocationSupportSkill = support;
  action.raidBossBattleActionDetailList = std::move(details);
  return action;
}

// The boss hits the card.
inline Work::RaidBossBattleAction bossAct(const char* target, int addHitPoint) {
  // No card acts, so the acting id is empty and the target goes into the detail. Both the action
  // and its detail are marked as the enemy's; index 0 is valid because one detail was just passed
  // in.
  Work::RaidBossBattleAction action = act("", { hit(addHitPoint, target) });
  action.enemy = true;
  action.raidBossBattleActionDetailList[0].enemy = true;
  return action;
}

// The replay tests use status 4 for damage to the boss and 5 for recovery of the deck.
inline Work::TurnEndAction turnEnd(int status, int value) {
  Work::TurnEndAction end;
  end.pvpStatusType = status;
  end.value = value;
  return end;
}

inline Work::RaidBossBattleTurn turn(std::vector<Work::RaidBossBattleAction> actions,
                                     std::vector<Work::TurnEndAction> ends = {}) {
  Work::RaidBossBattleTurn made;
  made.raidBossBattleActionList = std::move(actions);
  made.raidBossBattleTurnEndActionList = std::move(ends);
  return made;
}

// The remaining HP is stored as given, not worked out from the turns, so a test can make the two
// disagree and see which one the replay uses.
inline Work::APIRaidBossExecuteParam fight(int before, int after, int deckHp, std::vector<Work::RaidBossBattleTurn> turns,
                                           bool win = true) {
  Work::APIRaidBossExecuteParam record;
  record.remainBeforeHp = before;
  record.remainHp = after;
  record.userDeckMaxHp = deckHp;
  record.winFlg = win;
  record.raidBossBattleTurnList = std::move(turns);
  return record;
}

inline Work::RaidBossBattleFrontCard frontCard(const char* userCardId, std::vector<std::string> bonusTypes) {
  Work::RaidBossBattleFrontCard card;
  std::strncpy(card.userCardId, userCardId, sizeof card.userCardId - 1);
  // One bonus record per type, in the order given.
  for (const std::string& type : bonusTypes) {
    Work::RaidBossBattleCardBonus bonus;
    std::strncpy(bonus.battleBonusType, type.c_str(), sizeof bonus.battleBonusType - 1);
    card.raidBossBattleCardBonusList.push_back(bonus);
  }
  return card;
}

// Ten slots: cards "1" to "<filled>" (card ids 100 + n), then empty slots.
inline std::vector<IUserCard> deckOf(int filled) {
  std::vector<IUserCard> deck(10);
  // The second condition keeps a filled count above ten inside the ten slots.
  for (int i = 0; i < filled && i < 10; ++i) {
    // Ids start at 1 and slots at 0, so card "3" sits in slot 2 and has card id 103.
    std::snprintf(deck[i].userCardId, sizeof deck[i].userCardId, "%d", i + 1);
    deck[i].userId = 7;
    deck[i].cardId = 101 + i;
  }
  return deck;
}

}  // namespace raidtest
