// @file Shared steps of the web pages' command URLs.
#include "libs/webview/WebViewUtil.h"

#include <cjson/cJSON.h>

#include <cstdlib>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/JavaScriptText.h"
#include "libs/webview/WebViewSecurity.h"
#include "platform/FeatureServices.h"
#include "platform/RequestParamsJson.h"
#include "platform/RunningScene.h"

namespace {


// Does nothing for a null node or when no scene is running, so callers may pass on a popup maker's
// result unchecked. A negative tag means that none is given to the scene.
void addToRunningScene(CCNode* node, int tag = -1) {
  CCScene* scene = RunningScene::scene();
  if (!node || !scene) return;
  if (tag >= 0) {
    scene->addChild(node, 0, tag);
  } else {
    scene->addChild(node);
  }
}

// Re-reads JSON text made elsewhere so that only well-formed JSON reaches a script.
std::string wellFormedJson(const std::string& text) {
  cJSON* parsed = cJSON_Parse(text.c_str());
  if (!parsed) {
    engine::errorLine("WebViewUtil: the request body is not JSON; the page gets an empty object");
    return "{}";
  }
  char* printed = cJSON_PrintUnformatted(parsed);
  // Printing gives null when it runs out of memory, hence the fallback. The text must be copied
  // into the string before the buffer is freed on the next line.
  std::string json = printed ? printed : "{}";
  cJSON_free(printed);
  // The parsed tree and the printed text are separate allocations, so each needs its own release.
  cJSON_Delete(parsed);
  return json;
}

// The popup is added without kPopupCommonTag, unlike that of sizedPopup(), so it is not registered
// as the common popup that closePopup() looks for.
void helpPopup(const char* title, int apiType) {
  FeatureServices& services = FeatureServices::get();
  addToRunningScene(services.webviewPopup(title, services.apiUrl(apiType)));
}

void sizedPopup(const char* title, int apiType) {
  FeatureServices& services = FeatureServices::get();
  // The tag is what lets commonPopup() find this popup again and closePopup() close it.
  addToRunningScene(services.webviewPopupWithSizeType(title, services.apiUrl(apiType), 2), kPopupCommonTag);
}

void cardDetailPopup(const std::vector<std::string>& params) {
  // params[0] is the popup's own id, so the card id sits at 1 and an optional value at 2. A
  // missing card id is only logged: paramInt() then gives 0 and the popup is still asked for.
  if (params.size() < 2) engine::errorLine("WebViewUtil: the card detail popup needs a card id");
  int value = params.size() > 2 ? WebViewUtil::paramInt(params, 2) : 0;
  FeatureServices& services = FeatureServices::get();
  if (!services.cardDetailPopup) return engine::errorLine("WebViewUtil: no card detail popup is registered");
  CCNode* popup = services.cardDetailPopup(WebViewUtil::paramInt(params, 1), value);
  if (!popup) return;
  // On tall screens one nested part is shifted before the popup is shown. Either lookup may give
  // null, and the popup then appears unshifted.
  if (ScreenConst::isTallScreen()) {
    CCNode* holder = popup->getChildByTag(3);
    CCNode* part = holder ? holder->getChildByTag(30) : nullptr;
    if (part) part->setPositionY(part->getPositionY() + ScreenConst::kTallScreenShift);
  }
  addToRunningScene(popup);
}

}  // namespace

// Splits at the first colon and then at each slash: "app:open/12/a/" gives scheme "app", command
// "open" and the parameters "12", "a" and "". The outputs are cleared first, so a false result
// leaves nothing from an earlier call.
bool WebViewUtil::getURLParams(const std::string& url, std::string& scheme, std::string& command,
                               std::vector<std::string>& params) {
  scheme.clear();
  command.clear();
  params.clear();
  size_t colon = url.find(':');
  if (url.empty() || colon == std::string::npos) return false;
  scheme = url.substr(0, colon);
  if (scheme.find("http") != std::string::npos) return true;
  size_t start = colon + 1;
  size_t slash = url.find('/', start);
  // Without a slash the command is all the rest, and the loop below does not run: "app:open" gives
  // "open" and no parameters.
  command = url.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
  while (slash != std::string::npos) {
    start = slash + 1;
    slash = url.find('/', start);
    params.push_back(url.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
  }
  return true;
}

std::string WebViewUtil::initRequestParams() {
  FeatureServices& services = FeatureServices::get();
  std::string params =
      RequestParamsJson::page({ SceneConst::kSceneIdDownloading, SceneConst::kSceneIdDownloadWebView });
  const int sceneId = RunningScene::id();
  // The two download scenes get their own request body, built with a random flag; any other scene
  // gets the default one.
  std::string body = (sceneId == SceneConst::kSceneIdDownloading || sceneId == SceneConst::kSceneIdDownloadWebView)
                         ? services.requestBodyForDownloadWebView(RequestParamsJson::randomFlag())
                         : services.requestBodyForDefault();
  // Only the body goes through wellFormedJson(), as it comes from a service as text. If it cannot
  // be parsed, the callback is still called, with {} as its third argument.
  return "initRequestParamsCallback(" + JavaScriptText::literal(services.apiDomain()) + "," +
         JavaScriptText::json(params) + "," + JavaScriptText::json(wellFormedJson(body)) + ")";
}

std::string WebViewUtil::initGachaRequestParams(const std::string& pageText) {
  std::string params = RequestParamsJson::page({});
  // The page text goes in as a string literal, not as JSON, so it need not be well-formed JSON.
  return "initGachaRequestParamsCallback( " + JavaScriptText::literal(FeatureServices::get().apiDomain()) + ", " +
         JavaScriptText::json(params) + ", " + JavaScriptText::literal(pageText) + ")";
}

void WebViewUtil::sceneChangeManager(int sceneId, const std::vector<std::string>& params) {
  // Checked before the switch writes anything, so a refused scene leaves the game data as it was.
  if (!WebViewSecurity::isSceneAllowed(sceneId)) {
    engine::errorLine(engine::formatLine("WebViewUtil: a page asked for scene %d, which pages may not open; ignored", sceneId));
    return;
  }
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Only logs; the case goes on with 0 or "" for what is missing. The count includes the scene id
  // in params[0], so needs(2) asks for one value after it.
  auto needs = [&params, sceneId](size_t count) {
    if (params.size() < count) engine::errorLine(engine::formatLine("WebViewUtil: scene %d needs %zu parameters", sceneId, count));
  };
  // Each case with data of its own stores it before changeScene() below, so that it is in place
  // when the change is asked for. Other ids go straight to the change.
  switch (sceneId) {
    case 150: {
      needs(2);
      // Read before the change, so this is the scene the page was opened from, and it is passed
      // for both scene arguments.
      const int current = RunningScene::id();
      data->setNovelGameDataWithNovelId(static_cast<unsigned int>(paramInt(params, 1)), current, current);
      break;
    }
    case 1003:
      needs(2);
      data->setMyDataUserId(paramInt(params, 1));
      break;
    case 2300:
      data->setCardDetailData("", static_cast<uint32_t>(paramInt(params, 1)));
      data->setFromGachaResult(true);
      break;
    case 4800: {
      Data::GachaGameDataStruct gacha;
      // The stored struct is read first and written back whole, so the fields not set here keep
      // their values.
      data->getGachaGameData(&gacha);
      gacha.cardSelectGachaId = paramInt(params, 1);
      gacha.cardSelectNumber = paramInt(params, 2);
      gacha.cardSelectText = param(params, 3);
      gacha.cardSelectTicketCount = paramInt(params, 4);
      gacha.cardSelectTicketItemId = paramInt(params, 5);
      data->setGachaGameData(&gacha);
      break;
    }
    case 12000:
      needs(2);
      FeatureServices::get().changeSceneGuildTop(param(params, 1));
      // Returns instead of breaking because changeSceneGuildTop() makes the change itself; the
      // general changeScene() below would ask for a second one.
      return;
    case 13001: {
      needs(3);
      Data::ProduceEventData produce;
      produce.produceEventId = paramInt(params, 1);
      produce.produceEventQuestId = paramInt(params, 2);
      data->setProduceEventGameData(&produce);
      break;
    }
    case 13002: {
      needs(2);
      Data::EventStorySelectGameData story;
      story.value = paramInt(params, 1);
      story.flag = true;
      story.position = -9999.0f;
      data->setEventStorySelectGameData(&story);
      break;
    }
    case 16009:
      // Either both values follow the scene id or neither does: "16009", "4", "7" passes 4 and 7,
      // while "16009" alone resets both to 0. Any other count is reported as an error.
      if (params.size() == 3) {
        FeatureServices::get().setGuildAreaEntryInfo(paramInt(params, 1), paramInt(params, 2));
      } else if (params.size() == 1) {
        FeatureServices::get().setGuildAreaEntryInfo(0, 0);
      } else {
        engine::assertFailed(engine::formatLine("パラメータの数が不正です。params.size() = %ld", static_cast<long>(params.size())));
      }
      break;
    default:
      break;
  }
  SceneManager::getInstance()->changeScene(sceneId, false);
}

// These ids are separate from scene ids: 12000 is a popup here but a scene in
// sceneChangeManager(). Only case 500 reads params; the others have a fixed title and API type.
void WebViewUtil::popupViewManager(int id, const std::vector<std::string>& params) {
  switch (id) {
    case 300:
      addToRunningScene(PopupUtil::paymentProductItemList(nullptr));
      return;
    case 500:
      cardDetailPopup(params);
      return;
    case 600:
      helpPopup("特定商取引法", 335);
      return;
    case 601:
      helpPopup("提供割合", 338);
      return;
    case 602:
      helpPopup("注意事項", 336);
      return;
    case 700:
      engine::assertFailed("ギフトのポップアップは未実装です");
      return;
    case 1100:
      sizedPopup("ランキング", 362);
      return;
    case 1110:
      sizedPopup("報酬", 363);
      return;
    case 1120:
      sizedPopup("特効生徒", 364);
      return;
    case 1130:
      sizedPopup("イベントの遊び方", 365);
      return;
    case 1140:
      sizedPopup("特効生徒", 366);
      return;
    case 1150:
      sizedPopup("アイテム効果", 367);
      return;
    case 1160:
      helpPopup("ヘルプ", 368);
      return;
    case 11000:
      sizedPopup("報酬", 373);
      return;
    case 11001:
      sizedPopup("ランキング", 374);
      return;
    case 11002:
      sizedPopup("遊び方", 375);
      return;
    case 11003:
      sizedPopup("特効生徒", 376);
      return;
    case 11004:
      sizedPopup("専用パーティとは\t", 377);
      return;
    case 11005:
      helpPopup("ヘルプ", 378);
      return;
    case 12000:
      sizedPopup("報酬", 381);
      return;
    case 12001:
      sizedPopup("ランキング", 382);
      return;
    case 12002:
      helpPopup("ヘルプ", 383);
      return;
    case 12003:
      sizedPopup("遊び方", 384);
      return;
    // An unknown id is ignored without a log line, unlike a refused scene.
    default:
      return;
  }
}

void WebViewUtil::popupWithUrl(const std::vector<std::string>& params) {
  if (params.size() < 3) {
    engine::assertFailed("ポップアップ用のパラメータが足りません");
    return;
  }
  std::string address = "https://" + params[2];
  for (size_t i = 3; i < params.size(); ++i) address += "/" + params[i];
  if (WebViewSecurity::hostOf(address).empty()) {
    engine::errorLine("WebViewUtil: a popup without a host was asked for; ignored");
    return;
  }
  CCNode* popup = FeatureServices::get().webviewPopupWithSizeType(urlDecode(params[1]), address, paramInt(params, 0));
  // Carries the common tag, so a page can close this popup by command.
  addToRunningScene(popup, kPopupCommonTag);
}

CCNode* WebViewUtil::commonPopup() {
  CCScene* scene = RunningScene::scene();
  // Looks among the scene's own children, which is where addToRunningScene() puts popups.
  return scene ? scene->getChildByTag(kPopupCommonTag) : nullptr;
}

void WebViewUtil::closePopup() {
  CCNode* popup = commonPopup();
  if (!popup) {
    engine::assertFailed("kPopupCommonTagタグが設定されていません。");
    return;
  }
  FeatureServices::get().closePopup(popup);
}

bool WebViewUtil::isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The high digit counts sixteen: '4' and '1' give 4 * 16 + 1 = 65, the byte "A". A character that
// is no hexadecimal digit counts as 0, so urlDecode() checks both digits first.
unsigned char WebViewUtil::HexToChar(char high, char low) {
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
  };
  return static_cast<unsigned char>(value(high) * 16 + value(low));
}

// Decodes in one pass, so decoded bytes are not read again: "a%20b+c" gives "a b c", and "%2541"
// gives "%41", not "A". A "%" without two digits after it, as in "100%", is kept.
std::string WebViewUtil::urlDecode(const std::string& text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
      decoded += static_cast<char>(HexToChar(text[i + 1], text[i + 2]));
      // Skips the two digits; the loop's own step passes the "%".
      i += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}

std::string WebViewUtil::param(const std::vector<std::string>& params, size_t index) {
  return index < params.size() ? params[index] : std::string();
}

int WebViewUtil::paramInt(const std::vector<std::string>& params, size_t index) {
  // atoi stops at the first character that is no digit, so "12ab" gives 12 and "ab" gives 0. A
  // real 0 and a missing parameter look the same to the caller.
  return std::atoi(param(params, index).c_str());
}
