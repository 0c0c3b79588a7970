// @file Scene 16008: replays the guild-battle attack the guild-battle manager keeps.
#pragma once

#include "Classes/ccb/scene/pvp/CCBSceneBattleAnimeBase.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBSceneGvgBattleAnime.ccbi". The first skip press in the opening jumps to its last
// timeline; a later press, or the end of the replay, changes directly to the battle screen
// (16001) once. The effect overlay is added only when its layout is among the downloaded
// resources.
class CCBSceneGvgBattleAnimeZv : public CCBSceneBattleAnimeBase {
 public:
  static constexpr const char* kLayout = "CCBSceneGvgBattleAnime";
  static constexpr const char* kOverlay = "CCBPartsGvgBattleEF";
  static constexpr int kSceneGvgBattle = 16001;

  static CCBSceneGvgBattleAnimeZv* create(CCNode* parent, CCBReader* reader);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void skip() override;
  std::vector<MSuperCooperationSkillSerif> getSuperCooperationSkillList(int key) override;
  void initGvgParam();

  CCNode* getOverlay() const { return m_overlay.get(); }
  bool hasLeft() const { return m_left; }

 private:
  engine::RetainPtr<CCNode> m_overlay;
  bool m_left { false };
};

class CCBSceneGvgBattleAnimeZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgBattleAnimeZvBuilderLoader, CCBSceneGvgBattleAnimeZv,
                                                   CCNodeLoader> {};
