// @file The shown-popup count with the platform web views and bars that follow it.
#include "Classes/ccb/parts/popup/PopupShownState.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/Util.h"
#include "libs/webview/ZYWebView.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/OSPluginManager.h"

namespace PopupShownState {

// Keeps platform web views and bars in step with the number of shown popups. Every popupShown
// needs a matching popupGone, because the count lives in Util and the views return only at 0. Both
// web view families are switched, but just the scene views' result is returned.
bool showPlatformWebViews(bool visible) {
  ZYWebView::setAllVisible(visible);
  return ZYWebViewScene::setAllVisible(visible);
}

void showPlatformBarsForCurrentScene() {
  const SceneConst::SceneId current = SceneManager::getInstance()->getCurrentSceneId();
  // Without a current scene the layout lookup is skipped and the bars show.
  const bool tall = current != SceneConst::kSceneIdNone && SceneConst::getInstance()->getSceneEnable4inch(current);
  OSPluginManager::setVisibleHeaderFooter(!tall);
}

void popupShown() {
  Util::addCurrentShowPopupCount();
  showPlatformWebViews(false);
}

void popupGone() {
  Util::minusCurrentShowPopupCount();
  // Read after the decrement: closing one of two popups leaves 1, so the views stay hidden.
  if (Util::getCurrentShowPopupCount() == 0) showPlatformWebViews(true);
  showPlatformBarsForCurrentScene();
}

}  // namespace PopupShownState
