// @file Scene 15005: replays a wish event's rival battle.
#pragma once

#include "Classes/ccb/scene/pvp/CCBSceneBattleAnimeBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpLogoRankUp;

// Read from "CCBSceneWishBattleAnime.ccbi". The wish hand-over record does not carry the rival
// battle yet, so the replay is empty: its opening, then the result. After the opening, skip
// (or the end of the result) changes to 15001 once.
class CCBSceneWishBattleAnimeZv : public CCBSceneBattleAnimeBase {
 public:
  static constexpr int kSceneWishTop = 15001;

  static CCBSceneWishBattleAnimeZv* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void skip() override;
  std::vector<MSuperCooperationSkillSerif> getSuperCooperationSkillList(int key) override;
  void initWishParam();

  CCNode* getWishBGNode() const { return m_wishBGNode.get(); }
  bool isChangeRequested() const { return m_changeRequested; }

 private:
  engine::RetainPtr<CCBPartsPvpLogoRankUp> m_logoRankUp;
  engine::RetainPtr<CCNode> m_skipNode;
  engine::RetainPtr<CCNode> m_wishBGNode;
  bool m_changeRequested { false };
};

class CCBSceneWishBattleAnimeZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneWishBattleAnimeZvBuilderLoader, CCBSceneWishBattleAnimeZv,
                                                   CCNodeLoader> {};
