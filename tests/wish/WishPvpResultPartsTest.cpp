// @file The rival battle result's small parts on fixture layouts: the rate digits from the sprite
// sheet, the banner layout of each bonus kind with its rate, a material icon's picture, and the
// rival's total record with its button to the profile.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiBonus.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiDigit.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultText.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/TouchSimulator.h"
#include "data/master/item/MConsumeItem.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Digit = CCBPartsWishPvpMojiDigit;

// Each test starts with a fixture sheet of ten digit frames and a dot, and with the digit part's
// layout. The rates can then be read back from the frames the sprites display, without looking at
// pixels.
class WishPvpResultPartsTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    std::vector<testsupport::SheetFrame> frames;
    // The digits stand side by side, 20 wide: digit 7 starts at x 140 and digit 9 ends at 200,
    // where the dot begins. Separate rectangles keep one frame from being taken for another.
    for (int digit = 0; digit <= 9; ++digit) {
      testsupport::SheetFrame frame;
      frame.x = digit * 20;
      frame.w = 20;
      frame.h = 30;
      char name[32];
      std::snprintf(name, sizeof name, "pvp_number_%02d.png", digit);
      frame.name = name;
      frames.push_back(frame);
    }
    testsupport::SheetFrame dot;
    dot.x = 200;
    dot.w = 10;
    dot.h = 30;
    // Unlike the digit frames, the dot's name has no ".png". shown() looks it up by this exact
    // spelling, so the two must change together.
    dot.name = "pvp_number_11";
    frames.push_back(dot);
    testsupport::writeSpriteSheet(m_sandbox.bundle(), Digit::kSheet, frames);

    testsupport::LayoutNode digit("CCBPartsWishPvpMojiDigit");
    digit.child(member("CCSprite", "ccbSpriteDigit1_"))
        .child(member("CCSprite", "ccbSpriteDigitDot_"))
        .child(member("CCSprite", "ccbSpriteDigitAfter1_", 10, 0));
    popupstest::writeLayoutTo(m_sandbox.bundle(), "CCBPartsWishPvpMojiDigit", digit);
  }
  // The digits the sprites show, the dot as ".", hidden sprites left out.
  static std::string shown(Digit* part) {
    std::string text;
    for (CCSprite* sprite : { part->getDigit(), part->getDot(), part->getAfter() }) {
      // An unbound or hidden sprite adds nothing, so a missing member shows up as a shorter text
      // and not as a crash.
      if (!sprite || !sprite->isVisible()) continue;
      CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
      if (CCSpriteFrame* dot = cache->spriteFrameByName("pvp_number_11"); dot && sprite->isFrameDisplayed(dot)) {
        text += '.';
      }
      for (int digit = 0; digit <= 9; ++digit) {
        char name[32];
        std::snprintf(name, sizeof name, "pvp_number_%02d.png", digit);
        CCSpriteFrame* frame = cache->spriteFrameByName(name);
        // The frame is null when the sheet did not load; the check then leaves the text empty and
        // the comparison in the test fails.
        if (frame && sprite->isFrameDisplayed(frame)) text += static_cast<char>('0' + digit);
      }
    }
    return text;
  }
};

// One part takes all the rates in turn, so whatever a rate fails to reset shows up in the next
// one.
TEST_F(WishPvpResultPartsTest, RatesShowOneOrTwoDigitsAndTenthsBelowTen) {
  auto* part = load<Digit, CCBPartsWishPvpMojiDigitBuilderLoader>("CCBPartsWishPvpMojiDigit");
  ASSERT_NE(nullptr, part);
  struct Case {
    float rate;
    const char* text;
    float afterX;  // checked while the after-digit shows
  };
  // 2.0 after 1.5: the dot and the tenths shown before are hidden again.
  const std::vector<Case> cases = { { 1.5f, "1.5", 48 }, { 2.0f, "2", 0 }, { 12.5f, "12", 38 }, { 3.2f, "3.2", 48 } };
  for (const Case& c : cases) {
    part->setDigitValue(c.rate);
    EXPECT_EQ(c.text, shown(part)) << c.rate;
    // The after-digit moves with its role: x 48 behind a dot, x 38 directly behind a first digit.
    // The 0 given for rate 2.0 is never compared, since that sprite is hidden.
    if (part->getAfter()->isVisible()) {
      EXPECT_FLOAT_EQ(c.afterX, part->getAfter()->getPositionX()) << c.rate;
    }
  }
}

TEST_F(WishPvpResultPartsTest, EachBonusKindHasItsBannerAndPassesItsRate) {
  // The index is the bonus kind. Kinds start at 1, so entry 0 is empty, and numbers beyond either
  // end give an empty name as well.
  const std::vector<std::string> layouts = {
    "", "CCBPartsWishPvpMojiKaikyu", "CCBPartsWishPvpMojiZenryokuAttack", "CCBPartsWishPvpMojiZenryoku",
    "CCBPartsWishPvpMojiTokkou", "CCBPartsWishPvpMojiFever", "CCBPartsWishPvpMojiWin",
  };
  for (int type = 0; type < static_cast<int>(layouts.size()); ++type) {
    EXPECT_EQ(layouts[type], CCBPartsWishPvpMojiBonus::layoutOf(type)) << type;
  }
  EXPECT_EQ("", CCBPartsWishPvpMojiBonus::layoutOf(7));
  EXPECT_EQ("", CCBPartsWishPvpMojiBonus::layoutOf(-1));

  testsupport::LayoutNode banner("CCBPartsWishPvpMojiBonus");
  // The banner holds the digit part as a nested document, which resolves to the layout written in
  // SetUp. Without it getDigit() would have nothing to return.
  banner.child(testsupport::documentSubFile("ccbPartsWishPvpMojiDigit_", "CCBPartsWishPvpMojiDigit.ccb"));
  // The file carries the name of one banner while its root names the shared class, so
  // loadCustomParts below is given the class and the layout separately.
  popupstest::writeLayoutTo(m_sandbox.bundle(), "CCBPartsWishPvpMojiFever", banner);
  auto* bonus = dynamic_cast<CCBPartsWishPvpMojiBonus*>(Util::loadCustomParts(
      "CCBPartsWishPvpMojiBonus", "CCBPartsWishPvpMojiFever", CCBPartsWishPvpMojiBonusBuilderLoader::loader()));
  ASSERT_NE(nullptr, bonus);
  scene()->addChild(bonus);
  ASSERT_NE(nullptr, bonus->getDigit());
  bonus->setBonusValue(1.5f);
  EXPECT_EQ("1.5", shown(bonus->getDigit()));
}

TEST_F(WishPvpResultPartsTest, AMaterialIconShowsTheConsumeItemsPicture) {
  writePictures({ "material_31.png" });
  testsupport::createMasterTable<MConsumeItem>();
  // Value initialisation zeroes the columns that the test does not fill.
  MConsumeItem item {};
  item.itemId = 31;
  std::snprintf(item.imagePath, sizeof item.imagePath, "material_31.png");
  testsupport::insertRow(item);
  testsupport::LayoutNode root(CCBPartsWishPvpResultItem::kLayout);
  root.contentSize(40, 40).child(member("CCSprite", "ccbSpriteThumb_"));
  popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishPvpResultItem::kLayout, root);
  auto* icon = load<CCBPartsWishPvpResultItem, CCBPartsWishPvpResultItemBuilderLoader>(CCBPartsWishPvpResultItem::kLayout);
  ASSERT_NE(nullptr, icon);
  // The icon is given only the id; the picture name has to come from the row inserted above, so
  // the table must be filled before this call.
  icon->setItem(31);
  EXPECT_EQ(31, icon->getItemId());
  EXPECT_TRUE(showsPicture(icon->getThumb(), "material_31.png"));
}

TEST_F(WishPvpResultPartsTest, TheTotalRecordSumsBothSidesAndItsButtonOpensTheRivalsProfile) {
  using Text = CCBPartsWishPvpResultText;
  testsupport::LayoutNode root(Text::kLayout);
  root.contentSize(290, 150)
      .child(member("CCNode", "ccbNodeTotalResult_"))
      .child(popupstest::layouts::label("ccbTotalWinCount_"))
      .child(popupstest::layouts::label("ccbTotalLoseCount_"))
      .child(popupstest::layouts::label("ccbMedalLabelBefore_"))
      .child(popupstest::layouts::label("ccbMedalLabelAfter_"))
      .child(button("ccbBtnGoToUserData_", "goUserDataClicked:", 200, 60));
  popupstest::writeLayoutTo(m_sandbox.bundle(), Text::kLayout, root);
  auto* text = load<Text, CCBPartsWishPvpResultTextBuilderLoader>(Text::kLayout);
  ASSERT_NE(nullptr, text);
  // The record shows wins 3 + 4 = 7 and losses 1 + 2 = 3. The ticket sum already includes the
  // added tickets, so the count before the battle is 50 - 8 = 42.
  Work::PvpUser user;
  user.offenseWinCountSum = 3;
  user.defenseWinCountSum = 4;
  user.offenseLoseCountSum = 1;
  user.defenseLoseCountSum = 2;
  user.pvpTicketSum = 50;
  user.addedPvpTicket = 8;
  text->setPvpUser(user);
  EXPECT_STREQ("7", text->getWinLabel()->getString());
  EXPECT_STREQ("3", text->getLoseLabel()->getString());
  EXPECT_STREQ("42", text->getMedalBeforeLabel()->getString());
  EXPECT_STREQ("50", text->getMedalAfterLabel()->getString());
  EXPECT_EQ(Util::getPopupScrollViewToucnPriority(), text->getUserButton()->getTouchPriority());

  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::PvpGameData record;
  // The profile's user id comes from this stored record. The user handed to setPvpUser was given
  // no id here, so 4321 can only have travelled through the data manager.
  record.targetUser.userId = 4321;
  data->setPvpGameData(&record);
  std::vector<SceneManager::SceneId> changes;
  // The handler notes the requested scene and returns true. It holds a reference to the local
  // vector, so it has to be cleared before the test ends.
  SceneManager::getInstance()->setInterceptHandler([&changes](SceneManager::SceneId id) {
    changes.push_back(id);
    return true;
  });
  testsupport::TouchSimulator().tap(CCPoint(200, 60));
  // The scene manager is shared between tests, so its loading indicator and handler are both put
  // back here, before the checks.
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  SceneManager::getInstance()->setInterceptHandler(nullptr);
  EXPECT_EQ((std::vector<SceneManager::SceneId> { 1003 }), changes);
  EXPECT_EQ(4321, data->getMyDataUserId());
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
}

}  // namespace
}  // namespace wishtest
