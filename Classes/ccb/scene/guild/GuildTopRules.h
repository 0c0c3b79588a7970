// @file The guild top's decisions that need no scene: the other-guild state, the ranking rows, their sorts and pages, the facility lists and the member-page collection.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/GuildRankingRecords.h"
#include "Classes/Work/GuildRecords.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "data/master/shop/MShopArticle.h"

namespace GuildTopRules {

constexpr int kRowsPerPage = 10;

// The state of another guild's page for the player (`GuildManager::eStateTop` values 0 to 7).
int getStateTop(bool playerIsMaster, const Work::ApiGuildTopParam& top);

// The text of a guild's policy type; empty for an unknown type.
const char* policyText(int policyType);

// Pages of a guild list of `count` rows: 1 up to 10 rows, else count / 10 rounded up.
int listPageCount(size_t count);
// The half-open index range [first, last) of `page` (from 1; below 2 starts at 0) in `count` rows.
std::pair<size_t, size_t> pageRange(size_t count, int page);

// The ranking rows sorted descending, by totalFund for the investment ranking, else by
// totalOffense + totalDefense.
std::vector<Work::TGuildRankingData> sortRanking(std::vector<Work::TGuildRankingData> rows, bool byInvestment);
// The value a ranking row shows and is sorted by.
long long rankingValue(const Work::TGuildRankingData& row, bool byInvestment);

// The facilities of the player's own guild: for each article in display order, one entry per
// equal id of `facilityIds` (an id listed twice gives two).
std::vector<MShopArticle> ownFacilities(const std::vector<MShopArticle>& articlesOnSale, const std::vector<int>& facilityIds);
// The facilities of another guild: the articles in article order whose id is listed.
std::vector<MShopArticle> listedFacilities(const std::vector<MShopArticle>& articlesOnSale, const std::vector<int>& facilityIds);

// The standing picture of a guild owner's partner card: the card's character in costume 1 and
// pose 1 (the standing picture players pick at login), with the character's default face.
// characterId stays 0 when the card is not in the card master.
CCBPartsSSCharaBase::TCharacterParam ownerPartnerCharacter(int cardId);

// Collects the power-ranking rows from the member pages the server answers.
class RankingCollector {
 public:
  // Appends one row per member of the page; true while another page is to be asked for: the
  // collected count is below "memberCount" and the page brought rows (an empty page would
  // otherwise be asked for again and again).
  bool addPage(const Work::ApiGuildMemberGet& page);
  int nextOffset() const { return static_cast<int>(m_rows.size()); }
  const std::vector<Work::TGuildRankingData>& rows() const { return m_rows; }
  void clear() { m_rows.clear(); }

 private:
  std::vector<Work::TGuildRankingData> m_rows;
};

}  // namespace GuildTopRules
