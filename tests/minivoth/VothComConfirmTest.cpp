// @file Tests of the communication confirmations: the start text with its duration and limited-time note, the defaults, and the running count-down that ends at 00:00:00.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothComConfirmContainer.h"

#include <cstring>

#include "Classes/core/ZelvothTime.h"
#include "data/master/minivoth/MMinivothCharacterSpecialCommunication.h"
#include "data/master/minivoth/MMinivothCommunication.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Confirm = CCBPartsVothComConfirmContainer;

// Character 30 "アリス" (absent name "留守アリス"); communications 5 "お茶会" (90 minutes, limited
// for 30 until 2027-03-04 05:06) and 6 "散歩" (45 minutes). The text label sits at y 100, the
// image at y 60.
class VothComConfirmTest : public RoomPartsTest {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    MMinivothCharacter chara;
    chara.minivothCharacterId = 30;
    std::strcpy(chara.name, "アリス");
    std::strcpy(chara.absentName, "留守アリス");
    std::strcpy(chara.absentImagePath, "minivoth_absent_030");
    testsupport::insertRow(chara);
    communication(5, "お茶会", 90);
    communication(6, "散歩", 45);
    // This row ties character 30 to communication 5 only, so communication 6 with the same
    // character serves as the case without a note.
    MMinivothCharacterSpecialCommunication special;
    special.minivothCharacterId = 30;
    special.minivothCommunicationId = 5;
    std::strcpy(special.startDatetime, "2027-01-01T00:00:00");
    std::strcpy(special.endDatetime, "2027-03-04T05:06:00");
    testsupport::insertRow(special);
    LayoutNode specialNode = layouts::node("ccbNodeSpecialCommu_");
    specialNode.child(layouts::sprite("ccbSpriteSpecialInfoIcon_")).child(layouts::label("ccbLabelSpecial_"));
    LayoutNode root(Confirm::kLayout);
    // The heights 100 and 60 are the starting points for the shifts checked below; changing them
    // here changes the expected 112 and 68.
    root.contentSize(260, 200)
        .child(layouts::label("ccbLabelText_", 130, 100))
        .child(layouts::label("ccbLabelTime_"))
        .child(layouts::label("ccbLabelTimeTitle_"))
        .child(layouts::sprite("ccbCharaImage_", 130, 60))
        .child(specialNode);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Confirm::kLayout) + ".ccbi");
  }
  // The length is given in minutes, whereas the confirmation shows it as a clock: 90 becomes
  // 01:30:00.
  static void communication(int id, const char* name, int minutes) {
    MMinivothCommunication row;
    row.minivothCommunicationId = id;
    std::strcpy(row.name, name);
    row.intervalMinutes = minutes;
    testsupport::insertRow(row);
  }
  // Returns null after a recorded failure, so each caller asserts the pointer before it goes on.
  Confirm* place() {
    Confirm* confirm = Confirm::createFromCCB();
    EXPECT_NE(nullptr, confirm);
    if (confirm) m_scene->addChild(confirm);
    return confirm;
  }

};

TEST_F(VothComConfirmTest, TheStartConfirmationShowsTheDurationAndALimitedTimeNote) {
  Confirm* confirm = place();
  ASSERT_NE(nullptr, confirm);
  // The arguments after the type are the communication, the character, whether the absent name is
  // used, and the end time. A start has no end yet, so 0 is passed and the time comes from the
  // master row: 45 minutes read as 00:45:00.
  confirm->setData(Confirm::kTypeStart, 6, 30, false, 0);
  EXPECT_STREQ("アリスに \n「散歩」を行いますか？", confirm->getTextLabel()->getString());
  EXPECT_STREQ("所要時間", confirm->getTimeTitleLabel()->getString());
  EXPECT_STREQ("00:45:00", confirm->getTimeLabel()->getString());
  EXPECT_FALSE(confirm->getSpecialNode()->isVisible());
  EXPECT_FLOAT_EQ(100, confirm->getTextLabel()->getPositionY());

  // The same confirmation is filled a second time, so texts, note and positions all have to follow
  // the new data. The true flag switches to the absent name, and communication 5 brings in the
  // limited-time row.
  confirm->setData(Confirm::kTypeStart, 5, 30, true, 0);
  EXPECT_STREQ("留守アリスに \n「お茶会」を行いますか？", confirm->getTextLabel()->getString());
  EXPECT_STREQ("01:30:00", confirm->getTimeLabel()->getString());
  EXPECT_TRUE(confirm->getSpecialNode()->isVisible());
  EXPECT_STREQ("期間限定コミュは3月4日05:06まで開催!", confirm->getSpecialLabel()->getString());
  // The icon stands 8 to the left of the label's left edge, measured from the label's middle. A
  // label 200 wide would put it at -(200 * 0.5) - 8 = -108, so the place follows the text's width.
  EXPECT_FLOAT_EQ(-(confirm->getSpecialLabel()->getContentSize().width * 0.5f) - 8,
                  confirm->getSpecialIcon()->getPositionX());
  // The visible note pushes the text up by 12, from 100 to 112, and the image by 8, from 60 to 68.
  EXPECT_FLOAT_EQ(112, confirm->getTextLabel()->getPositionY());
  EXPECT_FLOAT_EQ(68, confirm->getCharaImage()->getPositionY());
}

TEST_F(VothComConfirmTest, UnknownRowsReadAsTheDefaultNames) {
  Confirm* confirm = place();
  ASSERT_NE(nullptr, confirm);
  // Neither 77 nor 88 has a row. Each name falls back on its own, and a missing communication
  // counts as a length of zero instead of stopping the call.
  confirm->setData(Confirm::kTypeStart, 77, 88, false, 0);
  EXPECT_STREQ("キャラに \n「コミュニケーション」を行いますか？", confirm->getTextLabel()->getString());
  EXPECT_STREQ("00:00:00", confirm->getTimeLabel()->getString());
}

TEST_F(VothComConfirmTest, TheRunningConfirmationCountsDownAndEndsAtZero) {
  // The count-down runs on this clock and not on real time, which makes the seconds below exact.
  testsupport::ManualClock clock;
  ZelvothTime::sharedTime()->setNowTimeServer("2027-01-01T12:00:00");
  // Two seconds after the server time set above, so the first label reads 00:00:02.
  const long end = ZelvothTime::getTimeFromAPIFormatJST("2027-01-01T12:00:02");
  Confirm* confirm = place();
  ASSERT_NE(nullptr, confirm);
  int ended = 0;
  // The counter is a local captured by reference, so it has to outlive every call the confirmation
  // makes during the loop.
  confirm->setEndedCallback([&ended] { ++ended; });
  // A running communication is timed by the end passed last; the 45 minutes of its master row play
  // no part in the label.
  confirm->setData(Confirm::kTypeRunning, 6, 30, false, end);
  EXPECT_STREQ("アリスには\n「散歩」を行っています。", confirm->getTextLabel()->getString());
  EXPECT_STREQ("残り時間", confirm->getTimeTitleLabel()->getString());
  EXPECT_STREQ("00:00:02", confirm->getTimeLabel()->getString());
  std::vector<std::string> shown;
  // Zero is reached in the second round. The two further rounds check that the label stays at
  // 00:00:00 instead of going below it, and that the end is not reported again.
  for (int second = 0; second < 4; ++second) {
    testsupport::advanceFrames(61);  // the clock moves with the frames; one past the second
    shown.push_back(confirm->getTimeLabel()->getString());
  }
  EXPECT_EQ((std::vector<std::string> { "00:00:01", "00:00:00", "00:00:00", "00:00:00" }), shown);
  EXPECT_EQ(1, ended);
  EXPECT_FALSE(confirm->isCounting());
}

}  // namespace
}  // namespace minivothtest
