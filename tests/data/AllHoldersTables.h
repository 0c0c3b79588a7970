// @file The tables of every master holder, in three parts: filled with a few rows, then read back through the holders.
#pragma once

#include <cstddef>

namespace datatest {

// The holders of the common, event, user, character, voice, card, item, coupon, gift, board, guild, guild-battle, gacha and deck tables.
void fillTablesOfPartA(int rows);
void expectRowsOfPartA(size_t rows);

// The quest, school, shop, PvP, stamp-card, produce-event, raid and talk holders.
void fillTablesOfPartB(int rows);
void expectRowsOfPartB(size_t rows);

// The casino, election, SNS, story, dice-game, mini-room and wish holders.
void fillTablesOfPartC(int rows);
void expectRowsOfPartC(size_t rows);

}  // namespace datatest
