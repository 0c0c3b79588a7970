// @file The school map's weather holder.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherControl.h"

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"

// Swaps weather overlays one at a time: requestWeather stores the next name and asks the current
// overlay to leave, and the overlay's end call, endWeatherOutAnimetion, removes it and brings the
// stored one in. Both ways of starting a weather go through createWeather, and m_current stays
// empty unless an overlay was loaded.
CCBPartsSchoolMapWeatherControl* CCBPartsSchoolMapWeatherControl::create() {
  auto* control = new CCBPartsSchoolMapWeatherControl();
  if (!control->init()) {
    delete control;
    return nullptr;
  }
  control->autorelease();
  return control;
}

CCBPartsSchoolMapWeatherControl::~CCBPartsSchoolMapWeatherControl() {
  // The overlay keeps a plain pointer to this holder and may be retained elsewhere, so the pointer
  // is cut here.
  if (m_weather) m_weather->setDelegate(nullptr);
}

void CCBPartsSchoolMapWeatherControl::removeWeather() {
  if (!m_weather) return;
  m_weather->setDelegate(nullptr);
  m_weather->removeFromParentAndCleanup(true);
  m_weather.reset();
}

void CCBPartsSchoolMapWeatherControl::createWeather(const std::string& name) {
  removeWeather();
  m_current.clear();
  CCBPartsSchoolMapWeather* weather = CCBPartsSchoolMapWeather::createFromCCB(name);
  if (!weather) return;
  m_weather.reset(weather);
  addChild(weather);
  weather->setDelegate(this);
  m_current = name;
}

void CCBPartsSchoolMapWeatherControl::setWeatherIn(const std::string& name) {
  createWeather(name);
  setAnimation(CCBPartsSchoolMapWeather::kAnimationIn);
}

void CCBPartsSchoolMapWeatherControl::setWeatherLoop(const std::string& name) {
  createWeather(name);
  setAnimation(CCBPartsSchoolMapWeather::kAnimationLoop);
}

void CCBPartsSchoolMapWeatherControl::requestWeather(const std::string& name) {
  if (m_current.empty()) {
    if (!name.empty()) setWeatherIn(name);
    return;
  }
  if (name == m_current) return;
  // An empty name is stored too: the current weather then leaves and nothing follows it.
  m_next = name;
  if (m_weather) m_weather->requestOutAnimation();
}

void CCBPartsSchoolMapWeatherControl::setAnimation(int type) {
  if (m_weather) m_weather->playAnimetion(type);
}

void CCBPartsSchoolMapWeatherControl::endWeatherOutAnimetion() {
  removeWeather();
  m_current.clear();
  if (m_next.empty()) return;
  // Copied first, since m_next is cleared before the name is used.
  const std::string next = m_next;
  m_next.clear();
  setWeatherIn(next);
}
