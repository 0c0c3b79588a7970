// @file Facade of the guild-battle master tables: oracles, opening stories, special cards and battles.
#pragma once

#include <vector>

#include "data/master/gvg/MGvgEvent.h"
#include "data/master/gvg/MGvgOpeningNovel.h"
#include "data/master/gvg/MGvgOracle.h"
#include "data/master/gvg/MGvgSpecialCard.h"

namespace Data {

class MGvgData;

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// `out` and answer whether there was one (a null `out` answers false); list queries answer copies
// in table order.
class GvgDataWork {
 public:
  GvgDataWork() = default;
  virtual ~GvgDataWork() = default;

  bool getMGvgOracle(int gvgOracleId, MGvgOracle* out);
  bool getMGvgOpeningNovel(int eventId, MGvgOpeningNovel* out);
  bool getMGvgSpecialCard(int eventId, int cardId, int limitBreakCount, int skillLevel, int convergeCount,
                          int effectType, MGvgSpecialCard* out);
  bool getMGvgEvent(MGvgEvent* out, int eventId, int gvgBattleId);

  // The four guild-battle tables.
  void loadMasterData();
  void clearMasterData() {}
  // True when the card is special in the event at that limit-break count.
  bool isMGvgSpecialCard(int eventId, int cardId, int limitBreakCount);

  // Copies of every row of a table.
  std::vector<MGvgOracle> getMGvgOracleListAll();
  std::vector<MGvgOpeningNovel> getMGvgOpeningNovelListAll();
  std::vector<MGvgSpecialCard> getMGvgSpecialCardListAll();
  std::vector<MGvgEvent> getMGvgEventListAll();

 private:
  static MGvgData* holder();
};

}  // namespace Data
