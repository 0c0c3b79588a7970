// @file The casino parts through fixture layouts: cards and their travel, bet cells and node, the dealer's balloon, the title board's lamps and the chip-shop cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/casino/CCBPartsCasinoBetCell.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoBetNode.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCard.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCardMove.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCharaNavi.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoGameButton.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoPanel.h"
#include "Classes/ccb/parts/casino/CCBPartsCharaBalloon.h"
#include "Classes/ccb/parts/casino/CCBPartsItemBuyCell.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "data/master/casino/MCasino.h"
#include "data/master/casino/MCasinoDoubleup.h"
#include "data/master/casino/MCasinoDoubleupRate.h"
#include "data/master/casino/MCasinoFever.h"
#include "data/master/casino/MCasinoFeverTable.h"
#include "data/master/casino/MCasinoGame.h"
#include "data/master/casino/MCasinoSerif.h"
#include "data/master/casino/MCasinoTable.h"
#include "data/master/casino/MPoker.h"
#include "data/master/casino/MPokerHandCorrect.h"
#include "data/master/casino/MPokerHandOdds.h"
#include "data/master/shop/MShopArticle.h"
#include "data/user/IUserCasinoTable.h"
#include "data/user/MyUserData.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCSpriteFrameCache.h"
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
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"

namespace {

using popupstest::layouts::controlButton;
using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Tests the casino's parts one by one on layouts written for each, without a server or a full
// screen. A layout carries timelines with the names a part plays and short lengths, so a test can
// start one, read its name, step time past its end and look for the callback. The event structs
// stand in as delegates and record what they are told, mostly by tag or id. A part is held by a
// RetainPtr in the test and put into the running scene when it needs touches or moving time.
struct CardEvents : CCBPartsCasinoCardDelegate, CCBPartsCasinoCardMoveDelegate {
  std::vector<int> pressed;
  std::vector<int> opened;
  std::vector<std::pair<int, int>> moves;
  void pressedCard(int tag) override { pressed.push_back(tag); }
  void endCardOpenAnimation(int tag) override { opened.push_back(tag); }
  void endAnimationCallbackCardMove(int tag, int kind) override { moves.emplace_back(tag, kind); }
};

// One recorder for several delegates. Each kind of event has its own list, so an event from the
// wrong source would not be mistaken for the expected one.
struct BetEvents : CCBPartsCasinoGameButtonDelegate,
                   CCBPartsCasinoBetNodeDelegate, CCBPartsItemBuyCellDelegate, CCBPartsCasinoPanelDelegate {
  std::vector<int> tables;
  std::vector<int> articles;
  std::vector<int> panels;
  std::vector<std::pair<int, int>> games;
  void pressedGameSelectButton(int casinoGameId, ZelvothCommon::eCasinoGameType gameType) override {
    games.emplace_back(casinoGameId, gameType);
  }
  void pressedBetNode(int casinoGameTableId) override { tables.push_back(casinoGameTableId); }
  void pressedBuyCell(int articleId, CCBPartsItemBuyCell*) override { articles.push_back(articleId); }
  void endPanelAnimation(CCBPartsCasinoPanel::ePanelAnime anime) override { panels.push_back(anime); }
};

// Holds the card layout and the small helpers for writing, showing and reading parts.
class CasinoPartsTest : public apitest::ApiTest {
 protected:
  // The card's layout is written for all tests because the moving card embeds it. Its five
  // timelines last 0.1 or 0.2 seconds; waits in the tests have to be longer than the timeline they
  // wait for.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    LayoutNode card("CCBPartsCasinoCard");
    card.contentSize(60, 80).child(sprite("ccbCardSprite_", 30, 40)).child(controlButton("ccbCardButton_", 0, 30, 40));
    write("CCBPartsCasinoCard", LayoutBuilder().sequence("backKeep", 0.1f).sequence("open", 0.2f).sequence("hold", 0.1f)
                                    .sequence("openKeep", 0.1f).sequence("backEffectKeep", 0.1f).root(card));
    for (const char* image : { "ui_casino_card_joker.png", "ui_casino_card_h12.png", "ui_casino_card_c1.png" }) {
      popupstest::writeImageTo(m_sandbox.bundle(), image, 60, 80);
    }
  }
  // Parts left in the running scene are taken out before the sandbox is torn down, so none reaches
  // the next test.
  void TearDown() override {
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    apitest::ApiTest::TearDown();
  }
  // Adds the .ccbi ending here, so callers pass the bare name by which the part loads itself.
  void write(const std::string& name, LayoutBuilder builder) {
    builder.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // A node gets touches and running timelines once it is in the running scene; callers that set a
  // tag or delegate do so before.
  static void show(CCNode* shown) { CCDirector::sharedDirector()->getRunningScene()->addChild(shown); }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  // A loaded part keeps its animation manager as its user object. A null part or another kind of
  // object gives null, which running() accepts.
  static CCBAnimationManager* timelinesOf(CCNode* part) {
    return part ? dynamic_cast<CCBAnimationManager*>(part->getUserObject()) : nullptr;
  }
  // Gives an empty string when there is no manager or nothing runs, so the result can be compared
  // as text without a null check.
  static const char* running(CCBAnimationManager* manager) {
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }
};

// Covers the choice of image, the texture change, the touch and the open and hold timelines with
// their sounds, all on one card.
TEST_F(CasinoPartsTest, ACardShowsItsFaceOrTheJokerAndReportsItsTouchAndOpening) {
  struct Case {
    Work::Trump card;
    const char* image;
  };
  // Each pair is suit, then number. Suits 1 to 4 and numbers 1 to 13 have faces; the cases step
  // just outside each range (suit 0 and 5, number 0 and 14) and all fall back to the joker.
  const Case cases[] = {
    { { 2, 12 }, "ui_casino_card_h12.png" }, { { 4, 1 }, "ui_casino_card_c1.png" },
    { { 5, 3 }, "ui_casino_card_joker.png" }, { { 1, 0 }, "ui_casino_card_joker.png" },
    { { 0, 7 }, "ui_casino_card_joker.png" }, { { 3, 14 }, "ui_casino_card_joker.png" },
  };
  engine::RetainPtr<CCBPartsCasinoCard> card(CCBPartsCasinoCard::createFromCCB());
  ASSERT_NE(nullptr, card.get());
  for (const Case& c : cases) {
    EXPECT_EQ(c.image, CCBPartsCasinoCard::cardImageName(c.card)) << c.card.suit << "/" << c.card.no;
  }
  // The joker is set first so that the second call has to change the texture back to a face.
  card->setCardNumber({ 5, 3 });
  EXPECT_EQ(Zorvik::CCB::Parts::foundTexture("ui_casino_card_joker.png"), card->getCardSprite()->getTexture());
  card->setCardNumber({ 2, 12 });
  EXPECT_EQ(Zorvik::CCB::Parts::foundTexture("ui_casino_card_h12.png"), card->getCardSprite()->getTexture());

  CardEvents events;
  card->setDelegate(&events);
  // The tag is what both callbacks report, so it is set before the tap and the opening.
  card->setTag(4);
  show(card.get());
  testsupport::TouchSimulator().tap(card.get());
  EXPECT_EQ(std::vector<int> { 4 }, events.pressed);

  // Recording starts before the first timeline, since the turn-up sound comes with it.
  testsupport::SoundRecorder sound;
  card->playAnime(CCBPartsCasinoCard::kAnimeOpen);
  EXPECT_STREQ("open", running(card->getAnimationManager()));
  // The "open" timeline lasts 0.2 seconds; the callback comes at its end.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(std::vector<int> { 4 }, events.opened);
  card->toggleHold();
  EXPECT_TRUE(card->isHold());
  EXPECT_STREQ("hold", running(card->getAnimationManager()));
  // Letting go of a held card returns it to the open pose.
  card->toggleHold();
  EXPECT_FALSE(card->isHold());
  EXPECT_STREQ("openKeep", running(card->getAnimationManager()));
  std::vector<std::string> played;
  for (const engine::MediaCall& call : sound.audio().named("playEffect")) played.push_back(call.args.at(0));
  // Opening and holding each play a sound and releasing plays none, so three actions give two
  // effects.
  ASSERT_EQ(2u, played.size());
  EXPECT_NE(std::string::npos, played[0].find("se_casino_card_turnup.mp3"));
  EXPECT_NE(std::string::npos, played[1].find("se_casino_card_hold.mp3"));
}

// A card's travel is chosen by kind and by the part's tag, and the delegate is told both when it
// ends.
TEST_F(CasinoPartsTest, AMoveTakesItsTagOnItsCardAndTellsWhatEnded) {
  LayoutNode move("CCBPartsCasinoCardMove");
  move.child(testsupport::documentSubFile("ccbPartsCard_", "CCBPartsCasinoCard"));
  // The ending 01 belongs to the tag 1 set below. The keep timeline has no number and serves any
  // tag.
  write("CCBPartsCasinoCardMove", LayoutBuilder().sequence("pokerChangeStart01", 0.2f).sequence("pokerChangeEnd01", 0.2f)
                                      .sequence("pokerChangeEndSlow01", 0.4f).sequence("pokerChangeKeep", 0.1f).root(move));
  engine::RetainPtr<CCBPartsCasinoCardMove> part(CCBPartsCasinoCardMove::createFromCCB());
  ASSERT_NE(nullptr, part.get());
  ASSERT_NE(nullptr, part->getCard());
  CardEvents events;
  part->setDelegate(&events);
  part->setTag(1);
  show(part.get());
  // The card inside takes over the tag, so a touch on it reports the same place.
  EXPECT_EQ(1, part->getCard()->getTag());

  const std::vector<std::pair<CCBPartsCasinoCardMove::eMoveAnime, const char*>> plays {
    { CCBPartsCasinoCardMove::kMoveStart, "pokerChangeStart01" },
    { CCBPartsCasinoCardMove::kMoveEnd, "pokerChangeEnd01" },
    { CCBPartsCasinoCardMove::kMoveEndSlow, "pokerChangeEndSlow01" },
    { CCBPartsCasinoCardMove::kMoveKeep, "pokerChangeKeep" },
  };
  for (const auto& play : plays) {
    part->playMoveAnime(play.first);
    EXPECT_STREQ(play.second, running(part->getAnimationManager()));
    // Half a second is longer than the longest of these timelines, 0.4, so each one ends and
    // reports before the next starts.
    testsupport::advanceSeconds(0.5f);
  }
  // The slow end reports kind 1, the same as the normal end, so a listener need not tell them
  // apart.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 1, 0 }, { 1, 1 }, { 1, 1 }, { 1, 3 } }), events.moves);
  // Numbers are padded to two digits, so tag 5 gives "05".
  EXPECT_EQ("pokerChangeEnd05", CCBPartsCasinoCardMove::timelineName(CCBPartsCasinoCardMove::kMoveEnd, 5));
}

// Five tables are offered to a node with four slots, and one of them has a high score of the
// player.
TEST_F(CasinoPartsTest, ABetNodeShowsTheFirstFourTablesOfItsGameAndReportsThePressedOne) {
  LayoutNode cell("CCBPartsCasinoBetCell");
  cell.contentSize(80, 40)
      .child(label("ccbBetLabel_", 40, 30))
      .child(label("ccbHighScoreLabel_", 40, 10))
      .child(sprite("ccbChipSprite_", 10, 20))
      .child(controlButton("ccbButton_", 0, 40, 20));
  write("CCBPartsCasinoBetCell", LayoutBuilder().root(cell));
  LayoutNode slots("CCBPartsCasinoBetNode");
  const char* names[] = { "ccbBetNode_", "ccbBetNode2_", "ccbBetNode3_", "ccbBetNode4_" };
  for (int index = 0; index < 4; ++index) slots.child(node(names[index], 20, 60 + 100.0f * index));
  write("CCBPartsCasinoBetNode", LayoutBuilder().sequence("in", 0.2f).root(slots));

  casinotest::createCasinoTables();
  MCasinoGame game;
  game.casinoGameId = 3;
  game.gameType = 1;
  testsupport::insertRow(game);
  // Ids run from 31 to 35 and bets from 10 to 50, so table 32 is the one with a bet of 20.
  for (int index = 1; index <= 5; ++index) {
    MCasinoTable table;
    table.casinoGameId = 3;
    table.casinoGameTableId = 30 + index;
    table.betNum = 10 * index;
    testsupport::insertRow(table);
  }
  // The player's row belongs to table 32 alone; the other cells must show 0 rather than stay
  // blank.
  IUserCasinoTable row;
  row.userId = Data::MyUserData::getMyUserId();
  row.casinoGameTableId = 32;
  row.highScore = 1500;
  testsupport::insertRow(row);

  engine::RetainPtr<CCBPartsCasinoBetNode> part(CCBPartsCasinoBetNode::createFromCCB());
  ASSERT_NE(nullptr, part.get());
  BetEvents events;
  part->setDelegate(&events);
  part->setCasinoGameId(3, 1);
  ASSERT_EQ(4u, part->getCells().size()) << "one cell a slot; the fifth table is not shown";
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(1u, part->getSlot(index)->getChildrenCount()) << index;
    // Slot and table order agree: slot 0 has table 31 and slot 3 has table 34.
    EXPECT_EQ(31 + index, part->getCells()[static_cast<size_t>(index)]->getCasinoGameTableId());
  }
  CCBPartsCasinoBetCell* second = part->getCells()[1].get();
  // The bet text is the bet followed by the game's name for type 1. Type 2 below gets no name,
  // just the bet.
  EXPECT_STREQ("20ベットポーカー", second->getBetLabel()->getString());
  EXPECT_STREQ("1,500", second->getHighScoreLabel()->getString());
  EXPECT_STREQ("0", part->getCells()[0]->getHighScoreLabel()->getString());
  EXPECT_EQ("ui_casino_chip_bet20.png", CCBPartsCasinoBetCell::chipImageName(20));
  EXPECT_EQ("5ベット", CCBPartsCasinoBetCell::betText(5, 2));

  show(part.get());
  part->playAnime();
  EXPECT_STREQ("in", running(part->getAnimationManager()));
  // The tap on the second cell reports its table id and not its slot.
  testsupport::TouchSimulator().tap(second);
  EXPECT_EQ(std::vector<int> { 32 }, events.tables);
}

// Checks the timing of a list of lines by stepping the clock to points between the expected
// changes.
TEST_F(CasinoPartsTest, TheBalloonTypesItsLinesHalfASecondApartAndStaysOnTheLast) {
  LayoutNode balloon("CCBPartsCharaBalloon");
  balloon.child(testsupport::documentMember("CCBPartsMessageText", "ccbMessageText_"));
  write("CCBPartsCharaBalloon", LayoutBuilder().sequence("IN", 0.2f).sequence("OUT", 0.2f).root(balloon));
  engine::RetainPtr<CCBPartsCharaBalloon> part(CCBPartsCharaBalloon::createFromCCB());
  ASSERT_NE(nullptr, part.get());
  ASSERT_NE(nullptr, part->getMessageText());
  show(part.get());
  // The balloon sets its own typing speed and font size on the text it embeds, and does so on
  // creation.
  EXPECT_FLOAT_EQ(0.04f, part->getMessageText()->getUpdateTime());
  EXPECT_FLOAT_EQ(12, part->getMessageText()->getFontSize());

  // An empty list has to play without showing anything or failing.
  part->setMessageList({});
  part->playMessageByList();
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ("", part->getMessageText()->getShownText());

  // Five characters a line at 0.04 s: 0.2 s of typing, then the 0.5 s pause.
  part->setMessageList({ "いちばんめ", "にばんめだ", "さんばんめ" });
  part->playMessageByList();
  testsupport::advanceSeconds(0.25f);
  EXPECT_EQ("いちばんめ", part->getMessageText()->getShownText());
  // The clock is at 0.65 seconds now; the pause runs from 0.2 to 0.7.
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ("いちばんめ", part->getMessageText()->getShownText()) << "the pause is not over";
  // At 1.0 seconds the second line, begun at 0.7, has been complete since 0.9.
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ("にばんめだ", part->getMessageText()->getShownText());
  // At 1.7 seconds the third line, begun at 0.9 + 0.5 = 1.4, has been complete since 1.6.
  testsupport::advanceSeconds(0.7f);
  EXPECT_EQ("さんばんめ", part->getMessageText()->getShownText());
  // Waits far longer than a pause to show that the list neither starts over nor clears; the index
  // stays at 2, the last line.
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ("さんばんめ", part->getMessageText()->getShownText());
  EXPECT_EQ(2u, part->getIndex());

  part->playAnime(true);
  EXPECT_STREQ("IN", running(part->getAnimationManager()));
}

// Covers the ten lamps, their limits at both ends, the blink of a single lamp and the report when
// the board switches out.
TEST_F(CasinoPartsTest, TheBoardLightsAtMostTenLampsAndReportsTheSwitchOut) {
  std::vector<testsupport::SheetFrame> frames;
  for (int number = 1; number <= 10; ++number) {
    testsupport::SheetFrame frame;
    frame.x = 20 * (number - 1);
    frame.w = 20;
    frame.h = 20;
    // Frame names count lamps from 1, while getLight() counts them from 0; index 0 shows frame 1.
    frame.name = CCBPartsCasinoPanel::lightFrameName(number);
    frames.push_back(frame);
  }
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_sandbox.bundle(), "CasinoPanel", frames));
  LayoutNode lamp("CCBPartsBasicAnim");
  // The lamp's sprite is its first child, which the check of the frames below depends on.
  lamp.child(LayoutNode("CCSprite"));
  write("CCBPartsCasinoPanelLight",
        LayoutBuilder().sequence("in", 0.1f).sequence("loop", 0.5f).sequence("on_and_off", 0.5f).sequence("loopOff", 0.1f).root(lamp));
  write("CCBPartsCasinoPanelLogo", LayoutBuilder().sequence("idle_lightOff", 0.5f).sequence("idle_lightOn01", 0.5f)
                                       .sequence("idle_lightOn02", 0.5f).root(LayoutNode("CCBPartsBasicAnim")));
  LayoutNode board("CCBPartsCasinoPanel");
  board.child(sprite("ccbNormalPanel_")).child(sprite("ccbHighPanel_")).child(sprite("ccbSuccessLight_"))
      .child(sprite("ccbSuperSuccessLight_")).child(testsupport::documentSubFile("ccbLogoNode_", "CCBPartsCasinoPanelLogo"));
  for (int number = 1; number <= 10; ++number) {
    board.child(testsupport::documentSubFile("ccbLightPanel" + std::to_string(number) + "_", "CCBPartsCasinoPanelLight"));
  }
  write("CCBPartsCasinoPanel", LayoutBuilder().sequence("main01_idle", 1).sequence("PanelSwitchEF", 0.3f)
                                   .sequence("main02_idle", 1).sequence("main02_RandomLight", 1)
                                   .sequence("PanelSwitchEFOut", 0.3f).root(board));
  engine::RetainPtr<CCBPartsCasinoPanel> panel(CCBPartsCasinoPanel::createFromCCB());
  ASSERT_NE(nullptr, panel.get());
  BetEvents events;
  panel->setDelegate(&events);
  show(panel.get());
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  for (int index = 0; index < 10; ++index) {
    ASSERT_NE(nullptr, panel->getLight(index)) << index;
    auto* lampSprite = dynamic_cast<CCSprite*>(panel->getLight(index)->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, lampSprite);
    EXPECT_TRUE(lampSprite->isFrameDisplayed(cache->spriteFrameByName(CCBPartsCasinoPanel::lightFrameName(index + 1).c_str())))
        << index;
  }

  // Eleven calls for ten lamps: the last must change nothing, neither raising the count nor
  // touching an index out of range, as the empty log below confirms.
  for (int call = 0; call < 11; ++call) panel->onLightPanel();
  EXPECT_EQ(10, panel->getLightCount());
  for (int index = 0; index < 10; ++index) {
    EXPECT_STREQ("loop", running(timelinesOf(panel->getLight(index)))) << index;
  }
  EXPECT_EQ(0u, logged("Assert failed: indexミス"));
  // The two nearest bad indexes, one past the end and one before the start. Each logs its
  // assertion and leaves the board running.
  panel->playLightAnime(10, CCBPartsCasinoPanel::kLightLoop);
  panel->playLightAnime(-1, CCBPartsCasinoPanel::kLightLoop);
  EXPECT_EQ(2u, logged("Assert failed: indexミス"));

  // Switching the panel puts out all lamps and sets the count back to 0, so lighting starts
  // afresh.
  panel->playAnime(CCBPartsCasinoPanel::kPanelSwitch);
  EXPECT_EQ(0, panel->getLightCount());
  EXPECT_STREQ("loopOff", running(timelinesOf(panel->getLight(9))));
  panel->onSuccessLight(false);
  EXPECT_TRUE(panel->getSuccessLight()->isVisible());
  // With 3, two lamps count as lit and the third, at index 2, blinks; the count therefore leaves
  // the blinking lamp out.
  panel->setLightPanel(3);
  EXPECT_EQ(2, panel->getLightCount());
  EXPECT_STREQ("on_and_off", running(timelinesOf(panel->getLight(2))));
  EXPECT_FALSE(panel->getSuccessLight()->isVisible()) << "a blink turns the success lights off";

  panel->playAnime(CCBPartsCasinoPanel::kPanelSwitchOut);
  EXPECT_STREQ("idle_lightOff", running(timelinesOf(panel->getLogo())));
  // No time has passed since the switch began, so nothing may be reported yet. After 0.5 seconds
  // the 0.3 second timeline has ended and is the one entry in the list; the switch played earlier
  // was replaced before it could end.
  EXPECT_TRUE(events.panels.empty());
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(std::vector<int> { CCBPartsCasinoPanel::kPanelSwitchOut }, events.panels);
}

// Fills a shop cell from an article, then checks that the badge for the remaining count comes and
// goes.
TEST_F(CasinoPartsTest, AShopCellShowsItsArticleAndItsRestBadgeOnlyForACount) {
  LayoutNode cell("CCBPartsItemBuyCell");
  cell.contentSize(200, 60)
      .child(label("ccbDetailLabel_", 100, 20))
      .child(label("ccbNameLabel_", 100, 40))
      .child(sprite("ccbCellImage_", 20, 30))
      .child(controlButton("ccbControlButton_", 0, 170, 30))
      .child(node("ccbRestBadge_", 190, 50).child(label("ccbRestCountLabel_")));
  write("CCBPartsItemBuyCell", LayoutBuilder().root(cell));
  popupstest::writeImageTo(m_sandbox.bundle(), "ui_shop_chip_100.png", 40, 40);
  engine::RetainPtr<CCBPartsItemBuyCell> part(CCBPartsItemBuyCell::createFromCCB());
  ASSERT_NE(nullptr, part.get());
  MShopArticle article;
  article.shopArticleId = 77;
  std::snprintf(article.title, sizeof article.title, "%s", "チップ100枚");
  std::snprintf(article.description, sizeof article.description, "%s", "コイン10枚と交換");
  std::snprintf(article.articleImagePath, sizeof article.articleImagePath, "%s", "ui_shop_chip_100.png");
  part->setMShopArticle(article);
  EXPECT_EQ(77, part->getArticleId());
  EXPECT_STREQ("チップ100枚", part->getNameLabel()->getString());
  EXPECT_STREQ("コイン10枚と交換", part->getDetailLabel()->getString());
  EXPECT_EQ(Zorvik::CCB::Parts::foundTexture("ui_shop_chip_100.png"), part->getCellImage()->getTexture());
  // Going from 0 to 3 and back to 0 shows that the badge is hidden again and not just hidden at
  // first.
  for (int count : { 0, 3, 0 }) {
    part->setRestCount(count);
    EXPECT_EQ(count != 0, part->getRestBadge()->isVisible()) << count;
  }
  // The loop ended on 0, so a count is set again before the badge's text is read.
  part->setRestCount(3);
  EXPECT_STREQ("3", part->getRestCountLabel()->getString());

  BetEvents events;
  part->setDelegate(&events);
  show(part.get());
  part->setTouchPriority(0);
  testsupport::TouchSimulator().tap(part->getButton());
  // The owner is told the article's id, taken from the row given above.
  EXPECT_EQ(std::vector<int> { 77 }, events.articles);
}

// Checks the navigator's two backgrounds and that its text waits for the slide-in.
TEST_F(CasinoPartsTest, TheNavigatorSlidesInBeforeTypingAndKeepsItsBackgroundUntilItChanges) {
  LayoutNode navi("CCBPartsCasinoCharaNavi");
  navi.child(sprite("ccbBgSprite_")).child(testsupport::documentMember("CCBPartsMessageText", "ccbMessageText_"));
  write("CCBPartsCasinoCharaNavi", LayoutBuilder().sequence("IN", 0.3f).sequence("OUT", 0.3f).root(navi));
  for (const char* image : { "ui_casino_message_bg_001.png", "ui_casino_message_bg_002.png" }) {
    popupstest::writeImageTo(m_sandbox.bundle(), image, 200, 60);
  }
  engine::RetainPtr<CCBPartsCasinoCharaNavi> part(CCBPartsCasinoCharaNavi::createFromCCB());
  ASSERT_NE(nullptr, part.get());
  show(part.get());
  EXPECT_FLOAT_EQ(0.04f, part->getMessageText()->getUpdateTime());
  // false comes first and true second, so each call has to load a different image.
  part->setChara(false);
  EXPECT_EQ(Zorvik::CCB::Parts::foundTexture("ui_casino_message_bg_002.png"), part->getBgSprite()->getTexture());
  part->setChara(true);
  EXPECT_EQ(Zorvik::CCB::Parts::foundTexture("ui_casino_message_bg_001.png"), part->getBgSprite()->getTexture());

  EXPECT_FALSE(part->isShown());
  // The part counts as shown from the start of the slide and not from its end.
  part->setMessagePlayIn("ポーカーを始めるよ！");
  EXPECT_TRUE(part->isShown());
  EXPECT_STREQ("IN", running(part->getAnimationManager()));
  EXPECT_EQ("", part->getMessageText()->getShownText()) << "typing waits for the slide";
  // The slide takes 0.3 seconds, so typing has run for about 0.05. Ten characters at 0.04 seconds
  // need 0.4, which means that it is still going on.
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ("ポーカーを始めるよ！", part->getMessageText()->getMessage());
  EXPECT_TRUE(part->getMessageText()->isTyping());
  // Completes the line at once; the full text is there without any time passing.
  part->messageAllDraw();
  EXPECT_EQ("ポーカーを始めるよ！", part->getMessageText()->getShownText());
  // On a shown navigator the toggle plays the way out, and it counts as hidden as soon as that
  // starts.
  part->toggleVisible();
  EXPECT_FALSE(part->isShown());
  EXPECT_STREQ("OUT", running(part->getAnimationManager()));
}

// Compares a game type without an image of its own with poker, which has one.
TEST_F(CasinoPartsTest, APokerGameButtonTakesThePokerImageAndReportsItsGame) {
  LayoutNode root("CCBPartsCasinoGameButton");
  root.contentSize(100, 60).child(controlButton("ccbGameButton_", 0, 50, 30));
  write("CCBPartsCasinoGameButton", LayoutBuilder().root(root));
  popupstest::writeImageTo(m_sandbox.bundle(), CCBPartsCasinoGameButton::kPokerImage, 100, 60);
  engine::RetainPtr<CCBPartsCasinoGameButton> other(CCBPartsCasinoGameButton::createFromCCB());
  ASSERT_NE(nullptr, other.get());
  CCScale9Sprite* before = other->getButton()->getBackgroundSpriteForState(CCControlStateNormal);
  // Type 2 must leave the button's background as the layout made it, so the very same sprite
  // object is expected.
  other->setGameType(4, static_cast<ZelvothCommon::eCasinoGameType>(2));
  EXPECT_EQ(before, other->getButton()->getBackgroundSpriteForState(CCControlStateNormal));

  engine::RetainPtr<CCBPartsCasinoGameButton> poker(CCBPartsCasinoGameButton::createFromCCB());
  poker->setGameType(3, ZelvothCommon::CasinoGameTypePoker);
  // The poker image is set for the disabled state too, so the button keeps its look when it is
  // switched off.
  EXPECT_NE(nullptr, poker->getButton()->getBackgroundSpriteForState(CCControlStateDisabled));
  EXPECT_NE(before, poker->getButton()->getBackgroundSpriteForState(CCControlStateNormal));
  BetEvents events;
  poker->setDelegate(&events);
  show(poker.get());
  testsupport::TouchSimulator().tap(poker->getButton());
  // The owner is given the game's id and its type, poker being 1.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 3, 1 } }), events.games);
}

}  // namespace
