// @file The tutorial's registration: the intercept row of scene 100, the partner hand-over and the
// partner's image that stories show.
#include "Classes/ccb/scene/noveltutorial/NovelTutorialFeature.h"

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorial.h"
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorialSelectChara.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "platform/FeatureServices.h"

namespace {

void fill(FeatureServices& services) {
  services.resumeTutorial = [] { TutorialManager::sharedManager()->resumeCurrentTutorial(); };
  // The story's "tutorialImage mypage" shows the chosen partner's image.
  services.tutorialCharacterImage = [] { return TutorialManager::sharedManager()->getCharacterImagePath(); };
}

}  // namespace

bool NovelTutorialFeature::interceptTutorialNext(int /*sceneId*/) {
  // The scene manager showed the indicator twice for the change, which no scene will hide.
  if (SceneManager* manager = SceneManager::getInstance()) {
    manager->hideLoadingIndicator();
    manager->hideLoadingIndicator();
  }
  TutorialManager::sharedManager()->updateProgressAndChangeScene();
  return true;
}

void NovelTutorialFeature::registerFeature() {
  FeatureServices::get().addProvider(&fill);
  SceneLoaderRegistry::add<CCBSceneTutorialBuilderLoader>("CCBSceneTutorial");
  SceneLoaderRegistry::add<CCBSceneTutorialSelectCharaBuilderLoader>("CCBSceneTutorialSelectChara");
  SceneInterceptRows::get().setRow(kSceneIdTutorialNext, &NovelTutorialFeature::interceptTutorialNext);
  Work::TutorialWork::setPartnerCharacterHandler(
      [](int characterId) { TutorialManager::sharedManager()->setCharacterId(characterId); });
}
