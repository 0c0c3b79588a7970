// @file The season top's rank panel.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRanking.h"

#include <cstdio>

#include "Classes/Work/PvpWork/PvpDeckCrownWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonScrollView.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRankingDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the player's season standing on a panel that is refreshed on every entry. The layout
// reader first binds the named nodes; onEnter then fetches the PvP record and derives the crown
// count, ranking, emblem, rank arrow and reward list from its season part. The arrow compares the
// current rank with one kept in the user defaults under a key per season, a value this code reads
// but does not write. Scroll events of the reward view travel back through the panel to its
// delegate.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRanking";
const ccColor3B kRewardColour { 54, 50, 41 };

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

// Defined here because the header only forward-declares the emblem and scroll view types, whose
// retained pointers need the complete types to release them.
CCBPartsPvpSeasonTopRanking::~CCBPartsPvpSeasonTopRanking() = default;

CCBPartsPvpSeasonTopRanking* CCBPartsPvpSeasonTopRanking::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonTopRanking>(parent, reader);
}

// Null when the layout fails to give a node or its root is of another class.
CCBPartsPvpSeasonTopRanking* CCBPartsPvpSeasonTopRanking::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonTopRanking*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonTopRankingBuilderLoader::loader()));
}

// A larger rank number counts as the better one: stored 3 and current 5 give Up, stored 5 and
// current 3 give Down. The -1 test must stay first, because -1 is also below any rank from 0
// upward and would read as Up.
CCBPartsPvpSeasonTopRanking::RankMark CCBPartsPvpSeasonTopRanking::rankMark(int storedRank, int rank) {
  if (storedRank == -1) return RankMark::None;
  if (storedRank < rank) return RankMark::Up;
  if (storedRank > rank) return RankMark::Down;
  return RankMark::Stay;
}

std::string CCBPartsPvpSeasonTopRanking::rankingText(int ranking) {
  return ranking < 0 ? std::string("-") : std::to_string(ranking);
}

std::string CCBPartsPvpSeasonTopRanking::rewardText(const std::vector<Work::SeasonReward>& rewards) {
  std::string text;
  for (const Work::SeasonReward& reward : rewards) {
    // The bullet makes the text non-empty after the first reward, so the break lands between
    // entries and never at either end. An empty list gives an empty text.
    if (!text.empty()) text += "\n";
    text += "・" + RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0).name + " x " +
            std::to_string(reward.count);
  }
  return text;
}

std::string CCBPartsPvpSeasonTopRanking::lastRankKey(int seasonPvpId) {
  char key[64];
  // Season 12 gives "pvpSeasonLastRankKey12". The 20-character prefix and the longest int fit well
  // within the 64 bytes.
  std::snprintf(key, sizeof key, kLastRankKey, seasonPvpId);
  return key;
}

// The loaders are looked up by class name, so both names must be registered before the reader
// reaches the nodes that use them.
void CCBPartsPvpSeasonTopRanking::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(CCBPartsPvpSeasonScrollView::kLayout, CCBPartsPvpSeasonScrollViewBuilderLoader::loader());
  library->registerCCNodeLoader(Zorvik::CCBPartsPvpTitleName::kLayout, Zorvik::CCBPartsPvpTitleNameBuilderLoader::loader());
}

bool CCBPartsPvpSeasonTopRanking::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpTitleName_")) return bindMember(m_emblem, node, kSource);
  if (isMemberName(name, "ccbNowCrown_")) return bindMember(m_crown, node, kSource);
  if (isMemberName(name, "ccbSeasonRanking_")) return bindMember(m_ranking, node, kSource);
  if (isMemberName(name, "ccbRankStay_")) return bindMember(m_stay, node, kSource);
  if (isMemberName(name, "ccbRankUp_")) return bindMember(m_up, node, kSource);
  if (isMemberName(name, "ccbRankDown_")) return bindMember(m_down, node, kSource);
  if (isMemberName(name, "rewardView_")) return bindMember(m_rewardView, node, kSource);
  return false;
}

void CCBPartsPvpSeasonTopRanking::onEnter() {
  CCNode::onEnter();
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  // Refers into the local record, so it must not be kept beyond this call.
  const Work::PvpSeasonInfo& season = record.topData.seasonPvpInfo;
  if (m_crown) m_crown->setString(std::to_string(Work::PvpDeckCrownWork::getNowCrown(season.seasonPvpId)).c_str());
  if (m_ranking) m_ranking->setString(rankingText(season.seasonRanking).c_str());
  setTitleId(season.seasonPvpRank);
  // The default must match the -1 that rankMark treats as nothing stored; until a rank is stored
  // for this season, none of the three marks shows.
  const int stored = CCUserDefault::sharedUserDefault()->getIntegerForKey(lastRankKey(season.seasonPvpId), -1);
  const RankMark mark = rankMark(stored, season.seasonPvpRank);
  show(m_up.get(), mark == RankMark::Up);
  show(m_down.get(), mark == RankMark::Down);
  show(m_stay.get(), mark == RankMark::Stay);
  const std::string text = rewardText(season.seasonRewardList);
  // Height 0 lets the label grow with its text, while lines wrap at the fixed width; the scroll
  // view then gets the full text as its container.
  m_rewardLabel.reset(CCLabelTTF::create(text.c_str(), kRewardFont, kRewardFontSize, CCSize(kRewardWidth, 0),
                                         kCCTextAlignmentLeft));
  if (!m_rewardLabel || !m_rewardView) return;
  m_rewardLabel->setColor(kRewardColour);
  m_rewardView->setContainer(m_rewardLabel.get());
  m_rewardView->setDelegate(this);
}

void CCBPartsPvpSeasonTopRanking::setTitleId(int id) {
  if (m_emblem) m_emblem->setTitleId(id, true);
}

void CCBPartsPvpSeasonTopRanking::rewardScrollViewCallback(bool ended) {
  if (m_delegate) m_delegate->scrollLock(ended);
}

// Answers from the nodes' visibility, not from a kept mark: a mark whose node is not bound reads
// as None, and before onEnter the layout's own visibility counts.
CCBPartsPvpSeasonTopRanking::RankMark CCBPartsPvpSeasonTopRanking::getShownMark() const {
  if (m_up && m_up->isVisible()) return RankMark::Up;
  if (m_down && m_down->isVisible()) return RankMark::Down;
  if (m_stay && m_stay->isVisible()) return RankMark::Stay;
  return RankMark::None;
}
