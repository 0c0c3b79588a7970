// @file Tests of the decoration and weather layout names: time-zone variants, and master texts that may not become file names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ccb/parts/miniVoth/VothRoomLayoutNames.h"
#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "engine/base/CCLog.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace minivothtest {
namespace {

// Checks which layout file name comes out for a decoration in a time zone and for a weather name.
// The fixture puts two night files into a sandbox bundle, so the lookup of a zoned variant meets
// both files that exist and files that do not. A refused text shows in two ways, in the returned
// name and in one log line, and the tests check both.
class VothRoomLayoutNamesTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    // Only the names of these files matter here: the tests compare returned names and load no
    // layout, so one letter is enough as content.
    m_files->bundle().write("CCBPartsVothInteriorLandscape3_night.ccbi", "x");
    m_files->bundle().write("CCBPartsVothInteriorTree5_night.ccbi", "x");
  }
  // Takes things down in the reverse order of SetUp, the sandbox before the base fixture.
  void TearDown() override {
    m_files.reset();
    QuietSceneTest::TearDown();
  }
  static size_t logLinesContaining(const std::string& text) {
    return engine::LogRecorder::getInstance()->countContaining(text);
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
};

TEST_F(VothRoomLayoutNamesTest, DecorationsTakeTheTimeZoneVariantWhenItsFileExists) {
  using Names = VothRoomLayoutNames;
  // The zone is added only if that file exists: landscape 3 has one for night but none for noon,
  // and outer wall 5 has none at all. The last row is no decoration type and gives an empty name.
  struct Case {
    int type;
    int id;
    const char* zone;
    const char* layout;
  } cases[] = {
    { TInteriorData::kPositionLandscape, 3, "night", "CCBPartsVothInteriorLandscape3_night" },
    { TInteriorData::kPositionLandscape, 3, "noon", "CCBPartsVothInteriorLandscape3" },  // no such file
    { TInteriorData::kPositionLandscape, 3, "", "CCBPartsVothInteriorLandscape3" },
    { TInteriorData::kPositionTree, 5, "night", "CCBPartsVothInteriorTree5_night" },
    { TInteriorData::kPositionOuterWall, 5, "night", "CCBPartsVothInteriorOuterWall5" },
    { TInteriorData::kPositionInnerWall, 3, "night", "CCBPartsVothInteriorInnerWall3" },  // never zoned
    { TInteriorData::kPositionInnerFloor, 3, "night", "CCBPartsVothInteriorFloor3" },
    { TInteriorData::kPositionFloor, 3, "night", "" },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.layout, Names::decorationLayoutName(c.type, c.id, c.zone)) << c.type << " " << c.zone;
  }
  // Falling back to the plain layout is a normal result and must not log an error.
  EXPECT_TRUE(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).empty());
}

TEST_F(VothRoomLayoutNamesTest, ATimeZoneNameThatIsNoPlainNameGivesThePlainLayout) {
  // The length 6 is needed for the last text; without it the string would end at the zero byte and
  // be just "ni".
  const std::string zones[] = { "../night", "ni/ght", "ni\\ght", std::string("ni\0ght", 6) };
  for (const std::string& zone : zones) {
    // Cleared for each zone, so the count of one below belongs to this zone alone.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ("CCBPartsVothInteriorLandscape3",
              VothRoomLayoutNames::decorationLayoutName(TInteriorData::kPositionLandscape, 3, zone));
    EXPECT_EQ(1u, logLinesContaining("refused time zone name")) << zone;
  }
}

TEST_F(VothRoomLayoutNamesTest, AWeatherNameLoadsWithAFolderButNotWithDotDot) {
  EXPECT_EQ("CCBPartsWeatherRain_minivoth", VothRoomLayoutNames::weatherLayoutName("CCBPartsWeatherRain"));
  EXPECT_EQ("weather/CCBPartsWeatherRain_minivoth", VothRoomLayoutNames::weatherLayoutName("weather/CCBPartsWeatherRain"));
  EXPECT_EQ(0u, logLinesContaining("refused weather layout name"));
  // The refused name comes back as an empty string, and the log line quotes the text as it was
  // given.
  EXPECT_EQ("", VothRoomLayoutNames::weatherLayoutName("../CCBPartsWeatherRain"));
  EXPECT_EQ(1u, logLinesContaining("refused weather layout name \"../CCBPartsWeatherRain\""));
  EXPECT_EQ("", VothRoomLayoutNames::weatherLayoutName("")) << "no weather";
  // The count is still one from the refusal above, so an empty name gives an empty result without
  // being logged.
  EXPECT_EQ(1u, logLinesContaining("refused weather layout name"));
}

}  // namespace
}  // namespace minivothtest
