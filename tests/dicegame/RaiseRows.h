// @file Master rows of a raise card for the dice tests: its ladder steps, copies and levels, inserted into the master tables.
#pragma once

namespace dicetest {

// One MRaiseCardPoint step of the card's ladder of a raise type; its text is "Lv<value>".
void insertRaiseStep(int eventId, int cardId, int raiseType, int raisePoint, int raiseValue);
// An MRaiseLevelDistributionCount row: `count` copies of the card from `raiseLevel` on.
void insertRaiseCopies(int eventId, int cardId, int raiseLevel, int count);
// An MRaiseLevel row.
void insertRaiseLevel(int raiseLevel, int raiseExp);

}  // namespace dicetest
