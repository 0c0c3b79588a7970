// @file The season top's rank panel: emblem, crowns, ranking, the rank's move since the last
// season battle and the scrolling reward text.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpSeasonRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonScrollViewDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"

class CCBPartsPvpSeasonScrollView;
class CCBPartsPvpSeasonTopRankingDelegate;
namespace Zorvik {
class CCBPartsPvpTitleName;
}

// Reads `seasonPvpInfo` of the PvP hand-over record's top answer on entering.
class CCBPartsPvpSeasonTopRanking : public CCNode,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsPvpSeasonScrollViewDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonTopRanking";
  static constexpr const char* kLastRankKey = "pvpSeasonLastRankKey%d";
  static constexpr const char* kRewardFont = "Helvetica-Bold";
  static constexpr float kRewardFontSize = 9;
  static constexpr float kRewardWidth = 140;

  enum class RankMark { None, Up, Down, Stay };

  static CCBPartsPvpSeasonTopRanking* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonTopRanking* createFromCCB();
  // -1 (nothing stored): no mark; a stored rank below the current one: up; above: down.
  static RankMark rankMark(int storedRank, int rank);
  // "-" for a negative ranking.
  static std::string rankingText(int ranking);
  // "・name x count" per reward, joined by "\n".
  static std::string rewardText(const std::vector<Work::SeasonReward>& rewards);
  // The user-default key of the season ("pvpSeasonLastRankKey%d").
  static std::string lastRankKey(int seasonPvpId);

  ~CCBPartsPvpSeasonTopRanking() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsPvpSeasonScrollView" and "CCBPartsPvpTitleName".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void rewardScrollViewCallback(bool ended) override;

  void setDlegete(CCBPartsPvpSeasonTopRankingDelegate* delegate) { m_delegate = delegate; }
  void setTitleId(int id);

  CCLabelTTF* getCrownLabel() const { return m_crown.get(); }
  CCLabelTTF* getRankingLabel() const { return m_ranking.get(); }
  RankMark getShownMark() const;
  CCLabelTTF* getRewardLabel() const { return m_rewardLabel.get(); }
  CCBPartsPvpSeasonScrollView* getRewardView() const { return m_rewardView.get(); }
  Zorvik::CCBPartsPvpTitleName* getEmblem() const { return m_emblem.get(); }

 private:
  engine::RetainPtr<Zorvik::CCBPartsPvpTitleName> m_emblem;
  engine::RetainPtr<CCLabelTTF> m_crown;
  engine::RetainPtr<CCLabelTTF> m_ranking;
  engine::RetainPtr<CCNode> m_stay;
  engine::RetainPtr<CCNode> m_up;
  engine::RetainPtr<CCNode> m_down;
  engine::RetainPtr<CCBPartsPvpSeasonScrollView> m_rewardView;
  engine::RetainPtr<CCLabelTTF> m_rewardLabel;
  CCBPartsPvpSeasonTopRankingDelegate* m_delegate { nullptr };
};

class CCBPartsPvpSeasonTopRankingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonTopRankingBuilderLoader,
                                                   CCBPartsPvpSeasonTopRanking, CCNodeLoader> {};
