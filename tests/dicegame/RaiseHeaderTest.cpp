// @file The raise screen's card header over the development layout: the card's form by its copies, the experience gauge between levels and the top level's "MAX".
#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardRarity.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/dicegame/RaiseRows.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/MasterRows.h"

namespace {

// Fills the header from a user's raise level and total experience, with the levels, copies and
// card forms read from master rows. SetUp inserts three levels, two named forms and the level that
// brings the second copy. openHeader then hands card and user over in one call, after which the
// labels can be read. The two tests stand on either side of the top level, which is also where the
// form changes.
constexpr int kEvent = 7;
constexpr int kCard = 900;

class RaiseHeaderTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    storycatalog::CatalogSceneTest::SetUp();
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MCardEvolution>();
    testsupport::createMasterTable<MCardRarity>();
    testsupport::createMasterTable<MRaiseLevel>();
    testsupport::createMasterTable<MRaiseLevelDistributionCount>();
    MCard card;
    card.cardId = kCard;
    testsupport::insertRow(card);
    // The two forms differ in name, so the name label proves which evolution row was used.
    for (int form : { 0, 1 }) {
      MCardEvolution evolution;
      evolution.cardId = kCard;
      evolution.limitBreakCount = form;
      std::snprintf(evolution.name, sizeof evolution.name, "%s", form == 0 ? "見習い" : "覚醒");
      testsupport::insertRow(evolution);
    }
    // Each level's experience counts from the level before it: 100 reaches level 2 and 150 more
    // reaches level 3, a total of 250.
    dicetest::insertRaiseLevel(1, 0);
    dicetest::insertRaiseLevel(2, 100);
    dicetest::insertRaiseLevel(3, 150);
    // The second copy comes at raise level 3, so a user at level 2 still sees the base form.
    dicetest::insertRaiseCopies(kEvent, kCard, 3, 2);
  }
  // Returns null when the layout does not open. Event and card ids must match the inserted rows,
  // or the lookups would find nothing for this card.
  CCBPartsRaiseHeader* openHeader(int raiseLevel, int totalExp) {
    auto* header = dynamic_cast<CCBPartsRaiseHeader*>(open("CCBPartsRaiseHeader", CCBPartsRaiseHeaderBuilderLoader::loader()));
    if (!header) return nullptr;
    IUserRaiseCard card {};
    card.eventId = kEvent;
    card.cardId = kCard;
    IUserDicegame user {};
    user.eventId = kEvent;
    user.raiseLevel = raiseLevel;
    user.totalRaiseExp = totalExp;
    header->setDiceGameData(card, user);
    return header;
  }
};

TEST_F(RaiseHeaderTest, BelowTheSecondCopyTheBaseFormAndTheGaugeBetweenTwoLevels) {
  CCBPartsRaiseHeader* header = openHeader(2, 130);
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(CCBPartsRaiseHeader::kFormBase, header->getForm());
  EXPECT_STREQ("見習い", header->getLabelName()->getString());
  // Of the 130 total, 100 went into reaching level 2; the other 30 count towards the 150 for level
  // 3.
  EXPECT_STREQ("30 / 150", header->getLabelExp()->getString());
  EXPECT_TRUE(header->getNodeLevel()->isVisible());
  EXPECT_FALSE(header->getLabelMax()->isVisible());
  EXPECT_STREQ("2", header->getLabelLevel()->getString());
  EXPECT_STREQ("3", header->getLabelMaxLevel()->getString());
}

TEST_F(RaiseHeaderTest, AtTheTopTheEvolvedFormAFullGaugeAndMax) {
  CCBPartsRaiseHeader* header = openHeader(3, 260);
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(CCBPartsRaiseHeader::kFormEvolved, header->getForm());
  EXPECT_STREQ("覚醒", header->getLabelName()->getString());
  // The total of 260 is 10 over what level 3 needs. No level follows, so the gauge keeps the last
  // step's 150 and shows it full, without the surplus.
  EXPECT_STREQ("150 / 150", header->getLabelExp()->getString());
  EXPECT_FALSE(header->getNodeLevel()->isVisible());
  EXPECT_TRUE(header->getLabelMax()->isVisible());

  // Calls the handler directly with no sender, so it must work without one.
  header->pressedCard(nullptr, CCControlEventTouchUpInside);
  ASSERT_NE(nullptr, header->getCardPopup());
  // The popup the header keeps is the very one found in the scene under its tag.
  EXPECT_EQ(header->getCardPopup(), popupTagged(CCBPartsRaiseHeader::kCardPopupTag));
}

}  // namespace
