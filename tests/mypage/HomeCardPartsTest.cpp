// @file The home's card slide and card panel on their development layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainerDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardSlide.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/user/IUserCard.h"
#include "engine/ui/CCControlButton.h"
#include "tests/mypage/HomeTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace {

// Checks the card slide's order and flicking, and the card panel's buttons, on nodes created from
// the development layouts. The slide reads its cards through a source registered with
// MyPageManager, so a test fills s_deck first and then adds the slide to the scene. The panel
// takes a user card id and answers through a delegate; this recorder turns those calls into
// strings, so one vector comparison covers both which calls came and their order. Time moves by
// the frame stepper, which lets the panel's timelines end before their results are read.
struct PanelAnswers : CCBPartsMypageCardContainerDelegate {
  std::vector<std::string> events;
  void endAnimationCallbackMypageContainer(bool out) override { events.push_back(out ? "out" : "in"); }
  void loadedCardTexture() override { events.push_back("loaded"); }
  void pressedPlayVoice() override { events.push_back("voice"); }
  void pressedEpisode() override { events.push_back("episode"); }
  void pressedCardContainerChangeScene(int sceneId) override { events.push_back(std::to_string(sceneId)); }
  void toggleCardContainer(bool visible) override { events.push_back(visible ? "shown" : "hidden"); }
};

// The deck lives at namespace scope because the card source is handed over as a plain function
// pointer, which cannot carry test state. A test changes the deck by assigning here; testDeck
// returns a copy.
std::vector<std::string> s_deck;
std::vector<std::string> testDeck() { return s_deck; }

// Rows belong to user 501, and cardId links the row to master rows such as an episode of the same
// cardId.
void userCard(const char* userCardId, int cardId) {
  IUserCard row;
  std::strcpy(row.userCardId, userCardId);
  row.cardId = cardId;
  row.userId = 501;
  testsupport::insertRow(row);
}

class HomeCardPartsTest : public hometest::HomeTest {
 protected:
  // The source is static state of MyPageManager and would outlast the test, so it is taken back
  // before the base fixture goes down.
  void TearDown() override {
    MyPageManager::setDeckCardSource(nullptr);
    hometest::HomeTest::TearDown();
  }
};

TEST_F(HomeCardPartsTest, ThePartnerStandsOnceAndFirst) {
  // Partner "7" also stands in the deck { 3, 7, 9 }: it moves to the front and its deck entry is
  // dropped, giving 7, 3, 9.
  EXPECT_EQ((std::vector<std::string> { "7", "3", "9" }), CCBPartsMypageCardSlide::cardOrder("7", { "3", "7", "9" }));
  // An empty id marks no card, whether as the partner or as a deck slot, so both disappear and the
  // rest keeps its order.
  EXPECT_EQ((std::vector<std::string> { "3", "9" }), CCBPartsMypageCardSlide::cardOrder("", { "3", "", "9" }));
  EXPECT_EQ(std::vector<std::string> { "7" }, CCBPartsMypageCardSlide::cardOrder("7", {}));
}

TEST_F(HomeCardPartsTest, TheSlideFlicksThroughItsCardsBothWaysAndNotWithOneCard) {
  s_deck = { "1", "2", "3" };
  MyPageManager::setDeckCardSource(&testDeck);
  CCBPartsMypageCardSlide* slide = CCBPartsMypageCardSlide::createFromCCB();
  ASSERT_NE(nullptr, slide);
  scene()->addChild(slide);
  EXPECT_EQ("1", slide->getCurrentUserCardId());
  // The return value is the new index: with three cards, true steps 0, 1, 2 and then 0 again, and
  // false steps from 0 back to 2.
  EXPECT_EQ(1, slide->flickedCardSlide(true));
  EXPECT_EQ(2, slide->flickedCardSlide(true));
  EXPECT_EQ(0, slide->flickedCardSlide(true)) << "wraps after the last";
  EXPECT_EQ(2, slide->flickedCardSlide(false)) << "and back to the last";
  EXPECT_EQ("3", slide->getCurrentUserCardId());

  s_deck = { "1" };
  // Taking the slide out and adding it again makes it enter the scene a second time, which is when
  // it reads the changed deck; the index 2 left by the flicks must not survive into a deck of one
  // card.
  slide->removeFromParent();
  scene()->addChild(slide);
  EXPECT_EQ(0, slide->getIndex()) << "each entry rebuilds the cards";
  EXPECT_EQ(0, slide->flickedCardSlide(true));
  EXPECT_EQ("1", slide->getCurrentUserCardId());
}

TEST_F(HomeCardPartsTest, ThePanelHidesTheButtonsACardHasNothingFor) {
  userCard("11", 100);
  userCard("12", 200);
  // The episode belongs to card 200, which is user card "12". User card "11" is card 100 and has
  // no episode row, so the two setCardInfo calls must show different buttons.
  MCardEpisodeNovel episode;
  episode.cardId = 200;
  episode.limitBreakCount = 0;
  testsupport::insertRow(episode);
  CCBPartsMypageCardContainer* panel = CCBPartsMypageCardContainer::createFromCCB();
  ASSERT_NE(nullptr, panel);
  scene()->addChild(panel);
  panel->setCardInfo("11");
  EXPECT_FALSE(panel->getEpisodeButton()->isVisible());
  EXPECT_FALSE(panel->getVoiceButton()->isVisible()) << "the card has no chat voice";
  panel->setCardInfo("12");
  EXPECT_TRUE(panel->getEpisodeButton()->isVisible());
}

TEST_F(HomeCardPartsTest, TheButtonTagsDoTheirActions) {
  PanelAnswers answers;
  CCBPartsMypageCardContainer* panel = CCBPartsMypageCardContainer::createFromCCB();
  ASSERT_NE(nullptr, panel);
  panel->setDelegate(&answers);
  scene()->addChild(panel);
  // The texture report comes from entering the scene, so the delegate has to be set before
  // addChild or this event is lost.
  EXPECT_EQ(std::vector<std::string> { "loaded" }, answers.events);
  answers.events.clear();
  // Six tags give five events: 200 is the voice, 300 the episode, 400 and 500 ask for scenes 2300
  // and 3001, 600 hides the panel, and 100 reports nothing.
  for (int tag : { 200, 300, 400, 500, 600, 100 }) {
    CCNode sender;
    sender.setTag(tag);
    panel->pressed(&sender, CCControlEventTouchUpInside);
  }
  EXPECT_EQ((std::vector<std::string> { "voice", "episode", "2300", "3001", "hidden" }), answers.events);
  testsupport::advanceSeconds(0.5f);
  EXPECT_FALSE(panel->isCardContainerVisible()) << "the buttons are out once their timeline ended";
  // Running the timeline with true ends in the callback that the recorder notes as "out"; half a
  // second is enough for it to finish.
  panel->runAnimation(true);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("out", answers.events.back());
  // The recorder is a local while the panel stays in the scene after the test body, so the pointer
  // must be cleared before the recorder is destroyed.
  panel->setDelegate(nullptr);
}

}  // namespace
