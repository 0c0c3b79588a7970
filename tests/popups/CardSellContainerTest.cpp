// @file Tests of the sale summary: the coin and count texts, the warning lines and the SR mark.
#include <string>

#include "Classes/ccb/parts/container/CCBPartsCardSellContainer.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"

namespace popupstest {
namespace {

// Each test gets its part from load() and its flags from warning(). The texts and the mark are
// read back through the part's own getters.
class CardSellContainerTest : public PopupsTest {
 protected:
  // The root carries just three labels, which is the base of the child counts checked below. A
  // read that yields another class comes back as null, so callers assert on the result before
  // using it.
  CCBPartsCardSellContainer* load() {
    testsupport::LayoutNode root("CCBPartsCardSellContainer");
    root.child(layouts::label("ccbPartsSelectMessage_", 150, 120))
        .child(layouts::label("ccbPartsLabelCoin_", 200, 95))
        .child(layouts::label("ccbPartsSelectWarning_", 160, 65));
    writeLayout("CCBPartsCardSellContainer", root);
    return dynamic_cast<CCBPartsCardSellContainer*>(
        Util::loadCustomParts("CCBPartsCardSellContainer", CCBPartsCardSellContainerBuilderLoader::loader()));
  }
  // The arguments follow the order of the lines in the text: R, SR, bond burst, back row.
  static Work::SellWarning warning(bool rare, bool superRare, bool burst, bool back) {
    Work::SellWarning w;
    w.rareFlag = rare;
    w.superRareFlag = superRare;
    w.kizunaBurstFlag = burst;
    w.backFlag = back;
    return w;
  }
};

// A line is added per set flag and ends in its own break, so no flags give an empty text and two
// flags give two breaks, the last one trailing.
TEST_F(CardSellContainerTest, WarningLinesFollowTheFlagsEachEndingInABreak) {
  struct Case {
    Work::SellWarning warning;
    const char* expected;
  };
  const Case cases[] = {
    { warning(false, false, false, false), "" },
    { warning(true, true, false, false), "R以上の生徒が選択されています。\nSR以上の生徒が選択されています。\n" },
    { warning(false, false, true, true), "キズナ爆発中の生徒が選択されています。\n後衛の生徒が選択されています。\n" },
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, CCBPartsCardSellContainer::warningText(c.warning));
}

TEST_F(CardSellContainerTest, ShowsCoinCountAndPlacesTheSrMarkBesideTheWarning) {
  writeImage(CCBPartsCardSellContainer::kWarningMarkImage);
  CCBPartsCardSellContainer* part = load();
  ASSERT_NE(nullptr, part);

  part->setParameter(12000, 3, warning(false, false, false, false));
  EXPECT_STREQ("12000", part->getLabelCoin()->getString());
  EXPECT_STREQ("3人の生徒が選択されています。", part->getSelectMessage()->getString());
  EXPECT_STREQ("", part->getSelectWarning()->getString());
  EXPECT_EQ(nullptr, part->getWarningMark());

  struct Case {
    bool rare;
    float y;
  };
  // With the R flag also set, the SR line is the second of two and the mark sits at 59. Alone it
  // is the first line and the mark sits at 71, which is 12 higher.
  for (const Case& c : { Case { true, 59.0f }, Case { false, 71.0f } }) {
    part->setParameter(500, 2, warning(c.rare, true, false, false));
    CCSprite* mark = part->getWarningMark();
    ASSERT_NE(nullptr, mark) << c.rare;
    CCLabelTTF* label = part->getSelectWarning();
    // The expected x is worked out after setParameter, because the label's width changes with its
    // text.
    EXPECT_FLOAT_EQ(label->getPositionX() - label->getContentSize().width * 0.5f - 10.0f, mark->getPositionX());
    EXPECT_FLOAT_EQ(c.y, mark->getPositionY());
    EXPECT_EQ(part, mark->getParent());
    EXPECT_EQ(4u, part->getChildrenCount());  // one mark, however often it is placed
  }
  // A new selection without the SR flag takes the mark away again.
  part->setParameter(0, 0, warning(true, false, false, false));
  EXPECT_EQ(nullptr, part->getWarningMark());
  EXPECT_EQ(3u, part->getChildrenCount());  // the three labels alone
}

}  // namespace
}  // namespace popupstest
