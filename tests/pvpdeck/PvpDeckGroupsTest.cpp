// @file The deck group parts through fixture layouts: the front board's leaders and places, the back strip's five tiles and rest count, the partner mark, the three-card board's sums, skills and cancel marks, and their taps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsDeckContainer.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroupDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroupDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckCard.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFront.h"
#include "Classes/core/Util.h"
#include "data/user/IUser.h"
#include "data/user/IUserCard.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace {

using popupstest::PopupsTest;
using testsupport::LayoutNode;

// A tile of its own layout, placed as a sub-file.
LayoutNode tile(const std::string& member, const std::string& file, float x, float y) {
  LayoutNode node("CCBFile");
  node.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propCCBFile("ccbFile", file + ".ccb");
  return node;
}

LayoutNode backGroupLayout() {
  LayoutNode root("CCBPartsPvpDeckBackGroup");
  root.contentSize(320, 70);
  for (int i = 1; i <= 5; ++i) root.child(tile("ccbPartsThumb" + std::to_string(i) + "_", "CCBPartsThumb", 60.0f * i - 60, 0));
  return root.child(popupstest::layouts::label("ccbLabelRestMemberCount_", 300, 30));
}

// Leaders on the top row, the ten places below them.
LayoutNode frontGroupLayout() {
  LayoutNode root("CCBPartsPvpDeckFrontGroup");
  root.contentSize(320, 200);
  for (int g = 1; g <= 5; ++g) {
    root.child(tile("ccbThumbnailDeck0" + std::to_string(g) + "_", "CCBPartsThumbnailDeckFront", 64.0f * (g - 1), 130));
  }
  for (int i = 1; i <= 10; ++i) {
    root.child(tile("ccbPartsThumb" + std::to_string(i) + "_", "CCBPartsThumb", 64.0f * ((i - 1) % 5), i <= 5 ? 65.0f : 0.0f));
  }
  return root;
}

LayoutNode containerLayout() {
  LayoutNode root("CCBPartsDeckContainer");
  root.contentSize(300, 120).child(popupstest::layouts::sprite("ccbDisplayNumber_", 10, 100));
  root.child(popupstest::layouts::label("ccbAttackLabel_", 200, 100)).child(popupstest::layouts::label("ccbDefenceLabel_", 260, 100));
  for (int i = 1; i <= 4; ++i) root.child(popupstest::layouts::label("ccbSkillLabel" + std::to_string(i) + "_", 200, 80.0f - 15 * i));
  for (int slot = 1; slot <= 3; ++slot) {
    root.child(tile("ccbPartsThumbnailDeckCard" + std::to_string(slot) + "_", "CCBPartsThumbnailDeckCard", 64.0f * (slot - 1), 0));
    root.child(popupstest::layouts::node("ccbCloseButton" + std::to_string(slot) + "_", 64.0f * slot - 10, 55));
  }
  return root;
}

struct Taps : CCBPartsPvpDeckFrontGroupDelegate, CCBPartsPvpDeckBackGroupDelegate {
  void onSingleTap() override { events.push_back("front"); }
  void onSingleTap(int group) override { events.push_back("group " + std::to_string(group)); }
  void onSingleTapFromBackGroup() override { events.push_back("back"); }
  std::vector<std::string> events;
};

class PvpDeckGroupsTest : public PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    createTable(Data::MasterRowLayout<IUserCard>::get());
    createTable(Data::MasterRowLayout<IUser>::get());
    for (int i = 1; i <= 9; ++i) {
      insertRow("IUserCard", { { "userCardId", "uc-" + std::to_string(i) }, { "cardId", std::to_string(40 + i) },
                               { "offense", std::to_string(100 * i) }, { "defense", std::to_string(10 * i) }, { "level", "1" } });
    }
    IUserCard card;
    Data::CardDataWork().getIUserCard(&card, "uc-1");
    for (const char* name : { "CCBPartsThumb", "CCBPartsThumbnailDeckFront", "CCBPartsThumbnailDeckCard" }) {
      writeLayout(name, popupstest::layouts::markedTile(name));
    }
    writeLayout(CCBPartsPvpDeckBackGroup::kLayout, backGroupLayout());
    writeLayout(CCBPartsPvpDeckFrontGroup::kLayout, frontGroupLayout());
    writeLayout(CCBPartsDeckContainer::kLayout, containerLayout());
  }
  static void setPartner(const char* userCardId) {
    IUser me;
    std::strcpy(me.partnerUserCardId, userCardId);
    Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
  }
  template <class Part, class Loader>
  Part* load(const char* layout) {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(layout, layout, Loader::loader()));
    EXPECT_NE(nullptr, part);
    if (part) scene()->addChild(part);
    return part;
  }
  static Work::PvpDeckCard deckCard(int number, int dispNo, int lineNo, int formation) {
    Work::PvpDeckCard card;
    card.dispNo = dispNo;
    card.lineNo = lineNo;
    card.formationType = formation;
    Data::CardDataWork().getIUserCard(&card.userCard, ("uc-" + std::to_string(number)).c_str());
    return card;
  }
  static std::vector<Work::PvpDeckCard> backCards(int count) {
    std::vector<Work::PvpDeckCard> cards;
    for (int i = 1; i <= count; ++i) cards.push_back(deckCard(i, 0, 0, 2));
    return cards;
  }
  static bool leaderMark(CCBPartsThumbBase* thumb) { return thumb->getSpriteReader()->isVisible(); }

  Taps m_taps;
  testsupport::TouchSimulator m_finger;
};

TEST_F(PvpDeckGroupsTest, TheBackStripShowsFiveCardsAndCountsTheRest) {
  auto* back = load<CCBPartsPvpDeckBackGroup, CCBPartsPvpDeckBackGroupBuilderLoader>(CCBPartsPvpDeckBackGroup::kLayout);
  ASSERT_NE(nullptr, back);
  back->setDeckData(backCards(7));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ("uc-" + std::to_string(i), back->getThumb(i)->getUserCardId()) << i;
  EXPECT_EQ(2, back->getRestMemberCount());
  EXPECT_STREQ("他2名", back->getRestLabel()->getString());
  EXPECT_TRUE(back->getRestLabel()->isVisible());

  back->setDeckData(backCards(5));
  EXPECT_FALSE(back->getRestLabel()->isVisible()) << "no rest for five cards";
  back->setDeckData(backCards(2));
  EXPECT_EQ(0u, back->getThumb(3)->getCardId()) << "a shorter list empties the tiles behind it";
  EXPECT_FALSE(back->getThumb(3)->getCardThumbnail()->isVisible());
}

TEST_F(PvpDeckGroupsTest, ThePartnerCardShowsTheLeaderMarkWhereverItSits) {
  setPartner("uc-3");
  auto* front = load<CCBPartsPvpDeckFrontGroup, CCBPartsPvpDeckFrontGroupBuilderLoader>(CCBPartsPvpDeckFrontGroup::kLayout);
  auto* back = load<CCBPartsPvpDeckBackGroup, CCBPartsPvpDeckBackGroupBuilderLoader>(CCBPartsPvpDeckBackGroup::kLayout);
  ASSERT_TRUE(front && back);
  struct Case {
    const char* where;
    std::vector<Work::PvpDeckCard> main;
    std::vector<Work::PvpDeckCard> sub;
    const char* marked;
  };
  const Case cases[] = {
    { "leader of group 2", { deckCard(1, 1, 1, 1), deckCard(3, 2, 1, 1) }, { deckCard(2, 0, 0, 2) }, "leader 2" },
    { "place 3 of group 1", { deckCard(1, 1, 1, 1), deckCard(3, 1, 3, 1) }, { deckCard(2, 0, 0, 2) }, "place thumb 2" },
    { "third back card", { deckCard(1, 1, 1, 1) }, { deckCard(2, 0, 0, 2), deckCard(4, 0, 0, 2), deckCard(3, 0, 0, 2) }, "back 3" },
  };
  for (const Case& c : cases) {
    front->setDeckData(c.main);
    back->setDeckData(c.sub);
    std::vector<std::string> marked;
    for (int g = 1; g <= 5; ++g) {
      if (leaderMark(front->getLeader(g))) marked.push_back("leader " + std::to_string(g));
    }
    for (int i = 1; i <= 10; ++i) {
      if (leaderMark(front->getThumb(i))) marked.push_back("place thumb " + std::to_string(i));
    }
    for (int i = 1; i <= 5; ++i) {
      if (leaderMark(back->getThumb(i))) marked.push_back("back " + std::to_string(i));
    }
    EXPECT_EQ(std::vector<std::string>{ c.marked }, marked) << c.where;
  }
}

TEST_F(PvpDeckGroupsTest, AnEmptyLeaderPlaceShowsTheEmptyFrameBesideFilledPlaces) {
  auto* front = load<CCBPartsPvpDeckFrontGroup, CCBPartsPvpDeckFrontGroupBuilderLoader>(CCBPartsPvpDeckFrontGroup::kLayout);
  ASSERT_NE(nullptr, front);
  front->setDeckData({ deckCard(1, 1, 1, 1), deckCard(2, 2, 2, 1), deckCard(3, 2, 3, 1) });
  EXPECT_EQ(41u, front->getLeader(1)->getCardId());
  EXPECT_TRUE(front->getLeader(1)->getCardThumbnail()->isVisible());
  EXPECT_EQ(0u, front->getLeader(2)->getCardId());
  EXPECT_FALSE(front->getLeader(2)->getCardThumbnail()->isVisible()) << "the empty leader frame";
  EXPECT_EQ("uc-2", front->getThumb(3)->getUserCardId());
  EXPECT_EQ("uc-3", front->getThumb(4)->getUserCardId());
  EXPECT_TRUE(front->getThumb(3)->getCardThumbnail()->isVisible());

  front->removeCard();
  EXPECT_EQ(0u, front->getLeader(1)->getCardId());
  EXPECT_EQ(0u, front->getThumb(3)->getCardId());
}

TEST_F(PvpDeckGroupsTest, TapsNameTheGroupOfTheLeaderOrPlaceAndTheBackStrip) {
  auto* front = load<CCBPartsPvpDeckFrontGroup, CCBPartsPvpDeckFrontGroupBuilderLoader>(CCBPartsPvpDeckFrontGroup::kLayout);
  ASSERT_NE(nullptr, front);
  front->setDeckData({ deckCard(1, 3, 1, 1), deckCard(2, 2, 2, 1) });
  front->setDelegate(&m_taps);
  m_finger.tap(CCPoint(64 * 2 + 30, 160));  // leader of group 3
  m_finger.tap(CCPoint(64 * 2 + 30, 95));   // thumb 3: place 2 of group 2
  front->getLeader(4)->setGroupNumber(0);
  m_finger.tap(CCPoint(64 * 3 + 30, 160));  // a leader of no group
  EXPECT_EQ((std::vector<std::string>{ "group 3", "group 2", "front" }), m_taps.events);
  front->removeFromParent();

  auto* back = load<CCBPartsPvpDeckBackGroup, CCBPartsPvpDeckBackGroupBuilderLoader>(CCBPartsPvpDeckBackGroup::kLayout);
  ASSERT_NE(nullptr, back);
  back->setDeckData(backCards(2));
  back->setDelegate(&m_taps);
  m_taps.events.clear();
  m_finger.tap(CCPoint(90, 30));
  EXPECT_EQ(std::vector<std::string>{ "back" }, m_taps.events);
}

TEST_F(PvpDeckGroupsTest, ClearingASlotTakesItsCardOutOfTheSumsAndHidesItsCancelMark) {
  auto* board = load<CCBPartsDeckContainer, CCBPartsDeckContainerBuilderLoader>(CCBPartsDeckContainer::kLayout);
  ASSERT_NE(nullptr, board);
  for (int slot = 1; slot <= 3; ++slot) board->setUserCardThumb(slot, "uc-" + std::to_string(slot), 40 + slot);
  EXPECT_STREQ("600", board->getAttackLabel()->getString());
  EXPECT_STREQ("60", board->getDefenceLabel()->getString());
  EXPECT_TRUE(board->isFullCardSetted());

  board->resetUserCardThumb(2);
  EXPECT_STREQ("400", board->getAttackLabel()->getString());
  EXPECT_STREQ("40", board->getDefenceLabel()->getString());
  EXPECT_FALSE(board->getCancelNode(2)->isVisible());
  EXPECT_TRUE(board->getCancelNode(1)->isVisible());
  EXPECT_EQ("", board->getTargetUserCardId(2));
  EXPECT_FALSE(board->isFullCardSetted());
  EXPECT_TRUE(board->isHaveCard());

  board->setUserCardThumb(1, "uc-5", 45);  // a slot's card replaced
  EXPECT_STREQ("800", board->getAttackLabel()->getString());
  board->removeCardList("uc-5");
  board->removeCardList("uc-3");
  EXPECT_FALSE(board->isHaveCard());
  EXPECT_STREQ("0", board->getAttackLabel()->getString());
}

TEST_F(PvpDeckGroupsTest, AShorterSkillListEmptiesEveryLabelItDoesNotFill) {
  auto* board = load<CCBPartsDeckContainer, CCBPartsDeckContainerBuilderLoader>(CCBPartsDeckContainer::kLayout);
  ASSERT_NE(nullptr, board);
  board->showSkillNames({ "一", "二", "三", "四" });
  EXPECT_STREQ("四", board->getSkillLabel(4)->getString());
  board->showSkillNames({ "五" });
  EXPECT_STREQ("五", board->getSkillLabel(1)->getString());
  for (int i = 2; i <= 4; ++i) EXPECT_STREQ("", board->getSkillLabel(i)->getString()) << i;
}

TEST_F(PvpDeckGroupsTest, ASlotOutsideOneToThreeLogsTheAssertionAndYieldsNothing) {
  auto* board = load<CCBPartsDeckContainer, CCBPartsDeckContainerBuilderLoader>(CCBPartsDeckContainer::kLayout);
  ASSERT_NE(nullptr, board);
  const size_t before = logLinesContaining("Assert failed: linePosは1-3で入力");
  EXPECT_EQ(nullptr, board->getDeckCardThumb(0));
  EXPECT_EQ(nullptr, board->getCancelNode(4));
  board->setUserCardThumb(4, "uc-1", 41);
  EXPECT_EQ(before + 3, logLinesContaining("Assert failed: linePosは1-3で入力"));
  EXPECT_TRUE(board->getCardList().empty());
  EXPECT_FALSE(board->isDownloading(4));
  EXPECT_EQ(nullptr, board->getSkillLabel(5));
  EXPECT_EQ(1u, logLinesContaining("Assert failed: illigal argument exception"));
}

}  // namespace
