// @file The wish header, bingo menu and popup contents read from the development layouts: every
// member binds, the header shows a sheet and its buttons answer through the touch dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMaterialGet.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeader.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderMessageArea.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderSheetProgress.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeWishPvp.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpSelectItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvp.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooter.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultGetMaterial.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultText.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkill.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/user/IUser.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/WishDevLayouts.h"

namespace wishtest {
namespace {

using P = devlayouts::WishPoints;

// Logs each press by name in one list, so a single comparison shows which buttons answered, in
// which order, and that nothing else fired. The end of a fever is not recorded, as it is no press.
class Pressed : public CCBPartsWishHeaderDelegate {
 public:
  void pressedWishHeaderMenu() override { calls.push_back("menu"); }
  void pressedWishHeaderBingo() override { calls.push_back("bingo"); }
  void pressedWishHeaderRoulette(Work::RouletteInfo) override { calls.push_back("roulette"); }
  void pressedMessageAreaText() override { calls.push_back("message"); }
  void feverEnded() override {}
  std::vector<std::string> calls;
};

class WishDevLayoutsTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    // Parts read their layouts from the sandbox bundle when they are loaded, so all wish layouts
    // are written before a test body runs.
    for (const auto& [name, layout] : devlayouts::wishLayouts()) layout.writeTo(m_sandbox.bundle(), name);
    // The sheet has to exist before a test builds a bingo for id 80; the bingo menu test later
    // expects this sheet to show the number 1.
    addSheet(80, 1, plainCells({ 5 }));
    testsupport::createMasterTable<IUser>();
    testsupport::createMasterTable<MSeasonPvp>();
  }
  // Counts the log lines naming the member binding function. The number is a running total, so a
  // test takes it before loading and compares it afterwards; the absolute value means nothing.
  static size_t bindingErrors() { return logLines("function:onAssignCCBMemberVariable"); }
};

// Checks the bindings first, then gives the header a sheet, then taps it. The later steps use
// members that the earlier ones proved to be present.
TEST_F(WishDevLayoutsTest, TheHeaderBindsEveryMemberShowsASheetAndAnswersItsButtons) {
  const size_t errors = bindingErrors();
  auto* header = load<CCBPartsWishHeader, CCBPartsWishHeaderBuilderLoader>(CCBPartsWishHeader::kLayout);
  ASSERT_NE(nullptr, header);
  EXPECT_EQ(errors, bindingErrors());
  // Collected into one vector so a failure prints all the flags at once, and the position of a
  // false one tells which member is unbound.
  const std::vector<bool> bound { header->getSheetProgress() != nullptr, header->getCurrentBingo() != nullptr,
                                   header->getNextBingo() != nullptr,      header->getMessageArea() != nullptr,
                                   header->getRouletteGauge() != nullptr,  header->getFeverNode() != nullptr,
                                   header->getFeverBelt() != nullptr,      header->getFeverTime() != nullptr,
                                   header->getNoticeIcon() != nullptr };
  EXPECT_EQ(std::vector<bool>(bound.size(), true), bound);
  Pressed pressed;
  // Set before the taps, since the presses are reported to the delegate alone.
  header->setDelegate(&pressed);
  header->initHeader(bingo(80, { 1, 5 }));
  // With 1 and 5 given for sheet 80, the header features cell 2, and the condition text read below
  // is the one its sheet progress shows for it.
  EXPECT_EQ(2, header->getFeaturedCell());
  EXPECT_EQ("ライバル生徒に5回勝利", std::string(header->getSheetProgress()->getConditionLabel()->getString()));
  EXPECT_EQ(3u, header->getMessageArea()->getLayoutHints().size());
  // The y of the ticker's lower edge, with y growing upwards: the header fills the top of the
  // screen and the ticker lies under it. Adding the ticker height gives the header's lower edge,
  // so the taps below land 50 and 45 above that edge.
  const float top = devlayouts::kDesignHeight - P::kHeaderHeight - P::kTickerHeight;
  testsupport::TouchSimulator finger;
  finger.tap(CCPoint(296, top + P::kTickerHeight + 50));
  finger.tap(CCPoint(50, top + P::kTickerHeight + 45));
  // Exactly one entry per tap also shows that the two touch areas do not overlap at these points.
  EXPECT_EQ((std::vector<std::string> { "menu", "bingo" }), pressed.calls);
}

TEST_F(WishDevLayoutsTest, TheBingoMenuAndThePopupContentsBindEveryMember) {
  // One baseline serves all the loads in this test, so the closing comparison covers the bingo
  // menu and the three popup contents together. It tells that a binding failed, and the log tells
  // which.
  const size_t errors = bindingErrors();
  auto* menu = load<CCBPartsWishBingoMenu, CCBPartsWishBingoMenuBuilderLoader>(CCBPartsWishBingoMenu::kLayout);
  ASSERT_NE(nullptr, menu);
  // Fatal, because the current sheet is dereferenced after initBingo.
  ASSERT_NE(nullptr, menu->getCurrentSheet());
  ASSERT_NE(nullptr, menu->getNextSheet());
  menu->initBingo(bingo(80, { 1 }));
  EXPECT_EQ("1", std::string(menu->getCurrentSheet()->getSheetNumber()->getString()));
  auto* contents = load<CCBPartsWishContainerMenu, CCBPartsWishContainerMenuBuilderLoader>(CCBPartsWishContainerMenu::kLayout);
  ASSERT_NE(nullptr, contents);
  // The tag decides what a menu button does, so the development layout must carry the help tag on
  // this very button.
  EXPECT_EQ(P::kMenuHelp, contents->getButton(5)->getTag());
  auto* points = load<CCBPartsWishContainerBingo, CCBPartsWishContainerBingoBuilderLoader>(CCBPartsWishContainerBingo::kLayout);
  ASSERT_NE(nullptr, points);
  points->setLabelInfo(1200);
  EXPECT_STREQ("1,200pt", points->getPointsLabel()->getString());
  auto* material = load<CCBPartsWishContainerMaterialGet, CCBPartsWishContainerMaterialGetBuilderLoader>(
      CCBPartsWishContainerMaterialGet::kLayout);
  ASSERT_NE(nullptr, material);
  EXPECT_NE(nullptr, material->getAfterLabel());
  EXPECT_EQ(errors, bindingErrors());
}

TEST_F(WishDevLayoutsTest, TheRivalBattleResultBindsEveryMemberAndItsButtonShowsTheMaterials) {
  // SetUp wrote just the wish layouts. The full set is added before the load, so parts nested in
  // the result that belong to other screens find their layouts too.
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
  Data::WishGameData record;
  record.pvpResult.win = true;
  // The battle's outcome has to be in the shared game data before the result part loads, as the
  // part receives no record from the test.
  Data::GameDataManager::sharedManager()->setWishGameData(&record);
  const size_t errors = bindingErrors();
  auto* result = load<CCBPartsWishPvpResult, CCBPartsWishPvpResultBuilderLoader>(CCBPartsWishPvpResult::kLayout);
  ASSERT_NE(nullptr, result);
  // The view is a part nested in the result, so its own members are checked along with the outer
  // ones in the list below.
  CCBPartsWishPvpResultGetMaterial* view = result->getMaterialView();
  ASSERT_NE(nullptr, view);
  const std::vector<bool> bound { result->getPvpResult() != nullptr, result->getBackgroundNode() != nullptr,
                                   result->getResultButton() != nullptr, view->getScrollView() != nullptr,
                                   view->getButtons() != nullptr,     view->getBelovedNode() != nullptr,
                                   view->getSkipButton() != nullptr,  view->getBonusSlot(6) != nullptr };
  EXPECT_EQ(std::vector<bool>(bound.size(), true), bound);
  EXPECT_EQ(1u, result->getBackgroundNode()->getChildrenCount());
  // The result button sits at the middle of the bottom edge. Tapping there, instead of calling its
  // handler, also proves that no other node takes the touch.
  testsupport::TouchSimulator().tap(CCPoint(devlayouts::kDesignWidth / 2, 60));
  EXPECT_TRUE(view->isVisible());
  // Being visible is not enough: the view's entry timeline must have been started as well.
  EXPECT_EQ("in", timelineOf(view));
  auto* details = load<CCBPartsWishContainerPvpResult, CCBPartsWishContainerPvpResultBuilderLoader>(
      CCBPartsWishContainerPvpResult::kLayout);
  ASSERT_NE(nullptr, details);
  // The cast checks the type of the first row's part, which a plain null check would not.
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsWishPvpResultText*>(details->getRowPart(0)));
  EXPECT_EQ(errors, bindingErrors());
}

// Takes a battle the way the game does: the execute reply is decoded into the wish data, copied to
// the rival battle data and read from there by the details' log. A break at any of these steps
// leaves the skill sections wrong.
TEST_F(WishDevLayoutsTest, AfterARivalBattleTheDetailsSkillsTabShowsTheBattlesSkills) {
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
  // Two skills of the enemy, a support skill and a super-cooperation skill of the player's side.
  m_server.setReply(pathOf(Work::WishWork::kApiWishQuestPvpExecute),
                    testsupport::LoopbackReply::json(apitest::okReply(
                        "\"pvpBattleType\":3,\"targetUserId\":55,\"win\":true,\"pvpBattleTurnList\":["
                        "{\"pvpBattleActionList\":[{\"enemy\":true,\"userCardId\":\"e1\",\"invocationSkill\":true},"
                        "{\"enemy\":false,\"userCardId\":\"p1\",\"invocationSupportSkill\":true}]},"
                        "{\"pvpBattleActionList\":[{\"enemy\":true,\"userCardId\":\"e2\",\"invocationSkill\":true},"
                        "{\"enemy\":false,\"userCardId\":\"p2\",\"invocationSuperCooperationSkill\":true,"
                        "\"superCooperationSkillId\":61}]}]")));
  // The reply is registered before the request goes out. The target, 55, matches the targetUserId
  // in the reply.
  Work::WishWork work;
  work.ApiRequestWishQuestPvpExecute(7, 55, 1, {});
  // The answer arrives asynchronously, so the loop has to run before the decoded battle can be
  // copied.
  pump(2);
  // Must come after the answer and before the details load: the log is built from parts shared
  // with the ordinary rival battles, which know nothing of the wish record.
  Work::WishWork::copyWishGameDataToPvpGameData();

  auto* details = load<CCBPartsWishContainerPvpResult, CCBPartsWishContainerPvpResultBuilderLoader>(
      CCBPartsWishContainerPvpResult::kLayout);
  ASSERT_NE(nullptr, details);
  ASSERT_NE(nullptr, details->getTableView());
  // CCTableView builds cells just for the rows in view, so the log's part has to be scrolled into
  // view before row 2 is asked for.
  details->getTableView()->setContentOffset(CCPointZero);  // the battle log's row at the bottom
  auto* log = dynamic_cast<CCBPartsPvpResultListContainer*>(details->getRowPart(2));
  ASSERT_NE(nullptr, log);
  // The skill tab has to be the current one, because the container holds the contents of the open
  // tab as its single child, and the cast below expects that child to be the skill list.
  ASSERT_EQ(CCBPartsPvpResultListContainer::kSkillTab, log->getCurrentTab());
  using Skills = CCBPartsPvpResultListContainerSkill;
  ASSERT_NE(nullptr, log->getResultContainerNode());
  ASSERT_EQ(1u, log->getResultContainerNode()->getChildrenCount());
  auto* skills = dynamic_cast<Skills*>(log->getResultContainerNode()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, skills);
  struct Section {
    int tag;
    unsigned rows;
  };
  // Skills e1 and e2 give two rows in the skill section, and p1's support skill gives one. The
  // fourth action, p2's, belongs to neither and is checked through the cooperation entries.
  for (const Section& section : { Section { Skills::kSkillTag, 2 }, Section { Skills::kSupportTag, 1 } }) {
    EXPECT_EQ(section.rows, skills->getAddNode(section.tag)->getChildrenCount()) << section.tag;
    // A section with rows must hide its "no entry" label, or the label would show together with
    // the rows.
    EXPECT_FALSE(skills->getNoEntryLabel(section.tag)->isVisible()) << section.tag;
  }
  EXPECT_FALSE(skills->getNoEntryLabel(Skills::kCooperationTag)->isVisible());
  // The entry pairs the skill id 61 from the reply with its kind, so an ordinary cooperation skill
  // with the same id would not match.
  EXPECT_EQ((std::vector<Skills::CooperationEntry> { { 61, Skills::kSuperCooperationKind } }),
            skills->getCooperationEntries());
}

TEST_F(WishDevLayoutsTest, TheRivalPanelAndItsPotionChoiceBindEveryMember) {
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
  // Taken after the layouts are written and before the first load, so the comparison at the end
  // counts binding errors from the panel and the potion choice and nothing earlier.
  const size_t errors = bindingErrors();
  auto* panel = load<CCBPartsWishPvp, CCBPartsWishPvpBuilderLoader>(CCBPartsWishPvp::kLayout);
  ASSERT_NE(nullptr, panel);
  // The nested parts are dereferenced below, so a missing one ends the test here instead of
  // crashing it.
  ASSERT_NE(nullptr, panel->getPrepare());
  ASSERT_NE(nullptr, panel->getFooter());
  EXPECT_NE(nullptr, panel->getFooter()->getGauge());
  // The attack buttons are found by their tags 1 to 3 among the footer's direct children; a button
  // moved under another node of the layout would no longer be found this way.
  for (int tag = 1; tag <= 3; ++tag) {
    EXPECT_NE(nullptr, panel->getFooter()->getChildByTag(tag)) << "attack button " << tag;
  }
  ASSERT_NE(nullptr, panel->getBanner());
  // The reward button is looked up through the banner by its tag, so the layout has to keep that
  // tag on it.
  EXPECT_NE(nullptr, WishPartsSupport::findTagged(panel->getBanner(), CCBPartsWishPvp::kBannerRewardButton));
  auto* potions = load<CCBPartsWishContainerPvpSelectItem, CCBPartsWishContainerPvpSelectItemBuilderLoader>(
      CCBPartsWishContainerPvpSelectItem::kLayout);
  ASSERT_NE(nullptr, potions);
  EXPECT_NE(nullptr, potions->getLeftButton());
  EXPECT_NE(nullptr, potions->getRightButton());
  ASSERT_NE(nullptr, potions->getGauge());
  // Pips are indexed from zero, so kPipCount - 1 is the last one. A layout with too few pips fails
  // here.
  EXPECT_NE(nullptr, potions->getGauge()->getPip(CCBPartsGaugeWishPvp::kPipCount - 1));
  EXPECT_EQ(errors, bindingErrors());
}

}  // namespace
}  // namespace wishtest
