// @file One boss shown in the appeared-boss list: the found boss or a relief request.
#pragma once

struct TRaidBossItem {
  int bossId { 0 };
  int raidBattleId { 0 };
  bool newFlg { false };
  char findUserName[256] {};
  char escapeDatetime[256] {};
  char bossName[256] {};
  int bossLv { 0 };
  int maxHp { 0 };
  int remainHp { 0 };
  char thumbnailPath[256] {};
};
