// @file Which parts the PvP top page stacks.
#include "Classes/ccb/parts/pvp/top/PvpTopStack.h"

namespace PvpTopStack {

// Builds the page as an ordered list, so the order of the pushes is the order of the parts. The
// top view, reward and battle, battle history and next rank are always present. The promotion bar
// follows its own flag, and the rest depend on the event status and the lists in the answer.
std::vector<Entry> plan(const Work::ApiPvpTopGetParam& top, bool promotion, int status) {
  const bool open = status == kEventOpen;
  const bool shown = open || status == kEventEndedPublic;
  std::vector<Entry> out;
  out.push_back({ kTopView });
  if (promotion) out.push_back({ kPromotionBar });
  out.push_back({ kRewardAndBattle });
  if (open) {
    out.push_back({ kEventAdvantage });
    if (top.pvpEventRankingInfo.nextRewardPoint > 0) out.push_back({ kNextReward });
  }
  if (shown) {
    out.push_back({ kRankingInfo });
    // The event boxes share one row marked -1, while each regular box gets its own: with event
    // boxes and two regular ones the indices run -1, 0, 1.
    if (!top.boxInfoList.empty()) out.push_back({ kMedalChallenge, -1 });
    for (size_t i = 0; i < top.regularBoxInfoList.size(); ++i) {
      out.push_back({ kMedalChallenge, static_cast<int>(i) });
    }
  }
  if (open && !top.eventRecommendArticleInfoList.empty()) out.push_back({ kRecommendItem });
  if (status == kNoEvent) out.push_back({ kHintMessage });
  out.push_back({ kBattleHistory });
  out.push_back({ kNextRank });
  if (shown) {
    out.push_back({ kStoryButton });
    out.push_back({ kEventAbout });
    out.push_back({ kEventNotice });
  }
  return out;
}

}  // namespace PvpTopStack
