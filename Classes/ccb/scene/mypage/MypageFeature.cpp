// @file The home screen's registration, with the settings screen reached from it.
#include "Classes/ccb/scene/mypage/MypageFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/mypage/CCBPartsMyData.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardSlide.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/ccb/scene/mypage/CCBSceneBadgeSetting.h"
#include "Classes/ccb/scene/mypage/CCBSceneChangeSetting.h"
#include "Classes/ccb/scene/mypage/CCBSceneMyData.h"
#include "Classes/ccb/scene/mypage/CCBSceneMypage.h"

namespace {

CCNode* makeCardSlide() { return CCBPartsMypageCardSlide::createFromCCB(); }

// The profile panel other features embed (the mini room's visited-user profile); it reads the
// game-data manager's profile user when it starts.
CCNode* makeProfile(const PopupPanelArgs& /*args*/) {
  return Util::loadCustomParts(CCBPartsMyData::kLayoutName, CCBPartsMyDataBuilderLoader::loader());
}

// One scene class per line.
void registerScenes() {
  SceneLoaderRegistry::add<CCBSceneMypageBuilderLoader>("CCBSceneMypage");
  SceneLoaderRegistry::add<CCBSceneChangeSettingBuilderLoader>("CCBSceneChangeSetting");
  SceneLoaderRegistry::add<CCBSceneMyDataBuilderLoader>("CCBSceneMyData");
  SceneLoaderRegistry::add<CCBSceneBadgeSettingBuilderLoader>("CCBSceneBadgeSetting");
}

}  // namespace

void MypageFeature::registerFeature() {
  registerScenes();
  MyPageManager::setCardSlideMaker(&makeCardSlide);
  PopupPanels::add(CCBPartsMyData::kLayoutName, &makeProfile);
}
