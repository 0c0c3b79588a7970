// @file The story scene's navigator, weather overlay, tutorial image and review store page.
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"

#include <cstring>

#include "Classes/ccb/parts/novel/NovelImageManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "platform/FeatureServices.h"
#include "platform/OSPluginManager.h"

#ifndef GAME_REVIEW_STORE_PAGE
// Carries out script commands by building, changing or dropping one navigator node and one weather
// node, each held in a member and attached to the camera node, or to the scene when there is no
// camera. Commands that only adjust the navigator are skipped until placeNavi has made one. The
// handlers accept a null record and, except for the position command, end with runNextLine, so the
// script moves on even when the effect could not be made.
#define GAME_REVIEW_STORE_PAGE ""
#endif

namespace {

const char* const kNaviSource = "Classes/ccb/scene/novelScript/CCBSceneNovelScriptNavi";

}  // namespace

const char* CCBSceneNovelScript::reviewStorePage() { return GAME_REVIEW_STORE_PAGE; }

void CCBSceneNovelScript::openReviewStorePage() {
  const char* page = reviewStorePage();
  // A null or empty page is logged and the browser is left alone.
  if (!page || !*page) {
    CCLogError("%s: no store page is set for the review button", kNaviSource);
    return;
  }
  OSPluginManager::openUrlInBrowser(page);
}

// ---- navigator ----

CCBPartsCharaNaviMotion* CCBSceneNovelScript::placeNavi(int x, float scale, bool visible, const char* costume) {
  // The navigator is built once and then reused. Only a new one is given kNaviOrder, so a z order
  // set by NECallbackCharaNaviChange outlasts later placements.
  if (!m_navi) {
    CCBPartsCharaNaviMotion* navi = CCBPartsCharaNaviMotion::createFromCCB();
    if (!navi) return nullptr;
    m_navi.reset(navi);
    (m_camera ? m_camera.get() : static_cast<CCNode*>(this))->addChild(navi, kNaviOrder);
  }
  m_navi->stopAllActions();
  // Undoes an opacity left by NECallbackCharaNaviChange: after a change to 120, the next placement
  // shows the navigator at 255 again.
  m_navi->setOpacity(255);
  // A null or empty costume keeps the one being worn, which is how the plain charaNavi command
  // moves the navigator without redressing it.
  if (costume && *costume) m_navi->setCostume(costume);
  m_navi->setPosition(CCPoint(static_cast<float>(x), 0));
  m_navi->setScale(scale);
  m_navi->setVisible(visible);
  return m_navi.get();
}

void CCBSceneNovelScript::removeNavi() {
  if (!m_navi) return;
  m_navi->stopAllActions();
  m_navi->removeFromParent();
  m_navi.reset();
}

void CCBSceneNovelScript::NECallbackCharaNavi(CmdCharaNavi* record) {
  // Only the value 1 shows the navigator; 0, 2 or -1 place it hidden.
  if (record) placeNavi(record->x, record->scale, record->visible == 1, nullptr);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaNaviCostume(CmdCharaNaviCostume* record) {
  if (record) placeNavi(record->x, record->scale, record->visible == 1, record->costume);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaNaviHead(CmdCharaNaviHead* record) {
  if (record && m_navi) m_navi->setFace(record->name);
  runNextLine();
}

// The navigator moves; the story waits for a tap.
void CCBSceneNovelScript::NECallbackCharaNaviSetPosition(CmdCharaNaviSetPosition* record) {
  if (record && m_navi) m_navi->setPositionX(static_cast<float>(record->value));
}

void CCBSceneNovelScript::NECallbackCharaNaviChange(CmdCharaNaviChange* record) {
  if (record && m_navi) {
    m_navi->setOpacity(record->opacity);
    if (m_navi->getParent()) m_navi->getParent()->reorderChild(m_navi.get(), record->zOrder);
    m_navi->setVisible(record->visible == 1);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaNaviAnimation(CmdCharaNaviAnimation* record) {
  if (record && m_navi) m_navi->playAnimation(record->name);
  runNextLine();
}

// Fades the navigator out and removes it; the story goes on at once (a later "charaNavi" makes a
// new one).
void CCBSceneNovelScript::NECallbackCharaNaviRemove(CmdCharaNaviRemove* record) {
  // A missing record counts as zero seconds, which takes the immediate removal below.
  const float seconds = record ? record->seconds : 0.0f;
  if (m_navi && seconds > 0.0f) {
    m_navi->stopAllActions();
    m_navi->runAction(CCSequence::create(CCFadeOut::create(seconds), CCRemoveSelf::create(), nullptr));
    // Letting go here leaves the fading node to its parent and its action. Commands that follow at
    // once cannot touch it, and placeNavi may add a second navigator while the first is still
    // fading.
    m_navi.reset();
  } else {
    removeNavi();
  }
  runNextLine();
}

// ---- weather ----

void CCBSceneNovelScript::removeWeather() {
  if (!m_weather) return;
  m_weather->removeFromParent();
  m_weather.reset();
}

void CCBSceneNovelScript::placeWeather(const std::string& file) {
  // The old overlay goes first, so an empty layout or a failed load leaves no weather on screen.
  removeWeather();
  const std::string layout = file.empty() ? FeatureServices::get().currentWeatherLayout() : file;
  if (layout.empty()) return;  // no weather now
  CCBPartsSchoolMapWeather* weather = CCBPartsSchoolMapWeather::createFromCCB(layout);
  if (!weather) return;
  m_weather.reset(weather);
  weather->setNovelMask();
  // The x is fixed and the y is the middle of the window: a height of 960 gives 480.
  weather->setPosition(CCPoint(kWeatherX, CCDirector::sharedDirector()->getWinSize().height / 2));
  (m_camera ? m_camera.get() : static_cast<CCNode*>(this))->addChild(weather, kWeatherOrder);
  weather->playAnimetion(CCBPartsSchoolMapWeather::kAnimationIn);
}

// Weather 0 clears the overlay; any other shows the given layout, or the current weather's.
void CCBSceneNovelScript::NECallbackWeather(CmdWeather* record) {
  if (record && record->weather != 0) {
    // The length is capped at the field's 100 bytes, so a text without a closing zero is not read
    // past its end.
    placeWeather(std::string(record->file, strnlen(record->file, sizeof(record->file))));
  } else {
    removeWeather();
  }
  runNextLine();
}

// ---- tutorial image ----

void CCBSceneNovelScript::NECallbackTutorialImage(CmdTutorialImage* record) {
  if (record && std::strcmp(record->name, kTutorialImageMypage) == 0 && m_images) {
    const std::string file = FeatureServices::get().tutorialCharacterImage();
    if (file.empty()) {
      CCLogError("%s: the tutorial has no character image", kNaviSource);
    } else if (m_images->createImage(kTutorialImageMypage, file, 160, 240, 1.0f, true, false, false)) {
      // Runs only when createImage reports success, so the order and opacity are not applied to an
      // image that was not made.
      m_images->changeImage(kTutorialImageMypage, 255, kTutorialImageOrder, true);
    }
  } else if (record) {
    CCLogError("%s: unknown tutorial image %s", kNaviSource, record->name);
  }
  runNextLine();
}
