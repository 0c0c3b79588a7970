// @file The rows every master holder reads, in three groups of holders, checked after a load.
#pragma once

#include <cstddef>

namespace datatest {

// The holders of the common, event, user, character, voice, card, item, coupon, gift, board, guild, guild-battle, gacha and deck tables.
void expectHolderRowsA(size_t rows);

// The quest, school, shop, PvP, stamp-card, produce-event, raid and talk holders.
void expectHolderRowsB(size_t rows);

// The casino, election, SNS, story, dice-game, mini-room and wish holders.
void expectHolderRowsC(size_t rows);

}  // namespace datatest
