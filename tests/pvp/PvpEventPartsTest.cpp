// @file The PvP event parts on fixture layouts: the notice's line reading and stacking, the
// medal row's places, the recommended articles' rows, the ranking panel's labels, the next
// reward's card or image and its point text, and the buttons that a drag of the page does not
// press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/core/GameDataManager.h"
#include "Classes/ccb/parts/event/CCBPartsEventAbout.h"
#include "Classes/ccb/parts/event/CCBPartsEventDelegate.h"
#include "Classes/ccb/parts/event/CCBPartsEventMedal.h"
#include "Classes/ccb/parts/event/CCBPartsEventMedalChallenge.h"
#include "Classes/ccb/parts/event/CCBPartsEventNextRankingReward.h"
#include "Classes/ccb/parts/event/CCBPartsEventNotice.h"
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"
#include "Classes/ccb/parts/event/CCBPartsEventRecommendItem.h"
#include "Classes/ccb/parts/event/CCBPartsEventRecommendItemContent.h"
#include "Classes/ccb/parts/event/CCBPartsEventStoryBtn.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// Unlike the plain label helper, this one lets a test choose the laid-out text, which matters
// where the part reads that text as a pattern.
LayoutNode textLabel(const std::string& member, const std::string& text, float x = 0, float y = 0) {
  LayoutNode made("CCLabelTTF");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propText("string", text)
      .propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

// The array reference lets the compiler deduce the field's size, so a plain pointer is rejected at
// compile time. Text longer than N - 1 bytes is cut and still terminated. The cut counts bytes, so
// it could split a Japanese character. Passing the text through "%s" keeps any percent sign in it
// literal.
template <size_t N>
void copyText(char (&field)[N], const std::string& text) {
  snprintf(field, N, "%s", text.c_str());
}

// Counts matching lines, not matches within a line. The recorder is a shared instance, so a test
// has to clear it before the step whose assertions it wants to count.
size_t assertionsContaining(const std::string& fragment) {
  size_t count = 0;
  for (const std::string& line : engine::LogRecorder::getInstance()->assertions()) {
    if (line.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

class PvpEventPartsTest : public PvpTopPartsTest {
 protected:
  // Hands a null part straight back instead of adding it, so a test can create, attach and assert
  // in one go. The template keeps the concrete type, which saves a cast before the part's own
  // getters are used.
  template <class Part>
  Part* added(Part* part) {
    if (part) scene()->addChild(part);
    return part;
  }
};

// ---- notice ----

TEST(PvpEventNoticeSplit, KeepsEmptyPiecesInBothForms) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  // Adjacent, trailing and leading separators each yield an empty piece, and an empty text yields
  // one empty piece, not none. The last case matters most: a notice line starts with the
  // separator, so its colour is piece 1, its size piece 2 and its text piece 3.
  const std::vector<Case> cases = {
    { "a$$b", { "a", "", "b" } },
    { "abc$", { "abc", "" } },
    { "", { "" } },
    { "abc", { "abc" } },
    { "$RED$24$Hi", { "", "RED", "24", "Hi" } },
  };
  // The character and string overloads must agree on every case, as they are separate entry points
  // to the same rule.
  for (const Case& c : cases) {
    EXPECT_EQ(c.pieces, CCBPartsEventNotice::split(c.text, '$')) << c.text;
    EXPECT_EQ(c.pieces, CCBPartsEventNotice::split(c.text, std::string("$"))) << c.text;
  }
  // A longer separator is matched as a whole, and a dollar sign is then ordinary text.
  EXPECT_EQ((std::vector<std::string> { "a", "b$c" }), CCBPartsEventNotice::split("a::b$c", std::string("::")));
}

TEST(PvpEventNoticeLine, NeedsFourPiecesAndAPositiveWholeSize) {
  struct Case {
    const char* line;
    bool read;
  };
  // The size must be a number from end to end and above zero, so "12x", "0", "-3" and an empty
  // size are refused. "$RED$24" splits into just three pieces and is refused for lacking a text.
  const std::vector<Case> cases = {
    { "$RED$24$Hi", true }, { "$RED$abc$Hi", false }, { "$RED$0$Hi", false }, { "$RED$-3$Hi", false },
    { "$RED$12x$Hi", false }, { "$RED$$Hi", false }, { "plain", false }, { "$RED$24", false },
  };
  for (const Case& c : cases) {
    CCBPartsEventNotice::Line line;
    EXPECT_EQ(c.read, CCBPartsEventNotice::parseLine(c.line, &line)) << c.line;
  }
  CCBPartsEventNotice::Line line;
  // The piece before the first separator is ignored, so the leading "x" does no harm. The pieces
  // are x, BLUE, 20, Yo and more.
  ASSERT_TRUE(CCBPartsEventNotice::parseLine("x$BLUE$20$Yo$more", &line));
  EXPECT_EQ("BLUE", line.colour);
  EXPECT_EQ(20, line.size);
  EXPECT_EQ("Yo", line.text) << "pieces after the fourth are not read";
}

TEST_F(PvpEventPartsTest, NoticeStacksAColouredLabelPerLineAndMovesEveryChildUp) {
  LayoutNode root(CCBPartsEventNotice::kLayout);
  // The notice starts 40 points high with one unnamed child at y 20. That child shows later that
  // the shift covers the layout's own nodes as well as the new labels.
  root.contentSize(320, 40).child(sprite("", 160, 20));
  writeLayout(CCBPartsEventNotice::kLayout, root);
  CCBPartsEventNotice* notice = added(CCBPartsEventNotice::createFromCCB());
  ASSERT_NE(nullptr, notice);
  ASSERT_EQ(1u, notice->getChildrenCount());
  CCNode* laidOut = dynamic_cast<CCNode*>(notice->getChildren()->objectAtIndex(0));
  // Clearing after creation keeps anything logged while loading out of the count below.
  engine::LogRecorder::getInstance()->clear();

  // Two readable lines are followed by two unreadable ones. The unreadable lines are reported and
  // skipped, and the lines before them are still shown.
  notice->setDescription("$RED$24$Hi\n$BLUE$20$Yo\nplain\n$RED$abc$Hi");

  EXPECT_EQ(2u, assertionsContaining(CCBPartsEventNotice::kMalformedLine))
      << "the plain line and the line with a bad size";
  // One laid-out child plus two labels. The labels are appended in line order, so red is child 1
  // and blue is child 2.
  ASSERT_EQ(3u, notice->getChildrenCount());
  auto* red = dynamic_cast<CCLabelTTF*>(notice->getChildren()->objectAtIndex(1));
  auto* blue = dynamic_cast<CCLabelTTF*>(notice->getChildren()->objectAtIndex(2));
  ASSERT_NE(nullptr, red);
  ASSERT_NE(nullptr, blue);
  EXPECT_STREQ("Hi", red->getString());
  EXPECT_STREQ("Yo", blue->getString());
  EXPECT_EQ(24, red->getFontSize());
  EXPECT_EQ(20, blue->getFontSize());
  EXPECT_EQ(240, red->getColor().r);
  EXPECT_EQ(47, red->getColor().g);
  EXPECT_EQ(84, red->getColor().b);
  EXPECT_EQ(0, blue->getColor().r);
  EXPECT_EQ(122, blue->getColor().g);
  EXPECT_EQ(208, blue->getColor().b);
  EXPECT_STREQ("Helvetica-Bold", red->getFontName());
  EXPECT_EQ(300, red->getDimensions().width);

  // Label heights depend on the font, so the expected places are worked out from the measured
  // sizes and not from fixed numbers.
  const float redHeight = red->getContentSize().height;
  const float blueHeight = blue->getContentSize().height;
  // With a height of zero the stacking checks below could pass without any stacking.
  ASSERT_GT(redHeight, 0);
  // The first label starts at y 0 and the second one red height below it; then everything rises by
  // the lift. With heights of 30 and 25, red ends at 55 plus the margin and blue at 25 plus the
  // margin.
  const float lift = redHeight + blueHeight + CCBPartsEventNotice::kTopMargin;
  EXPECT_FLOAT_EQ(10, red->getPositionX());
  EXPECT_FLOAT_EQ(lift, red->getPositionY());
  EXPECT_FLOAT_EQ(-redHeight + lift, blue->getPositionY());
  EXPECT_FLOAT_EQ(20 + lift, laidOut->getPositionY()) << "the layout's own children move up alike";
  // The notice grows by the label heights alone: the top margin is part of the lift but not of the
  // height. Heights of 30 and 25 would make it 95.
  EXPECT_FLOAT_EQ(40 + redHeight + blueHeight, notice->getContentSize().height);
}

// ---- medals ----

TEST_F(PvpEventPartsTest, MedalsSitAtTheTruncatedLayoutWidthAndTheRowIsCentred) {
  writeImage("medal.png", 8, 8);
  LayoutNode medal(CCBPartsEventMedal::kLayout);
  // The fraction in 100.6 is there to tell truncation from exact spacing: the medals must stand at
  // 0, 100 and 200, not at 0, 100.6 and 201.2.
  medal.contentSize(100.6f, 50).child(sprite("ccbSpriteMedal_")).child(label("ccbLabelCount_"));
  writeLayout(CCBPartsEventMedal::kLayout, medal);
  LayoutNode root(CCBPartsEventMedalChallenge::kLayout);
  root.child(memberNode("CCNode", "ccbNodeAddTarget_", 160, 30)).child(label("ccbLabelTitle_"));
  writeLayout(CCBPartsEventMedalChallenge::kLayout, root);
  CCBPartsEventMedalChallenge* row = added(CCBPartsEventMedalChallenge::createFromCCB());
  ASSERT_NE(nullptr, row);
  ASSERT_NE(nullptr, row->getAddTarget());

  row->setEventTopBoxInfoList({});
  // This runs first, while the holder is still at its layout x of 160, so a shift caused by an
  // empty list would show.
  EXPECT_FLOAT_EQ(160, row->getAddTarget()->getPositionX()) << "an empty list moves nothing";

  // The placeholder has to exist before the list is set, because the third medal falls back to it.
  writeImage("ui_dummy.png", 4, 4);
  std::vector<Work::EventTopBoxInfo> list(3);
  for (size_t i = 0; i < list.size(); ++i) {
    // The third name climbs out of the image folder with "..", so it must be replaced by the
    // placeholder. The two good names show that the fallback applies to that medal and not to the
    // row.
    copyText(list[i].imgPath, i == 2 ? "../x.png" : "medal.png");
    list[i].count = static_cast<int>(i) + 4;
  }
  row->setEventTopBoxInfoList(list);
  row->setTitle("メダルチャレンジ");

  CCNode* holder = row->getAddTarget();
  ASSERT_EQ(3u, holder->getChildrenCount());
  const float xs[] = { 0, 100, 200 };
  for (unsigned i = 0; i < 3; ++i) {
    auto* placed = dynamic_cast<CCBPartsEventMedal*>(holder->getChildren()->objectAtIndex(i));
    ASSERT_NE(nullptr, placed);
    // These places are relative to the holder, so they start at 0 whatever the holder's own
    // position is.
    EXPECT_FLOAT_EQ(xs[i], placed->getPositionX()) << i;
    EXPECT_EQ(CCBPartsEventMedal::countText(static_cast<int>(i) + 4), placed->getCountLabel()->getString());
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey(i == 2 ? "ui_dummy.png" : "medal.png"),
              placed->getMedalSprite()->getTexture())
        << "a name leaving the image folder shows the placeholder";
  }
  EXPECT_EQ("× 4", CCBPartsEventMedal::countText(4));
  // Three medals of 100 points make a row of 300, and half of that is taken from the holder's x:
  // 160 - 150 = 10.
  EXPECT_FLOAT_EQ(10, holder->getPositionX()) << "150 points left of its layout place";
  EXPECT_STREQ("メダルチャレンジ", row->getTitleLabel()->getString());
}

// ---- recommended articles ----

TEST_F(PvpEventPartsTest, ArticlesStackFromTheTopAndThePartGrowsByTheirRows) {
  writeImage("ui_common_content_bg_under_001.png", 300, 10);
  writeImage("article.png", 8, 8);
  writeImage("ui_dummy.png", 4, 4);
  LayoutNode content(CCBPartsEventRecommendItemContent::kLayout);
  // The remaining-time label is hidden in the layout, so finding it visible later proves that the
  // row itself showed it.
  content.contentSize(300, 50)
      .child(sprite("ccbSpriteItem_"))
      .child(label("ccbLabelItemName_"))
      .child(label("ccbLabelItemRemain_").visible(false));
  writeLayout(CCBPartsEventRecommendItemContent::kLayout, content);
  LayoutNode root(CCBPartsEventRecommendItem::kLayout);
  root.contentSize(320, 40).child(sprite("ccbSpriteInfo_", 160, 20));
  writeLayout(CCBPartsEventRecommendItem::kLayout, root);
  CCBPartsEventRecommendItem* part = added(CCBPartsEventRecommendItem::createFromCCB());
  ASSERT_NE(nullptr, part);

  std::vector<Work::EventRecommendArticleInfo> articles(2);
  copyText(articles[0].title, "BP回復薬");
  copyText(articles[0].imgPath, "article.png");
  // The second article leaves this time empty, so the two rows cover both the shown and the
  // untouched label.
  articles[0].reminingTime = "3日";
  copyText(articles[1].title, "メダル袋");
  copyText(articles[1].imgPath, "../x.png");
  part->setItemList(articles);

  std::vector<CCBPartsEventRecommendItemContent*> rows;
  CCSprite* footer = nullptr;
  // Rows and footer are found by type among the direct children. The item images are children of
  // their rows and so cannot be taken for the footer; the info sprite is ruled out by its pointer.
  for (unsigned i = 0; i < part->getChildrenCount(); ++i) {
    CCObject* child = part->getChildren()->objectAtIndex(i);
    if (auto* row = dynamic_cast<CCBPartsEventRecommendItemContent*>(child)) rows.push_back(row);
    auto* image = dynamic_cast<CCSprite*>(child);
    if (image && image != part->getInfoSprite()) footer = image;
  }
  ASSERT_EQ(2u, rows.size());
  // The first article has the higher y and so stands on top. The rows are 53 points apart, which
  // is the row height of 50 plus a gap of 3.
  EXPECT_FLOAT_EQ(68, rows[0]->getPositionY());
  EXPECT_FLOAT_EQ(15, rows[1]->getPositionY());
  // The info sprite rises from 20 to 121, that is by 101, while the part itself grows by two row
  // steps: 2 x 53 = 106, from 40 to 146.
  EXPECT_FLOAT_EQ(121, part->getInfoSprite()->getPositionY());
  EXPECT_FLOAT_EQ(146, part->getContentSize().height) << "106 points taller";
  EXPECT_FLOAT_EQ(320, part->getContentSize().width);
  ASSERT_NE(nullptr, footer);
  // The footer is centred on the 320 point width. Its anchor is at the top, so it hangs down from
  // y 15, the position of the last row.
  EXPECT_FLOAT_EQ(160, footer->getPositionX());
  EXPECT_FLOAT_EQ(15, footer->getPositionY());
  EXPECT_FLOAT_EQ(1, footer->getAnchorPoint().y);

  EXPECT_STREQ("BP回復薬", rows[0]->getNameLabel()->getString());
  EXPECT_STREQ("あと3日", rows[0]->getRemainLabel()->getString());
  EXPECT_TRUE(rows[0]->getRemainLabel()->isVisible());
  EXPECT_STREQ("-", rows[1]->getRemainLabel()->getString()) << "an empty time keeps the layout's label";
  EXPECT_FALSE(rows[1]->getRemainLabel()->isVisible());
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  EXPECT_EQ(cache->textureForKey("article.png"), rows[0]->getItemSprite()->getTexture());
  EXPECT_EQ(cache->textureForKey("ui_dummy.png"), rows[1]->getItemSprite()->getTexture())
      << "a name leaving the image folder shows the placeholder";
}

// ---- ranking panel ----

TEST_F(PvpEventPartsTest, RankingLabelsShowValuesAboveZeroAndKeepTheLayoutTextOtherwise) {
  // The order of these names is the order of getLabel's indexes and of the expected texts below.
  // All three have to change together, otherwise a label is compared with another label's value.
  const char* names[] = { "ccbLabelPersonalRank_", "ccbLabelPersonalPoint_", "ccbLabelPersonalRankNextBorder_",
                          "ccbLabelPersonalPointNextBorder_", "ccbLabelGuildRank_", "ccbLabelGuildPoint_",
                          "ccbLabelGuildRankNextBorder_", "ccbLabelGuildPointNextBorder_" };
  LayoutNode root(CCBPartsEventRankingInfo::kLayout);
  for (const char* name : names) root.child(label(name));
  writeLayout(CCBPartsEventRankingInfo::kLayout, root);
  CCBPartsEventRankingInfo* panel = added(CCBPartsEventRankingInfo::createFromCCB());
  ASSERT_NE(nullptr, panel);

  Work::PvpRankingInfo info;
  info.rank = 12;
  info.totalPoint = 3400;
  info.nextRanking = 10;
  info.nextRankingPoint = 3500;
  // Zero here and -1 for the next guild rank cover both kinds of value that are not above zero.
  // Both must leave the label alone.
  info.guildRank = 0;
  info.guildPoint = 800;
  info.nextGuildRank = -1;
  info.nextGuildPoint = 900;
  panel->setPvpRankingInfo(info);

  // The "-" entries are the layout's own text, still in place. Ranks get the suffix 位 and points
  // get pt.
  const char* expected[] = { "12位", "3400pt", "10位", "3500pt", "-", "800pt", "-", "900pt" };
  for (int i = 0; i < CCBPartsEventRankingInfo::kValueCount; ++i) {
    ASSERT_NE(nullptr, panel->getLabel(i)) << names[i];
    EXPECT_STREQ(expected[i], panel->getLabel(i)->getString()) << names[i];
  }
}

// ---- next reward ----

class PvpEventNextRewardTest : public PvpEventPartsTest {
 protected:
  // The layout argument chooses only the name the layout is written under; the part is created
  // with type 0 in either case. Sprite and thumbnail both start hidden, so a test can tell which
  // of them the part made visible.
  CCBPartsEventNextRankingReward* reward(const std::string& pointText, const char* layout = nullptr) {
    LayoutNode root(layout ? layout : CCBPartsEventNextRankingReward::kLayout);
    root.child(sprite("ccbSpriteReward_").visible(false))
        .child(label("ccbLabelRewardName_"))
        .child(textLabel("ccbLabelNextRewardPoint_", pointText))
        .child(memberNode("CCBPartsThumb", "ccbPartsThumb_").visible(false));
    writeLayout(layout ? layout : CCBPartsEventNextRankingReward::kLayout, root);
    return added(CCBPartsEventNextRankingReward::createFromCCB(0));
  }

  // Everything but the type is fixed, so differences between parts given this data come from the
  // reward type.
  static Work::PvpRankingInfo info(int type) {
    Work::PvpRankingInfo made;
    copyText(made.nextRewardName, "BP回復薬");
    copyText(made.nextRewardImgPath, "reward.png");
    made.nextRewardNumber = 3;
    made.nextRewardPoint = 120;
    made.nextRewardType = type;
    made.nextRewardId = 1001;
    return made;
  }
};

TEST_F(PvpEventNextRewardTest, ACardRewardShowsTheThumbnailAnyOtherTheImage) {
  writeImage("reward.png", 8, 8);
  CCBPartsEventNextRankingReward* card = reward("あと%dpt");
  ASSERT_NE(nullptr, card);
  ASSERT_NE(nullptr, card->getThumb());
  // The texture is remembered before the reward is set, to show that a card reward loads nothing
  // into the sprite.
  CCTexture2D* laidOut = card->getRewardSprite()->getTexture();
  card->setNextReward(info(CCBPartsEventNextRankingReward::kCardRewardType));
  EXPECT_TRUE(card->getThumb()->isVisible());
  EXPECT_FALSE(card->getRewardSprite()->isVisible()) << "the sprite keeps its layout state";
  EXPECT_EQ(laidOut, card->getRewardSprite()->getTexture());
  EXPECT_STREQ("BP回復薬 × 3", card->getNameLabel()->getString());
  EXPECT_STREQ("あと120pt", card->getPointLabel()->getString());

  for (int type : { 1, 3, 50 }) {
    CCBPartsEventNextRankingReward* item = reward("あと%dpt");
    ASSERT_NE(nullptr, item);
    // The layout hides the thumbnail, so it is switched on by hand first. Without this the check
    // that it is hidden would pass even if the part never touched it.
    item->getThumb()->setVisible(true);
    item->setNextReward(info(type));
    EXPECT_FALSE(item->getThumb()->isVisible()) << type;
    EXPECT_TRUE(item->getRewardSprite()->isVisible()) << type;
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("reward.png"),
              item->getRewardSprite()->getTexture())
        << type;
  }
}

TEST_F(PvpEventNextRewardTest, ABadgeRewardLoadsTheBadgeLayout) {
  // These two calls are made for the layouts they write, and their returned parts are not used.
  // The differing point texts, "%d" and "x%d", then tell which layout a part was loaded from; no
  // reward is set, so the texts stay as laid out.
  reward("%d", CCBPartsEventNextRankingReward::kBadgeLayout);
  reward("x%d");
  CCBPartsEventNextRankingReward* badge =
      CCBPartsEventNextRankingReward::createFromCCB(CCBPartsEventNextRankingReward::kBadgeRewardType);
  ASSERT_NE(nullptr, badge);
  EXPECT_STREQ("%d", badge->getPointLabel()->getString());
  // A type other than the badge type falls back to the plain layout.
  CCBPartsEventNextRankingReward* plain = CCBPartsEventNextRankingReward::createFromCCB(2);
  ASSERT_NE(nullptr, plain);
  EXPECT_STREQ("x%d", plain->getPointLabel()->getString());
}

// The text comes from a layout, so it must not reach a printf-style call, where a stray conversion
// would read arguments that do not exist. One %d is replaced and "%%" becomes a single percent
// sign: "100%%で%d" with 120 gives "100%で120". A text without a number counts as success. A second
// %d, another conversion or a lone percent sign is refused.
TEST(PvpEventNextRewardPoint, ReplacesTheOneNumberAndNeverFormatsAnythingElse) {
  struct Case {
    const char* layout;
    bool replaced;
    const char* text;
  };
  const std::vector<Case> cases = {
    { "あと%dpt", true, "あと120pt" },   { "%d", true, "120" },         { "100%%で%d", true, "100%で120" },
    { "あと", true, "あと" },            { "%s", false, "%s" },         { "%d/%d", false, "%d/%d" },
    { "%n%d", false, "%n%d" },           { "%x", false, "%x" },         { "%", false, "%" },
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(c.replaced, CCBPartsEventNextRankingReward::pointText(c.layout, 120, &out)) << c.layout;
    // The output is checked for refused texts as well: it must then hold the layout text
    // unchanged, so a caller may show it either way.
    EXPECT_EQ(c.text, out) << c.layout;
  }
}

TEST_F(PvpEventNextRewardTest, APointTextWithAnotherConversionStaysAsLaidOutWithOneErrorLine) {
  CCBPartsEventNextRankingReward* part = reward("%s");
  ASSERT_NE(nullptr, part);
  engine::LogRecorder* log = engine::LogRecorder::getInstance();
  log->clear();
  part->setNextReward(info(1));
  EXPECT_STREQ("%s", part->getPointLabel()->getString());
  size_t pointErrors = 0;
  // Counting by fragment keeps unrelated error lines out of the result, for instance one about the
  // reward image, which this test does not write.
  for (const std::string& line : log->lines(engine::LogLevel::Error)) {
    pointErrors += line.find("next reward point text") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(1u, pointErrors);
}

// ---- buttons under a drag of the page ----

class EventRecorder : public CCBPartsEventDelegate {
 public:
  void pressedEventRanking() override { calls.push_back("ranking"); }
  void pressedEventReward() override { calls.push_back("reward"); }
  void pressedEventHelp() override { calls.push_back("help"); }
  // The id is recorded along with the name, so the list also shows that the value given to
  // setEventId reaches the delegate.
  void pressedEventMedalChallenge(int eventId) override { calls.push_back("medal " + std::to_string(eventId)); }
  void pressedEventStory() override { calls.push_back("story"); }
  // One list for all callbacks keeps their order across the different parts.
  std::vector<std::string> calls;
};

TEST_F(PvpEventPartsTest, ADraggedEventButtonDoesNothingATapReportsIt) {
  // The five event buttons stand 60 points apart on one line and the article's button stands
  // higher, at y 200. As all the parts share one scene, the distinct places make sure that a touch
  // reaches one button.
  writeLayout(CCBPartsEventRankingInfo::kLayout,
              LayoutNode(CCBPartsEventRankingInfo::kLayout)
                  .child(button("", "pressedRanking:", 40, 100))
                  .child(button("", "pressedReward:", 100, 100)));
  writeLayout(CCBPartsEventMedalChallenge::kLayout, LayoutNode(CCBPartsEventMedalChallenge::kLayout)
                                                        .child(memberNode("CCNode", "ccbNodeAddTarget_"))
                                                        .child(button("", "pressedMedalChallenge:", 160, 100)));
  writeLayout(CCBPartsEventAbout::kLayout,
              LayoutNode(CCBPartsEventAbout::kLayout).child(button("", "pressedEventHowTo:", 220, 100)));
  writeLayout(CCBPartsEventStoryBtn::kLayout,
              LayoutNode(CCBPartsEventStoryBtn::kLayout).child(button("", "pressedEventStory:", 280, 100)));
  writeLayout(CCBPartsEventRecommendItemContent::kLayout, LayoutNode(CCBPartsEventRecommendItemContent::kLayout)
                                                              .child(button("", "pressedItemCell:", 160, 200)));
  addPage();
  EventRecorder recorder;
  CCBPartsEventRankingInfo* ranking = added(CCBPartsEventRankingInfo::createFromCCB());
  CCBPartsEventMedalChallenge* medal = added(CCBPartsEventMedalChallenge::createFromCCB());
  CCBPartsEventAbout* about = added(CCBPartsEventAbout::createFromCCB());
  CCBPartsEventStoryBtn* story = added(CCBPartsEventStoryBtn::createFromCCB());
  ASSERT_NE(nullptr, added(CCBPartsEventRecommendItemContent::createFromCCB()));
  ASSERT_TRUE(ranking && medal && about && story);
  testsupport::advanceFrames(1);

  testsupport::TouchSimulator finger;
  // Listed in the order in which the final taps are expected to be recorded.
  const std::vector<CCPoint> buttons = { CCPoint(40, 100), CCPoint(100, 100), CCPoint(160, 100), CCPoint(220, 100),
                                         CCPoint(280, 100) };
  // Pressing a button before a delegate is set must be harmless, so these taps come before the
  // setDelegate calls.
  for (const CCPoint& at : buttons) finger.tap(at);
  EXPECT_TRUE(recorder.calls.empty()) << "no delegate set yet";

  ranking->setDelegate(&recorder);
  medal->setDelegate(&recorder);
  medal->setEventId(77);
  about->setDelegate(&recorder);
  story->setDelegate(&recorder);
  // The manager is shared, so the shop id is reset to a value other than the expected 1. The last
  // check then proves that the tap on the article wrote it.
  Data::GameDataManager::sharedManager()->setShopGameDataWithId(0);
  const size_t scenesBefore = askedScenes().size();
  // The finger moves 15 points up, far enough to count as dragging the page, so the release must
  // not press the button it started on.
  for (const CCPoint& at : buttons) finger.drag(at, CCPoint(at.x, at.y + 15), 3);
  finger.drag(CCPoint(160, 200), CCPoint(160, 215), 3);
  testsupport::advanceFrames(2);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(scenesBefore, askedScenes().size()) << "a dragged article opens no shop";

  // The same buttons answer again after the drags, so a drag must not leave a button blocked.
  for (const CCPoint& at : buttons) finger.tap(at);
  EXPECT_EQ((std::vector<std::string> { "ranking", "reward", "medal 77", "help", "story" }), recorder.calls);
  finger.tap(CCPoint(160, 200));
  testsupport::advanceFrames(2);
  // This stops the test before back() is called on an empty list, which would be undefined
  // behaviour.
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(CCBPartsEventRecommendItemContent::kShopListScene, askedScenes().back());
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());
}

}  // namespace
}  // namespace pvptest
