// @file The guild battle's BP menu and oracle against a loopback server: the BP marks, the
// oracle's quest-point cost from the configuration, the quest-point popup, one pick per opening,
// the answer's card, BP and text, and the refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/GvgWork.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBpMenu.h"
#include "Classes/ccb/parts/gvg/CCBPartsOracle.h"
#include "Classes/ccb/parts/gvg/CCBPartsOracleDelegate.h"
#include "Classes/ccb/parts/gvg/GvgItemUse.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/work/CommonDataWork.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Work::GvgWork;

// A layout node bound to the member variable `name` of the layout's root. The name has to match
// the one the part looks for, trailing underscore included, or the part is left without that node.
LayoutNode memberNode(const std::string& className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// A button that is both a member of the root and wired to the root's `selector` on release inside.
// Its 50 by 40 size gives the simulated taps an area to hit.
LayoutNode button(const std::string& name, const char* selector, float x, float y) {
  LayoutNode made = memberNode("CCControlButton", name, x, y);
  made.contentSize(50, 40).propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot,
                                              CCControlEventTouchUpInside);
  return made;
}

// Stands where the BP menu would and keeps the reported BP in order, so a test can tell one report
// from none or from two.
class Owner : public CCBPartsOracleDelegate {
 public:
  void cildApiResponce(int bp) override { reported.push_back(bp); }
  std::vector<int> reported;
};

class GvgBpMenuTest : public GvgTest {
 protected:
  // The base comes first, as the sandbox written to below belongs to it. The configuration table
  // starts without rows, so the cost falls back to its default unless a test sets one. The 25
  // quest points are chosen to lie between the two limits in use: enough for 20, too few for a
  // cost of 30.
  void SetUp() override {
    GvgTest::SetUp();
    testsupport::createMasterTable<MConfig>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    popupstest::writeImageTo(m_sandbox.bundle(), "ui_gvgevent_omikuji_card_002.png", 30, 40);
    writeLayouts();
    setQuestPoints(25);
  }
  // Writes a layout file into the sandbox bundle, where createFromCCB finds it by name. Each
  // listed timeline lasts 0.2 seconds; without any the part has nothing to play.
  void write(const std::string& name, const LayoutNode& root, const std::vector<std::string>& timelines = {}) const {
    LayoutBuilder layout;
    layout.root(root);
    for (const std::string& timeline : timelines) layout.sequence(timeline, 0.2f);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  void writeLayouts() const {
    LayoutNode menu(CCBPartsContainerGvgBpMenu::kLayout);
    // Gives ccbBp1_ to ccbBp5_, the five marks that also set the most BP the menu can show.
    for (int mark = 1; mark <= 5; ++mark) menu.child(memberNode("CCSprite", "ccbBp" + std::to_string(mark) + "_"));
    menu.child(button("ccbBtnOracle_", "pressedOracle:", 60, 100))
        .child(button("ccbBtnSupport_", "pressedSupport:", 160, 100))
        .child(button("ccbBtnPortion_", "pressedPortion:", 260, 100))
        .child(memberNode("CCLabelTTF", "ccbLabelOracleQuestPoint_").propText("string", ""));
    write(CCBPartsContainerGvgBpMenu::kLayout, menu);

    LayoutNode oracle(CCBPartsOracle::kLayout);
    const char* cards[] = { "Left", "Center", "Right" };
    for (int index = 0; index < 3; ++index) {
      const std::string card = cards[index];
      const float x = 60.0f + 100.0f * static_cast<float>(index);
      // The three cards share one selector, so the tag tells them apart: 100 for left, 200 for
      // center and 300 for right. They lie 100 apart, at x 60, 160 and 260, so the 50-wide buttons
      // do not overlap and a tap hits just one.
      oracle.child(memberNode("CCSprite", "ccbCardOpen" + card + "_", x, 240))
          .child(memberNode("CCSprite", "ccbCardReverse" + card + "_", x, 240))
          .child(button("ccbCardTouch" + card + "_", "pressedCard:", x, 240).tag(100 * (index + 1)));
    }
    oracle.child(memberNode("CCControlButton", "ccbTouchGuard_"))
        .child(memberNode("CCBPartsGaugeBarSprite", "ccbSpriteGaugeQuestPoint_"))
        .child(memberNode("CCLabelTTF", "ccbQuestPointLabel_").propText("string", ""))
        .child(memberNode("CCLabelTTF", "ccbLabelNavi_").propText("string", ""))
        .child(button("ccbBtnNavi_", "pressedButton:", 160, 60));
    write(CCBPartsOracle::kLayout, oracle, { "in", "turnLeft", "turnCenter", "turnRight", "out" });
  }
  // Stores one configuration row. The fields are fixed-size arrays: snprintf cuts a longer text to
  // fit and still ends it with a zero.
  static void setConfig(const char* key, const char* value) {
    MConfig row {};
    std::snprintf(row.configKeyType, sizeof(row.configKeyType), "%s", key);
    std::snprintf(row.value, sizeof(row.value), "%s", value);
    Data::CommonDataWork::setMConfig(row);
  }
  // Quest points fully recovered at this many.
  static void setQuestPoints(int points) {
    // Only the maximum is written. The current points follow as fully recovered, which is why the
    // oracle shows 25/25 for 25.
    Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus()->maxVital = points;
  }
  // Puts a part on the running scene and hands the same pointer back. ASSERT needs a function
  // returning void, so a null part is only reported here and passed on; the caller's own ASSERT
  // then stops the test.
  template <class Part>
  Part* add(Part* part) {
    EXPECT_NE(nullptr, part);
    if (part) scene()->addChild(part);
    return part;
  }
  // The popups among the scene's direct children, in child order. The array itself can be null
  // when the scene has no children, hence the test inside the loop condition.
  std::vector<CCBPartsPopupMaster*> popups() const {
    std::vector<CCBPartsPopupMaster*> found;
    CCArray* children = scene()->getChildren();
    for (unsigned int index = 0; children && index < children->count(); ++index) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(index))) found.push_back(popup);
    }
    return found;
  }
  // The first oracle among the scene's children, or null. Tests use it to see whether the menu
  // opened one.
  CCBPartsOracle* openOracle() const {
    CCArray* children = scene()->getChildren();
    for (unsigned int index = 0; children && index < children->count(); ++index) {
      if (auto* oracle = dynamic_cast<CCBPartsOracle*>(children->objectAtIndex(index))) return oracle;
    }
    return nullptr;
  }
  // Counts by path among the requests the server received, so calls to other interfaces do not
  // disturb the number.
  size_t oracleRequests() const {
    const std::string path = pathOf(apiOf(GvgWork::kOracle));
    size_t count = 0;
    for (const auto& request : m_server.requests()) count += request.path == path ? 1 : 0;
    return count;
  }
  // The name of the timeline now running, or an empty string when there is no animation manager or
  // nothing runs, so that callers can compare without a null check.
  static std::string running(CCNode* part) {
    auto* manager = dynamic_cast<CCBAnimationManager*>(part->getUserObject());
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }
};

TEST_F(GvgBpMenuTest, TheMarksShowTheReportedOrLiveBpAndTheCostComesFromTheConfiguration) {
  setConfig("GVG_ORACLE_USE_QUEST_POINT", "30");
  CCBPartsContainerGvgBpMenu* menu = add(CCBPartsContainerGvgBpMenu::createFromCCB());
  ASSERT_NE(nullptr, menu);
  EXPECT_STREQ("必要クエP:30", menu->getOracleCostLabel()->getString());
  EXPECT_EQ(0, menu->shownMarks()) << "no live BP";
  // The same call the oracle makes on its owner: it changes the marks and the remembered value
  // together.
  menu->cildApiResponce(3);
  EXPECT_EQ(3, menu->shownMarks());
  EXPECT_EQ(3, menu->getReportedBp());
  // 9 is more than there are marks, so the display stops at 5. The 0 after it must hide them again
  // and leave 0 as the reported value in place of the earlier 3.
  menu->updateBP(9);
  EXPECT_EQ(5, menu->shownMarks());
  menu->updateBP(0);
  EXPECT_EQ(0, menu->shownMarks());
  EXPECT_EQ(0, menu->getReportedBp());
}

TEST_F(GvgBpMenuTest, TheItemWorkReadsTheHeldBattlePointItems) {
  holdItemsOfEveryCategory();
  CCBPartsContainerGvgBpMenu* menu = add(CCBPartsContainerGvgBpMenu::createFromCCB());
  ASSERT_NE(nullptr, menu);
  // Comparing the whole list also fixes the order and rules out an item listed twice.
  EXPECT_EQ((std::vector<int> { 8, 10 }), itemIdsOf(*menu->getItemUse()->getItemWork()))
      << "the other categories and the item not held stay out";
}

TEST_F(GvgBpMenuTest, TooFewQuestPointsForTheCostOpenTheShopPopupWhileTheOracleRefusesOnlyBelowTwenty) {
  setConfig("GVG_ORACLE_USE_QUEST_POINT", "30");
  CCBPartsContainerGvgBpMenu* menu = add(CCBPartsContainerGvgBpMenu::createFromCCB());
  ASSERT_NE(nullptr, menu);
  menu->pressedOracle(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(nullptr, openOracle()) << "25 quest points are below the cost of 30";
  std::vector<CCBPartsPopupMaster*> opened = popups();
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ(333, opened[0]->getTag()) << "no quest-point items held";
  EXPECT_STREQ("クエPがなくなりました", opened[0]->getTitleLabel()->getString());
  EXPECT_STREQ("購買部", opened[0]->getButton(PopupMasterTypes::kPositive)->getButtonLabel()->getString());
  // Called on the menu directly, as the popup would on a press. The shop entry is noted in the
  // game data, and the popup itself stays on the scene.
  menu->pressedPopupPositiveButton(opened[0]);
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());

  // The oracle part itself asks only for 20.
  CCBPartsOracle* oracle = add(CCBPartsOracle::createFromCCB());
  ASSERT_NE(nullptr, oracle);
  oracle->pressedCard(oracle->getCardButton(CCBPartsOracle::kLeftTag), CCControlEventTouchUpInside);
  EXPECT_EQ(CCBPartsOracle::kLeftTag, oracle->getChosenTag());
  // One below the oracle's own limit of 20. The points are lowered before the second oracle is
  // created; its pick is refused, so no tag is kept.
  setQuestPoints(19);
  CCBPartsOracle* poor = add(CCBPartsOracle::createFromCCB());
  ASSERT_NE(nullptr, poor);
  poor->pressedCard(poor->getCardButton(CCBPartsOracle::kLeftTag), CCControlEventTouchUpInside);
  EXPECT_EQ(0, poor->getChosenTag());
  // One popup from the menu, still open, and one from this oracle. The first oracle, which had
  // enough points, opened none.
  EXPECT_EQ(2u, popups().size()) << "the quest-point popup again";
}

TEST_F(GvgBpMenuTest, AMissingCostReadsTwentyAndOpensTheOracle) {
  EXPECT_EQ(20, CCBPartsContainerGvgBpMenu::oracleCost());
  CCBPartsContainerGvgBpMenu* menu = add(CCBPartsContainerGvgBpMenu::createFromCCB());
  ASSERT_NE(nullptr, menu);
  // Without a row the label keeps the layout's empty text, although the cost used for the check is
  // 20. With 25 points the press goes straight to the oracle.
  EXPECT_STREQ("", menu->getOracleCostLabel()->getString());
  menu->pressedOracle(nullptr, CCControlEventTouchUpInside);
  CCBPartsOracle* oracle = openOracle();
  ASSERT_NE(nullptr, oracle);
  EXPECT_STREQ(CCBPartsOracle::kChooseText, oracle->getNaviLabel()->getString());
  EXPECT_STREQ("25/25", oracle->getQuestPointLabel()->getString());
  EXPECT_EQ("in", running(oracle));
}

TEST_F(GvgBpMenuTest, OnePickTurnsTheChosenCardWritesBpAndTellsTheMenu) {
  replyTo(apiOf(GvgWork::kOracle),
          okReply("\"oracleType\":1,\"bpRecovery\":2,\"bp\":4,\"bpRecoveryDatetime\":\"2020-01-01T12:00:00\""));
  Owner owner;
  CCBPartsOracle* oracle = add(CCBPartsOracle::createFromCCB());
  ASSERT_NE(nullptr, oracle);
  oracle->setOwner(&owner);
  testsupport::TouchSimulator finger;
  finger.tap(oracle->getCardButton(CCBPartsOracle::kLeftTag));
  // This tap comes before the answer has been handled, so the first tap itself must lock the
  // cards; waiting for the answer would let a second request out.
  finger.tap(oracle->getCardButton(CCBPartsOracle::kRightTag));
  answer(3);
  EXPECT_EQ(1u, oracleRequests()) << "the second tap sends nothing";
  // The answer's `bp` of 4 is the new total: it goes to the owner and into the game data.
  // `bpRecovery`, 2 here, only fills the text.
  EXPECT_EQ((std::vector<int> { 4 }), owner.reported);
  EXPECT_EQ(4, Data::GameDataManager::sharedManager()->getPvpBp());
  EXPECT_EQ("turnLeft", running(oracle));
  CCSprite* left = oracle->getOpenCard(CCBPartsOracle::kLeftTag);
  EXPECT_TRUE(left->isVisible());
  // The face comes from the answer and not from the card picked: oracleType 1 leads to the image
  // numbered 002.
  EXPECT_EQ(Zorvik::CCB::Parts::foundTexture("ui_gvgevent_omikuji_card_002.png"), left->getTexture());
  EXPECT_STREQ("BPが2回復しました。", oracle->getNaviLabel()->getString());
}

TEST_F(GvgBpMenuTest, AnAnswerWithoutAChosenCardChangesNothingAndRefusalsShowOrLeave) {
  Owner owner;
  CCBPartsOracle* oracle = add(CCBPartsOracle::createFromCCB());
  ASSERT_NE(nullptr, oracle);
  oracle->setOwner(&owner);
  Work::APIGvgOracleParam answerWithoutPick;
  // A BP of 9 makes a wrong write easy to see, both at the owner and in the game data. With no
  // card chosen the answer is dropped whole, and the text still asks for a pick.
  answerWithoutPick.bp = 9;
  answerWithoutPick.bpRecovery = 2;
  oracle->callbackGvgOracle(answerWithoutPick);
  EXPECT_TRUE(owner.reported.empty());
  EXPECT_NE(9, Data::GameDataManager::sharedManager()->getPvpBp());
  EXPECT_STREQ(CCBPartsOracle::kChooseText, oracle->getNaviLabel()->getString());

  replyTo(apiOf(GvgWork::kOracle), codeReply(24104, "\"errorMessage\":\"引けません\""));
  oracle->pressedCard(oracle->getCardButton(CCBPartsOracle::kCenterTag), CCControlEventTouchUpInside);
  answer(3);
  // The refusal forgets the chosen card but keeps the lock, so this oracle takes no further pick.
  // The server's message appears in a popup on the scene, and the scene manager's error popup
  // stays out of it.
  EXPECT_EQ(0, oracle->getChosenTag());
  EXPECT_TRUE(oracle->isLocked()) << "the lock stays";
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("SceneManager: error popup"));
  bool shown = false;
  for (CCBPartsPopupMaster* popup : popups()) {
    // Popups without a container text have no label, so the pointer is checked before its string
    // is read.
    shown = shown || (popup->getContainerStringLabel() &&
                      std::string(popup->getContainerStringLabel()->getString()) == "引けません");
  }
  EXPECT_TRUE(shown);

  // This code takes the other way: the scene manager shows the message, and closing it leaves for
  // another scene. The count of 1 includes the refusal above, which must have added nothing.
  oracle->callbackGvgError(24108, "終わりました");
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "SceneManager: error popup [エラー] 終わりました (閉じる leads to scene 16000)"));
}

TEST_F(GvgBpMenuTest, TheStandInsOracleAnswerTurnsTheCard) {
  // Answers with the development server's own reply file, so the part is checked against the
  // fields written there. The BP of 5 expected below comes from that file; a change there has to
  // be carried over here.
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/gvg/oracle.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  replyTo(apiOf(GvgWork::kOracle), text.str());
  CCBPartsOracle* oracle = add(CCBPartsOracle::createFromCCB());
  ASSERT_NE(nullptr, oracle);
  oracle->pressedCard(oracle->getCardButton(CCBPartsOracle::kCenterTag), CCControlEventTouchUpInside);
  answer(3);
  EXPECT_EQ("turnCenter", running(oracle));
  EXPECT_EQ(5, Data::GameDataManager::sharedManager()->getPvpBp());
}

}  // namespace
}  // namespace gvgtest
