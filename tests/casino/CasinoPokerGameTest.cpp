// @file The poker table over the loopback server: the deal, holds and draw, the hand, the double-up rounds, and what an open double-up or excite mode resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCard.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCardMove.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoPokerGame.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/casino/CCBSceneCasinoPoker.h"
#include "Classes/ccb/scene/casino/CasinoFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupFeature.h"
#include "data/user/MyUserData.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/casino/CasinoTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::numberOf;
using apitest::okReply;
using popupstest::layouts::controlButton;
using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using Rules = CasinoPokerRules;

// The four numbers up to kDoubleUpEnd are request ids. pathOf turns them into the paths under
// which a test sets replies and counts requests.
constexpr int kPokerStart = 260;
constexpr int kPokerResult = 261;
constexpr int kDoubleUpStart = 262;
constexpr int kDoubleUpEnd = 263;
constexpr int kGame = 2;
// doubleUpReply writes this table number as a plain 7 in its JSON, so the two have to change
// together.
constexpr int kTable = 7;
// The fixture starts with 100 chips, so a bet of 10 leaves the 90 that startReply and
// doubleUpReply send. The expected calls "bet 10" and "chips 90" also rest on this value.
constexpr int kBet = 10;

// What the table asked of its screen, one line a call.
struct ScreenCalls : CCBPartsCasinoPokerGameDelegate {
  // Tests compare these lines word for word, so the wording built in the overrides below is part
  // of what they expect. Changing a space or a word here breaks the has() checks.
  std::vector<std::string> calls;
  // Navi texts are kept apart from calls, so has() does not find them. Use lastMessage() for them.
  std::vector<std::string> messages;
  // The effect types in the order they were asked for. Tests read back() to learn which effect
  // came last, whatever else was logged in between.
  std::vector<int> effects;
  void setHighMode(bool high) override { calls.push_back(std::string("highMode ") + (high ? "on" : "off")); }
  void setDoubleMode(bool on) override { calls.push_back(std::string("doubleMode ") + (on ? "on" : "off")); }
  void setButtonVisible(bool single, bool visible) override {
    calls.push_back(std::string(single ? "single " : "pair ") + (visible ? "shown" : "hidden"));
  }
  void setButtonDisable(bool lower) override { calls.push_back(std::string("disable ") + (lower ? "lower" : "higher")); }
  void setButtonText(int tag, std::string text) override { calls.push_back("text " + std::to_string(tag) + " " + text); }
  // The hand is logged as its enum number: a NO_PAIR result with effect type 4 gives "effect 4 0",
  // and a STRAIGHT_FLASH gives "effect 4 8".
  void playEffect(int type, ZelvothCommon::ePokerHandType hand) override {
    effects.push_back(type);
    calls.push_back("effect " + std::to_string(type) + " " + std::to_string(hand));
  }
  // The special win arrives through its own method with a chip count instead of a hand. Its type
  // is still added to effects, so that back() stays right for both kinds of call.
  void playSpWinEffect(int chips) override {
    effects.push_back(Rules::kEffectSpecialWin);
    calls.push_back("spWin " + std::to_string(chips));
  }
  void setNaviMessage(bool, std::string text) override { messages.push_back(text); }
  void setChipSprite(int count, bool isBet) override {
    calls.push_back(std::string(isBet ? "bet " : "chips ") + std::to_string(count));
  }
  void setDoubleUpLight(bool blink) override { calls.push_back(std::string("light ") + (blink ? "blink" : "steady")); }
  void setDoubleUpAllLight() override { calls.push_back("allLight"); }
  void playLogoAnime() override { calls.push_back("logo"); }
  void setDefalutLightPanel(int index) override { calls.push_back("lamp " + std::to_string(index)); }
  // Searches the whole log and says nothing about order or number of calls. A test that runs
  // several cases must therefore clear the recorder between them, or an earlier case could satisfy
  // a later check.
  bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // Calling back() on an empty vector is undefined, so a table that has said nothing yet gives an
  // empty string.
  std::string lastMessage() const { return messages.empty() ? std::string() : messages.back(); }
};

std::string cardJson(int suit, int no) {
  return "{\"suit\":" + std::to_string(suit) + ",\"no\":" + std::to_string(no) + "}";
}

std::string cardsJson(const std::vector<std::pair<int, int>>& cards) {
  std::string text = "[";
  // The comma goes before each card but the first, so an empty list becomes "[]" and there is no
  // trailing comma.
  for (size_t index = 0; index < cards.size(); ++index) {
    if (index) text += ",";
    text += cardJson(cards[index].first, cards[index].second);
  }
  return text + "]";
}

// The deal: the hand is spades 1 to 5, the draw hearts 6 to 10.
std::vector<std::pair<int, int>> deal(size_t count = 10) {
  std::vector<std::pair<int, int>> cards;
  for (int no = 1; no <= 5; ++no) cards.emplace_back(1, no);
  for (int no = 6; no <= 10; ++no) cards.emplace_back(2, no);
  // The count is capped at the ten cards present, because resize would otherwise pad the list with
  // cards of suit 0 and number 0. A count of 9 drops hearts 10 and gives the short deal that the
  // table must reject.
  cards.resize(std::min(count, cards.size()));
  return cards;
}

// The chip count in this answer is fixed at 90 and does not follow setChips. A test that starts
// with other chips still sees 90 after the deal.
std::string startReply(size_t cards = 10) {
  return okReply("\"chipCount\":90,\"cardList\":" + cardsJson(deal(cards)));
}

// The server names the hand ("THREE_CARD"; anything unknown is no pair).
std::string resultReply(const char* hand, int win, int jackpot = 0) {
  // snprintf cuts the text off at the buffer's size, which would leave broken JSON. Enlarge the
  // buffer when adding fields or longer hand names.
  char text[160];
  std::snprintf(text, sizeof text, "\"handType\":\"%s\",\"winChipCount\":%d,\"payingJackpot\":%d", hand, win,
                jackpot);
  return okReply(text);
}

// The tests use result type 1 for a won round, 2 for a draw and 3 for a lost one. The reward comes
// before the additional chips in the parameters but after them in the JSON. Both are int, so
// swapping them compiles without a word.
std::string doubleUpReply(int resultType, std::pair<int, int> base, std::pair<int, int> high, std::pair<int, int> low,
                          int win, int reward = 0, int additional = 0) {
  char text[400];
  std::snprintf(text, sizeof text,
                "\"chipCount\":90,\"doubleupResult\":{\"gameType\":1,\"casinoGameTableId\":7,\"doubleupType\":2,"
                "\"doubleupResultType\":%d,\"baseCard\":%s,\"highCard\":%s,\"lowCard\":%s,\"winChipCount\":%d,"
                "\"additionalWinChipCount\":%d,\"rewardChipCount\":%d}",
                resultType, cardJson(base.first, base.second).c_str(), cardJson(high.first, high.second).c_str(),
                cardJson(low.first, low.second).c_str(), win, additional, reward);
  return okReply(text);
}

// Runs the poker table alone, with m_screen recording what it asks of a screen. The helpers build
// on one another: enterTable, then dealHand, drawWith, playToOffer and takeOffer each bring the
// game to a known status. An ASSERT inside a helper returns from that helper only, so the test
// that called it carries on after the failure.
class CasinoPokerGameTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    // The base comes first because the layouts below are written into its m_sandbox.
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    casinotest::createCasinoTables();
    casinotest::addTable(kGame, kTable, kBet);
    setChips(100);
    // Written after writeAll, into the same bundle, with the short timelines that the waiting
    // times in the helpers are chosen for.
    writeLayouts();
    // An empty top answer means no open double-up and no excite mode, so the table begins by
    // waiting for a start.
    choose(Work::ApiCasinoTopParam {});
  }
  void TearDown() override {
    // The scene still holds the table after m_game lets go, and m_screen is a plain member of the
    // fixture, so the link is cut first. The null check covers a test that never entered a table,
    // for example when SetUp failed.
    if (m_game) m_game->setDelegate(nullptr);
    m_game.reset();
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
  }

  static void setChips(int chips) { casinotest::setChips(chips); }
  // Stores which table was chosen together with the top answer it came from. Call it before
  // enterTable: the resume test calls it a second time with an open double-up or excite mode and
  // only then creates the table.
  static void choose(const Work::ApiCasinoTopParam& top) {
    Data::CasinoGameData casino;
    casino.casinoId = 1;
    casino.casinoGameId = kGame;
    casino.casinoGameTableId = kTable;
    casino.top = top;
    Data::GameDataManager::sharedManager()->setCasinoGameData(&casino);
  }
  void write(const std::string& name, LayoutBuilder builder) { builder.writeTo(m_sandbox.bundle(), name + ".ccbi"); }
  void writeLayouts() {
    LayoutNode card("CCBPartsCasinoCard");
    card.contentSize(60, 80).child(sprite("ccbCardSprite_", 30, 40)).child(controlButton("ccbCardButton_", 0, 30, 40));
    // Most timelines last 0.05 seconds and the opening 0.1, so a wait of a few tenths of a second
    // plays them out.
    write("CCBPartsCasinoCard", LayoutBuilder().sequence("backKeep", 0.05f).sequence("open", 0.1f).sequence("hold", 0.05f)
                                    .sequence("openKeep", 0.05f).sequence("backEffectKeep", 0.05f).root(card));
    LayoutNode move("CCBPartsCasinoCardMove");
    move.contentSize(60, 80).child(testsupport::documentSubFile("ccbPartsCard_", "CCBPartsCasinoCard"));
    LayoutBuilder moves;
    // Seats are numbered from 1 in timeline names but from 0 in getCardMove: card move 0 plays
    // "pokerChangeStart01" and card move 2 "pokerChangeEndSlow03". Every seat needs its start, end
    // and slow end.
    for (int tag = 1; tag <= 5; ++tag) {
      for (auto anime : { CCBPartsCasinoCardMove::kMoveStart, CCBPartsCasinoCardMove::kMoveEnd }) {
        moves.sequence(CCBPartsCasinoCardMove::timelineName(anime, tag), 0.1f);
      }
      // Three times as long as the normal arrival, so a test can look one frame later and still
      // find it running.
      moves.sequence(CCBPartsCasinoCardMove::timelineName(CCBPartsCasinoCardMove::kMoveEndSlow, tag), 0.3f);
    }
    write("CCBPartsCasinoCardMove", moves.sequence("pokerChangeKeep", 0.05f).root(move));
    LayoutNode game("CCBPartsCasinoPokerGame");
    const char* names[] = {
      "ccbPartsCardMove_", "ccbPartsCardMove2_", "ccbPartsCardMove3_", "ccbPartsCardMove4_", "ccbPartsCardMove5_",
    };
    // The cards are 60 wide and stand 80 apart, at x 20, 100, 180, 260 and 340. The gap of 20
    // keeps a tap on one card from touching its neighbour.
    for (int index = 0; index < 5; ++index) {
      game.child(testsupport::documentSubFile(names[index], "CCBPartsCasinoCardMove").position(20 + 80.0f * index, 300));
    }
    game.child(node("ccbPokerNode_", 0, 0))
        .child(testsupport::documentSubFile("ccbDoubleUpCardNode_", "CCBPartsCasinoCard").position(40, 100))
        .child(testsupport::documentSubFile("ccbDoubleUpCardNode2_", "CCBPartsCasinoCard").position(200, 100));
    write("CCBPartsCasinoPokerGame", LayoutBuilder().sequence("pokerPrepare", 0.05f).sequence("pokerIn", 0.1f)
                                         .sequence("pokerOut", 0.1f).sequence("doubleIn", 0.1f)
                                         .sequence("doubleOut", 0.1f).sequence("pokerSlow", 0.3f).root(game));
  }

  // The table on the running scene, its entry played out.
  void enterTable() {
    m_game.reset(CCBPartsCasinoPokerGame::createFromCCB());
    ASSERT_NE(nullptr, m_game.get());
    // Set before the table joins the scene, so that what it says during its entry is recorded too.
    m_game->setDelegate(&m_screen);
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_game.get());
    // Longer than the 0.05 seconds of "pokerPrepare", whose end brings the first navi message.
    testsupport::advanceSeconds(0.3f);
  }
  // Plays out one request: pump lets the reply arrive, the download data is cleared, and then time
  // runs for the timelines that follow. Tests that must look between these steps write the same
  // three out by hand, in the same order.
  void answer(float seconds = 1.5f) {
    pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    testsupport::advanceSeconds(seconds);
  }
  // Starts a game and plays the deal until the holds are asked for.
  void dealHand() {
    m_server.setReply(pathOf(kPokerStart), LoopbackReply::json(startReply()));
    m_game->pressedButton(Rules::kButtonSingle);
    answer();
    ASSERT_EQ(Rules::kStatusHold, m_game->getStatus());
  }
  // Sends a touch to the card itself. A touch toggles the hold, so drawWith counts on none of its
  // cards being held already.
  void tapCard(int index) { testsupport::TouchSimulator().tap(m_game->getCard(index)); }
  // Holds the cards, draws, and plays the result answer until the hand's effect.
  void drawWith(const std::vector<int>& held, const std::string& result) {
    for (int index : held) tapCard(index);
    m_server.setReply(pathOf(kPokerResult), LoopbackReply::json(result));
    m_game->pressedButton(Rules::kButtonSingle);
    // Unheld cards leave first, in 0.1 seconds, and the result is requested after that. Without
    // this wait, answer() would pump before there was a request. With all five held the request
    // goes out at once and the wait changes nothing.
    testsupport::advanceSeconds(0.3f);
    answer();
  }
  // A won hand's effect ends: the first double-up is offered.
  void playToOffer() {
    dealHand();
    // Holding all five keeps the dealt spades 1 to 5, which are no three of a kind. The table
    // takes the hand from the server's answer, so the cards need not match it.
    drawWith({ 0, 1, 2, 3, 4 }, resultReply("THREE_CARD", 40));
    // The recorder plays no effects, so the test has to report the end of one itself. The table
    // stays on the hand until it is told.
    m_game->endEffectAnimation();
    ASSERT_EQ(Rules::kStatusOffer, m_game->getStatus());
  }
  // Takes the offer and plays in the double-up cards.
  void takeOffer(const std::string& reply) {
    m_server.setReply(pathOf(kDoubleUpStart), LoopbackReply::json(reply));
    // The same button means yes to the offer here and "higher" once the cards are in.
    m_game->pressedButton(Rules::kButtonYes);
    answer();
    ASSERT_EQ(Rules::kStatusChoose, m_game->getStatus());
  }
  // The suit and number of each card in the result request, in seat order. The index picks a later
  // request of the same kind. If the request or its list is absent the result is empty, so the
  // comparison fails instead of crashing.
  std::vector<std::pair<double, double>> sentCards(size_t index = 0) const {
    std::vector<std::pair<double, double>> cards;
    CCDictionary* body = bodyOf(pathOf(kPokerResult), index);
    auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey("cardList")) : nullptr;
    for (unsigned at = 0; list && at < list->count(); ++at) {
      auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(at));
      cards.emplace_back(numberOf(entry, "suit"), numberOf(entry, "no"));
    }
    return cards;
  }
  // The texts of the popups that are direct children of the running scene, in child order.
  // Comparing with a list of one text therefore also proves that no second popup opened.
  static std::vector<std::string> popupTexts() {
    std::vector<std::string> texts;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
      if (label) texts.emplace_back(label->getString());
    }
    return texts;
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  // Gives "" when there is no manager or nothing is playing, so a string comparison gets a valid
  // pointer. An EXPECT_STRNE then also passes when no timeline runs.
  static const char* running(CCBAnimationManager* manager) {
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }

  // Declared before m_game, so it is destroyed after it and the table's delegate outlives the
  // fixture's hold on the table.
  ScreenCalls m_screen;
  engine::RetainPtr<CCBPartsCasinoPokerGame> m_game;
};

TEST_F(CasinoPokerGameTest, TooFewChipsAskNothingAndABadDealStopsTheGame) {
  // One chip short: 9 against a bet of 10. The table must open the popup, send nothing and keep
  // waiting.
  setChips(kBet - 1);
  enterTable();
  EXPECT_EQ(kBet, m_game->getBaseBet());
  EXPECT_EQ("ポーカーを始めるよ！", m_screen.lastMessage()) << "the prepare timeline's end";
  m_game->pressedButton(Rules::kButtonSingle);
  answer();
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kPokerStart)));
  EXPECT_EQ(std::vector<std::string> { "チップが足りません。" }, popupTexts());
  EXPECT_EQ(Rules::kStatusWait, m_game->getStatus());

  // Exactly the bet is enough, so the start request goes out this time. The answer then brings
  // nine cards instead of ten.
  setChips(kBet);
  m_server.setReply(pathOf(kPokerStart), LoopbackReply::json(startReply(9)));
  m_game->pressedButton(Rules::kButtonSingle);
  answer();
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kPokerStart)));
  CCDictionary* start = bodyOf(pathOf(kPokerStart));
  EXPECT_EQ(kTable, numberOf(start, "casinoGameTableId"));
  EXPECT_EQ(2.0, numberOf(start, "doubleupType"));
  EXPECT_EQ(1u, logged("Assert failed: poker/startのカード枚数が不正"));
  // The status has already moved on from waiting when the answer is checked. A refused deal leaves
  // it there, with no hand stored and "pokerIn" not started.
  EXPECT_EQ(Rules::kStatusDeal, m_game->getStatus()) << "the game goes no further";
  EXPECT_STRNE("pokerIn", running(m_game->getAnimationManager()));
  EXPECT_TRUE(m_game->getGameInfo().dealtCards.empty());
}

TEST_F(CasinoPokerGameTest, TheDealOpensFiveCardsAndHoldingAllSendsThemAtOnce) {
  enterTable();
  // Created after the entry, so the recording covers just the deal.
  testsupport::SoundRecorder sound;
  dealHand();
  for (int index = 0; index < 5; ++index) {
    EXPECT_EQ(1, m_game->getCard(index)->getCardNumber().suit);
    EXPECT_EQ(index + 1, m_game->getCard(index)->getCardNumber().no);
  }
  size_t handedOut = 0;
  for (const engine::MediaCall& call : sound.audio().named("playEffect")) {
    // Other sounds may play during the deal, so only the hand-out sound is counted.
    if (call.args.at(0).find("se_casino_card_handout.mp3") != std::string::npos) ++handedOut;
  }
  EXPECT_EQ(5u, handedOut) << "a sound for each dealt card";
  EXPECT_TRUE(m_screen.has("bet 10"));
  EXPECT_TRUE(m_screen.has("chips 90")) << "the start answer's count";
  EXPECT_TRUE(m_screen.has("text 300 OK"));
  EXPECT_TRUE(m_screen.has("single shown"));
  EXPECT_EQ("残すカードを選択してね！", m_screen.lastMessage());
  EXPECT_EQ(Rules::kLeaveLosesBet, m_game->getPopupStatus());

  tapCard(2);
  // Two touches bring the card back to not held, so the loop below, with one more touch for each
  // card, ends with all five held.
  tapCard(2);
  EXPECT_FALSE(m_game->getCard(2)->isHold()) << "a second touch lets go";
  for (int index = 0; index < 5; ++index) tapCard(index);
  m_server.setReply(pathOf(kPokerResult), LoopbackReply::json(resultReply("NO_PAIR", 0)));
  m_game->pressedButton(Rules::kButtonSingle);
  // No time passes between the press and this pump. A request already sent here shows that the
  // table did not wait for cards to leave, which drawWith with its 0.3 seconds would hide.
  pump();
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kPokerResult))) << "no card leaves, so the result goes at once";
  EXPECT_EQ((std::vector<std::pair<double, double>> { { 1, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 } }), sentCards());
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(Rules::kStatusHand, m_game->getStatus());
  EXPECT_TRUE(m_screen.has("effect 4 0"));

  m_game->endEffectAnimation();
  EXPECT_EQ(Rules::kStatusGameEnd, m_game->getStatus()) << "a hand that won nothing ends the game";
  EXPECT_EQ("スタートボタンから再挑戦できるよ！", m_screen.lastMessage());
  EXPECT_TRUE(m_screen.has("bet 0"));
  EXPECT_EQ(Rules::kLeaveFreely, m_game->getPopupStatus());
}

TEST_F(CasinoPokerGameTest, UnheldCardsTakeTheNextDealtCardsAndAHighHandArrivesSlowly) {
  enterTable();
  dealHand();
  m_server.setReply(pathOf(kPokerResult), LoopbackReply::json(resultReply("STRAIGHT_FLASH", 400)));
  // Seats 1 and 3 stay. Seats 0, 2 and 4 take the draw in order, hearts 6, 7 and 8, so the request
  // lists hearts 6, spades 2, hearts 7, spades 4, hearts 8. Hearts 9 and 10 go unused.
  tapCard(1);
  tapCard(3);
  m_game->pressedButton(Rules::kButtonSingle);
  pump();
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kPokerResult))) << "sent once the unheld cards have left";
  EXPECT_STREQ("pokerChangeStart01", running(m_game->getCardMove(0)->getAnimationManager()));
  testsupport::advanceSeconds(0.3f);
  pump();
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kPokerResult)));
  EXPECT_EQ((std::vector<std::pair<double, double>> { { 2, 6 }, { 1, 2 }, { 2, 7 }, { 1, 4 }, { 2, 8 } }), sentCards());
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // A single frame starts the arrival without finishing it: the slow timelines last 0.3 seconds
  // and must still be running for the next two checks.
  testsupport::advanceFrames(1);
  EXPECT_STREQ("pokerChangeEndSlow03", running(m_game->getCardMove(2)->getAnimationManager()));
  EXPECT_STREQ("pokerSlow", running(m_game->getAnimationManager()));
  // Leaving is refused while the new cards arrive. It becomes possible again at the offer, where
  // it collects the winnings.
  EXPECT_EQ(Rules::kLeaveRefused, m_game->getPopupStatus());
  testsupport::advanceSeconds(1.0f);
  EXPECT_TRUE(m_screen.has("effect 4 8"));
  m_game->endEffectAnimation();
  EXPECT_EQ(Rules::kStatusOffer, m_game->getStatus()) << "a won hand offers a double-up";
  EXPECT_TRUE(m_screen.has("logo"));
  EXPECT_TRUE(m_screen.has("effect 6 0"));
  EXPECT_TRUE(m_screen.has("text 200 はい"));
  EXPECT_TRUE(m_screen.has("pair shown"));
  EXPECT_TRUE(m_screen.has("bet 400"));
  EXPECT_EQ("1回目のダブルアップに挑戦してみない？", m_screen.lastMessage());
  EXPECT_EQ(Rules::kLeaveCollects, m_game->getPopupStatus());
}

TEST_F(CasinoPokerGameTest, DoubleUpRoundsRefusePointlessChoicesAndADrawKeepsTheRound) {
  enterTable();
  playToOffer();
  // A 2 as base card leaves nothing below it, since the ace counts as the highest card. The lower
  // button must be disabled, and pressing it must change nothing.
  takeOffer(doubleUpReply(1, { 3, 2 }, { 4, 9 }, { 4, 1 }, 80));
  CCDictionary* first = bodyOf(pathOf(kDoubleUpStart));
  EXPECT_EQ(nullptr, first->objectForKey("baseCard")) << "the first round has no base card";
  EXPECT_EQ(1.0, numberOf(first, "gameType"));
  EXPECT_TRUE(m_screen.has("doubleMode on"));
  EXPECT_TRUE(m_screen.has("light blink"));
  EXPECT_TRUE(m_screen.has("disable lower"));
  EXPECT_TRUE(m_screen.has("text 200 たかい"));
  EXPECT_EQ(2, m_game->getDoubleUpCard(false)->getCardNumber().no);
  EXPECT_EQ("1回目のダブルアップだよ。\n右のカードは左のカードより高い？低い？", m_screen.lastMessage());

  m_game->pressedButton(Rules::kButtonNo);
  EXPECT_EQ(Rules::kStatusChoose, m_game->getStatus()) << "nothing is lower than a 2";
  m_game->pressedButton(Rules::kButtonYes);
  EXPECT_EQ(Rules::kStatusChosen, m_game->getStatus());
  // Choosing higher reveals the answer's high card, the 9. The low card of the same answer is not
  // used.
  EXPECT_EQ(9, m_game->getDoubleUpCard(true)->getCardNumber().no);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(Rules::kStatusDoubleUpResult, m_game->getStatus());
  EXPECT_EQ(Rules::kEffectDoubleUpWin, m_screen.effects.back());
  m_game->endEffectAnimation();
  EXPECT_EQ(Rules::kStatusOffer, m_game->getStatus());
  EXPECT_EQ("2回目のダブルアップに挑戦してみない？", m_screen.lastMessage());
  EXPECT_TRUE(m_screen.has("bet 80"));

  // A draw: the base card and both possible cards are nines. The new base is the 4-suit 9 revealed
  // in the round before, and the request must carry it.
  takeOffer(doubleUpReply(2, { 4, 9 }, { 1, 9 }, { 2, 9 }, 80));
  CCDictionary* second = bodyOf(pathOf(kDoubleUpStart), 1);
  auto* base = second ? dynamic_cast<CCDictionary*>(second->objectForKey("baseCard")) : nullptr;
  ASSERT_NE(nullptr, base) << "the revealed card is the next base card";
  EXPECT_EQ(4.0, numberOf(base, "suit"));
  EXPECT_EQ(9.0, numberOf(base, "no"));
  m_game->pressedButton(Rules::kButtonNo);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(Rules::kEffectDraw, m_screen.effects.back());
  m_game->endEffectAnimation();
  EXPECT_EQ("2回目のダブルアップに挑戦してみない？", m_screen.lastMessage()) << "a draw repeats the round";

  m_server.setReply(pathOf(kDoubleUpEnd), LoopbackReply::json(okReply("\"chipCount\":180")));
  // At the offer this button declines and collects, while during a round it means "lower". The
  // chips shown afterwards are the count in the end answer.
  m_game->pressedButton(Rules::kButtonNo);
  answer();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kDoubleUpEnd))) << "no collects the winnings";
  EXPECT_EQ(Rules::kStatusGameEnd, m_game->getStatus());
  EXPECT_TRUE(m_screen.has("doubleMode off"));
  EXPECT_TRUE(m_screen.has("chips 180"));
}

TEST_F(CasinoPokerGameTest, AnAceRefusesHigherAndTheRoundLimitLightsEveryLamp) {
  enterTable();
  playToOffer();
  // The last argument is the reward. With 80 here the won round leads to the round limit, while
  // the same kind of win without a reward leads to the next offer.
  takeOffer(doubleUpReply(1, { 1, 1 }, { 2, 1 }, { 2, 5 }, 80, 80));
  EXPECT_TRUE(m_screen.has("disable higher"));
  m_game->pressedButton(Rules::kButtonYes);
  EXPECT_EQ(Rules::kStatusChoose, m_game->getStatus()) << "nothing is higher than an ace";
  // Card number 1 is the ace and ranks above the rest, so "higher" is refused although 1 is the
  // smallest number.
  m_game->pressedButton(Rules::kButtonNo);
  testsupport::advanceSeconds(0.3f);
  m_game->endEffectAnimation();
  EXPECT_EQ(Rules::kStatusMaxRounds, m_game->getStatus());
  EXPECT_TRUE(m_screen.has("allLight"));
  EXPECT_EQ("ダブルアップの最大回数に達したわ。おめでとう！", m_screen.lastMessage());
  // Reaching the limit sends no request to collect. The single button then ends the game directly.
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kDoubleUpEnd)));
  m_game->pressedButton(Rules::kButtonSingle);
  EXPECT_EQ(Rules::kStatusGameEnd, m_game->getStatus());
}

TEST_F(CasinoPokerGameTest, ALostRoundAndAJackpotEndTheGame) {
  struct Case {
    const char* name;
    bool jackpot;
    int lastEffect;
  };
  const Case cases[] = { { "lost double-up", false, Rules::kEffectLose }, { "jackpot", true, Rules::kEffectJackpot } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterTable();
    m_server.setReply(pathOf(kDoubleUpEnd), LoopbackReply::json(okReply("\"chipCount\":500")));
    if (c.jackpot) {
      dealHand();
      // The last argument marks a jackpot. When the hand's effect ends, the table skips the
      // double-up offer and collects; the jackpot effect follows the answer.
      drawWith({ 0, 1, 2, 3, 4 }, resultReply("ROYAL_STRAIGHT_FLASH", 300, 1));
      m_game->endEffectAnimation();
      answer();
      EXPECT_EQ(1u, m_server.sendCount(pathOf(kDoubleUpEnd))) << "a jackpot collects at once";
    } else {
      playToOffer();
      // The low card 3 is below the base 7, yet choosing lower loses: the result type 3 decides
      // the round, not a comparison of the cards.
      takeOffer(doubleUpReply(3, { 1, 7 }, { 2, 12 }, { 2, 3 }, 0));
      m_game->pressedButton(Rules::kButtonNo);
      testsupport::advanceSeconds(0.3f);
    }
    EXPECT_EQ(c.lastEffect, m_screen.effects.back());
    m_game->endEffectAnimation();
    EXPECT_EQ(Rules::kStatusGameEnd, m_game->getStatus());
    EXPECT_TRUE(m_screen.has("text 300 スタート"));
    EXPECT_EQ("スタートボタンから再挑戦できるよ！", m_screen.lastMessage());
    // Both cases check for the same texts and for one request, so the recorder, the server's log
    // and the old table must go before the next case starts.
    m_screen = ScreenCalls {};
    m_server.clearLog();
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
  }
}

TEST_F(CasinoPokerGameTest, AnOpenDoubleUpOrExciteModeOfTheTopAnswerResumes) {
  struct Case {
    const char* name;
    // -1 leaves the double-up out of the top answer, 0 gives an open offer of the first round, and
    // 2 resumes inside the second round.
    int doubleupCount;
    int highModeUser;  // 0: none, 1: the player, 2: someone else
    int status;
    const char* message;
  };
  const Case cases[] = {
    { "offer", 0, 0, Rules::kStatusOffer, "1回目のダブルアップに挑戦してみない？" },
    { "round", 2, 0, Rules::kStatusChoose, "2回目のダブルアップだよ。\n右のカードは左のカードより高い？低い？" },
    { "own excite mode", -1, 1, Rules::kStatusExciteStart, "フォーカードが出てたわね。一定時間配当がアップするわ" },
    { "someone's excite mode", -1, 2, Rules::kStatusExciteStart, "誰かがフォーカードを出したわ。一定時間配当がアップするわ" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Work::ApiCasinoTopParam top;
    if (c.doubleupCount >= 0) {
      top.doubleupResult.gameType = 1;
      top.doubleupResult.casinoGameTableId = kTable;
      top.doubleupResult.doubleupCount = c.doubleupCount;
      top.doubleupResult.baseCard = { 2, 6 };
      top.doubleupResult.winChipCount = 160;
      top.doubleupResult.additionalWinChipCount = 10;
    }
    if (c.highModeUser) {
      // An excite mode of another table is put first in the list, so the table has to search for
      // its own entry instead of taking the first.
      Work::CasinoHighMode other;
      other.gameType = 1;
      other.casinoGameTableId = kTable + 1;
      Work::CasinoHighMode mode;
      mode.gameType = 1;
      mode.casinoGameTableId = kTable;
      mode.handType = 7;
      // The player's own id gives the "you had it" message and any other id the "someone" message.
      // Adding 1 is enough to make it someone else.
      mode.userId = c.highModeUser == 1 ? Data::MyUserData::getMyUserId() : Data::MyUserData::getMyUserId() + 1;
      top.exciteModeList = { other, mode };
    }
    choose(top);
    enterTable();
    // Time beyond the entry, so that the resumed round's cards or the excite effect have started
    // before the status is read.
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ(c.status, m_game->getStatus());
    EXPECT_EQ(c.message, m_screen.lastMessage());
    if (c.doubleupCount == 0) {
      EXPECT_TRUE(m_screen.has("logo"));
      EXPECT_TRUE(m_screen.has("text 200 はい"));
      EXPECT_TRUE(m_screen.has("bet 160"));
    }
    if (c.doubleupCount == 2) {
      // Lamps are counted from 0, so round 2 lights lamp 1. The bet leaves out the additional
      // chips: 160 - 10 = 150, while the offer above shows the full 160.
      EXPECT_TRUE(m_screen.has("lamp 1"));
      EXPECT_TRUE(m_screen.has("bet 150"));
      EXPECT_EQ(6, m_game->getDoubleUpCard(false)->getCardNumber().no);
    }
    if (c.highModeUser) {
      EXPECT_TRUE(m_screen.has("highMode on"));
      EXPECT_EQ(Rules::kEffectExciteChance, m_screen.effects.back());
    }
    m_screen = ScreenCalls {};
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
  }
}

// The screen over the table: its buttons, the leaving questions and the jackpot's count-up.
class CasinoPokerSceneTest : public CasinoPokerGameTest {
 protected:
  void SetUp() override {
    CasinoPokerGameTest::SetUp();
    // The scene ids and the casino scenes have to be registered before openPoker changes to the
    // poker screen.
    SceneConst::createInstance()->create();
    CasinoFeature::registerFeature();
    writeSceneLayouts();
  }
  void TearDown() override {
    // Emptying m_game first makes the base TearDown skip its delegate step; here the table belongs
    // to the poker screen. The empty scene and one frame then let that screen go while SceneConst
    // still exists. The intercept handler captures this fixture, so it is removed before the
    // fixture ends.
    m_game.reset();
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    CasinoPokerGameTest::TearDown();
    SceneConst::destroyInstance();
  }
  static LayoutNode digits(const std::string& member) {
    LayoutNode display = node(member, 100, 400);
    // Six sprites without names stand for the digits of a counter. The largest count shown here,
    // 25775, needs five.
    for (int index = 0; index < 6; ++index) display.child(LayoutNode("CCSprite").position(10.0f * index, 0));
    return display;
  }
  static LayoutBuilder effect(const char* first, float seconds) {
    LayoutBuilder built;
    // The first timeline starts by itself when the layout loads. "out" is the closing one, which
    // has to be over before the effect is removed.
    built.sequence(first, seconds, -1, 0).sequence("out", 0.1f, -1, 1).autoPlay(0);
    return built;
  }
  void writeSceneLayouts() {
    LayoutNode back("CCControlButton");
    back.member("ccbBackButton_", kCCBTargetTypeDocumentRoot)
        .position(20, 460)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedBack:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode one = node("ccbOneButtonNode_", 0, 0);
    // The tags 300, 200 and 100 are the ones the table passes to setButtonText for the single, yes
    // and no button.
    one.child(controlButton("ccbTwoButtonOK_", 300, 160, 40)).child(label("ccbTwoButtonOkLabel_", 160, 40));
    LayoutNode two = node("ccbTwoButtonNode_", 0, 0);
    two.child(controlButton("ccbTwoButtonYes_", 200, 100, 40))
        .child(controlButton("ccbTwoButtonNo_", 100, 220, 40))
        .child(label("ccbTwoButtonYesLabel_", 100, 40))
        .child(label("ccbTwoButtonNoLabel_", 220, 40))
        .child(sprite("ccbTwoButtonHighSprite_", 100, 40))
        .child(sprite("ccbTwoButtonLowSprite_", 220, 40));
    LayoutNode screen("CCBSceneCasinoPoker");
    screen.contentSize(320, 480)
        .child(testsupport::documentSubFile("ccbPartsPokerGameNode_", "CCBPartsCasinoPokerGame"))
        .child(testsupport::documentSubFile("ccbPartsCasinoPanel_", "CCBPartsCasinoPanel"))
        .child(testsupport::documentSubFile("ccbPartsCharaNavi_", "CCBPartsCasinoCharaNavi"))
        .child(digits("ccbChipNode_"))
        .child(digits("ccbBetNode_"))
        .child(node("ccbEffectNode_", 160, 240))
        .child(node("ccbHighModeNode_", 160, 240))
        .child(one)
        .child(two)
        .child(back);
    write("CCBSceneCasinoPoker", LayoutBuilder().root(screen));
    LayoutNode panel("CCBPartsCasinoPanel");
    panel.child(sprite("ccbNormalPanel_", 0, 0)).child(sprite("ccbHighPanel_", 0, 0));
    write("CCBPartsCasinoPanel", LayoutBuilder().root(panel));
    write("CCBPartsCasinoCharaNavi", LayoutBuilder().sequence("IN", 0.1f).sequence("OUT", 0.1f)
                                          .root(LayoutNode("CCBPartsCasinoCharaNavi")));
    // Five seconds, so the jackpot is still playing when the test presses a button to skip it. The
    // hand effect below lasts 0.2 seconds and ends by itself within the wait in drawWith.
    write("CCBPartsCasinoPokerJackPotEffect", effect("in", 5.0f).root(LayoutNode("CCBPartsBasicAnim")));
    write("CCBPartsCasinoPokerRoleEffect01", effect("NoPair", 0.2f).root(LayoutNode("CCBPartsBasicAnim")));
  }
  CCBSceneCasinoPoker* openPoker() {
    // The table is entered from the casino top; a scene without a screen stands for it, so no top screen
    // opens and, with no dealer rows, leaves for the home screen on its own.
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(SceneConst::kSceneIdNone));
    testsupport::advanceFrames(1);
    // This becomes the scene to go back to: the leaving tests expect 24000 to be asked for.
    SceneManager::getInstance()->setCurrentSceneId(24000);
    SceneManager::getInstance()->changeScene(CCBSceneCasinoPoker::kSceneId, true);
    testsupport::advanceSeconds(1.0f);
    // From now on scene changes are recorded, not made.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_asked.push_back(id);
      return true;
    });
    auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    auto* poker = scene ? dynamic_cast<CCBSceneCasinoPoker*>(scene->getLayoutRoot()) : nullptr;
    // Lets the helpers of the base fixture drive the screen's own table. Its delegate stays the
    // real screen, so m_screen records nothing in these tests.
    if (poker) m_game.reset(poker->getGame());
    return poker;
  }
  static CCBPartsPopupMaster* topPopup() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    // Counts down from the end, where the newest child is. The index is unsigned, so the loop
    // stops at 0 and reads i - 1 instead of stepping below zero.
    for (unsigned i = children ? children->count() : 0; i > 0; --i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i - 1))) return popup;
    }
    return nullptr;
  }
  // Calls the button's handler directly, so neither the touch nor the layout's button wiring is
  // part of these tests.
  static void pressBack(CCBSceneCasinoPoker* poker) { poker->pressedBack(nullptr, CCControlEventTouchUpInside); }
  static void press(CCBSceneCasinoPoker* poker, CCControlButton* button) {
    poker->pressed(button, CCControlEventTouchUpInside);
  }

  std::vector<int> m_asked;
};

TEST_F(CasinoPokerSceneTest, LeavingAsksWhileABetWouldBeLostOrWinningsCanBeCollected) {
  CCBSceneCasinoPoker* poker = openPoker();
  ASSERT_NE(nullptr, poker);
  ASSERT_NE(nullptr, poker->getGame());
  pressBack(poker);
  EXPECT_EQ(std::vector<int> { 24000 }, m_asked) << "nothing is at stake before a game";
  m_asked.clear();

  dealHand();
  pressBack(poker);
  EXPECT_EQ(std::vector<std::string> { CCBSceneCasinoPoker::kLeaveLosesBet }, popupTexts());
  poker->pressedPopupPositiveButton(topPopup());
  EXPECT_EQ(std::vector<int> { 24000 }, m_asked);
  m_asked.clear();
  // The scene change was only recorded, so the game goes on. The popup is taken away because it
  // would stay on the scene over the cards tapped next.
  topPopup()->removeFromParent();

  drawWith({ 0, 1, 2, 3, 4 }, resultReply("NO_PAIR", 0));
  // endEffectAnimation is not called by the test here: the real screen plays "NoPair" and "out"
  // and reports the end to the table.
  EXPECT_EQ(Rules::kStatusGameEnd, m_game->getStatus()) << "the hand's effect ended by itself";
  EXPECT_EQ(0u, poker->getEffectNode()->getChildrenCount()) << "and was removed";
}

TEST_F(CasinoPokerSceneTest, LeavingAtAnOfferCollectsFirst) {
  CCBSceneCasinoPoker* poker = openPoker();
  ASSERT_NE(nullptr, poker);
  dealHand();
  drawWith({ 0, 1, 2, 3, 4 }, resultReply("THREE_CARD", 40));
  m_game->endEffectAnimation();
  ASSERT_EQ(Rules::kStatusOffer, m_game->getStatus());
  m_server.setReply(pathOf(kDoubleUpEnd), LoopbackReply::json(okReply("\"chipCount\":130")));
  pressBack(poker);
  EXPECT_EQ(std::vector<std::string> { CCBSceneCasinoPoker::kLeaveCollects }, popupTexts());
  poker->pressedPopupPositiveButton(topPopup());
  // Agreeing sends the collect request first. The scene change waits for its answer, so nothing
  // may be recorded yet.
  EXPECT_TRUE(m_asked.empty()) << "not before the winnings are collected";
  answer(0.1f);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kDoubleUpEnd)));
  EXPECT_EQ(std::vector<int> { 24000 }, m_asked);
}

TEST_F(CasinoPokerSceneTest, ButtonsShowTheirTextsOrPicturesAndTheJackpotCountsUpUntilSkipped) {
  CCBSceneCasinoPoker* poker = openPoker();
  ASSERT_NE(nullptr, poker);
  EXPECT_EQ(100, poker->getShownChips());
  // "たかい" is shown as a picture, so the yes label hides behind the high sprite. "いいえ" has no
  // picture and stays a text, with the low sprite hidden.
  poker->setButtonText(200, "たかい");
  poker->setButtonText(100, "いいえ");
  EXPECT_TRUE(poker->getHighSprite()->isVisible());
  EXPECT_FALSE(poker->getYesLabel()->isVisible());
  EXPECT_FALSE(poker->getLowSprite()->isVisible());
  EXPECT_STREQ("いいえ", poker->getNoLabel()->getString());
  poker->setButtonVisible(false, true);
  // true disables the lower choice, which is the no button. The yes button must stay usable.
  poker->setButtonDisable(true);
  EXPECT_TRUE(poker->getTwoButtonNode()->isVisible());
  EXPECT_FALSE(poker->getNoButton()->isEnabled());
  EXPECT_TRUE(poker->getYesButton()->isEnabled());

  // The total is 100 + 10 * 2567 + 5 = 25775. The odd 5 cannot be reached in whole steps, so the
  // skip must set the exact total and not the nearest step, 25670 + 100 = 25770.
  setChips(100 + 10 * CCBSceneCasinoPoker::kJackpotStep + 5);
  poker->playEffect(Rules::kEffectJackpot, ZelvothCommon::NoPair);
  ASSERT_EQ(1u, poker->getEffectNode()->getChildrenCount());
  // A few frames, fewer than the ten steps need, so the count is caught on its way up.
  testsupport::advanceFrames(3);
  const int shown = poker->getShownChips();
  EXPECT_GT(shown, 100);
  EXPECT_EQ(0, (shown - 100) % CCBSceneCasinoPoker::kJackpotStep) << "steps of 2567";
  EXPECT_LT(shown, 100 + 10 * CCBSceneCasinoPoker::kJackpotStep);
  // While the count runs, a press goes to the effect and not to the table. Otherwise the waiting
  // table could take it as a button of its own.
  press(poker, poker->getYesButton());
  EXPECT_EQ(100 + 10 * CCBSceneCasinoPoker::kJackpotStep + 5, poker->getShownChips()) << "a button skips to the end";
  EXPECT_EQ(Rules::kStatusWait, m_game->getStatus()) << "the press only skipped";
  auto* effect = dynamic_cast<CCNode*>(poker->getEffectNode()->getChildren()->objectAtIndex(0));
  EXPECT_STREQ("out", running(dynamic_cast<CCBAnimationManager*>(effect->getUserObject())));
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(0u, poker->getEffectNode()->getChildrenCount());
}

}  // namespace
