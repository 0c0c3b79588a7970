// @file Tests of the mini characters' shown numbers: experience, parameters in and out of a deck, names, thumbnail texts and table rows.
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

using Rules = VothCharaParamRules;

// The first argument is the experience needed for the next level, the second the present one. A
// need of 0 means there is no next level: the text is MAX and the gauge 1 of 1, so the 40 is
// dropped and no 0 ends up as the gauge's maximum.
TEST(VothCharaParamRulesTest, ExperienceShowsCurrentOfNextOrMaxAtTheTop) {
  const Rules::ExpView top = Rules::expView(0, 40);
  EXPECT_EQ("MAX", top.text);
  EXPECT_EQ(1, top.maximum);
  EXPECT_EQ(1, top.value);
  const Rules::ExpView mid = Rules::expView(120, 35);
  EXPECT_EQ("35 / 120", mid.text);
  EXPECT_EQ(120, mid.maximum);
  EXPECT_EQ(35, mid.value);
}

// Adds nothing to its base; it only gives these tests a suite name of their own along with the
// base's config() and slot() helpers.
class VothCharaShownParameterTest : public MiniRoomTest {};

TEST_F(VothCharaShownParameterTest, OwnPointsOutsideADeckAndTheCalculatorsInside) {
  config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "1");
  // The main item adds (5, 6, 7) and the second item (1, 1, 1), so in the deck trust is 10 + 5 + 1
  // = 16, love 20 + 6 + 1 = 27 and friendship 30 + 7 + 1 = 38, in sum 81.
  Data::TVothDeckInfo deck = slot(1, { 10, 20, 30 }, { item(1, 5, 6, 7) }, { item(2, 1, 1, 1) });
  deck.deckNo = 2;
  // The deck number decides, not the pointer: with kNotInDeck the items are left out although the
  // deck is passed.
  const Data::TVothParameter own = Rules::shownParameter(deck.charaInfo, Rules::kNotInDeck, &deck);
  EXPECT_EQ((Data::TVothParameter { 10, 20, 30 }), own);
  const Data::TVothParameter inDeck = Rules::shownParameter(deck.charaInfo, 2, &deck);
  EXPECT_EQ((Data::TVothParameter { 16, 27, 38 }), inDeck);
  EXPECT_EQ(81, Rules::sum(inDeck));
  // A deck number whose entry could not be read shows the own points too.
  EXPECT_EQ(own, Rules::shownParameter(deck.charaInfo, 2, nullptr));
}

TEST(VothCharaParamRulesTest, NamesKeepThePartAfterMini) {
  EXPECT_EQ("ミニ\nアリス", Rules::nameText("ミニアリス"));
  EXPECT_EQ("ミニ\nアリス", Rules::nameText("ミニアリスミニ"));
  EXPECT_EQ("ミニ\n????", Rules::nameText("アリス"));
  EXPECT_EQ("ミニ\n????", Rules::nameText(""));
}

TEST(VothCharaParamRulesTest, DisplayTypesShowOneNumberEachAndZeroHidesTheNode) {
  // Four different values, so a mixed-up field shows at once. Type 1 is the sum of the three
  // points, 3 + 5 + 11 = 19, without the level.
  Data::TVothCharaInfo chara;
  chara.iUserMinivothCharacter.friendshipPoint = 3;
  chara.iUserMinivothCharacter.lovePoint = 5;
  chara.iUserMinivothCharacter.trustPoint = 11;
  chara.iUserMinivothCharacter.level = 7;
  struct Case {
    int type;
    bool shown;
    const char* title;
    const char* value;
  } cases[] = {
    { 0, false, "", "" },     { 1, true, "総合", "19" }, { 2, true, "愛情", "5" }, { 3, true, "友情", "3" },
    { 4, true, "信頼", "11" }, { 5, true, "仲良しLv", "7" }, { 6, false, "", "" }, { -1, false, "", "" },
  };
  for (const Case& c : cases) {
    Rules::DisplayText text;
    EXPECT_EQ(c.shown, Rules::displayText(c.type, chara, &text)) << c.type;
    EXPECT_EQ(c.title, text.title) << c.type;
    EXPECT_EQ(c.value, text.value) << c.type;
  }
  // Starting at 0, six steps visit each shown type once and wrap back to 0, the type that hides
  // the node.
  int type = 0;
  std::vector<int> steps;
  for (int i = 0; i < 6; ++i) steps.push_back(type = Rules::nextDisplayType(type));
  EXPECT_EQ((std::vector<int> { 1, 2, 3, 4, 5, 0 }), steps);
}

TEST(VothCharaParamRulesTest, RowsOfFourAndOneMore) {
  // The count is rounded up to whole rows of four, plus one row: 5 characters fill 2 rows and give
  // 3, and 0 characters still give 1.
  struct Case {
    int count;
    int rows;
  } cases[] = { { 0, 1 }, { 1, 2 }, { 4, 2 }, { 5, 3 }, { 8, 3 }, { 9, 4 } };
  for (const Case& c : cases) EXPECT_EQ(c.rows, Rules::thumbRows(c.count)) << c.count;
  // With four to a row, (1, 1) is 1 × 4 + 1 = 5, the last of six entries. (1, 2) lies past the end
  // and gives -1, which a caller has to check before indexing.
  EXPECT_EQ(5, Rules::thumbIndex(1, 1, 6));
  EXPECT_EQ(-1, Rules::thumbIndex(1, 2, 6));
  EXPECT_EQ("対象ミニキャラ：6人", Rules::targetHeaderText(6));
  EXPECT_EQ("3 / 40", Rules::countText(3, 40));
}

}  // namespace
}  // namespace minivothtest
