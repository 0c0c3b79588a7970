// @file The PvP deck feature's registration: the season phase source and the deck-form row.
#include "Classes/ccb/scene/pvpdeck/PvpDeckFeature.h"

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckForm.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckSelectCard.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpSeasonCardSelect.h"
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpSeasonDeckForm.h"
#include "data/user/IUserDeckData.h"

namespace {

// Connects the deck screens to the rest of the program and picks which deck form a player gets.
// Registration puts an intercept on the normal deck form's id; when it runs, it reads the season
// phase and changes to the season or the normal form.
constexpr int kSceneIdDeckForm = 2200;
constexpr int kSceneIdSeasonDeckForm = 2250;

}  // namespace

bool PvpDeckFeature::interceptDeckForm(int /*sceneId*/) {
  const bool season = Work::PvpSeasonWork::getPvpSeasonPhase() != Work::PvpSeasonWork::kPhaseNone;
  if (SceneManager* manager = SceneManager::getInstance()) {
    // A plain change to 2200 would meet this same row again, so the change has to skip intercepts.
    manager->changeSceneNoIntercept(season ? kSceneIdSeasonDeckForm : kSceneIdDeckForm, false);
  }
  return true;
}

void PvpDeckFeature::registerFeature() {
  // A function is passed rather than a value, so the phase can be read afresh whenever it is
  // needed.
  Data::IUserDeckData::setPvpSeasonStatusSource(&Work::PvpSeasonWork::getPvpSeasonPhase);
  SceneInterceptRows::get().setRow(kSceneIdDeckForm, &PvpDeckFeature::interceptDeckForm);
  SceneLoaderRegistry::add<CCBScenePvpDeckFormBuilderLoader>("CCBScenePvpDeckForm");
  SceneLoaderRegistry::add<CCBScenePvpDeckSelectCardBuilderLoader>("CCBScenePvpDeckSelectCard");
  SceneLoaderRegistry::add<CCBScenePvpSeasonDeckFormBuilderLoader>("CCBScenePvpSeasonDeckForm");
  SceneLoaderRegistry::add<CCBScenePvpSeasonCardSelectBuilderLoader>("CCBScenePvpSeasonCardSelect");
}
