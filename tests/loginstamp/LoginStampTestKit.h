// @file What the login stamp scene tests share: the development layouts of the scene with pictures for the reward days, the card of the home answer, and the scene changes recorded.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/SoundRecorder.h"

class CCBSceneLoginStamp;
class CCTexture2D;

namespace stamptest {

// The home answer carrying these stamp cards.
std::string homeAnswer(const std::vector<Work::StampCard>& cards);
// A login stamp card of the home answer.
Work::StampCard stampCard(int stampcardId, int stampcardType, int dayCount);

// The stamp-card tables, the login-bonus layouts with their pictures and "day1.png" to
// "day12.png" in the bundle, voices on, and the changes to 1000, 1001 and 1004 recorded
// instead of made.
class LoginStampTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The scene changes recorded instead of made.
  virtual std::vector<int> recordedScenes() const { return { 1000, 1001, 1004 }; }

  // Hands the cards to the arrival chain as a home answer would, then loads the scene and adds
  // it to the running scene (which enters it).
  CCBSceneLoginStamp* enter(const std::vector<Work::StampCard>& cards);
  // A tap on the scene's tap area through the touch dispatcher.
  static void tapScreen();
  // Lets the running timelines end.
  static void finishTimeline();
  static CCTexture2D* texture(const std::string& image);

  std::vector<int> m_scenes;
  testsupport::SoundRecorder m_sound;
};

}  // namespace stamptest
