// @file Scene 6008: replays the PvP battle of the PvP hand-over record.
#pragma once

#include "Classes/ccb/scene/pvp/CCBSceneBattleAnimeBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpLogoRankUp;
class CCBPartsPvpSeasonSpeedUp;

// Read from "CCBScenePvpBattleAnimeZv.ccbi" or "CCBScenePvpBattleAnime.ccbi". The first press of
// skip shortens the opening to its last timeline; a later press, or the end of the result,
// leaves once for the scene the hand-over record's rules choose.
class CCBScenePvpBattleAnimeZv : public CCBSceneBattleAnimeBase {
 public:
  static constexpr const char* kPromotionEffect = "CCBPartsPvpBattlePromotionGameEF";
  static constexpr const char* kMusic = "bgm_pvp.mp3";
  static constexpr const char* kPromotionMusic = "bgm_pvp_rankup.mp3";
  static constexpr const char* kSeasonMusic = "bgm_pvpseason_battle_rank_%d.mp3";

  static CCBScenePvpBattleAnimeZv* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void skip() override;
  std::vector<MSuperCooperationSkillSerif> getSuperCooperationSkillList(int key) override;
  void initPvpParam();

  CCNode* getSkipNode() const { return m_skipNode.get(); }
  CCNode* getRankBGNode() const { return m_rankBGNode.get(); }
  CCBPartsPvpSeasonSpeedUp* getSpeedUp() const { return m_speedUp.get(); }
  CCBPartsPvpLogoRankUp* getLogoRankUp() const { return m_logoRankUp.get(); }
  bool hasLeft() const { return m_left; }

 private:
  void playSeasonSetUp(int seasonRankBgNo);

  engine::RetainPtr<CCBPartsPvpLogoRankUp> m_logoRankUp;
  engine::RetainPtr<CCNode> m_skipNode;
  engine::RetainPtr<CCNode> m_rankBGNode;
  engine::RetainPtr<CCBPartsPvpSeasonSpeedUp> m_speedUp;
  bool m_left { false };
};

class CCBScenePvpBattleAnimeZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpBattleAnimeZvBuilderLoader, CCBScenePvpBattleAnimeZv,
                                                   CCNodeLoader> {};
