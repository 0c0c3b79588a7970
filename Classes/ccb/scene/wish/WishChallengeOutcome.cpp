// @file What a create challenge brought.
#include "Classes/ccb/scene/wish/WishChallengeOutcome.h"

#include <algorithm>

// Turns a create challenge's answers into what the result screens show and what the execute
// request carries. These are stateless helpers: each reads the records it is given and returns a
// fresh value, so they can be called in any order. Challenges chosen in the selector and
// challenges created by the server are matched by challenge id.
int WishChallengeOutcome::gainedPoints(const Data::WishGameData& wish) {
  // A point of 1500 after executing against 1200 before gives 300. Nothing is clamped, so a lower
  // later point gives a negative number.
  return wish.challengeExecute.ranking.point - wish.challengeGet.rankingPoint;
}

int WishChallengeOutcome::specialPoints(const Work::ApiWishChallengeExecuteParam& answer) {
  int sum = 0;
  for (const Work::WishChallenge& challenge : answer.wishChallengeList) sum += challenge.addSpecialRankingPoint;
  return sum;
}

bool WishChallengeOutcome::hasCompletionReward(const Work::ApiWishChallengeExecuteParam& answer) {
  return answer.compReward.rankingReward.rewardType > 0;
}

std::vector<CCBPartsWishChallengePointContainer::PointData> WishChallengeOutcome::pointRows(
    const Data::WishGameData& wish) {
  std::vector<CCBPartsWishChallengePointContainer::PointData> rows;
  for (const Work::WishChallenge& created : wish.challengeExecute.wishChallengeList) {
    CCBPartsWishChallengePointContainer::PointData row;
    row.challengeId = created.challengeId;
    row.addRankingPoint = created.addRankingPoint;
    row.addSpecialRankingPoint = created.addSpecialRankingPoint;
    // Matching goes by id because the created list need not follow the selector's order or length.
    const auto chosen = std::find_if(
        wish.challengeParameterList.begin(), wish.challengeParameterList.end(),
        [&](const Data::TWishChallengeParameter& parameter) { return parameter.challenge.challengeId == created.challengeId; });
    if (chosen != wish.challengeParameterList.end()) {
      row.count = chosen->selectCount;
      row.name = chosen->challenge.name;
    }
    // The row is added even without a match, so its points still appear.
    rows.push_back(row);
  }
  return rows;
}

std::vector<Work::ExecutionWishChallenge> WishChallengeOutcome::executionList(
    const std::vector<Data::TWishChallengeParameter>& parameters) {
  std::vector<Work::ExecutionWishChallenge> list;
  for (const Data::TWishChallengeParameter& parameter : parameters) {
    if (parameter.selectCount > 0) list.push_back({ parameter.challenge.challengeId, parameter.selectCount });
  }
  return list;
}

std::vector<Data::TWishChallengeSelectItem> WishChallengeOutcome::usedMaterials(
    std::vector<Data::TWishChallengeSelectItem> items) {
  // remove_if only moves the kept items forward; erase then cuts off the leftovers.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [](const Data::TWishChallengeSelectItem& item) { return item.count <= 0; }),
              items.end());
  // Stable, so entries with the same item id keep their given order.
  std::stable_sort(items.begin(), items.end(),
                   [](const Data::TWishChallengeSelectItem& a, const Data::TWishChallengeSelectItem& b) {
                     return a.itemId < b.itemId;
                   });
  return items;
}
