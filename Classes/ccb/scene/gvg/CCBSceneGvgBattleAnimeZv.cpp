// @file Scene 16008: replays the guild-battle attack the guild-battle manager keeps.
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleAnimeZv.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

// Fills the base class's playback record from the manager's last answer and lets that base run the
// battle, adding an overlay and a way to skip back.
CCBSceneGvgBattleAnimeZv* CCBSceneGvgBattleAnimeZv::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGvgBattleAnimeZv>(parent, reader);
}

void CCBSceneGvgBattleAnimeZv::onEnter() {
  // The record is filled before the base enters, so the base finds this attack's data.
  initGvgParam();
  CCBSceneBattleAnimeBase::onEnter();
  GvgManager::sharedManager()->setReturnedFromAttack(true);
}

void CCBSceneGvgBattleAnimeZv::initGvgParam() {
  GvgManager* manager = GvgManager::sharedManager();
  manager->setReturnedFromAttack(true);
  // A copy, since the generator takes a non-const pointer and must not change the manager's
  // record.
  Work::APIGvgBattleParam answer = manager->getApiGvgBattleParam();
  Work::PvpWork::generateBattleExcuteParam(&record(), &answer);
  setOpponentName(answer.gh.ah.eun);
}

void CCBSceneGvgBattleAnimeZv::onEnterTransitionDidFinish() {
  CCBSceneBattleAnimeBase::onEnterTransitionDidFinish();
  // The overlay is added once, however often the transition ends; without its resource the scene
  // plays on.
  if (m_overlay || !PvpParts::hasLayoutResource(kOverlay)) return;
  CCNode* overlay = PvpParts::loadNamedPart(kOverlay);
  if (!overlay) return;
  m_overlay.reset(overlay);
  addChild(overlay);
}

void CCBSceneGvgBattleAnimeZv::skip() {
  playback().setSkip();
  // A skip during the opening ends only the opening. The next one leaves, and m_left blocks
  // further ones.
  if (playback().skipOpening() || m_left) return;
  m_left = true;
  SceneManager* scenes = SceneManager::getInstance();
  if (!scenes) {
    engine::assertFailed("未生成だよ");
    return;
  }
  scenes->changeSceneDirect(kSceneGvgBattle, false);
}

std::vector<MSuperCooperationSkillSerif> CCBSceneGvgBattleAnimeZv::getSuperCooperationSkillList(int key) {
  const auto& lines = GvgManager::sharedManager()->battleParam().superCooperationSerifMap;
  // find() leaves the map unchanged for an unknown key, where operator[] would insert an empty
  // entry.
  const auto found = lines.find(key);
  if (found == lines.end()) return {};
  return found->second;
}
