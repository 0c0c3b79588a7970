// @file What the PvP top and season top parts' tests share: the popup parts' fixture with the
// PvP master tables, a stored PvP record, a scrolling page as the scene's first child, the
// scenes asked for and a manual game clock.
#pragma once

#include <string>
#include <vector>

#include "Classes/core/GameDataRecords.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"

class CCBPartsScrollTemplateView;

namespace pvptest {

class PvpTopPartsTest : public popupstest::PopupMasterTest {
 protected:
  // Every popup layout; the game clock at 2026-12-30 12:00 Japan time; the machine's zone UTC.
  void SetUp() override;
  void TearDown() override;

  void writeLayout(const std::string& name, const testsupport::LayoutBuilder& layout) const;
  using popupstest::PopupsTest::writeLayout;

  static Data::PvpGameData storedRecord();
  static void store(const Data::PvpGameData& record);
  static std::vector<int> askedScenes();
  // A rank row and its bonuses (kind, value type, value).
  struct Bonus {
    int kind;
    int valueType;
    float value;
  };
  static void addRank(int rank, const std::vector<Bonus>& bonuses = {});
  // A PvP event (type 3) that started at that Japan-time text and runs for a week from now.
  static void addPvpEvent(const std::string& start);
  // A scrolling page (320 × 400 over a 320 × 1000 content) as the running scene's first child,
  // answering its scroll view through the page interface.
  CCBPartsScrollTemplateView* addPage();

  testsupport::ManualClock m_clock;
};

// A node of the class bound to the document root's member `name`.
testsupport::LayoutNode memberNode(const std::string& className, const std::string& name, float x = 0, float y = 0);
// A 40 × 40 control button bound to `member` (when not empty) calling `selector` on touch-up.
testsupport::LayoutNode button(const std::string& member, const std::string& selector, float x, float y);
// A label of the default font at that size.
testsupport::LayoutNode sizedLabel(const std::string& member, float fontSize, float x = 0, float y = 0);

}  // namespace pvptest
