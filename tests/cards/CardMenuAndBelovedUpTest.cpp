// @file Tests of the card menu (scenes, voices, campaign balloon) and of the bond-up popup
// (messages, figures, the "+n" digits).
#include <string>
#include <vector>

#include "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCard.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MCalculationApply.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/cards/CardPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace cardstest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

class CardMenuTest : public CardPartsTest {
 protected:
  // Builds the menu with six buttons, each carrying its own node as a child. The member names and
  // the selector have to match what the menu binds, which the tests check through bindingErrors().
  CCBPartsContainerCard* loadMenu() {
    LayoutNode root("CCBPartsContainerCard");
    root.contentSize(300, 400);
    for (int i = 0; i < 6; ++i) {
      // Names count from 1 but tags from 1000: ccbBtn1_ has tag 1000 and ccbBtn6_ has tag 1005.
      // The centres are 60 apart and the buttons 50 high, so a simulated tap hits one button only.
      root.child(button("ccbBtn" + std::to_string(i + 1) + "_", "cardBtnClicked:", 1000 + i, 150, 40 + 60 * i, 200, 50))
          .child(node("ccbNode" + std::to_string(i + 1) + "_", 260, 40 + 60 * i));
    }
    // Starts at y = 0, away from the place the balloon test expects, so that test can tell that
    // the menu moved it.
    root.child(node("ccbNodeCampaign_", 260, 0));
    writeLayout("CCBPartsContainerCard", root);
    auto* menu = dynamic_cast<CCBPartsContainerCard*>(
        Util::loadCustomParts("CCBPartsContainerCard", CCBPartsContainerCardBuilderLoader::loader()));
    if (menu) scene()->addChild(menu);
    return menu;
  }
  // Creates the table itself because the shared SetUp does not. Call it before loadMenu(), since
  // the menu places its balloon while loading. The dates run from 2000 to 2099 and the daily times
  // cover the whole day, so only the target type decides what is shown.
  static void insertCampaign(int changeTargetType) {
    createTable(Data::MasterRowLayout<MCalculationApply>::get());
    insertRow("MCalculationApply", { { "changeTargetType", std::to_string(changeTargetType) },
                                     { "functionMenuType", "2" },
                                     { "balloonImagePath", "balloon.png" },
                                     { "menuImagePath", "menu.png" },
                                     { "startDatetime", "2000-01-01T00:00:00" },
                                     { "endDatetime", "2099-01-01T00:00:00" },
                                     { "startTime", "1970-01-01T00:00:00" },
                                     { "endTime", "1970-01-01T23:59:59" } });
  }
};

TEST_F(CardMenuTest, EachButtonOpensItsSceneWithItsVoice) {
  CCBPartsContainerCard* menu = loadMenu();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(0u, bindingErrors());
  // Listed in tag order, so the entry at index i belongs to tag 1000 + i. Tag 1006, one past the
  // last button, gives 0 for no scene.
  const int scenes[] = { 2200, 2000, 2100, 2400, 3000, 2302 };
  for (int i = 0; i < 6; ++i) EXPECT_EQ(scenes[i], CCBPartsContainerCard::sceneOfTag(1000 + i)) << i;
  EXPECT_EQ(0, CCBPartsContainerCard::sceneOfTag(1006));
  // getButton() counts from 0: button 1 has tag 1001 and asks for scene 2000, the second entry
  // above.
  testsupport::TouchSimulator().tap(menu->getButton(1));
  EXPECT_EQ((std::vector<int> { 2000 }), askedScenes());
  // The priority set on the menu has to reach its buttons; the last one stands for them here.
  menu->setTouchPriority(-200);
  EXPECT_EQ(-200, menu->getButton(5)->getTouchPriority());
}

TEST_F(CardMenuTest, TheCampaignBalloonStandsOverTheNodeOfItsTarget) {
  struct Case {
    int target, node;
  };
  // The targets lie on and between the limits of the ranges. Up to 499 the results fit target /
  // 100 + 1, so 99 gives 1, 100 gives 2 and 250 gives 3. The two targets from 500 up give 0, which
  // stands for no node.
  const Case cases[] = { { 1, 1 }, { 99, 1 }, { 100, 2 }, { 250, 3 }, { 300, 4 }, { 499, 5 }, { 500, 0 }, { 900, 0 } };
  for (const Case& c : cases) EXPECT_EQ(c.node, CCBPartsContainerCard::nodeIndexOfTarget(c.target)) << c.target;

  writeImage("balloon.png", 40, 20);
  // Fixes the clock inside the campaign's dates before the menu loads, so the result does not
  // depend on the day the test runs.
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
  insertCampaign(150);  // an evolution campaign
  CCBPartsContainerCard* menu = loadMenu();
  ASSERT_NE(nullptr, menu);
  // The balloon is already in place after loading, without a call to setBadge() from the test.
  EXPECT_FLOAT_EQ(menu->getNode(2)->getPositionY() + 22.0f, menu->getNodeCampaign()->getPositionY());
  EXPECT_EQ(1u, menu->getNodeCampaign()->getChildrenCount());
  menu->setBadge();  // once, however often it is asked
  EXPECT_EQ(1u, menu->getNodeCampaign()->getChildrenCount());
  // Drops the fixed clock, which would otherwise stay in the shared instance for later tests.
  ZelvothTime::destroyInstance();
}

// Prepares one kind of card whose limits and bonus steps lead to the different messages, plus the
// layouts and digit images that the popup loads.
class BelovedUpTest : public CardPartsTest {
 protected:
  void SetUp() override {
    CardPartsTest::SetUp();
    // Kind 8: bond limit 100 at first, 300 at last, 100 a step; bonuses at 50 and 150.
    insertKind(8, 11, { { "initialMaxCardBelovedPoint", "100" }, { "finalMaxCardBelovedPoint", "300" },
                        { "convergeAddMaxCardBelovedPoint", "100" }, { "cardBelovedBonusId", "4" } });
    for (const char* limen : { "50", "150" }) {
      insertRow("MCardBelovedBonus", { { "cardBelovedBonusId", "4" }, { "cardBelovedPointLimen", limen } });
    }
  }
  // Writes the digit layout, the digit sheet and the popup's own layout before loading, because
  // the popup looks them up by file name.
  CCBPartsContainerCardBelovedUp* loadPopup() {
    LayoutNode digits("CCNode");
    digits.tag(1);
    // Three digit sprites with tags 1 to 3 sit in a holder that also has tag 1. shownFrames()
    // walks the same path, so the two must change together.
    for (int tag = 1; tag <= 3; ++tag) {
      LayoutNode digit("CCSprite");
      digit.tag(tag).position(20.0f * tag, 0);
      digits.child(digit);
    }
    LayoutNode number("CCNode");
    number.child(digits);
    writeLayout("CCBPartsCardBelovedPopUpNumber", number);
    // The digit sheet: frame "d.png" at x = 10 d.
    std::string entries;
    // The frame's x is ten times the digit, so a sprite's texture rectangle tells which digit it
    // shows. The ten frames take up 100 pixels of the 128-pixel image.
    for (int d = 0; d <= 9; ++d) {
      entries += "<key>" + std::to_string(d) + ".png</key><dict><key>frame</key><string>{{" + std::to_string(10 * d) +
                 ",0},{10,16}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                 "<key>sourceSize</key><string>{10,16}</string></dict>";
    }
    writeImage("shinaido_number.png", 128, 16);
    m_files.bundle().write("shinaido_number.plist",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
                               entries +
                               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                               "<key>textureFileName</key><string>shinaido_number.png</string></dict></dict></plist>\n");
    // The gauge is a custom part with a layout class of its own, bound to the popup as a member of
    // the document root.
    LayoutNode gauge("CCBPartsGaugeCardBeloved");
    gauge.member("ccbPartsGaugeCardBeloved_", kCCBTargetTypeDocumentRoot);
    LayoutNode root("CCBPartsContainerCardBelovedUp");
    root.contentSize(270, 300)
        .child(label("ccbLabelTitle_"))
        .child(label("ccbLabelWarning_"))
        .child(label("ccbLabelLovedOld_"))
        .child(label("ccbLabelLovedNow_"))
        .child(label("ccbLabelAttackOld_"))
        .child(label("ccbLabelAttackNow_"))
        .child(label("ccbLabelDefenseOld_"))
        .child(label("ccbLabelDefenseNow_"))
        .child(node("ccbNodeTitle_", 135, 280).contentSize(200, 30))
        .child(node("ccbNodeCard_", 60, 200).contentSize(120, 120))
        .child(node("ccbNodeUpValue_", 200, 200))
        .child(gauge);
    writeLayout("CCBPartsContainerCardBelovedUp", root);
    auto* popup = dynamic_cast<CCBPartsContainerCardBelovedUp*>(Util::loadCustomParts(
        "CCBPartsContainerCardBelovedUp", CCBPartsContainerCardBelovedUpBuilderLoader::loader()));
    if (popup) scene()->addChild(popup);
    return popup;
  }
  // The frame x of each shown digit sprite, from tag 1.
  static std::vector<float> shownFrames(CCBPartsContainerCardBelovedUp* popup) {
    std::vector<float> xs;
    // Reading the first child also covers repeated calls: if an older number stayed in front of
    // the new one, the later checks would see the old digits.
    CCNode* number = static_cast<CCNode*>(popup->getNodeUpValue()->getChildren()->objectAtIndex(0));
    CCNode* holder = number->getChildByTag(1);
    for (int tag = 1; tag <= 3; ++tag) {
      auto* digit = static_cast<CCSprite*>(holder->getChildByTag(tag));
      if (digit->isVisible()) xs.push_back(digit->getTextureRect().origin.x);
    }
    return xs;
  }
};

TEST_F(BelovedUpTest, TheMessageTellsWhatTheNextRiseBrings) {
  insertCard("bonus", 8, { { "cardBelovedPoint", "30" }, { "maxCardBelovedPoint", "100" } });
  insertCard("converge", 8, { { "cardBelovedPoint", "100" }, { "maxCardBelovedPoint", "100" } });
  insertCard("last", 8, { { "cardBelovedPoint", "260" }, { "maxCardBelovedPoint", "300" } });
  struct Case {
    const char* id;
    int newPoint;
    const char* expected;
    bool limit;
  };
  // Worked through: from 30 the next bonus is at 50, so 20 are missing. At 100 the card has
  // reached its own limit but not the final 300, so a breakthrough is offered. At 260 both bonuses
  // lie behind, leaving 300 - 260 = 40. At 300 nothing is left and the limit flag is set.
  const Case cases[] = {
    { "bonus", 30, "あと20アップで追加ボーナス!", false },
    { "converge", 100, "親愛度突破で生徒の親愛度上限をアップ!", false },
    { "last", 260, "あと40アップで親愛度MAX!", false },
    { "last", 300, "親愛度が限界までアップしました!", true },
  };
  for (const Case& c : cases) {
    // Reset for each case, so a flag left over from the one before cannot pass for a result.
    bool limit = false;
    EXPECT_EQ(c.expected, CCBPartsContainerCardBelovedUp::message(c.id, c.newPoint, 300, &limit)) << c.id;
    EXPECT_EQ(c.limit, limit) << c.id;
  }
}

TEST_F(BelovedUpTest, ShowsTheFiguresTheGaugeAndTheRiseInDigits) {
  insertCard("a", 8, { { "cardBelovedPoint", "30" }, { "maxCardBelovedPoint", "100" } });
  CCBPartsContainerCardBelovedUp* popup = loadPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(0u, bindingErrors());
  // The gauge's point label is already off after loading, before any data is set.
  EXPECT_FALSE(popup->getGauge()->isLabelPointVisible());
  // Title 2, bond 5 to 30, card limit 100, final limit 300, then attack 10 to 25 and defense 0 to
  // 5. The rise in digits is not passed in; it follows as 30 - 5 = 25.
  popup->setData("a", 2, 5, 30, 100, 300, 10, 25, 0, 5);
  EXPECT_EQ("ui_popup_text_shinaido_002.png", popup->getTitleImageName());
  EXPECT_STREQ("あと20アップで追加ボーナス!", popup->getLabelTitle()->getString());
  EXPECT_EQ(CCBPartsContainerCardBelovedUp::kMessageColor.r, popup->getLabelTitle()->getColor().r);
  EXPECT_STREQ("5", popup->getLabelLovedOld()->getString());
  EXPECT_STREQ("30", popup->getLabelLovedNow()->getString());
  // The bonus figures carry a plus sign even at zero, unlike the bond figures above.
  EXPECT_STREQ("+10", popup->getLabelAttackOld()->getString());
  EXPECT_STREQ("+25", popup->getLabelAttackNow()->getString());
  EXPECT_STREQ("+0", popup->getLabelDefenseOld()->getString());
  EXPECT_STREQ("+5", popup->getLabelDefenseNow()->getString());
  ASSERT_NE(nullptr, popup->getThumbnail());
  EXPECT_EQ(popup->getNodeCard(), popup->getThumbnail()->getParent());
  // Tag 1 holds the ones, so the digits read backwards, and the unused third sprite is hidden.
  EXPECT_EQ((std::vector<float> { 50.0f, 20.0f }), shownFrames(popup));  // 25: "5" then "2"

  popup->setUpValueAnime(7);
  // Going from two digits to one must hide the second sprite again.
  EXPECT_EQ((std::vector<float> { 70.0f }), shownFrames(popup));
  popup->setUpValueAnime(4321);  // more than three digits show 999
  EXPECT_EQ((std::vector<float> { 90.0f, 90.0f, 90.0f }), shownFrames(popup));
  // A number without a title of its own, such as 9, falls back to the first image.
  EXPECT_EQ("ui_popup_text_shinaido_001.png", std::string(CCBPartsContainerCardBelovedUp::titleImage(9)));
  EXPECT_EQ("ui_popup_text_shinaido_003.png", std::string(CCBPartsContainerCardBelovedUp::titleImage(3)));

  popup->setWarningMessage("注意", ccc3(1, 2, 3));
  EXPECT_STREQ("注意", popup->getLabelWarning()->getString());
  // The three channels differ, so a blue of 3 also shows that red and blue were not swapped.
  EXPECT_EQ(3, popup->getLabelWarning()->getColor().b);
}

}  // namespace
}  // namespace cardstest
