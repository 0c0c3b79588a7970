// @file The home's talk and greeting parts on their development layouts: the new-talk popup and the coin counter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/talk/CCBPartsTalkPopupNewTalk.h"
#include "Classes/ccb/parts/talk/CCBPartsTalkPopupNewTalkDelegate.h"
#include "data/master/character/MCharacter.h"
#include "data/work/TalkDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/TalkDevLayouts.h"

namespace {

constexpr int kRoom = 5;

// Counts close calls, so that a button reporting twice for one tap would be noticed.
struct CloseCounter : CCBPartsTalkPopupNewTalkDelegate {
  int closes { 0 };
  void closeNewTalkPopupDelegate() override { ++closes; }
};

IUserTalk deviceTalk(int talkId, const char* send) {
  IUserTalk row;
  row.talkRoomId = kRoom;
  row.talkId = talkId;
  std::strcpy(row.sendDatetime, send);
  return row;
}

class TalkPartsTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The layouts must be in the bundle before a part's load() is called, as the tests build their
    // parts from them.
    for (const auto& [name, layout] : devlayouts::talkPartLayouts()) layout.writeTo(m_sandbox.bundle(), name);
    // The tables are created empty for each test, so the popup's queries also work where no room
    // is inserted.
    testsupport::createMasterTable<MTalkRoom>();
    testsupport::createMasterTable<MTalk>();
    testsupport::createMasterTable<MTalkDetail>();
    testsupport::createMasterTable<MCharacter>();
  }
  static CCScene* running() { return CCDirector::sharedDirector()->getRunningScene(); }
  // Room 5 with two sent talks of characters 8 and 9; the later one is the newest.
  static void roomWithTwoTalks() {
    MTalkRoom room;
    room.talkRoomId = kRoom;
    room.talkRoomType = 1;
    std::strcpy(room.activeStartDatetime, "2019-01-01T00:00:00");
    std::strcpy(room.activeEndDatetime, "2030-01-01T00:00:00");
    testsupport::insertRow(room);
    // Talk 1 belongs to character 8 and talk 2 to character 9, each with its own line and name, so
    // the labels show which talk was picked.
    for (int talkId : { 1, 2 }) {
      MTalk talk;
      talk.talkRoomId = kRoom;
      talk.talkId = talkId;
      talk.characterId = 7 + talkId;
      testsupport::insertRow(talk);
      MTalkDetail line;
      line.talkRoomId = kRoom;
      line.talkId = talkId;
      std::strcpy(line.talkValue, talkId == 1 ? "おはよう" : "また明日ね");
      testsupport::insertRow(line);
      MCharacter character;
      character.characterId = 7 + talkId;
      std::strcpy(character.name, talkId == 1 ? "アオイ" : "ミナ");
      testsupport::insertRow(character);
    }
    Data::TalkDataWork talks;
    talks.setOUserTalk(deviceTalk(1, "2019-12-31T09:00:00"), true);
    // Talk 2 was sent one hour after talk 1, which makes it the newest.
    talks.setOUserTalk(deviceTalk(2, "2019-12-31T10:00:00"), true);
  }
};

TEST_F(TalkPartsTest, TheNewTalkPopupShowsTheRoomsNewestTalkAndItsCloseButtonTellsTheDelegateOnce) {
  roomWithTwoTalks();
  CCBPartsTalkPopupNewTalk* popup = CCBPartsTalkPopupNewTalk::load();
  ASSERT_NE(nullptr, popup);
  // The popup gets the counter's address, so the popup is removed at the end while the counter
  // still exists.
  CloseCounter counter;
  popup->setDelegate(&counter);
  running()->addChild(popup);
  // Setting the room fills both labels at once; they are read before a frame has run.
  popup->setTalkRoomId(kRoom);
  EXPECT_STREQ("また明日ね", popup->getTextLabel()->getString());
  EXPECT_STREQ("ミナ", popup->getNameLabel()->getString());
  testsupport::advanceFrames(1);

  testsupport::TouchSimulator touch;
  // The tap goes through the simulated touch path instead of calling the delegate, so the button's
  // own wiring is tested as well.
  touch.tap(popup->getCloseButton());
  EXPECT_EQ(1, counter.closes);
  popup->removeFromParent();
}

TEST_F(TalkPartsTest, ARoomWithoutTalksLeavesThePopupEmpty) {
  CCBPartsTalkPopupNewTalk* popup = CCBPartsTalkPopupNewTalk::load();
  ASSERT_NE(nullptr, popup);
  // The popup never joins the scene here, so there is nothing to remove afterwards. Room 5 has no
  // rows, and both labels must be empty text.
  popup->setTalkRoomId(kRoom);
  EXPECT_STREQ("", popup->getTextLabel()->getString());
  EXPECT_STREQ("", popup->getNameLabel()->getString());
}

TEST_F(TalkPartsTest, TheCoinCounterShowsTheCountAndEndsOnItsTimelinesLastFrame) {
  CCBPartsGreetingGetCoin* coin = CCBPartsGreetingGetCoin::load();
  ASSERT_NE(nullptr, coin);
  running()->addChild(coin);
  coin->playGetCoinAnimation(12);
  EXPECT_STREQ("12", coin->getCountLabel()->getString());
  // The count is shown straight away, while the end is reported only after the timeline has run.
  EXPECT_FALSE(coin->isAnimationEnded());
  // The extra tenth of a second keeps frame rounding from stopping just short of the end.
  testsupport::advanceSeconds(devlayouts::kGetCoinSeconds + 0.1f);
  EXPECT_TRUE(coin->isAnimationEnded());
  // The label rests at the full rise, so running past the end neither resets nor overshoots its
  // position.
  EXPECT_FLOAT_EQ(devlayouts::kGetCoinRise, coin->getCountLabel()->getPositionY());
  coin->removeFromParent();
}

}  // namespace
