// @file The fixture of the battle field parts: layouts with timelines, digit sheets, downloaded
// files and master rows in a sandbox, a running scene on the manual clock, sounds recorded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/core/Util.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"

namespace pvpfieldtest {

// A timeline of a fixture layout: its name and its length in seconds.
using Timeline = std::pair<std::string, float>;

// The length of every timeline of the fixture card slot.
constexpr float kThumbTimeline = 0.3f;
// The timelines of the fixture card slot: each side's reactions and actions, fainting, poison
// and regeneration.
std::vector<Timeline> thumbTimelines();

// A node of the class bound to the document root's member.
testsupport::LayoutNode member(const std::string& className, const std::string& name, float x = 0, float y = 0);

class PvpFieldTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "<name>.ccbi" with the timelines (ids in order) and callback keyframes
  // (timeline index, time, selector); the first timeline plays on load when asked.
  void writeTimelineLayout(const std::string& name, const testsupport::LayoutNode& root,
                           const std::vector<Timeline>& timelines,
                           const std::vector<std::pair<int, std::pair<float, std::string>>>& callbacks = {},
                           bool autoPlayFirst = false) const;
  // The card slot "CCBPartsPvpThumb" with its counters, badge and effect layouts.
  void writeThumbLayouts() const;
  // The sheet "<sheet>.plist" with the frames "<sheet>_0.png" .. "<sheet>_9.png".
  void writeDigitSheet(const std::string& sheet) const;
  // A file among the downloaded resources.
  void writeDownloaded(const std::string& name, const std::string& contents = "x") const;
  // Reads the layout with the part's loader and adds the part to the scene.
  template <class Part, class Loader>
  Part* load(const char* name) {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(name, Loader::loader()));
    EXPECT_NE(nullptr, part) << name;
    if (part) scene()->addChild(part);
    return part;
  }
  CCScene* runningScene() const { return scene(); }
  // Steps the director for that long on the manual clock.
  static void advance(float seconds);

  testsupport::ManualClock m_clock;
};

}  // namespace pvpfieldtest
