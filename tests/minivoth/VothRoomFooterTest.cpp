// @file Tests of the room footers (buttons, timelines, the new badges) and of the like button (count, kinds, coin counter).
#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothLikeButton.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothOtherRoomFooter.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothRoomFooter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/local/OtherDataManager.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/minivoth/VothRoomFooterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Serves as delegate for both footers and the like button, writing to one list. The prefixes keep
// the sources apart and the shared list keeps the order between them.
class Listener : public CCBPartsVothRoomFooterDelegate,
                 public CCBPartsVothOtherRoomFooterDelegate,
                 public CCBPartsVothLikeButtonDelegate {
 public:
  void pressedRoomMenuButton(int tag) override { calls.push_back("own " + std::to_string(tag)); }
  void pressedOtherRoomMenuButton(int tag) override { calls.push_back("other " + std::to_string(tag)); }
  void endVothRoomFooterAnim(const char* name) override {
    // Looks at the parent during the callback, since a check after the animation could not tell
    // whether the removal came before or after the report.
    const bool onParent = watched && watched->getParent();
    calls.push_back(std::string("end ") + name + (onParent ? " on parent" : " off parent"));
  }
  void pressedVothLikeButton() override { calls.push_back("like"); }
  std::vector<std::string> calls;
  // Not owned. It must point to a living footer whenever an end is reported, so tests set it to
  // the new footer before playing anything.
  CCNode* watched { nullptr };  // whose parent the end reports
};

class VothRoomFooterTest : public RoomPartsTest {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    // The hand-over record lives in a singleton and decides the interior badge, so it is cleared
    // on both sides of each test.
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    writeFooterLayouts(m_files->bundle());
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearMinivothGameData();
    RoomPartsTest::TearDown();
  }

  // Works for either footer because both offer createFromCCB and setDelegate; the listener
  // converts to whichever delegate base the footer takes.
  template <class Footer>
  Footer* place() {
    Footer* footer = Footer::createFromCCB();
    EXPECT_NE(nullptr, footer);
    if (!footer) return nullptr;
    footer->setDelegate(&m_listener);
    m_scene->addChild(footer);
    return footer;
  }
  CCBPartsVothLikeButton* likeButton() {
    auto* made = dynamic_cast<CCBPartsVothLikeButton*>(
        Util::loadCustomParts("CCBPartsVothLikeButton", CCBPartsVothLikeButtonBuilderLoader::loader()));
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    made->setDelegate(&m_listener);
    m_scene->addChild(made);
    return made;
  }
  // Taps the button centres from left to right at x 30, 90, 150 and so on, with a frame in between
  // so that each tap is handled apart from the last.
  void tapRow(int count) {
    for (int tag = 0; tag < count; ++tag) {
      testsupport::advanceFrames(1);
      testsupport::TouchSimulator().tap(CCPoint(30 + 60 * tag, 30));
    }
  }
  // An article needs two rows: the display row ties its id to a shop type, and the article row
  // gives the period. The end lies far ahead, so the start date is what the badge tests vary
  // against the log time.
  static void articleOfShop(int id, int shopType, const char* start) {
    MShopDisplay display;
    display.shopType = shopType;
    display.shopArticleId = id;
    display.internalNo = id;
    testsupport::insertRow(display);
    MShopArticle row;
    row.shopArticleId = id;
    std::strcpy(row.startDatetime, start);
    std::strcpy(row.endDatetime, "2030-01-01T00:00:00");
    testsupport::insertRow(row);
  }
  // Stores when the home page last logged the given type, as whole seconds of game time.
  static void homeLog(int type, const char* time) {
    Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogTime(
        OMyPageLogTime { type, static_cast<int>(gameTime(time)) });
  }
  // Hands over a record with the given interior article log, replacing the one from an earlier
  // call in the same test.
  static void handOver(std::vector<OShopArticleLog> log) {
    Data::MinivothGameData record;
    record.interiorShopArticleLogList = std::move(log);
    Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
  }

  Listener m_listener;
};

TEST_F(VothRoomFooterTest, EachButtonReportsItsTag) {
  ASSERT_NE(nullptr, place<CCBPartsVothRoomFooter>());
  tapRow(5);
  EXPECT_EQ((std::vector<std::string> { "own 0", "own 1", "own 2", "own 3", "own 4" }), m_listener.calls);
  // Both footers have their buttons at the same points, so the first must be out of the scene
  // before the second row is tapped.
  m_scene->removeAllChildrenWithCleanup(true);
  m_listener.calls.clear();
  ASSERT_NE(nullptr, place<CCBPartsVothOtherRoomFooter>());
  tapRow(3);
  EXPECT_EQ((std::vector<std::string> { "other 0", "other 1", "other 2" }), m_listener.calls);
}

TEST_F(VothRoomFooterTest, TheEndOfOutRemovesTheFooterThenReportsTheName) {
  CCBPartsVothRoomFooter* own = place<CCBPartsVothRoomFooter>();
  ASSERT_NE(nullptr, own);
  m_listener.watched = own;
  own->playAnime(true);
  testsupport::advanceSeconds(0.3f);
  // The end of "in" is reported too, but it leaves the footer in place; the removal belongs to
  // "out" alone.
  EXPECT_EQ(own, m_scene->getChildren()->lastObject());
  own->playAnime(false);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "end in on parent", "end out off parent" }), m_listener.calls);
  EXPECT_EQ(0u, m_scene->getChildrenCount());

  m_listener.calls.clear();
  CCBPartsVothOtherRoomFooter* other = place<CCBPartsVothOtherRoomFooter>();
  ASSERT_NE(nullptr, other);
  // The first footer has been removed by now, so the listener has to watch the new one before its
  // animation starts.
  m_listener.watched = other;
  other->playAnime(true);
  testsupport::advanceSeconds(0.3f);
  other->playAnime(false);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "end in on parent", "end out off parent" }), m_listener.calls);
  EXPECT_EQ(0u, m_scene->getChildrenCount());
}

TEST_F(VothRoomFooterTest, TheInviteAndItemBadgesNeedALogTimeAndALaterArticle) {
  articleOfShop(1, CCBPartsVothRoomFooter::kInviteShopType, "2020-06-10T00:00:00");
  articleOfShop(2, CCBPartsVothRoomFooter::kItemShopType, "2020-06-10T00:00:00");
  CCBPartsVothRoomFooter* footer = place<CCBPartsVothRoomFooter>();
  ASSERT_NE(nullptr, footer);
  footer->updateDisp();
  // The article exists already, so it is the missing log time that keeps the badge hidden.
  EXPECT_FALSE(footer->getNewInviteBadge()->isVisible()) << "no home log time of type 9";
  EXPECT_FALSE(footer->getNewItemBadge()->isVisible());
  homeLog(CCBPartsVothRoomFooter::kInviteLogType, "2020-06-09T00:00:00");
  // The logs lie on either side of the articles' start on June 10. The invite log of June 9 is
  // older, so its article counts as new; the item log of June 11 is later, so that one does not.
  homeLog(CCBPartsVothRoomFooter::kItemLogType, "2020-06-11T00:00:00");
  footer->updateDisp();
  EXPECT_TRUE(footer->getNewInviteBadge()->isVisible());
  EXPECT_FALSE(footer->getNewItemBadge()->isVisible()) << "the item article started before the log time";
  EXPECT_FALSE(footer->getNewInteriorBadge()->isVisible());
}

TEST_F(VothRoomFooterTest, TheInteriorBadgeFollowsTheHandOverRecordsNewMarks) {
  CCBPartsVothRoomFooter* footer = place<CCBPartsVothRoomFooter>();
  ASSERT_NE(nullptr, footer);
  // Shown on purpose: updateDisp must hide the badge actively, and a badge that was hidden from
  // the start would not prove it.
  footer->getNewInteriorBadge()->setVisible(true);
  footer->updateDisp();
  EXPECT_FALSE(footer->getNewInteriorBadge()->isVisible()) << "no hand-over record";
  handOver({ { 5, 0, 0 }, { 6, 0, 0 } });
  footer->updateDisp();
  EXPECT_FALSE(footer->getNewInteriorBadge()->isVisible());
  // The third field is the new mark. A single marked entry is enough, even when it comes after an
  // unmarked one.
  handOver({ { 5, 0, 0 }, { 6, 0, 1 } });
  footer->updateDisp();
  EXPECT_TRUE(footer->getNewInteriorBadge()->isVisible());
}

TEST_F(VothRoomFooterTest, TheLikeButtonsCountImageAndPressByKind) {
  struct Case {
    int kind;
    int count;
    const char* text;
    bool enabled;
  };
  Data::ResourceManager* files = Data::ResourceManager::sharedResourceManager();
  // Guards the image check in the loop: if kinds 0 and 2 resolved to the same texture, comparing
  // textures would prove nothing about the kind.
  ASSERT_NE(files->getDBTexture(CCBPartsVothLikeButton::imageOf(0), true),
            files->getDBTexture(CCBPartsVothLikeButton::imageOf(2), true));
  // The count is written out up to 999, and from 1000 on the label stays at "999+". Kind 2
  // disables the button; the count has no part in that, as 123456 with kind 1 stays enabled.
  const Case cases[] = { { 0, 0, "0", true }, { 1, 999, "999", true }, { 2, 1000, "999+", false },
                         { 1, 123456, "999+", true } };
  for (const Case& c : cases) {
    m_listener.calls.clear();
    CCBPartsVothLikeButton* like = likeButton();
    ASSERT_NE(nullptr, like);
    like->setData(c.kind, c.count);
    EXPECT_STREQ(c.text, like->getCountLabel()->getString()) << c.count;
    EXPECT_EQ(c.enabled, like->getButton()->isEnabled()) << c.kind;
    EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture(CCBPartsVothLikeButton::imageOf(c.kind), true),
              like->getSprite()->getTexture())
        << c.kind;
    testsupport::advanceFrames(1);
    testsupport::TouchSimulator().tap(CCPoint(30, 30));
    // A tap on the disabled button must not reach the delegate, so the call count is checked
    // besides the enabled flag.
    EXPECT_EQ(c.enabled ? 1u : 0u, m_listener.calls.size()) << c.kind;
    // The next button takes the same place, so this one has to go or it could receive the
    // following tap.
    like->removeFromParentAndCleanup(true);
  }
  EXPECT_STREQ("ui_minivoth_iine_btn_001.png", CCBPartsVothLikeButton::imageOf(0));
  EXPECT_STREQ("ui_minivoth_iine_btn_002.png", CCBPartsVothLikeButton::imageOf(1));
  EXPECT_STREQ("ui_minivoth_iine_btn_disable.png", CCBPartsVothLikeButton::imageOf(2));
}

TEST_F(VothRoomFooterTest, ACoinAnimationAddsTheCounterToTheButton) {
  CCBPartsVothLikeButton* like = likeButton();
  ASSERT_NE(nullptr, like);
  const unsigned before = like->getChildrenCount();
  like->playGetCoinAnimation(30);
  // The counter is appended as a further child of the button, which is why the last child is the
  // one to inspect.
  ASSERT_EQ(before + 1, like->getChildrenCount());
  CCObject* last = like->getChildren()->lastObject();
  auto* coin = dynamic_cast<CCBPartsGreetingGetCoin*>(last);
  ASSERT_NE(nullptr, coin);
  EXPECT_STREQ("30", coin->getCountLabel()->getString());
  // Checked before any time passes, so that the ended state after 0.6 s is known to come from the
  // animation having run.
  EXPECT_FALSE(coin->isAnimationEnded());
  testsupport::advanceSeconds(0.6f);
  EXPECT_TRUE(coin->isAnimationEnded());
}

}  // namespace
}  // namespace minivothtest
