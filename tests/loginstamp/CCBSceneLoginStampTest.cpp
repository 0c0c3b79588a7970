// @file The login stamp scene on its development layouts: the sheet of a card, the taps through the touch dispatcher, the lines and voices, and the select-login card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/scene/loginStamp/CCBSceneLoginStamp.h"
#include "Classes/ccb/scene/loginStamp/LoginStampSheet.h"
#include "Classes/core/GameDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCSprite.h"
#include "tests/loginstamp/LoginStampTestKit.h"
#include "tests/loginstamp/StampTestRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/LoginStampDevLayouts.h"

namespace {

using stamptest::LoginStampTest;
using stamptest::stampCard;

// Enters the scene with one or more cards and walks it forward with taps and finished timelines,
// watching the tap step, the running timeline and the scene ids asked for. The rows of a card have
// to be added before enter, because the sheet, its lines and its first voice are checked as soon
// as enter returns. The five-cell sheet starts at step 1 and the ten-cell one at step 11, while
// step 0 goes with a card whose sheet is not up. Leaving a card puts an id in m_scenes: 1000 when
// no card is left, 1001 when another follows. The helpers turn a missing timeline or window into
// text, so a comparison fails instead of reading through null.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

std::string shownText(CCBSceneLoginStamp* scene) {
  CCBPartsNovelMsgWindow* window = scene->getMessageWindow();
  return window && window->getMessageText() ? window->getMessageText()->getMessage() : "<no window>";
}

class LoginStampSceneTest : public LoginStampTest {};

TEST_F(LoginStampSceneTest, ASevenDayCardGoesStraightHome) {
  stamptest::addRewardDays(1, 7);
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1, 3) });
  ASSERT_NE(nullptr, scene);
  // Seven days make no sheet: home is asked for during enter, without a tap, and the tap step
  // stays at 0.
  EXPECT_EQ(std::vector<int>{ 1000 }, m_scenes);
  EXPECT_EQ(0, scene->getTapStep());
}

TEST_F(LoginStampSceneTest, ASixDayCardOnDayNineLoopsOnItsLastReward) {
  stamptest::addRewardDays(1, 6);
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1, 9) });
  ASSERT_NE(nullptr, scene);
  EXPECT_TRUE(m_scenes.empty());
  EXPECT_TRUE(scene->isLoop());
  // With six rewards the looping sheet is counted in fives: (9 - 1) mod 5 + 1 = 4.
  EXPECT_EQ(4, scene->getStampPosition());
  EXPECT_EQ(1, scene->getTapStep());
  EXPECT_EQ("intro_in", running(scene->getAnimationManager()));
  // A looping sheet shows the last reward, day 6, in all five cells. Position 4 means that cells 0
  // to 2 are stamped and cell 3 is the one waiting.
  for (int i = 0; i < 5; ++i) {
    CCBPartsLoginStampItem* cell = scene->getFiveCell(i);
    ASSERT_NE(nullptr, cell) << i;
    EXPECT_EQ(texture("day6.png"), cell->getItemSprite()->getTexture()) << i;
    EXPECT_EQ(i < 3 ? "item_is_stamped" : "", running(cell->getAnimationManager())) << i;
  }
  EXPECT_EQ(texture("day6.png"), scene->getTodayItem()->getTexture());
  EXPECT_EQ(texture("day6.png"), scene->getNextItem()->getTexture()) << "reward 1 of the looping list";
  EXPECT_FALSE(scene->isCompleted());
  EXPECT_EQ(1000, Data::GameDataManager::sharedManager()->getDramaNextSceneId());
}

TEST_F(LoginStampSceneTest, TheSheetFunctionsNeverReadPastTheRewards) {
  stamptest::addRewardDays(1, 6);
  stamptest::addRewardDays(2, 10);
  stamptest::addRewardDays(3, 11);
  // Six rewards loop in fives and eleven in tens, starting with the day of the last reward: for
  // card 1, day 5 is still plain while day 6 is position 1 of a loop; for card 3, day 21 gives (21
  // - 1) mod 10 + 1 = 1. Ten rewards do not loop, so day 11 keeps position 11 and cannot be shown,
  // and neither can day 0. Day 10 of 10 can be shown but has no next reward.
  const struct {
    int card;
    int day;
    int position;
    bool loop;
    bool showable;
    std::string next;
  } cases[] = {
    { 1, 9, 4, true, true, "day6.png" },   { 1, 5, 5, false, true, "day6.png" }, { 1, 6, 1, true, true, "day6.png" },
    { 2, 10, 10, false, true, "" },        { 2, 11, 11, false, false, "" },     { 3, 21, 1, true, true, "day11.png" },
    { 2, 0, 0, false, false, "" },
  };
  for (const auto& c : cases) {
    const LoginStampSheet sheet = LoginStampSheet::build(stampCard(c.card, 1, c.day));
    EXPECT_EQ(c.position, sheet.position) << c.card << "/" << c.day;
    EXPECT_EQ(c.loop, sheet.loop) << c.card << "/" << c.day;
    EXPECT_EQ(c.showable, sheet.isShowable()) << c.card << "/" << c.day;
    // The next reward is compared just for sheets that can be shown.
    if (sheet.isShowable()) {
      EXPECT_EQ(c.next, sheet.next.imagePath) << c.card << "/" << c.day;
    }
  }
  EXPECT_TRUE(LoginStampSheet::build(stampCard(2, 1, 10)).completed) << "ten days, no next card";
}

TEST_F(LoginStampSceneTest, AFiveDayCardOnItsLastDayCompletesOnTheThirdTap) {
  stamptest::addRewardDays(1, 5);
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1, 5) });
  ASSERT_NE(nullptr, scene);
  EXPECT_TRUE(scene->isCompleted());
  // Finishing the intro first is not needed for the tap to count, but it keeps the three taps
  // below one to a timeline.
  finishTimeline();
  tapScreen();
  EXPECT_EQ("stamp_in", running(scene->getAnimationManager()));
  finishTimeline();
  // Cells are counted from 0, so day 5 is cell 4.
  EXPECT_EQ("item_is_stamping", running(scene->getFiveCell(4)->getAnimationManager())) << "today's cell";
  tapScreen();
  EXPECT_EQ("stamp_out", running(scene->getAnimationManager()));
  finishTimeline();
  tapScreen();
  EXPECT_EQ("login_out_isCompleted", running(scene->getAnimationManager()));
  // The first two taps raise the step from 1 to 3, as the next test shows; the tap that leaves
  // adds nothing. No next_item_in comes between, since the card has no next reward.
  EXPECT_EQ(3, scene->getTapStep());
  // The change of scene is asked for at the end of the out timeline, not at the tap that starts
  // it.
  EXPECT_TRUE(m_scenes.empty());
  finishTimeline();
  EXPECT_EQ(std::vector<int>{ 1000 }, m_scenes) << "no card is left";
}

TEST_F(LoginStampSceneTest, ATapBeforeTheTimelineHasEndedDoesNothing) {
  stamptest::addRewardDays(1, 5);
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1, 2) });
  ASSERT_NE(nullptr, scene);
  tapScreen();
  EXPECT_EQ(2, scene->getTapStep()) << "the intro accepts a tap at once";
  // stamp_in is still running, so this tap must change neither the step nor the timeline. The
  // intro is the exception that can be cut short.
  tapScreen();
  EXPECT_EQ(2, scene->getTapStep());
  EXPECT_EQ("stamp_in", running(scene->getAnimationManager()));
  finishTimeline();
  tapScreen();
  EXPECT_EQ(3, scene->getTapStep());
  finishTimeline();
  // Day 2 of 5 has a next reward, which puts next_item_in between stamp_out and the way out. This
  // card therefore takes four accepted taps where a completed one takes three.
  tapScreen();
  EXPECT_EQ("next_item_in", running(scene->getAnimationManager()));
  finishTimeline();
  tapScreen();
  EXPECT_EQ("login_out", running(scene->getAnimationManager()));
  finishTimeline();
  EXPECT_EQ(std::vector<int>{ 1000 }, m_scenes);
}

TEST_F(LoginStampSceneTest, ATenDayCardGivesEveryCellTheStampLayoutFirst) {
  stamptest::addRewardDays(1, 10);
  // This row is for day 4, the day entered below, and its text is what the scene then gives as its
  // stamp layout.
  stamptest::addDetail(1, 4, 10, 1, "CCBPartsSelectLoginLogo");
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1, 4) });
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(11, scene->getTapStep());
  // The scene's ten-cell timelines end in "_10", while the dictionary-driven sheet's end in " 10".
  EXPECT_EQ("intro_in_10", running(scene->getAnimationManager()));
  EXPECT_EQ("CCBPartsSelectLoginLogo", scene->getStampLayout());
  for (int i = 0; i < 10; ++i) {
    CCBPartsLoginStampItem* cell = scene->getTenCell(i);
    ASSERT_NE(nullptr, cell) << i;
    // The layout is put into all ten cells, stamped or not, and exactly once in each.
    EXPECT_EQ(1u, cell->getStampAnimationNode()->getChildrenCount()) << i;
    // The development cell keys its default stamp in the stamped timeline of the first three.
    if (i >= 3) {
      EXPECT_FALSE(cell->getStampAnimation()->isVisible()) << i;
    }
    // Ten rewards do not loop, so cell i shows the picture of day i + 1.
    EXPECT_EQ(texture("day" + std::to_string(i + 1) + ".png"), cell->getItemSprite()->getTexture()) << i;
  }
  EXPECT_EQ(texture("day5.png"), scene->getNextItem()->getTexture());
  finishTimeline();
  tapScreen();
  EXPECT_EQ("stamp_in_10", running(scene->getAnimationManager()));
  EXPECT_EQ(12, scene->getTapStep());
}

TEST_F(LoginStampSceneTest, LinesWithoutVoicesShowInSilence) {
  stamptest::addRewardDays(1, 5);
  stamptest::addCharacter(3, "月読ツクヨ", "ツクヨ");
  // The third number sorts the rows for day 2: 1 names the speaker by character id, 3 holds the
  // lines and 4 the voices, with the fourth number counting within each kind.
  stamptest::addDetail(1, 2, 1, 1, "3");
  for (int line = 1; line <= 3; ++line) stamptest::addDetail(1, 2, 3, line, "line " + std::to_string(line));
  stamptest::addDetail(1, 2, 4, 1, "voice_a.ogg");
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1, 2) });
  ASSERT_NE(nullptr, scene);
  // Of the character's two names the scene shows the second, short one.
  EXPECT_EQ("ツクヨ", scene->getSpeakerName());
  EXPECT_EQ("line 1", shownText(scene));
  // A voice id of 0 means that no voice is playing.
  EXPECT_NE(0, scene->getCurrentVoiceId());
  tapScreen();
  EXPECT_EQ("line 2", shownText(scene));
  EXPECT_EQ(0, scene->getCurrentVoiceId()) << "the voice stopped and no voice is left";
  finishTimeline();
  tapScreen();
  EXPECT_EQ("line 3", shownText(scene));
  EXPECT_EQ(0, scene->getCurrentVoiceId());
}

TEST_F(LoginStampSceneTest, ExtraVoicesPlayWithTheLastLineLeftOnScreen) {
  stamptest::addRewardDays(2, 5);
  stamptest::addDetail(2, 2, 3, 1, "only line");
  // Three voices stand against one line, so the voices run on after the lines have run out.
  for (int voice = 1; voice <= 3; ++voice) stamptest::addDetail(2, 2, 4, voice, "voice_" + std::to_string(voice) + ".ogg");
  CCBSceneLoginStamp* scene = enter({ stampCard(2, 2, 2) });
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ("only line", shownText(scene));
  // The first voice starts during enter and the two taps bring the other two, which makes three
  // ids in all.
  std::vector<int> voices { scene->getCurrentVoiceId() };
  for (int tap = 0; tap < 2; ++tap) {
    finishTimeline();
    tapScreen();
    voices.push_back(scene->getCurrentVoiceId());
    EXPECT_EQ("only line", shownText(scene)) << tap;
  }
  for (size_t i = 0; i < voices.size(); ++i) EXPECT_NE(0, voices[i]) << i;
  // The first and third ids must differ, so the last tap cannot have left the first voice playing.
  EXPECT_NE(voices[0], voices[2]);
}

TEST_F(LoginStampSceneTest, ASelectLoginCardShowsTheChosenCardFirstAndOneTapBuildsItsSheet) {
  stamptest::addRewardDays(1, 5);
  // The group 4 and the number 2 are the ones the choice below asks for, and they lead to card
  // 900.
  stamptest::addSelectReward(4, 2, 2, 900);
  // The two evolution steps get different pictures, so the check of the holders can tell which
  // step each one shows.
  stamptest::addCardEvolution(900, 0, "icon_900.png", "day1.png");
  stamptest::addCardEvolution(900, 1, "icon_900.png", "day2.png");
  // 1001 in the second place is what makes this a select-login card; the other tests give 1 or 2
  // there.
  Work::StampCard card = stampCard(1, 1001, 1);
  Work::StampcardSelect entry;
  entry.stampcardId = 1;
  entry.dayCount = 3;
  entry.selectRewardGroupId = 4;
  entry.selectNo = 2;
  Work::StampcardSelect outside = entry;
  outside.dayCount = 9;  // outside the card's days: skipped
  card.stampcardSelectList = { entry, outside };
  CCBSceneLoginStamp* scene = enter({ card });
  ASSERT_NE(nullptr, scene);
  EXPECT_TRUE(scene->isSelectLoginPending());
  EXPECT_EQ(0, scene->getTapStep());
  EXPECT_EQ("select_login_in", running(scene->getAnimationManager()));
  EXPECT_EQ(1u, scene->getSelectLoginLogoNode()->getChildrenCount()) << "the default logo";
  CCNode* info = scene->getSelectLoginInfoNode();
  // Two choices went in but one child comes out, as day 9 lies beyond the card's five days.
  ASSERT_EQ(1u, info->getChildrenCount());
  CCNode* holders = static_cast<CCNode*>(info->getChildren()->objectAtIndex(0))->getChildByTag(1);
  ASSERT_NE(nullptr, holders);
  // Holder 1 shows evolution step 0 and holder 2 step 1, both of the same card.
  for (int tag : { 1, 2 }) {
    CCNode* holder = holders->getChildByTag(tag);
    ASSERT_NE(nullptr, holder) << tag;
    ASSERT_EQ(1u, holder->getChildrenCount()) << tag;
    // The cast gives null if the holder's child is of another type, and the next line stops the
    // test before it is used.
    auto* art = dynamic_cast<CCBPartsCardFull*>(holder->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, art) << tag;
    EXPECT_EQ(900, art->getCardId()) << tag;
    EXPECT_EQ(tag == 1 ? "day1.png" : "day2.png", art->getImageName()) << "evolution step " << tag - 1;
    EXPECT_FLOAT_EQ(0.5f, art->getScale()) << "holder width 120 over card width 240";
  }
  // Unlike the sheet's intro, this presentation does not accept a tap while it runs.
  tapScreen();
  EXPECT_TRUE(scene->isSelectLoginPending()) << "the presentation's timeline has not ended";
  finishTimeline();
  tapScreen();
  EXPECT_FALSE(scene->isSelectLoginPending());
  // The tap that closes the presentation also puts up the sheet, so the step goes from 0 straight
  // to 1.
  EXPECT_EQ(1, scene->getTapStep());
  EXPECT_FALSE(info->isVisible());
  // The choice is for day 3, which is cell 2 counting from 0.
  CCBPartsLoginStampItem* chosen = scene->getFiveCell(2);
  ASSERT_NE(nullptr, chosen);
  EXPECT_TRUE(chosen->getCardThumb()->isVisible()) << "the chosen card is the third day's reward";
  EXPECT_EQ(900, chosen->getCardThumb()->getCardId());
  EXPECT_EQ(1u, chosen->getFrameNode()->getChildrenCount());
  // A neighbouring cell serves as the check that the frame marks the chosen day and not the whole
  // sheet.
  EXPECT_EQ(0u, scene->getFiveCell(1)->getFrameNode()->getChildrenCount());
}

TEST_F(LoginStampSceneTest, ASelectLoginCardWithoutChoicesShowsItsSheet) {
  stamptest::addRewardDays(1, 5);
  // The card's type asks for a choice but no choices are given, so the presentation is passed over
  // and the sheet is up at step 1 at once.
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1001, 1) });
  ASSERT_NE(nullptr, scene);
  EXPECT_FALSE(scene->isSelectLoginPending());
  EXPECT_EQ(1, scene->getTapStep());
}

TEST_F(LoginStampSceneTest, TheSkipButtonGoesToTheNextCardAtOnce) {
  stamptest::addRewardDays(1, 5);
  // Both cards share their ids, so the day count, 2 or 3, is what tells them apart below.
  CCBSceneLoginStamp* scene = enter({ stampCard(1, 1, 2), stampCard(1, 1, 3) });
  ASSERT_NE(nullptr, scene);
  // The tap comes during the intro: skip neither waits for a timeline nor goes through the tap
  // steps.
  testsupport::TouchSimulator().tap(CCPoint(devlayouts::LoginStampPoints::kSkipX, devlayouts::LoginStampPoints::kSkipY));
  EXPECT_EQ(std::vector<int>{ 1001 }, m_scenes);
  EXPECT_EQ(3, MyPageManager::sharedManager()->getCurrentStampCard().dayCount);
}

TEST_F(LoginStampSceneTest, TheFirstLoginEventGoesOnceBeforeTheGuideStarts) {
  stamptest::addRewardDays(1, 5);
  // The stored flag starts out false and the tutorial progress at 0, the state in which the
  // first-login event is due.
  CCUserDefault::sharedUserDefault()->setBoolForKey("1stlogin", false);
  CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", 0);
  m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "trackEventGrowthpush", "(Ljava/lang/String;)V");
  std::vector<std::string> events;
  // The first visit sends "1stlogin" and then "login" and sets the flag; the second finds it set
  // and sends "login" alone.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_NE(nullptr, enter({ stampCard(1, 1, 2) }));
  }
  for (const auto& call : m_java.recorder().callsTo("trackEventGrowthpush")) {
    // A call recorded without arguments becomes an empty string, which fails the comparison
    // instead of reading past the end.
    events.push_back(call.arguments.empty() ? "" : call.arguments[0].asString());
  }
  EXPECT_EQ((std::vector<std::string>{ "1stlogin", "login", "login" }), events);
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("1stlogin", false));
}

}  // namespace
