// @file The guild top's decisions that need no scene.
#include "Classes/ccb/scene/guild/GuildTopRules.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "data/master/card/MCard.h"
#include "data/work/CardDataWork.h"

namespace GuildTopRules {

namespace {
// Decides what the guild top shows without touching a scene: the state of another guild's page,
// list paging, ranking order, facility lists and the owner's picture. The functions work only on
// their arguments, apart from ownerPartnerCharacter, which reads the card master. RankingCollector
// alone keeps state: its caller adds member pages until addPage returns false, then hands the rows
// to sortRanking and cuts them with pageRange.
constexpr int kOwnerCostume = 1;
constexpr int kOwnerPose = 1;
}  // namespace

// The order of the tests sets the priority: master first, then an open application, then a full
// guild, and only then auto-approval. An invited player looking at a guild with 30 of 30 members
// gets kStateTopInvitedFull even when autoApproveFlg is 1.
int getStateTop(bool playerIsMaster, const Work::ApiGuildTopParam& top) {
  if (playerIsMaster) return GuildManager::kStateTopMaster;
  if (top.isJoinApplication) return GuildManager::kStateTopApplied;
  const bool invited = top.isInvited;
  if (top.guild.memberCount >= top.guild.maxMemberCount) {
    return invited ? GuildManager::kStateTopInvitedFull : GuildManager::kStateTopFull;
  }
  if (top.guild.autoApproveFlg == 1) return invited ? GuildManager::kStateTopInvitedJoin : GuildManager::kStateTopJoin;
  return invited ? GuildManager::kStateTopInvitedApproval : GuildManager::kStateTopApproval;
}

const char* policyText(int policyType) {
  static const char* const kTexts[] = { "未設定", "初心者歓迎", "まったり", "上位目標", "無言OK" };
  // Types count from 1 and the table from 0, so type 1 reads entry 0 and type 5 reads entry 4.
  if (policyType < 1 || policyType > 5) return "";
  return kTexts[policyType - 1];
}

int listPageCount(size_t count) {
  // An empty list still has one page. Above 10 rows the division rounds up: 21 rows give (21 + 9)
  // / 10 = 3.
  if (count <= static_cast<size_t>(kRowsPerPage)) return 1;
  return static_cast<int>((count + kRowsPerPage - 1) / kRowsPerPage);
}

std::pair<size_t, size_t> pageRange(size_t count, int page) {
  const size_t first = page < 2 ? 0 : static_cast<size_t>(page - 1) * kRowsPerPage;
  // Both ends are capped at `count`. Page 3 of 25 rows gives [20, 25), and page 4 gives the empty
  // range [25, 25) instead of one past the end.
  const size_t begin = std::min(first, count);
  return { begin, std::min(first + kRowsPerPage, count) };
}

long long rankingValue(const Work::TGuildRankingData& row, bool byInvestment) {
  if (byInvestment) return row.totalFund;
  // The cast comes before the addition, so the sum itself is made in long long.
  return static_cast<long long>(row.totalOffense) + row.totalDefense;
}

std::vector<Work::TGuildRankingData> sortRanking(std::vector<Work::TGuildRankingData> rows, bool byInvestment) {
  // The comparison has to stay strict, as std::sort requires. Rows of equal value may come out in
  // any order, because std::sort is not stable.
  std::sort(rows.begin(), rows.end(), [byInvestment](const Work::TGuildRankingData& a, const Work::TGuildRankingData& b) {
    return rankingValue(a, byInvestment) > rankingValue(b, byInvestment);
  });
  return rows;
}

std::vector<MShopArticle> ownFacilities(const std::vector<MShopArticle>& articlesOnSale, const std::vector<int>& facilityIds) {
  std::vector<MShopArticle> facilities;
  for (const MShopArticle& article : articlesOnSale) {
    for (int id : facilityIds) {
      if (id == article.shopArticleId) facilities.push_back(article);
    }
  }
  return facilities;
}

std::vector<MShopArticle> listedFacilities(const std::vector<MShopArticle>& articlesOnSale, const std::vector<int>& facilityIds) {
  std::vector<MShopArticle> facilities;
  for (const MShopArticle& article : articlesOnSale) {
    // The search stops at the first match, so an id listed twice adds its article once here,
    // unlike in ownFacilities.
    if (std::find(facilityIds.begin(), facilityIds.end(), article.shopArticleId) != facilityIds.end()) {
      facilities.push_back(article);
    }
  }
  return facilities;
}

CCBPartsSSCharaBase::TCharacterParam ownerPartnerCharacter(int cardId) {
  CCBPartsSSCharaBase::TCharacterParam param;
  MCard card;
  if (cardId == 0 || !Data::CardDataWork().getMCard(&card, cardId)) return param;
  param.characterId = card.characterId;
  param.costumeType = kOwnerCostume;
  param.poseType = kOwnerPose;
  param.face = std::to_string(getCharaStandImageDefaultFace(0, card.characterId, kOwnerCostume, kOwnerPose));
  return param;
}

bool RankingCollector::addPage(const Work::ApiGuildMemberGet& page) {
  // The two lists are matched by index: the fund comes from one, the rest from the other. Entries
  // beyond the shorter list are left out.
  const size_t count = std::min(page.guildMemberList.size(), page.guildMemberUserDetailList.size());
  for (size_t i = 0; i < count; ++i) {
    const Work::UserDetail& detail = page.guildMemberUserDetailList[i];
    Work::TGuildRankingData row;
    row.userId = detail.userId;
    std::strncpy(row.name, detail.name, sizeof(row.name) - 1);
    row.partner = detail.partner;
    row.lastLoginDatetime = detail.lastLoginDatetime;
    row.level = detail.level;
    row.totalOffense = detail.totalOffense;
    row.totalDefense = detail.totalDefense;
    row.totalFund = page.guildMemberList[i].totalFund;
    m_rows.push_back(row);
  }
  // A negative memberCount is raised to 0 before the cast, which would otherwise turn it into a
  // huge size and keep the paging going. With memberCount 25, 20 collected rows ask for another
  // page and 25 do not.
  return count > 0 && m_rows.size() < static_cast<size_t>(std::max(page.memberCount, 0));
}

}  // namespace GuildTopRules
