// @file What a tap on a banner does.
#include "Classes/Work/BannerWork.h"

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/common/MBanner.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/WebViewUtil.h"
#include "platform/FriendInviteLauncher.h"
#include "platform/RunningScene.h"

namespace Work {

// The range test relies on the scene, popup and outside-page actions being the consecutive values
// 1 to 3. Types 4 and 5, and unknown ones, stay silent.
bool BannerWork::playsTapSound(int actionType, bool playSound) {
  return playSound && actionType >= kActionScene && actionType <= kActionOutsidePage;
}

// With current scene 12, a transitSceneId of 0 gives 12 and one of 30 gives 30.
int BannerWork::storyReturnScene(int transitSceneId, int currentSceneId) {
  return transitSceneId == 0 ? currentSceneId : transitSceneId;
}

void BannerWork::bannerPressedAction(const MBanner& banner, bool playSound) {
  // Comes before the switch, so the tap sounds even when the popup case below returns without
  // showing anything.
  if (playsTapSound(banner.actionType, playSound)) SoundManager::sharedSoundManager()->playSe(kTapSound, false);
  switch (banner.actionType) {
    case kActionScene:
      SceneManager::getInstance()->changeScene(banner.transitSceneId, false);
      return;
    case kActionWebViewPopup: {
      CCBPartsPopupMaster* popup = PopupUtil::webviewPopupWithSizeType(banner.popupTitle, banner.popupUrl,
                                                                       banner.popupSizeType, nullptr, nullptr);
      CCScene* scene = RunningScene::scene();
      // Needs both the popup and a running scene to attach it to; otherwise the tap ends here.
      if (!popup || !scene) return;
      popup->setTag(kWebViewPopupTag);
      scene->addChild(popup);
      return;
    }
    case kActionOutsidePage:
      FriendInviteLauncher::openStoreUrl(banner.popupUrl);
      return;
    case kActionStory: {
      // Read before changeScene, while it still names the scene the banner was tapped in. It is
      // passed on as it is and also serves as the fallback return scene.
      const int current = SceneManager::getInstance()->getCurrentSceneId();
      // The novel data is set before the change to the story scene, so it is in place by the time
      // that scene is asked for.
      Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(
          static_cast<unsigned int>(banner.novelId), current, storyReturnScene(banner.transitSceneId, current));
      SceneManager::getInstance()->changeScene(kStorySceneId, false);
      return;
    }
    case kActionWebViewCommand:
      // In this case transitSceneId is not a scene to change to: it goes to popupViewManager as
      // its first argument, with an empty argument list.
      WebViewUtil::popupViewManager(banner.transitSceneId, std::vector<std::string>());
      return;
    // An unknown action type is ignored without a log line.
    default:
      return;
  }
}

// Looks the row up and hands it to the overload above. The local row lives until that call
// returns, and the not-found path leaves before any sound or action.
void BannerWork::bannerPressedAction(int bannerId, bool playSound) {
  MBanner banner {};
  if (!Data::CommonDataWork::getMBannerEnable(bannerId, &banner)) {
    engine::assertFailed(engine::formatLine("MBanner NotFound! bannerId = %d", bannerId));
    return;
  }
  bannerPressedAction(banner, playSound);
}

}  // namespace Work
