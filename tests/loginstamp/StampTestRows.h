// @file Stamp-card master rows for the login-bonus tests: cards, reward days, detail rows and characters.
#pragma once

#include <string>

namespace stamptest {

// Creates every table the stamp queries and the stamp scene read (stamp cards, items, card
// evolutions, characters, the player's stamp cards).
void createStampTables();
// A card row with its period and next card.
void addCard(int stampcardId, int stampcardType, int nextStampcardId = 0, const std::string& start = "",
             const std::string& end = "");
// `days` reward days of the card, each with the picture "day<N>.png" unless `withImages` is false.
void addRewardDays(int stampcardId, int days, bool withImages = true);
void addRewardDay(int stampcardId, int dayCount, const std::string& imagePath);
void addRewardDetail(int stampcardId, int dayCount, int internalNo, int rewardType, int rewardId);
void addDetail(int stampcardType, int dayCount, int informationType, int internalNo, const std::string& value);
void addCharacter(int characterId, const std::string& name, const std::string& shortName);
void addCardEvolution(int cardId, int limitBreakCount, const std::string& iconImagePath,
                      const std::string& cardImagePath = "");
void addConsumeItem(int itemId, const std::string& imagePath);
void addSelectReward(int selectRewardGroupId, int selectNo, int rewardType, int rewardId);

}  // namespace stamptest
