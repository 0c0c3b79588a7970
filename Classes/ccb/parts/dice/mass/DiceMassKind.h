// @file The square kinds of the dice board (`massEventType`, and a throw's `currentEventMassType`).
#pragma once

namespace DiceMassKind {

enum eMassKind {
  kMassNone = 0,
  kMassGrowth = 1,
  kMassRanking = 2,
  kMassItemGet = 3,
  kMassDiceChallenge = 4,
  kMassBranch = 5,
  kMassNovel = 6,
  kMassStart = 7,
  kMassGoal = 8,
  kMassKindCount = 9,  // kinds from here on have no part
};

}  // namespace DiceMassKind
