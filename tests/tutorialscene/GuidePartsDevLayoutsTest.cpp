// @file The tutorial's school map guide pictures read from the development layouts: the place's grey cover, the shown-only appointment icon and the medal's chips; a missing layout makes none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapPlace.h"
#include "Classes/ccb/parts/noveltutorial/TutorialCCBFactory.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapNovelMedal.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tools/dev-layouts/TutorialDevLayouts.h"

namespace {

// Writes the tutorial development layouts into a sandbox bundle, then asks TutorialCCBFactory for
// guide parts by layout file name and checks the class and the bound members that come back. The
// engine's log recorder is the second witness: it is cleared at the end of the set-up, so what it
// holds afterwards comes from the reads a test makes itself. One test expects no binding or lookup
// complaint at all; the other takes a layout away and expects a null part together with a logged
// complaint.
class GuidePartsDevLayoutsTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    for (const auto& [name, layout] : devlayouts::tutorialLayouts()) layout.writeTo(m_files.bundle(), name);
    engine::LogRecorder::getInstance()->clear();
  }
  // Adds up three separate text counts, so a record holding two of the texts counts twice. The sum
  // is good for comparing with zero, not as a number of failed bindings.
  static size_t readErrors() {
    engine::LogRecorder* log = engine::LogRecorder::getInstance();
    return log->countContaining("function:onAssignCCBMemberVariable") + log->countContaining("not found") +
           log->countContaining("handler for");
  }

  testsupport::ScopedFileSandbox m_files;
};

TEST_F(GuidePartsDevLayoutsTest, TheSchoolMapGuidePicturesBindTheirMembers) {
  auto* place =
      dynamic_cast<CCBPartsTutorialSchoolMapPlace*>(TutorialCCBFactory::getCCBClass("CCBPartsTutorialSchoolMapPlace.ccbi"));
  ASSERT_NE(nullptr, place);
  EXPECT_NE(nullptr, place->getLayerGray());

  // The class that comes back does not share the layout's name: the tutorial's icon file gives the
  // school map's own icon class.
  auto* icon = dynamic_cast<CCBPartsSchoolMapAppointmentListIcon*>(
      TutorialCCBFactory::getCCBClass("CCBPartsTutorialAppointmentListIcon.ccbi"));
  ASSERT_NE(nullptr, icon);
  ASSERT_NE(nullptr, icon->getButton());
  EXPECT_FALSE(icon->getButton()->isTouchEnabled()) << "the tutorial's copy only shows";

  auto* medal = dynamic_cast<CCBPartsSchoolMapNovelMedal*>(TutorialCCBFactory::getCCBClass("CCBPartsSchoolMapNovelMedal.ccbi"));
  ASSERT_NE(nullptr, medal);
  ASSERT_NE(nullptr, medal->getChipLabel());
  EXPECT_STREQ(" × 100", medal->getChipLabel()->getString());
  // Checked last, so the one count covers the reads of all three layouts.
  EXPECT_EQ(0u, readErrors());
}

TEST_F(GuidePartsDevLayoutsTest, AGuidePictureWhoseLayoutIsMissingIsNotMade) {
  for (const char* layout : { "CCBPartsTutorialSchoolMapPlace.ccbi", "CCBPartsTutorialAppointmentListIcon.ccbi",
                              "CCBPartsSchoolMapNovelMedal.ccbi" }) {
    SCOPED_TRACE(layout);
    std::remove((m_files.bundlePath() + "/" + layout).c_str());
    // Cleared in each round, since the complaint about the previous layout would otherwise satisfy
    // this round's check.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(nullptr, TutorialCCBFactory::getCCBClass(layout));
    EXPECT_LE(1u, engine::LogRecorder::getInstance()->countContaining("not found")) << "the read says so";
  }
}

}  // namespace
