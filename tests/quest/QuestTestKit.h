// @file The quest parts' test fixture: the development layouts in the sandbox, the game clock at a fixed time, master settings and a beginner player.
#pragma once

#include "Classes/Work/QuestRecords.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/ManualClock.h"

namespace questtest {

// One turn of a boss fight's answer.
Work::Turn bossTurn(const char* type, int deckHp, int bossHp, int attack, const char* result = "CONTINUE");

// The game clock reads 2026-12-30T12:00:00 (Japan time) at the start of each test.
class QuestPartsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static long now();
  // A row of the master configuration table; the master holders read it on their next use.
  static void config(const char* key, const char* value);
  // A player who started an hour ago, in a beginner period of 24 hours (to 2026-12-31T11:00).
  static void beginnerPlayer();
  // The master and user holders read their tables again.
  static void reload();

  testsupport::ManualClock m_clock;
};

}  // namespace questtest
