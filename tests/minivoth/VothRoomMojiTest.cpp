// @file Tests of the room's letter animations, the numbers above a mini character and the added-points counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMoji.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothParamUpAnim.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothRoomMoji.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCSpriteFrame.h"
#include "tests/minivoth/VothCharaTestKit.h"

namespace minivothtest {
namespace {

using namespace charakit;

// Plays the room's letter and number parts and checks the digits shown, the sounds and the end
// calls. The fixture writes a digit sheet and small layouts into the bundle; a test then starts an
// animation, moves time on by hand and reads what the listener has noted. One listener serves both
// delegate interfaces, so the end calls land in one list in the order they came. Parts that take
// themselves off the scene are held by an extra reference until the checks are done.
class MojiListener : public CCBPartsVothRoomMojiDelegate, public CCBPartsCharaParamUpMojiDelegate {
 public:
  void endMojiAnimation(int type) override { ends.push_back("room " + std::to_string(type)); }
  void endCharaMojiAnimeCommunicationComp() override { ends.emplace_back("comComp"); }
  void endCharaMojiAnimeLevelUp() override { ends.emplace_back("levelUp"); }
  std::vector<std::string> ends;
};

class VothRoomMojiTest : public VothCharaFixture {
 protected:
  void SetUp() override {
    // The base goes first, since the lines below already write into its bundle.
    VothCharaFixture::SetUp();
    std::vector<SheetFrame> frames;
    // Each digit has its own place on the sheet, 0 to 72 for one set and 100 to 172 for the other.
    // That lets frameOf tell the shown frames apart.
    for (int digit = 0; digit < 10; ++digit) {
      frames.push_back(frame(engine::formatLine("commu_number_%02d", digit), 8 * digit));
      frames.push_back(frame(engine::formatLine("commu_numberS_%02d", digit), 8 * digit + 100));
    }
    testsupport::writeSpriteSheet(m_files->bundle(), "minivotha_moji_material", frames);
    // The one second length matters to the letter test, which looks at 0.5 s, before the end, and
    // at 1.5 s, after it.
    for (const char* layout : { CCBPartsVothRoomMoji::kCompleteLayout, CCBPartsVothRoomMoji::kFriendUpLayout,
                                CCBPartsVothRoomMoji::kFriendLvLayout }) {
      LayoutBuilder().sequence("Default Timeline", 1.0f).root(LayoutNode("CCBPartsBasicAnim")).writeTo(
          m_files->bundle(), std::string(layout) + ".ccbi");
    }
    LayoutNode moji("CCBPartsCharaParamUpMoji");
    // The part finds its nodes through these member names, so they have to match the names it
    // binds.
    for (const char* member : { "ccbBoardNode_", "ccbBoardNumNode_", "ccbExpNode_", "ccbExpNumNode_",
                                "ccbParamNode_", "ccbParamNumNode_" }) {
      LayoutNode node("CCNode");
      node.member(member, kCCBTargetTypeDocumentRoot);
      moji.child(node);
    }
    LayoutBuilder().sequence("comComp", 0.5f).sequence("levelUp", 0.5f).root(moji).writeTo(
        m_files->bundle(), "CCBPartsCharaParamUpMoji.ccbi");
    LayoutNode counter("CCBPartsVothParamUpAnim");
    LayoutNode number("CCNode");
    number.member("ccbNumberNode_", kCCBTargetTypeDocumentRoot);
    // The tags count from the units upwards: tag 1 shows the last digit and tag 4 the thousands.
    for (int tag = 1; tag <= 4; ++tag) {
      LayoutNode digit("CCSprite");
      digit.tag(tag);
      number.child(digit);
    }
    counter.child(number);
    LayoutBuilder().root(counter).writeTo(m_files->bundle(), "CCBPartsVothParamUpAnim.ccbi");
  }

  // Finds the frame name by trying each digit of both sets against the sprite. A null node, a node
  // that is no sprite and a sprite with some other frame all give an empty string.
  static std::string frameOf(CCNode* node) {
    auto* sprite = dynamic_cast<CCSprite*>(node);
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int digit = 0; digit < 10; ++digit) {
      for (const char* format : { "commu_number_%02d.png", "commu_numberS_%02d.png" }) {
        const std::string name = engine::formatLine(format, digit);
        CCSpriteFrame* wanted = cache->spriteFrameByName(name.c_str());
        if (sprite && wanted && sprite->isFrameDisplayed(wanted)) return name;
      }
    }
    return "";
  }
  // Frame names of a number node's children, in order, with their x positions.
  static std::vector<std::string> digits(CCNode* node) {
    std::vector<std::string> names;
    // The child array can be null while a node has no children, so it is tested before the count
    // is read; an empty or missing node gives an empty list.
    for (unsigned i = 0; node && node->getChildren() && i < node->getChildren()->count(); ++i) {
      auto* child = static_cast<CCNode*>(node->getChildren()->objectAtIndex(i));
      names.push_back(frameOf(child) + "@" + std::to_string(static_cast<int>(child->getPositionX())));
    }
    return names;
  }

  testsupport::SoundRecorder m_sound;
  MojiListener m_listener;
};

TEST_F(VothRoomMojiTest, AddedPointsShowUpToFourDigits) {
  auto* counter = dynamic_cast<CCBPartsVothParamUpAnim*>(
      Util::loadCustomParts("CCBPartsVothParamUpAnim", CCBPartsVothParamUpAnimBuilderLoader::loader()));
  ASSERT_NE(nullptr, counter);
  CCNode* number = counter->getNumberNode();
  ASSERT_NE(nullptr, number);
  const auto digit = [&](int tag) { return number->getChildByTag(tag); };

  // 12345 does not fit in four digits and is shown as 9999, not as its last four digits.
  counter->setAddPoint(12345);
  for (int tag = 1; tag <= 4; ++tag) {
    EXPECT_TRUE(digit(tag)->isVisible()) << tag;
    EXPECT_EQ("commu_number_09.png", frameOf(digit(tag))) << tag;
  }
  // Going from four digits to one shows that digits left over from the last number are hidden
  // again.
  counter->setAddPoint(7);
  EXPECT_TRUE(digit(1)->isVisible());
  EXPECT_EQ("commu_number_07.png", frameOf(digit(1)));
  for (int tag = 2; tag <= 4; ++tag) EXPECT_FALSE(digit(tag)->isVisible()) << tag;
  // The zero inside 306 stays visible; only places above the highest digit are hidden.
  counter->setAddPoint(306);
  EXPECT_EQ("commu_number_06.png", frameOf(digit(1)));
  EXPECT_EQ("commu_number_00.png", frameOf(digit(2)));
  EXPECT_EQ("commu_number_03.png", frameOf(digit(3)));
  EXPECT_FALSE(digit(4)->isVisible());

  // The first argument is the digit and the second the child's tag. Both calls miss and must leave
  // the units digit at 6.
  counter->setNumberSprite(1, 9);  // no such child
  counter->setNumberSprite(12, 1);  // no such frame
  EXPECT_EQ("commu_number_06.png", frameOf(digit(1)));
}

TEST_F(VothRoomMojiTest, CommunicationResultWithoutBoardStillPlays) {
  CCBPartsCharaParamUpMoji* moji = CCBPartsCharaParamUpMoji::createFromCCB();
  ASSERT_NE(nullptr, moji);
  // The part leaves its parent when the timeline ends. Without this reference it could be freed by
  // then, and the getParent check below would read a dead object.
  const engine::RetainPtr<CCBPartsCharaParamUpMoji> held(moji);
  moji->setDelegate(&m_listener);
  m_scene->addChild(moji);
  // The first number belongs to the board and the second to the experience. A board value of 0
  // hides the board node, though its number node is still filled with a 0.
  moji->playCommunicationCompAnime(0, 1203);
  EXPECT_FALSE(moji->getBoardNode()->isVisible());
  EXPECT_TRUE(moji->getExpNode()->isVisible());
  EXPECT_FALSE(moji->getParamNode()->isVisible());
  EXPECT_EQ("comComp", moji->getRunningTimeline());
  // The digits run from left to right, 12 points apart, with the first at x 0.
  EXPECT_EQ((std::vector<std::string> { "commu_numberS_01.png@0", "commu_numberS_02.png@12",
                                        "commu_numberS_00.png@24", "commu_numberS_03.png@36" }),
            digits(moji->getExpNumNode()));
  EXPECT_EQ((std::vector<std::string> { "commu_numberS_00.png@0" }), digits(moji->getBoardNumNode()));

  // 0.6 s is just past the 0.5 s timeline of the layout.
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ((std::vector<std::string> { "comComp" }), m_listener.ends);
  EXPECT_EQ(nullptr, held->getParent()) << "the part removes itself";
}

TEST_F(VothRoomMojiTest, LevelUpShowsOnlyTheParameterAndCapsTheNumber) {
  CCBPartsCharaParamUpMoji* moji = CCBPartsCharaParamUpMoji::createFromCCB();
  ASSERT_NE(nullptr, moji);
  const engine::RetainPtr<CCBPartsCharaParamUpMoji> held(moji);
  moji->setDelegate(&m_listener);
  m_scene->addChild(moji);
  moji->playLevelUpAnime(123456789);
  EXPECT_TRUE(moji->getParamNode()->isVisible());
  EXPECT_FALSE(moji->getBoardNode()->isVisible());
  EXPECT_FALSE(moji->getExpNode()->isVisible());
  const std::vector<std::string> shown = digits(moji->getParamNumNode());
  // 99,999,999 has eight digits, so the last one sits at 7 × 12 = 84.
  ASSERT_EQ(8u, shown.size()) << "capped at 99,999,999";
  EXPECT_EQ("commu_numberS_09.png@84", shown.back());
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ((std::vector<std::string> { "levelUp" }), m_listener.ends);
  EXPECT_EQ(nullptr, held->getParent());
}

TEST_F(VothRoomMojiTest, LetterAnimationsPlayTheirSoundAndReportOnce) {
  struct Case {
    int type;
    const char* sound;  // "" none
  };
  const Case cases[] = { { 1, "se_minivoth_chara_commu_complete.mp3" },
                         { 2, "se_minivoth_chara_levelup.mp3" },
                         { 3, "" } };
  for (const Case& c : cases) {
    // Both records are emptied in each round, since the checks compare whole lists.
    m_sound.clear();
    m_listener.ends.clear();
    CCBPartsVothRoomMoji* moji = CCBPartsVothRoomMoji::create();
    ASSERT_NE(nullptr, moji);
    moji->setDelegate(&m_listener);
    m_scene->addChild(moji);
    moji->playAnimation(c.type);
    EXPECT_EQ(1u, moji->getChildrenCount()) << c.type;
    // An empty sound name stands for an empty list: type 3 must play nothing at all, not an effect
    // without a name.
    const std::vector<std::string> expected = *c.sound ? std::vector<std::string> { c.sound } : std::vector<std::string> {};
    EXPECT_EQ(expected, m_sound.effectFileNames()) << c.type;
    testsupport::advanceSeconds(0.5f);
    EXPECT_TRUE(m_listener.ends.empty()) << c.type;
    testsupport::advanceSeconds(1.0f);
    EXPECT_EQ((std::vector<std::string> { "room " + std::to_string(c.type) }), m_listener.ends) << c.type;
    EXPECT_EQ(0u, moji->getChildrenCount()) << c.type;
    // A further second after the end shows that the call is not repeated.
    testsupport::advanceSeconds(1.0f);
    EXPECT_EQ(1u, m_listener.ends.size()) << "once";
    moji->removeFromParentAndCleanup(true);
  }

  m_sound.clear();
  CCBPartsVothRoomMoji* moji = CCBPartsVothRoomMoji::create();
  moji->setDelegate(&m_listener);
  // A type outside 1 to 3 adds no child and plays no sound.
  moji->playAnimation(4);
  EXPECT_EQ(0u, moji->getChildrenCount());
  EXPECT_TRUE(m_sound.effectFileNames().empty());
}

}  // namespace
}  // namespace minivothtest
