// @file The scene intercept manager's gacha row: the trade gacha's card list before the card-select screen (4800).
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GachaWork.h"
#include "Classes/core/GameDataManager.h"

namespace {

// Asks for the mixer card list of the gacha named in the shared game data, and opens 4800 once the
// answer is stored there.
constexpr SceneInterceptManager::SceneId kSceneIdCardSelectGacha = 4800;

}  // namespace

bool SceneInterceptManager::callGachaCardSelectAPI() {
  // Set before the request, since the error exit falls back on the last kind to choose its scene.
  m_lastApiKind = kApiKindMixerCardList;
  Data::GachaGameDataStruct gacha;
  Data::GameDataManager::sharedManager()->getGachaGameData(&gacha);
  if (!m_gachaWork) m_gachaWork = std::make_unique<Work::GachaWork>();
  m_gachaWork->ApiRequestForMixerCardList(gacha.gachaId, this);
  return true;
}

void SceneInterceptManager::ApiCallbackMixerCardList(const Work::APIGachaMixerCardList& list) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::GachaGameDataStruct gacha;
  // Read afresh and written back whole, so the other fields, such as gachaId, survive the update.
  data->getGachaGameData(&gacha);
  gacha.mixerCardList = list;
  data->setGachaGameData(&gacha);
  SceneManager::getInstance()->changeSceneDirect(kSceneIdCardSelectGacha, false);
}
