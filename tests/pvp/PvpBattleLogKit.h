// @file What the battle-log and result-list tests share: the PvP parts' fixture with the card
// and skill master rows, fixture layouts of the battle log's parts, and the fixture battle answer
// as the result screen gets it.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "tests/pvp/PvpTopPartsKit.h"

namespace pvptest {

// The fixture battle answer with the action lists the battle call fills after decoding.
Work::ApiPvpBattleExecuteParam fixtureBattle();
// A main card of a battle deck.
Work::PvpBattleCard battleCard(const std::string& userCardId, int dispNo, int lastHitPoint, int maxHitPoint,
                               bool enemy = false);

class PvpBattleLogTest : public PvpTopPartsTest {
 protected:
  static constexpr float kCellHeight = 60;
  static constexpr float kSkillPartHeight = 163;
  static constexpr float kCooperationRowHeight = 60;
  static constexpr float kTurnPartHeight = 100;
  static constexpr float kFrameHeight = 55;

  // The font, the master rows, and every layout of the battle log.
  void SetUp() override;
  void TearDown() override;

  // The record with the battle answer and an opponent named "ライバル" whose first card is 77.
  static void storeBattle(const Work::ApiPvpBattleExecuteParam& battle);
};

}  // namespace pvptest
