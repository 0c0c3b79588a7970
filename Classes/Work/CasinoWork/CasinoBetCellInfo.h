// @file One table of a casino game as a bet cell shows it.
#pragma once

namespace Work {

struct CasinoBetCellInfo {
  int casinoGameTableId { 0 };
  int gameType { 0 };
  int betNum { 0 };
  // The player's best win at the table, at most 99999999.
  int highScore { 0 };
};

}  // namespace Work
