// @file What the profile tests share: the player's own profile in the cache, another player's profile answer, and badge answers.
#pragma once

#include <string>
#include <vector>

namespace profiletest {

constexpr int kOwnUserId = 501;

// The tables the own profile reads from.
void createProfileTables();
// The player "わたし" at level 20 with the comment "はじめまして", no badge, a partner card, an
// active offence deck of two main-line cards (offence 1000 and 200, cost 15) and two sub-line
// cards (offence 101 and 99, cost 7), a deck cost limit of 80; badge 3 is carried by a card of
// attribute 2 and rarity 31, badges 3 and 5 are in the master table.
void storeOwnProfile();
// The members of a "/mydata/get2" answer for player 777 "ライバル" (level 33, comment "よろしく",
// rookie, offence deck: front 1000, back 100, mini room 5): with or without the guild "G-9"
// "魔法研究会", and "isGuildInvited" left out when `invited` is below 0.
std::string otherProfileMembers(bool inGuild, int invited, int todayLike = 1);
// The members of a "/user/badge/get" answer holding these badges, acquired on consecutive days.
std::string badgeListMembers(const std::vector<int>& badgeIds);

}  // namespace profiletest
