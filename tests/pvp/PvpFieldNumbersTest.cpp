// @file The damage and heal counters and the side status panel on fixture layouts, their digits
// taken from fixture sprite sheets.
#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/ccb/parts/pvp/CCBPartsPvpDamageCount.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpHealCount.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpStatusNum.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpStatusUser.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/pvp/PvpFieldTestKit.h"

namespace pvpfieldtest {
namespace {

using testsupport::LayoutNode;

// The eight digit sprites are numbered from 1 and hang below damageList_, so moving that one node
// shifts the whole number. The class name is a parameter because the damage and heal counters
// share this structure.
LayoutNode counterLayout(const std::string& className) {
  LayoutNode list = member("CCNode", "damageList_");
  for (int place = 1; place <= 8; ++place) list.child(member("CCSprite", "ccbSprite" + std::to_string(place) + "_"));
  LayoutNode root(className);
  root.child(list);
  return root;
}

// Takes the node by value and returns the extended copy, so that calls can be nested to add
// several rows. Places count from 0 here, unlike the sprites of the counters.
LayoutNode digitRow(LayoutNode root, const std::string& prefix, int places) {
  for (int place = 0; place < places; ++place) root.child(member("CCSprite", prefix + std::to_string(place) + "_"));
  return root;
}

class PvpFieldNumbersTest : public PvpFieldTest {
 protected:
  void SetUp() override {
    PvpFieldTest::SetUp();
    // The digits are read back by comparing frames, so every sheet that a counter or the panel can
    // choose has to exist before a number is set.
    for (const char* sheet : { "pvp_damageNum", "pvp_healNum", "pvp_StatusPlayerNum", "pvp_StatusEnemyNum",
                               "pvp_bonusNum", "pvp_lowerNum" }) {
      writeDigitSheet(sheet);
    }
    writeTimelineLayout(CCBPartsPvpDamageCount::kLayout, counterLayout(CCBPartsPvpDamageCount::kLayout),
                        { { "Default Timeline", 0.5f } });
    writeTimelineLayout(CCBPartsPvpHealCount::kLayout, counterLayout(CCBPartsPvpHealCount::kLayout),
                        { { "Default Timeline", 0.5f } });
    LayoutNode number("CCBPartsPvpStatusNum");
    // The plain number has nine places, the bonus and the penalty eight each, which is why the two
    // overflow at different sizes.
    number = digitRow(digitRow(digitRow(number, "ccbNum", 9), "ccbNumPlus", 8), "ccbNumMinus", 8);
    number.child(member("CCSprite", "ccbPlus_")).child(member("CCSprite", "ccbMinus_"));
    std::vector<Timeline> counts = { { "Default Timeline", 0.1f } };
    for (const char* way : { "CountUp_", "CountDown_" }) {
      // The number of zeros in a name is the number of digits to count: CountUp_0 for one digit up
      // to CountUp_00000000 for eight.
      for (int zeros = 1; zeros <= 8; ++zeros) counts.push_back({ way + std::string(zeros, '0'), 0.1f });
    }
    writeTimelineLayout("CCBPartsPvpStatusNum", number, counts);
    LayoutNode user("CCBPartsPvpStatusUser");
    user.child(popupstest::layouts::label("ccbUserName_"))
        .child(testsupport::documentSubFile("ccbPartsUserAttackPoint_", "CCBPartsPvpStatusNum.ccb"));
    writeTimelineLayout(
        "CCBPartsPvpStatusUser", user,
        { { "Default", 0.1f }, { "bonus", 0.3f }, { "penalty", 0.3f }, { "opening", 0.3f }, { "seiretu", 0.3f } });
  }

  // The digits shown, the highest first, read back from the frames of the sheet.
  static std::string shown(const std::string& sheet, const std::function<CCSprite*(int)>& digitAt, int places) {
    std::string text;
    // Goes from the highest place down so that the text reads as on screen. Places that are
    // missing or hidden are skipped, so 1234 in a row of eight reads "1234" and not with blanks or
    // zeros in front.
    for (int place = places - 1; place >= 0; --place) {
      CCSprite* sprite = digitAt(place);
      if (!sprite || !sprite->isVisible()) continue;
      for (int digit = 0; digit <= 9; ++digit) {
        // Frames are named by sheet and digit, such as pvp_healNum_5.png. A sprite that shows none
        // of the ten frames adds nothing, so the text comes out too short and the comparison
        // fails.
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            (sheet + "_" + std::to_string(digit) + ".png").c_str());
        if (frame && sprite->isFrameDisplayed(frame)) text += static_cast<char>('0' + digit);
      }
    }
    return text;
  }
  static std::string counterText(CCBPartsPvpNumberCount* counter, const std::string& sheet) {
    // shown() counts places from 0 but the counter's sprites start at 1, hence the added one.
    return shown(
        sheet, [counter](int place) { return counter->getDigitSprite(place + 1); }, 8);
  }
};

TEST_F(PvpFieldNumbersTest, TheDamageCounterCentresItsDigits) {
  auto* counter = load<CCBPartsPvpDamageCount, CCBPartsPvpDamageCountBuilderLoader>(CCBPartsPvpDamageCount::kLayout);
  ASSERT_NE(nullptr, counter);
  struct Case {
    int delta;
    const char* text;
    float x;
  } cases[] = { { -1234, "1234", -21 }, { 0, "0", -71 }, { -100000000, "00000000", 43 }, { -7, "7", -71 } };
  // The cases share one counter, so each must also undo the one before: after 1234, the 0 has to
  // hide three digits. -100000000 has nine digits, of which the low eight are kept, all of them
  // zero, and the list stands where eight digits belong.
  for (const Case& c : cases) {
    counter->setDamegeCount(c.delta);
    EXPECT_EQ(c.text, counterText(counter, CCBPartsPvpDamageCount::kSheet)) << c.delta;
    EXPECT_FLOAT_EQ(c.x, counter->getDamageList()->getPositionX()) << c.delta;
    EXPECT_STREQ("Default Timeline", counter->getAnimationManager()->getRunningSequenceName());
  }
  // Setting damage plays no sound at all, unlike the heal counter below.
  EXPECT_TRUE(effects().empty());
}

TEST_F(PvpFieldNumbersTest, EveryHealNumberPlaysItsSound) {
  auto* counter = load<CCBPartsPvpHealCount, CCBPartsPvpHealCountBuilderLoader>(CCBPartsPvpHealCount::kLayout);
  ASSERT_NE(nullptr, counter);
  // Going from two digits to one checks that the tens place is hidden again; the sound is played
  // for each call, even when the first number is still running.
  counter->setHealCount(35);
  counter->setHealCount(5);
  EXPECT_EQ("5", counterText(counter, CCBPartsPvpHealCount::kSheet));
  EXPECT_EQ(std::vector<std::string>({ "se_2007.mp3", "se_2007.mp3" }), effects());
}

TEST_F(PvpFieldNumbersTest, ASheetNameThatClimbsOutGivesNoFrame) {
  EXPECT_EQ(nullptr,
            Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker("../x", "x_0.png", "png"));
  // A proper name gives a frame, so the null above comes from the name that climbs out and not
  // from a lookup that fails for everything.
  EXPECT_NE(nullptr, Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(
                         "pvp_damageNum", "pvp_damageNum_0.png", "png"));
}

TEST_F(PvpFieldNumbersTest, TheStatusPanelCountsBonusesAndPenalties) {
  auto* panel = load<CCBPartsPvpStatusUser, CCBPartsPvpStatusUserBuilderLoader>("CCBPartsPvpStatusUser");
  ASSERT_NE(nullptr, panel);
  CCBPartsPvpStatusNum* number = panel->getNumber();
  ASSERT_NE(nullptr, number);
  EXPECT_EQ(0u, bindingErrors());
  // The side comes before the points, because the digits are taken from the sheet of that side;
  // the check below reads them from the enemy sheet.
  panel->setEnemy(true);
  panel->setName("相手");
  // Ten digits do not fit in nine places. The panel keeps the full value, while the sprites show
  // its low nine digits, which are all zero.
  panel->setAttackPoint(1000000000);
  EXPECT_EQ(1000000000, panel->getAttackPoint());
  EXPECT_EQ("000000000", shown(
                             "pvp_StatusEnemyNum", [number](int place) { return number->getAttackDigit(place); }, 9));

  // A negative change drives two parts at once: the number counts down with four zeros for the
  // four digits of 1234, and the panel runs its penalty timeline. The minus digits come from their
  // own sheet and carry no sign.
  panel->playPlayerStatusAnimation(CCBPartsPvpStatusUser::kBonusChange, -1234);
  EXPECT_EQ(std::vector<std::string>({ "se_2001.mp3", "se_2000.mp3" }), effects());
  EXPECT_STREQ("CountDown_0000", number->getAnimationManager()->getRunningSequenceName());
  EXPECT_STREQ("penalty", panel->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ("1234", shown(
                        "pvp_lowerNum", [number](int place) { return number->getMinusDigit(place); }, 8));
  // The penalty timeline lasts 0.3 seconds, and once it is over the panel goes back to Default by
  // itself.
  advance(0.4f);
  EXPECT_STREQ("Default", panel->getAnimationManager()->getRunningSequenceName());

  struct Case {
    long long delta;
    const char* timeline;
  } cases[] = { { 5, "CountUp_0" }, { 0, "Default Timeline" }, { 123456789, "CountUp_00000000" } };
  for (const Case& c : cases) {
    // Called on the number directly, so the panel's own timeline and sounds play no part in these
    // cases.
    number->playAnimationAndPoint(c.delta);
    EXPECT_STREQ(c.timeline, number->getAnimationManager()->getRunningSequenceName()) << c.delta;
  }
  // The sprites still hold the last case: 123456789 loses its highest digit, as only eight places
  // exist. Its timeline name likewise stops at eight zeros.
  EXPECT_EQ("23456789", shown(
                            "pvp_bonusNum", [number](int place) { return number->getBonusDigit(place); }, 8));
  panel->playSatusUpdateAnimation(CCBPartsPvpStatusUser::kStatusLineUp);
  EXPECT_STREQ("seiretu", panel->getAnimationManager()->getRunningSequenceName());
}

}  // namespace
}  // namespace pvpfieldtest
