// @file What the raid parts' tests share: the popup parts' fixture with the raid event tables, layouts with timelines and the game clock.
#pragma once

#include <string>
#include <vector>

#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"

class CCBPartsPopupMaster;

namespace raidtest {

// A running scene, layouts and images in a sandbox, sounds recorded, the MEvent and MRaidEvent
// tables (empty) and a fixed game clock.
class RaidPartsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "<name>.ccbi" with its timelines.
  void writeLayout(const std::string& name, const testsupport::LayoutBuilder& layout) const;
  using popupstest::PopupsTest::writeLayout;
  // An MEvent row of the raid: running from an hour ago for a day when `running`, else over an
  // hour ago; with its MRaidEvent row of that raid type (2: the rescue raid).
  static void addRaidEvent(int eventId, bool running, int raidType = 1);
  static long now();
  // The scene ids asked of the scene manager so far.
  static std::vector<int> askedScenes();
  // The popups on the running scene, in child order.
  std::vector<CCBPartsPopupMaster*> popups() const;
  // Log lines holding the text.
  static size_t logLines(const std::string& text) { return logLinesContaining(text); }

  testsupport::ManualClock m_clock;
};

// A node of the class bound to the document root's member `name`.
testsupport::LayoutNode memberNode(const std::string& className, const std::string& name, float x = 0, float y = 0);

}  // namespace raidtest
