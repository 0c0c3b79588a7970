// @file Master rows of a raise card for the dice tests.
#include "tests/dicegame/RaiseRows.h"

#include <cstdio>

#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "tests/support/MasterRows.h"

namespace dicetest {

// Fills one master row per call from plain numbers and inserts it, so that the dice tests can
// describe a card in a few lines. The tables must have been created beforehand, as these helpers
// only insert.
void insertRaiseStep(int eventId, int cardId, int raiseType, int raisePoint, int raiseValue) {
  MRaiseCardPoint row;
  row.eventId = eventId;
  row.cardId = cardId;
  row.raiseType = raiseType;
  row.raisePoint = raisePoint;
  row.raiseValue = raiseValue;
  // The text is formatted into the row's own fixed array, and its size bounds the write, so a
  // longer text would be cut.
  std::snprintf(row.raiseValueName, sizeof row.raiseValueName, "Lv%d", raiseValue);
  testsupport::insertRow(row);
}

void insertRaiseCopies(int eventId, int cardId, int raiseLevel, int count) {
  MRaiseLevelDistributionCount row;
  row.eventId = eventId;
  row.cardId = cardId;
  row.raiseLevel = raiseLevel;
  row.count = count;
  testsupport::insertRow(row);
}

void insertRaiseLevel(int raiseLevel, int raiseExp) {
  MRaiseLevel row;
  row.raiseLevel = raiseLevel;
  row.raiseExp = raiseExp;
  testsupport::insertRow(row);
}

}  // namespace dicetest
