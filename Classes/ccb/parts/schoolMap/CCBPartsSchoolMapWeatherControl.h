// @file The holder of the school map's weather overlay: it swaps one weather for the next through the overlay's out animation.
#pragma once

#include <string>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherDelegate.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsSchoolMapWeather;

// Holds at most one weather overlay (a layout named after its weather) and at most one weather
// asked for next, which starts when the current one has left.
class CCBPartsSchoolMapWeatherControl : public CCNode, public CCBPartsSchoolMapWeatherDelegate {
 public:
  static CCBPartsSchoolMapWeatherControl* create();
  ~CCBPartsSchoolMapWeatherControl() override;

  // Starts the weather from its "in" / at its "loop" (replacing any weather shown).
  void setWeatherIn(const std::string& name);
  void setWeatherLoop(const std::string& name);
  // The weather shown already: nothing; none shown: `name` comes in; another: it is kept as the
  // next one (a later request replaces it) and the current weather is asked to leave.
  void requestWeather(const std::string& name);
  // Plays the current weather's timeline of that type (CCBPartsSchoolMapWeather::AnimationType).
  void setAnimation(int type);
  void endWeatherOutAnimetion() override;

  const std::string& getCurrentWeather() const { return m_current; }
  const std::string& getNextWeather() const { return m_next; }
  CCBPartsSchoolMapWeather* getWeather() const { return m_weather.get(); }

 private:
  // Replaces the overlay by the layout `name`; the current name stays empty when it cannot be read.
  void createWeather(const std::string& name);
  void removeWeather();

  engine::RetainPtr<CCBPartsSchoolMapWeather> m_weather;
  std::string m_current;
  std::string m_next;
};
