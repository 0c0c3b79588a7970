// @file The weather holder: one weather at a time, the next one after the current one has left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherControl.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Drives the weather holder through requests and follows which weather it shows and which one
// waits. The fixture writes a layout for rain, snow and fog with short "in", "loop" and "out"
// timelines, and puts the holder into the running scene so that advancing time plays them. The
// files must exist before the first request, since the holder loads a weather by its name. An
// empty name means no weather, both for the current and for the next one.
class WeatherControlTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    for (const char* name : { "weather_rain", "weather_snow", "weather_fog" }) writeWeather(name);
    m_control.reset(CCBPartsSchoolMapWeatherControl::create());
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_control.get());
  }
  // The holder leaves the scene and is released while the layout files still exist, and the base
  // class comes last because the scene is its concern.
  void TearDown() override {
    m_control->removeFromParentAndCleanup(true);
    m_control.reset();
    m_files.reset();
    QuietSceneTest::TearDown();
  }
  void writeWeather(const char* name) {
    LayoutNode weather("CCBPartsSchoolMapWeather");
    LayoutNode mask("CCSprite");
    mask.member("ccbMask_", kCCBTargetTypeDocumentRoot);
    weather.child(mask);
    LayoutBuilder()
        .sequence("in", 0.2f)
        .sequence("loop", 0.3f)
        .sequence("out", 0.2f)
        .root(weather)
        .writeTo(m_files->bundle(), std::string(name) + ".ccbi");
  }
  // Gives an empty string when there is no weather, no animation manager or no running timeline,
  // so the comparisons never receive a null pointer.
  const char* running() const {
    CCBPartsSchoolMapWeather* weather = m_control->getWeather();
    const char* name = weather && weather->getAnimationManager() ? weather->getAnimationManager()->getRunningSequenceName()
                                                                 : nullptr;
    return name ? name : "";
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  engine::RetainPtr<CCBPartsSchoolMapWeatherControl> m_control;
};

TEST_F(WeatherControlTest, TheWeatherShownIsNotAskedForAgain) {
  m_control->requestWeather("");
  EXPECT_EQ(nullptr, m_control->getWeather()) << "no weather asked for, none shown";
  m_control->requestWeather("weather_rain");
  ASSERT_NE(nullptr, m_control->getWeather());
  EXPECT_EQ("weather_rain", m_control->getCurrentWeather());
  EXPECT_STREQ("in", running());
  // After 0.3 s the 0.2 s "in" is over. Asking for the same weather again must keep the same
  // object, without sending it out or noting it as the next one.
  testsupport::advanceSeconds(0.3f);
  CCBPartsSchoolMapWeather* shown = m_control->getWeather();
  m_control->requestWeather("weather_rain");
  EXPECT_EQ(shown, m_control->getWeather());
  EXPECT_FALSE(shown->isOutRequested());
  EXPECT_EQ("", m_control->getNextWeather());
}

TEST_F(WeatherControlTest, OfTwoRequestsWhileOneLeavesOnlyTheLastComesIn) {
  m_control->setWeatherLoop("weather_rain");
  EXPECT_STREQ("loop", running());
  m_control->requestWeather("weather_snow");
  // There is room for one waiting weather, so the fog replaces the snow, which is never shown.
  m_control->requestWeather("weather_fog");
  EXPECT_EQ("weather_rain", m_control->getCurrentWeather()) << "the rain leaves first";
  EXPECT_EQ("weather_fog", m_control->getNextWeather());
  // Even if the rain finishes its 0.3 s loop before its 0.2 s "out", it is gone after about 0.5 s,
  // so 1 s leaves time for the fog to take its place.
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ("weather_fog", m_control->getCurrentWeather());
  EXPECT_EQ("", m_control->getNextWeather());
  ASSERT_NE(nullptr, m_control->getWeather());
  EXPECT_EQ(1u, m_control->getChildrenCount()) << "the rain is gone";
}

TEST_F(WeatherControlTest, AWeatherThatCannotBeReadLeavesNoneShown) {
  // No layout was written under this name. The failed load must leave the current name empty;
  // otherwise the snow would wait for a weather that can never leave.
  m_control->setWeatherIn("weather_missing");
  EXPECT_EQ(nullptr, m_control->getWeather());
  EXPECT_EQ("", m_control->getCurrentWeather());
  m_control->requestWeather("weather_snow");
  EXPECT_EQ("weather_snow", m_control->getCurrentWeather());
}

}  // namespace
