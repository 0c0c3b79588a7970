// @file The dice banners over fixture layouts and digit sheets: the map number under the start
// and goal words, kept centred and cleared of earlier digits, and the ends of their timelines;
// the gain banners' rows and card; the points pop-up above the piece with its two rows,
// lettering, fading digits and removal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceComa.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMinicharaMoji.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMoji.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiDelegate.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutoku.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutokuDelegate.h"
#include "Classes/ccb/parts/dice/DiceMojiRules.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using Popup = CCBPartsDiceMinicharaMoji;

// Fills the one int conversion of the format and adds the extension afterwards, so ("rank_%d", 6)
// gives "rank_6.png" and ("event_sugoroku_nokoriNumber_%02d", 7) ends in "_07.png". The stem has
// to fit in 63 characters, as snprintf cuts a longer one short.
std::string frame(const char* format, int value) {
  char name[64];
  std::snprintf(name, sizeof name, format, value);
  return std::string(name) + ".png";
}

// Compares the sprite with the cached frame of that name. A null sprite or a name the cache
// doesn't hold gives false, so a true result proves that the frame was loaded as well as shown.
bool shows(CCSprite* sprite, const std::string& name) {
  CCSpriteFrame* shown = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
  return sprite && shown && sprite->isFrameDisplayed(shown);
}

// The children of the node carrying the tag.
std::vector<CCSprite*> tagged(CCNode* node, int tag) {
  // A null node gives an empty list, so a check for "no digits" means something once the node
  // itself is known to exist. The layout's own ones sprite is not counted where it lacks the tag:
  // the number 12 yields one entry, its tens.
  std::vector<CCSprite*> found;
  for (unsigned int i = 0; node && i < node->getChildrenCount(); ++i) {
    auto* child = dynamic_cast<CCSprite*>(node->getChildren()->objectAtIndex(i));
    if (child && child->getTag() == tag) found.push_back(child);
  }
  return found;
}

// Both callbacks write into one list, so a test can check the order of the ends and that no
// further call arrived, not just that each came once.
struct BannerEnds : CCBPartsDiceMojiDelegate {
  std::vector<std::string> ends;
  void onStartAnimEndCallback() override { ends.push_back("start"); }
  void onGoalAnimEndCallback() override { ends.push_back("goal"); }
};

// Keeps the kinds in the order they are told and the part that told the last one. The part pointer
// is just for comparing and isn't owned here.
struct GainEnds : CCBPartsDiceMojiKakutokuDelegate {
  std::vector<int> kinds;
  CCNode* part { nullptr };
  void endDiceMojiKakutokuAnimation(CCNode* from, CCBPartsDiceMojiKakutoku::eKakutokuType type) override {
    part = from;
    kinds.push_back(type);
  }
};

// Digits 10 wide; the banners' digits are drawn at scale 2.
class DiceBannersTest : public testsupport::QuietSceneTest {
 protected:
  // Writes the sheet before a test opens a layout, since the parts look their digits up by frame
  // name. Each digit family has its own row on the sheet (y 0, 20, 40 and 60), which gives each
  // digit its own rectangle; two digits sharing one could not be told apart by shows().
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    std::vector<testsupport::SheetFrame> digits;
    for (int d = 0; d <= 9; ++d) {
      // The two banner families are 10 wide and the rank and ikusei families 8 wide. The expected
      // positions in the tests are multiples of these widths, so changing a width here means
      // working those numbers out again.
      digits.push_back({ "n" + std::to_string(d), d * 10, 0, 10, 12, "{0,0}", frame("event_sugoroku_nokoriNumber_%02d", d) });
      digits.push_back({ "b" + std::to_string(d), d * 10, 20, 10, 12, "{0,0}", frame("event_sugoroku_bunkiChallenge%02d", d) });
      digits.push_back({ "r" + std::to_string(d), d * 8, 40, 8, 10, "{0,0}", frame("rank_%d", d) });
      digits.push_back({ "i" + std::to_string(d), d * 8, 60, 8, 10, "{0,0}", frame("ikusei_%d", d) });
    }
    // x is raised before it is used, so the three lettering frames start at 40, 80 and 120.
    int x = 0;
    for (const char* letters : { "event_sugoroku_kaisingeki03", "event_sugoroku_tokkou01", "event_sugoroku_tokkouSeito" })
      digits.push_back({ letters, x += 40, 80, 40, 10, "{0,0}", std::string(letters) + ".png" });
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // digits.
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material", digits));
  }

  // Builds one banner: a node holding a prefix, a ones digit and a word. They sit at (1, 1), and
  // the node at (0, 0), places that no test expects, so the positions seen later must come from
  // the part's setters and not from the layout. The digit's scale of 2 makes one place 20 wide.
  static LayoutNode banner(const char* node, const char* prefix, const char* number, const char* word) {
    LayoutNode made = testsupport::documentMember("CCNode", node);
    made.position(0, 0)
        .child(testsupport::documentMember("CCSprite", prefix).position(1, 1))
        .child(testsupport::documentMember("CCSprite", number).position(1, 1).scale(2, 2))
        .child(testsupport::documentMember("CCSprite", word).position(1, 1));
    return made;
  }

  // Writes the layout into the sandbox under the name the part loads, then creates the part from
  // it and adds it to the scene. A failed creation is reported and null is returned, because
  // gtest's fatal ASSERT macros can't be used in a function that returns a value; callers have to
  // check the pointer.
  CCBPartsDiceMoji* openMoji() {
    LayoutNode root(CCBPartsDiceMoji::kLayout);
    root.child(banner("ccbNodeStart_", "ccbSpriteMapStartPrefix_", "ccbSpriteStartNumber001_", "ccbSpriteStart_"))
        .child(banner("ccbNodeGoal_", "ccbSpriteMapGoalPrefix_", "ccbSpriteGoalNumber001_", "ccbSpriteGoal_"));
    LayoutBuilder builder;
    // Each timeline lasts 0.2 seconds, so the 0.3 seconds the tests step are enough to pass its
    // end. The third name is spelled with three k's, and the timeline test compares against that
    // same spelling.
    builder.sequence("mapStart", 0.2f).sequence("mapGoal", 0.2f).sequence("tokkkouDaisuKouka", 0.2f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceMoji::kLayout) + ".ccbi");
    CCBPartsDiceMoji* moji = CCBPartsDiceMoji::createFromCCB();
    EXPECT_NE(nullptr, moji);
    if (moji) scene()->addChild(moji);
    return moji;
  }

  // Kept apart from openPopup() because the piece creates its popup itself and just needs the
  // layout to be there beforehand.
  void writePopup() const {
    // Only the ranking plus sprite is given opacity keys, from 255 down to 0 over 0.4 seconds. The
    // digit beside it has none, so when the digits fade as well it is the popup's code that makes
    // them follow the plus sprite.
    LayoutNode root(Popup::kLayout);
    root.child(testsupport::documentMember("CCNode", "ccbNodeRankingPt_")
                   .position(5, 50)
                   .child(testsupport::documentMember("CCSprite", "ccbSpriteRankingPlus_")
                              .position(3, 3)
                              .animate(0, "opacity", kCCBPropTypeByte,
                                       { LayoutKeyframe::byte(0, 255), LayoutKeyframe::byte(0.4f, 0) }))
                   .child(testsupport::documentMember("CCSprite", "ccbSpriteRankingPt000001_").position(3, 3)))
        .child(testsupport::documentMember("CCNode", "ccbNodeRaise_")
                   .position(5, 20)
                   .child(testsupport::documentMember("CCSprite", "ccbSpriteRaisePlus_").position(-16, 0))
                   .child(testsupport::documentMember("CCSprite", "ccbSpriteRaise001_").position(0, 0)));
    // Makes ccbNodeTop_, ccbNodeCenter_ and ccbNodeBottom_, each with its sprite. They start at
    // height 40, so the heights 0 and -15 checked later can't be left over from the layout.
    for (const char* part : { "Top", "Center", "Bottom" })
      root.child(testsupport::documentMember("CCNode", std::string("ccbNode") + part + "_")
                     .position(0, 40)
                     .child(testsupport::documentMember("CCSprite", std::string("ccbSprite") + part + "_")));
    LayoutBuilder builder;
    // GainPtAnim lasts as long as the opacity keys above, 0.4 seconds, so a test that stops at 0.2
    // seconds catches the fade half way.
    builder.sequence("GainPtAnim", 0.4f).sequence("RankingPtIn", 0.2f).sequence("RankingPtOut", 0.2f).root(root);
    builder.writeTo(m_files.bundle(), std::string(Popup::kLayout) + ".ccbi");
  }

  // Writes the layout anew on each call, so one test can open a second popup after the first has
  // gone. Null comes back after a reported failure, and callers check for it.
  Popup* openPopup() {
    writePopup();
    Popup* popup = Popup::createFromCCB();
    EXPECT_NE(nullptr, popup);
    if (popup) scene()->addChild(popup);
    return popup;
  }

  // A member of the fixture, so it is constructed before SetUp() writes the sheet into it, and
  // gtest builds a new fixture object for each test.
  testsupport::ScopedFileSandbox m_files;
};

// Sets one, two, three and then one digit again on the same banner. The order matters: going back
// from 345 to 3 shows that the places are worked out from fixed starting values and that the added
// digits are taken away.
TEST_F(DiceBannersTest, TheMapNumberStaysCentredAndLeavesNoStaleDigit) {
  CCBPartsDiceMoji* moji = openMoji();
  ASSERT_NE(nullptr, moji);
  ASSERT_NE(nullptr, moji->getNodeStart());
  CCNode* node = moji->getNodeStart();
  const int tag = DiceMojiRules::kBannerDigitTag;

  // One digit needs no added sprite, as the layout's own sprite shows the ones. These positions
  // are the base from which the wider numbers are shifted: node 160, ones 57, prefix -15, word 0.
  moji->setStartMapValue(7);
  EXPECT_TRUE(shows(moji->getSpriteStartNumber(), frame("event_sugoroku_nokoriNumber_%02d", 7)));
  EXPECT_TRUE(tagged(node, tag).empty());
  EXPECT_FLOAT_EQ(160, node->getPositionX());
  EXPECT_FLOAT_EQ(240, node->getPositionY());
  EXPECT_FLOAT_EQ(57, moji->getSpriteStartNumber()->getPositionX());
  EXPECT_FLOAT_EQ(-15, moji->getSpriteStartPrefix()->getPositionX());
  EXPECT_FLOAT_EQ(0, moji->getSpriteStart()->getPositionX());

  // Each added digit is 20 wide (10 at scale 2). The node moves right by half of that, to 170, and
  // the word left by the same 10, so the word stays at 170 - 10 = 160 on the screen. The prefix
  // moves a whole digit left, from -15 to -35, which is 10 on the screen, while the ones move 10
  // to the right: the row grows evenly on both sides.
  moji->setStartMapValue(12);
  const std::vector<CCSprite*> tens = tagged(node, tag);
  ASSERT_EQ(1u, tens.size());
  EXPECT_TRUE(shows(moji->getSpriteStartNumber(), frame("event_sugoroku_nokoriNumber_%02d", 2)));
  EXPECT_TRUE(shows(tens[0], frame("event_sugoroku_nokoriNumber_%02d", 1)));
  EXPECT_FLOAT_EQ(37, tens[0]->getPositionX()) << "one scaled digit (20) left of the ones";
  EXPECT_FLOAT_EQ(40, tens[0]->getPositionY());
  EXPECT_FLOAT_EQ(2, tens[0]->getScale());
  EXPECT_FLOAT_EQ(170, node->getPositionX()) << "right by half a digit";
  EXPECT_FLOAT_EQ(-35, moji->getSpriteStartPrefix()->getPositionX());
  EXPECT_FLOAT_EQ(-10, moji->getSpriteStart()->getPositionX());

  // Two added digits shift the node by 2 * 20 / 2 = 20 from its base of 160. Had the shift been
  // added to the previous 170, the result would be 190.
  moji->setStartMapValue(345);
  EXPECT_EQ(2u, tagged(node, tag).size());
  EXPECT_FLOAT_EQ(180, node->getPositionX());
  moji->setStartMapValue(3);
  EXPECT_TRUE(tagged(node, tag).empty()) << "no stale digit";
  EXPECT_FLOAT_EQ(160, node->getPositionX());
  EXPECT_FLOAT_EQ(-15, moji->getSpriteStartPrefix()->getPositionX());
  EXPECT_FLOAT_EQ(0, moji->getSpriteStart()->getPositionX());

  // Two added sprites and the ones make three digits, so the 4 of 4321 gets no sprite. The goal
  // banner takes its digits from another frame family than the start banner, and since both use
  // the same tag, the digits have to be looked up under each banner's own node.
  moji->setGoalMapValue(4321);
  EXPECT_TRUE(shows(moji->getSpriteGoalNumber(), frame("event_sugoroku_bunkiChallenge%02d", 1)));
  EXPECT_EQ(2u, tagged(moji->getNodeGoal(), tag).size()) << "up to three digits";
  EXPECT_TRUE(tagged(node, tag).empty()) << "the start banner is left alone";
}

TEST_F(DiceBannersTest, TheStartAndGoalTimelinesTellTheirEnds) {
  CCBPartsDiceMoji* moji = openMoji();
  ASSERT_NE(nullptr, moji);
  BannerEnds ends;
  moji->setDelegate(&ends);
  // The name is read before time moves, so showAnim() has to start the timeline at once and not on
  // the next frame.
  moji->showAnim(CCBPartsDiceMoji::kAnimMapStart);
  EXPECT_STREQ("mapStart", moji->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.3f);
  moji->showAnim(CCBPartsDiceMoji::kAnimMapGoal);
  testsupport::advanceSeconds(0.3f);
  // This timeline is also run past its end, but the list below still holds just "start" and
  // "goal": the delegate isn't told about it.
  moji->showAnim(CCBPartsDiceMoji::kAnimTokkouDaisuKouka);
  EXPECT_STREQ("tokkkouDaisuKouka", moji->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "start", "goal" }), ends.ends);
}

TEST_F(DiceBannersTest, TheGainBannersDrawUnscaledRowsFromTheirPlacesAndTellTheirEnds) {
  using Gain = CCBPartsDiceMojiKakutoku;
  // The raise digit has scale 2 in the layout and the ranking digit none. The expected spacing is
  // 8 in spite of the scale, which pins down that these rows use the frame's own width, unlike the
  // start and goal banners.
  LayoutNode root(Gain::kLayout);
  root.child(testsupport::documentMember("CCNode", "ccbNodeRaisePoint_")
                 .position(100, 100)
                 .child(testsupport::documentMember("CCSprite", "ccbSpriteRaisePlus_").position(-20, 0))
                 .child(testsupport::documentMember("CCSprite", "ccbSpriteRaiseExp_").position(30, 0))
                 .child(testsupport::documentMember("CCSprite", "ccbSpriteRaiseNumber0001_").position(0, 0).scale(2, 2)))
      .child(testsupport::documentMember("CCNode", "ccbNodeRankingPt_")
                 .position(100, 50)
                 .child(testsupport::documentMember("CCSprite", "ccbSpriteRankingPlus_").position(-20, 0))
                 .child(testsupport::documentMember("CCSprite", "ccbSpriteRankingPtNumber0001_").position(0, 0))
                 .child(testsupport::documentMember("CCSprite", "ccbSpriteRankingPt_").position(30, 0)))
      .child(testsupport::documentMember("CCBPartsCardFull", "ccbPartsCardFull_"));
  LayoutBuilder builder;
  builder.sequence("ikuseikakutoku", 0.2f).sequence("rankinngukakutoku", 0.2f).sequence("ikuseiLvTassei", 0.2f).root(root);
  builder.writeTo(m_files.bundle(), std::string(Gain::kLayout) + ".ccbi");
  Gain* gain = Gain::createFromCCB();
  ASSERT_NE(nullptr, gain);
  scene()->addChild(gain);
  GainEnds ends;
  gain->setDelegate(&ends);

  // Four of the five digits are drawn: the layout's sprite shows 5 and the added ones 4, 3 and 2,
  // from right to left, so extra[2] is the thousands at -3 * 8 = -24. The plus moves by the same
  // 24, from -20 to -44, and the node by half, from 100 to 112.
  gain->playGainRaiseExp(12345);
  std::vector<CCSprite*> extra = tagged(gain->getNodeRaisePoint(), DiceMojiRules::kBannerDigitTag);
  ASSERT_EQ(3u, extra.size()) << "up to four digits";
  EXPECT_TRUE(shows(gain->getSpriteRaiseNumber(), frame("ikusei_%d", 5)));
  EXPECT_TRUE(shows(extra[2], frame("ikusei_%d", 2)));
  EXPECT_FLOAT_EQ(-24, extra[2]->getPositionX()) << "the unscaled width 8";
  EXPECT_FLOAT_EQ(-44, gain->getSpriteRaisePlus()->getPositionX());
  EXPECT_FLOAT_EQ(112, gain->getNodeRaisePoint()->getPositionX());
  EXPECT_STREQ("ikuseikakutoku", gain->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(std::vector<int> { Gain::kKakutokuRaise }, ends.kinds);
  // The delegate is handed the gain part itself, so an owner with several parts can tell which one
  // ended.
  EXPECT_EQ(gain, ends.part);

  // A single digit brings the plus and the node back to their layout places, -20 and 100, although
  // the previous play had moved them to -44 and 112.
  gain->playGainRaiseExp(7);
  EXPECT_TRUE(tagged(gain->getNodeRaisePoint(), DiceMojiRules::kBannerDigitTag).empty()) << "played again: no stale digit";
  EXPECT_FLOAT_EQ(-20, gain->getSpriteRaisePlus()->getPositionX());
  EXPECT_FLOAT_EQ(100, gain->getNodeRaisePoint()->getPositionX());

  // No time passes between the play with 7 and the next one, so that raise is cut off before its
  // end. The final list shows that a replaced timeline tells no end: it holds the ranking and the
  // card but no second raise.
  ends.kinds.clear();
  // Of seven digits the lower six, 234567, are drawn: five added sprites and the ones, which show
  // 7.
  gain->playGainRankingPt(1234567);
  EXPECT_EQ(5u, tagged(gain->getNodeRankingPt(), DiceMojiRules::kBannerDigitTag).size()) << "its lower six";
  EXPECT_TRUE(shows(gain->getSpriteRankingPtNumber(), frame("rank_%d", 7)));
  EXPECT_STREQ("rankinngukakutoku", gain->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.3f);
  // The card's number has to reach the card part inside the layout by the time the call returns,
  // since it is read before the timeline advances.
  gain->playCardGain(3101);
  ASSERT_NE(nullptr, gain->getCardFull());
  EXPECT_EQ(3101, gain->getCardFull()->getCardId());
  EXPECT_STREQ("ikuseiLvTassei", gain->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<int> { Gain::kKakutokuRanking, Gain::kKakutokuCard }), ends.kinds);
}

TEST_F(DiceBannersTest, ThePopupsRowsDrawSixAndThreeDigitsAboutTheirPlaces) {
  Popup* popup = openPopup();
  ASSERT_NE(nullptr, popup);
  ASSERT_NE(nullptr, popup->getNodeRankingPt());
  const int tag = DiceMojiRules::kPopupDigitTag;
  // The row is laid out about the ones at 0, not at the layout's 3. Five added digits of width 8
  // put the leading 1 at -40 and the plus at -16 - 40 = -56, and move the node right by half of
  // 40, from 5 to 25.
  popup->setRankingPt(123456);
  std::vector<CCSprite*> extra = tagged(popup->getNodeRankingPt(), tag);
  ASSERT_EQ(5u, extra.size());
  EXPECT_TRUE(shows(popup->getSpriteRankingPt(), frame("rank_%d", 6)));
  EXPECT_FLOAT_EQ(0, popup->getSpriteRankingPt()->getPositionX()) << "the ones about the origin";
  EXPECT_FLOAT_EQ(-16 - 5 * 8, popup->getSpriteRankingPlus()->getPositionX());
  EXPECT_FLOAT_EQ(5 + 5 * 8 / 2.0f, popup->getNodeRankingPt()->getPositionX());
  EXPECT_TRUE(shows(extra[4], frame("rank_%d", 1)));
  EXPECT_FLOAT_EQ(-40, extra[4]->getPositionX());

  // Setting a second number without reopening the popup must replace the five earlier digits and
  // start again from the node's layout place: 5 + 20 = 25, where a shift added to the last one
  // would give 45.
  popup->setRankingPt(1234567);
  extra = tagged(popup->getNodeRankingPt(), tag);
  ASSERT_EQ(5u, extra.size()) << "the lower six digits, the earlier five removed";
  EXPECT_TRUE(shows(popup->getSpriteRankingPt(), frame("rank_%d", 7)));
  EXPECT_TRUE(shows(extra[4], frame("rank_%d", 2)));
  EXPECT_FLOAT_EQ(25, popup->getNodeRankingPt()->getPositionX()) << "from its place, not moved twice";

  engine::LogRecorder* log = engine::LogRecorder::getInstance();
  // 999 is the largest number that fits the raise row's three digits and logs nothing. With 1000
  // the row still draws its lower three, 000, and one assertion line is logged; the call carries
  // on instead of stopping the program.
  popup->setRaiseExp(999);
  EXPECT_EQ(2u, tagged(popup->getNodeRaise(), tag).size());
  EXPECT_EQ(0u, log->countContaining("桁数超え"));
  popup->setRaiseExp(1000);
  EXPECT_EQ(2u, tagged(popup->getNodeRaise(), tag).size());
  EXPECT_TRUE(shows(popup->getSpriteRaise(), frame("ikusei_%d", 0)));
  EXPECT_EQ(1u, log->countContaining("Assert failed: 桁数超え!! srcPoint = 1000"));
}

TEST_F(DiceBannersTest, ThePopupLettersItsFlagsFadesItsDigitsAndRemovesItself) {
  Popup* popup = openPopup();
  ASSERT_NE(nullptr, popup);
  // The numbers and flags are set before showMojiAnim(), which is where the lettering and rows are
  // checked. Fever uses the bottom sprite, the special die the centre and the special card the
  // top; a sprite whose flag is not set is hidden.
  popup->setRankingPt(42);
  popup->setRaiseExp(5);
  popup->hasFeverModeEffect(true);
  popup->hasSpecialCardEffect(true);
  popup->showMojiAnim(false);
  EXPECT_FALSE(popup->getNodeRaise()->isVisible());
  EXPECT_TRUE(popup->getSpriteBottom()->isVisible());
  EXPECT_TRUE(shows(popup->getSpriteBottom(), "event_sugoroku_kaisingeki03.png"));
  EXPECT_FALSE(popup->getSpriteCenter()->isVisible());
  EXPECT_TRUE(shows(popup->getSpriteTop(), "event_sugoroku_tokkouSeito.png"));
  // The centre node is placed even though its sprite is hidden, because the top is placed relative
  // to it: 0 with fever, and 0 - 15 = -15 for the top when there is no special die.
  EXPECT_FLOAT_EQ(0, popup->getNodeCenter()->getPositionY()) << "with fever";
  EXPECT_FLOAT_EQ(-15, popup->getNodeTop()->getPositionY()) << "no special die: 15 below the centre";
  EXPECT_STREQ("GainPtAnim", popup->getAnimationManager()->getRunningSequenceName());

  // Half way through the 0.4 second fade the exact value depends on the frame steps, so it is just
  // bounded. The digits are then held to the very same value, both the layout's ones and the added
  // tens.
  testsupport::advanceSeconds(0.2f);
  const GLubyte plus = popup->getSpriteRankingPlus()->getOpacity();
  EXPECT_LT(plus, 255);
  EXPECT_GT(plus, 0);
  EXPECT_EQ(plus, popup->getSpriteRankingPt()->getOpacity()) << "the digits fade with the plus sprite";
  EXPECT_EQ(plus, tagged(popup->getNodeRankingPt(), DiceMojiRules::kPopupDigitTag)[0]->getOpacity());

  // The popup leaves its parent when the timeline ends, which drops the scene's hold on it. The
  // extra reference keeps the object alive for the parent check, and the release below balances
  // it.
  popup->retain();
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(nullptr, popup->getParent()) << "gone when its timeline ended";
  popup->release();

  // The opposite flags: without fever the centre lies at -15 instead of 0, and with the special
  // die the top shares that height instead of going another 15 down.
  Popup* second = openPopup();
  ASSERT_NE(nullptr, second);
  second->hasSpecialDiceEffect(true);
  second->showMojiAnim(true);
  EXPECT_TRUE(second->getNodeRaise()->isVisible());
  EXPECT_TRUE(shows(second->getSpriteCenter(), "event_sugoroku_tokkou01.png"));
  EXPECT_FALSE(second->getSpriteBottom()->isVisible());
  EXPECT_FLOAT_EQ(-15, second->getNodeCenter()->getPositionY());
  EXPECT_FLOAT_EQ(-15, second->getNodeTop()->getPositionY()) << "with the special die: level with the centre";
  second->hideMojiAnim();
  EXPECT_STREQ("RankingPtOut", second->getAnimationManager()->getRunningSequenceName());
}

TEST_F(DiceBannersTest, ThePieceAddsThePopupWithItsStepPointsAndFlags) {
  // Only the popup's file is written here. showPtAnim() creates the popup from it, so the file
  // must exist before that call.
  writePopup();
  LayoutNode root(CCBPartsDiceComa::kLayout);
  root.child(testsupport::documentMember("CCNode", "ccbNodeMinicharaMoji_"));
  LayoutBuilder builder;
  builder.sequence(CCBPartsDiceComa::kJumpTimeline, 0.3f).root(root);
  builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceComa::kLayout) + ".ccbi");
  CCBPartsDiceComa* coma = CCBPartsDiceComa::createFromCCB();
  ASSERT_NE(nullptr, coma);
  scene()->addChild(coma);
  coma->setRankingPtPerStep(30);
  coma->setRaiseExp(7);
  coma->setFeverMode(true);
  // The popup comes back already filled and attached to the piece's holder node. The 30 points per
  // step give an added 3 and a ones digit of 0, and the raise of 7 fits the layout's own sprite.
  Popup* popup = coma->showPtAnim(true);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(coma->getNodeMinicharaMoji(), popup->getParent());
  EXPECT_TRUE(shows(popup->getSpriteRankingPt(), frame("rank_%d", 0)));
  EXPECT_EQ(1u, tagged(popup->getNodeRankingPt(), DiceMojiRules::kPopupDigitTag).size());
  EXPECT_TRUE(shows(popup->getSpriteRaise(), frame("ikusei_%d", 7)));
  EXPECT_TRUE(popup->getNodeRaise()->isVisible()) << "the walk's last square shows the raise";
  EXPECT_TRUE(popup->getSpriteBottom()->isVisible());
  // Called with false, the piece gives a popup whose raise row is hidden, although the test has
  // set no new raise value in between.
  EXPECT_FALSE(coma->showPtAnim(false)->getNodeRaise()->isVisible());
}

}  // namespace
