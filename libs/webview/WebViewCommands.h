// @file The command URLs of the game's web pages ("action:command/p0/p1/..."), read the same way
// for the overlay and the scene web view.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCApplication.h"
#include "libs/webview/WebViewUtil.h"
#include "platform/OSPluginManager.h"

class ZYWebViewScene;

namespace webview_commands {

// True when the web view should load the URL itself; false for a command, a mail link, an
// unreadable URL, and a command from a page without command rights (logged and ignored).
template <class Delegate, class View>
bool onShouldStartLoadURL(Delegate& delegate, View* view, const std::string& url) {
  constexpr bool kScene = std::is_same_v<View, ZYWebViewScene>;
  std::string scheme;
  std::string command;
  std::vector<std::string> params;
  if (!WebViewUtil::getURLParams(url, scheme, command, params)) return false;
  if (scheme == "mailto") {
    if (CCApplication* app = CCApplication::sharedApplication()) app->openURL(url.c_str());
    return false;
  }
  if (scheme != "action") {
    // The page moves on to another address: its command rights follow the new page once it
    // has loaded.
    if (view && (scheme == "http" || scheme == "https")) view->navigationRequested(url);
    return true;
  }
  if (!view || !view->hasCommandRights()) {
    engine::errorLine(engine::formatLine("web view: a command from a page outside the game's host was ignored (%s)", command.c_str()));
    return false;
  }
  const std::string p0 = WebViewUtil::param(params, 0);
  if (command == "initRequestParams") {
    view->stringByEvaluatingJavaScriptFromString(WebViewUtil::initRequestParams().c_str());
  } else if (command == "initGachaRequestParams") {
    Data::GachaGameDataStruct gacha;
    if (Data::GameDataManager::sharedManager()->getGachaGameData(&gacha)) {
      view->stringByEvaluatingJavaScriptFromString(WebViewUtil::initGachaRequestParams(gacha.pageText).c_str());
    }
  } else if (command == "announceRead") {
    delegate.infoNewRead();
  } else if (command == "playSE") {
    if (!p0.empty()) SoundManager::sharedSoundManager()->playSe((p0 + ".mp3").c_str(), false);
  } else if (command == "playBGM") {
    if (!p0.empty()) SoundManager::sharedSoundManager()->playBgm((p0 + ".mp3").c_str(), true);
  } else if (command == "authFacebook" || command == "authTwitter") {
    if (params.empty()) return false;
    if (p0 != "true") {
      delegate.snsAuthenticateFailed();
    } else if (command == "authFacebook") {
      delegate.snsFacebookAuthenticateSucceeded();
    } else {
      delegate.snsTwitterAuthenticateSucceeded();
    }
  } else if (command == "drawGacha") {
    if constexpr (kScene) {
      view->setVisible(false);
      delegate.drawGacha(p0, WebViewUtil::param(params, 1), WebViewUtil::param(params, 2),
                         WebViewUtil::param(params, 3), WebViewUtil::param(params, 4),
                         params.size() > 5 ? params[5] : std::string("0"));
    }
  } else if (command == "changeScene") {
    if (params.empty()) {
      CCAssert(false, "changeScene needs a scene id");
      return false;
    }
    WebViewUtil::sceneChangeManager(WebViewUtil::paramInt(params, 0), params);
  } else if (command == "showPopup") {
    if (!params.empty()) delegate.popupViewManager(WebViewUtil::paramInt(params, 0), params);
  } else if (command == "showPopupUrl") {
    if constexpr (kScene) delegate.hideSceneWebView();
    WebViewUtil::popupWithUrl(params);
  } else if (command == "closePopup") {
    WebViewUtil::closePopup();
  } else if (command == "movePage") {
    if (!params.empty() && std::strncmp(p0.c_str(), "gacha", 32) == 0) {
      delegate.gachaMovePage(p0, WebViewUtil::param(params, 1));
    } else {
      CCAssert(false, "movePage to a page other than gacha");
    }
  } else if (command == "updateToken") {
    if (!params.empty()) Data::GameDataManager::sharedManager()->setTokenText(p0);
  } else if (command == "gachaResult") {
    // The gacha top asks for the result of the draw when it opens.
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    Data::GachaGameDataStruct gacha;
    data->getGachaGameData(&gacha);
    gacha.requestKind = Data::GachaGameDataStruct::kRequestResult;
    data->setGachaGameData(&gacha);
    SceneManager::getInstance()->changeScene(SceneConst::kSceneIdGachaTop, false);
  } else if (command == "browser") {
    // Only https addresses are opened in the device's browser.
    if (p0 != "1" || params.size() < 2) {
      engine::errorLine("web view: the browser opens https addresses only; ignored");
      return false;
    }
    std::string address = "https://" + params[1];
    for (size_t i = 2; i < params.size(); ++i) address += "/" + params[i];
    OSPluginManager::openUrlInBrowser(address.c_str());
  }
  return false;
}

}  // namespace webview_commands
