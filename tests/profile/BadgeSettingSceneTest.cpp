// @file The badge setting over loopback: the empty list, the current badge in front, pages, filters kept between visits, and the guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/mypage/CCBPartsBadgeSettingCell.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/mypage/CCBSceneBadgeSetting.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupFeature.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/CouponDevLayouts.h"

namespace {

using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;

// The rows of the list, top first.
std::vector<CCBPartsBadgeSettingCell*> rowsOf(CCBSceneBadgeSetting* scene) {
  std::vector<CCBPartsBadgeSettingCell*> rows;
  // A view without a container, or a container without children, leaves the pointer null, and the
  // loop then yields an empty list.
  CCNode* content = scene->getScrollView()->getContainer();
  CCArray* children = content ? content->getChildren() : nullptr;
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (auto* cell = dynamic_cast<CCBPartsBadgeSettingCell*>(children->objectAtIndex(i))) rows.push_back(cell);
  }
  // The order of the children need not be the order on screen, so the rows are sorted by height,
  // the largest y first.
  std::sort(rows.begin(), rows.end(), [](CCNode* a, CCNode* b) { return a->getPositionY() > b->getPositionY(); });
  return rows;
}

std::vector<int> idsOf(const std::vector<CCBPartsBadgeSettingCell*>& rows) {
  std::vector<int> ids;
  for (CCBPartsBadgeSettingCell* row : rows) ids.push_back(row->getBadge().badge.badgeId);
  return ids;
}

// Opens the real scene against a local server whose answers each test sets in advance. Scene
// changes are not followed but noted in m_asked through the history's reporter. A current badge or
// kept filters must be stored before openBadges, since the scene takes them up while it opens.
class BadgeSettingSceneTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    storycatalog::CatalogSceneTest::SetUp();
    std::string failed;
    // The layouts go into the sandbox bundle, and a failure prints what could not be written.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    profiletest::createProfileTables();
    profiletest::storeOwnProfile();
    // The reporter holds a pointer to this fixture and keeps only the values reported under
    // "sceneId".
    SceneHistory::setReporter([this](const std::string& key, long value) {
      if (key == "sceneId") m_asked.push_back(static_cast<int>(value));
    });
  }
  void TearDown() override {
    // Cleared first, so nothing that happens during the base TearDown or later can call into a
    // fixture that is going away.
    SceneHistory::setReporter(nullptr);
    storycatalog::CatalogSceneTest::TearDown();
  }
  static void setCurrentBadge(int badgeId) {
    // Works on a copy of the whole status, so only the badge id changes when it is stored again.
    // The profile must already be there, which SetUp sees to.
    IUserStatus status = *Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus();
    status.badgeId = badgeId;
    Data::UserDataManager::sharedManager()->getMyUserData()->setUserStatus(status);
  }
  // Opens the badge setting over the badges of the answer and lets the list be built.
  CCBSceneBadgeSetting* openBadges(const std::vector<int>& badgeIds) {
    // The answer has to be in place before the scene opens and asks for its badges.
    m_server.setReply(pathOf(Work::MyUserWork::kApiBadgeGet),
                      LoopbackReply::gzip(okReply(profiletest::badgeListMembers(badgeIds))));
    auto* scene = dynamic_cast<CCBSceneBadgeSetting*>(open("CCBSceneBadgeSetting", CCBSceneBadgeSettingBuilderLoader::loader()));
    pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    // This wait also outlasts the scene's guard, so tests that use this helper can press buttons
    // straight away.
    testsupport::advanceSeconds(0.3f);
    return scene;
  }

  std::vector<int> m_asked;
};

TEST_F(BadgeSettingSceneTest, WithNothingMatchingAndNoCurrentBadgeTheEmptyTextShows) {
  Data::BadgeGameData kept;
  // The values are positions in the filter lists, rarity first and attribute second.
  kept.values = { 1, 0 };  // rarity "SSR", attribute all
  Data::GameDataManager::sharedManager()->setBadgeGameData(&kept);
  CCBSceneBadgeSetting* scene = openBadges({ 5 });
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ("SSR", std::string(scene->getRarityLabel()->getString()));
  // The text and the list take turns: when one is shown the other is hidden.
  EXPECT_TRUE(scene->getNonBadgeLabel()->isVisible());
  EXPECT_FALSE(scene->getScrollView()->isVisible());
}

TEST_F(BadgeSettingSceneTest, TheCurrentBadgeStandsFirstAndItsPressRemovesIt) {
  setCurrentBadge(5);
  Data::BadgeGameData kept;
  kept.values = { 1, 0 };  // "SSR": badge 5's card is no SSR
  Data::GameDataManager::sharedManager()->setBadgeGameData(&kept);
  CCBSceneBadgeSetting* scene = openBadges({ 3, 5 });
  ASSERT_NE(nullptr, scene);
  const std::vector<CCBPartsBadgeSettingCell*> rows = rowsOf(scene);
  // Badge 5 is listed although the kept filter shuts it out, because it is the current one. Badge
  // 3 passes the filter and follows.
  ASSERT_EQ((std::vector<int>{ 5, 3 }), idsOf(rows));
  EXPECT_EQ("解除する", std::string(rows[0]->getButtonText()->getString()));
  EXPECT_TRUE(rows[0]->getSubText()->isVisible());
  EXPECT_EQ("設定する", std::string(rows[1]->getButtonText()->getString()));

  // The answer to the change is set before the tap that sends the request.
  m_server.setReply(pathOf(Work::MyUserWork::kApiBadgePut), LoopbackReply::gzip(okReply()));
  testsupport::TouchSimulator().tap(rows[0]->getButton());
  pump();
  // Pressing the row of the current badge sends id 0, which takes the badge off, instead of
  // sending 5 again.
  EXPECT_EQ(0, numberOf(bodyOf(pathOf(Work::MyUserWork::kApiBadgePut)), "badgeId"));
  // Calling back() on an empty vector is undefined, so the test stops here if no scene was asked
  // for.
  ASSERT_FALSE(m_asked.empty());
  EXPECT_EQ(CCBSceneBadgeSetting::kSceneProfile, m_asked.back());
}

TEST_F(BadgeSettingSceneTest, TwentyOneBadgesGiveThreePagesTheLastWithOne) {
  std::vector<int> ids;
  // Ids 101 to 121 make 21 badges, one more than two full pages of ten.
  for (int id = 101; id <= 121; ++id) ids.push_back(id);
  CCBSceneBadgeSetting* scene = openBadges(ids);
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(3, scene->getPageCount());
  std::vector<int> firstPage = idsOf(rowsOf(scene));
  ASSERT_EQ(10u, firstPage.size());
  EXPECT_EQ(101, firstPage.front()) << "the oldest at the top";
  // The page change is called directly, as the pager would do it, with the page counted from 1.
  // Only badge 121 is left for page 3.
  scene->pagerPageChanged(nullptr, 3);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(std::vector<int>{ 121 }, idsOf(rowsOf(scene)));
}

TEST_F(BadgeSettingSceneTest, ChosenFiltersApplyAndShowAgainOnTheNextVisit) {
  CCBSceneBadgeSetting* scene = openBadges({ 3, 5 });
  ASSERT_NE(nullptr, scene);
  testsupport::TouchSimulator().tap(scene->getAttributeButton());
  testsupport::advanceFrames(1);
  EXPECT_EQ(1u, scene->getPickerNode()->getChildrenCount()) << "the attribute picker";
  // Stands in for the picker's own closing call, with the chosen text and its position. The
  // attribute button opened the picker, so the choice goes to the attribute filter.
  scene->pickerClose(CCString::create("リリィ"), 1);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(std::vector<int>{ 3 }, idsOf(rowsOf(scene))) << "badge 3's card has attribute 2";
  // The first scene is taken away completely, so the choice seen on the second visit cannot come
  // from its labels.
  scene->removeFromParent();
  testsupport::advanceFrames(1);

  scene = openBadges({ 3, 5 });
  EXPECT_EQ("リリィ", std::string(scene->getAttributeLabel()->getString()));
  // The tag of the label carries the chosen position next to the text.
  EXPECT_EQ(1, scene->getAttributeLabel()->getTag());
  EXPECT_EQ(std::vector<int>{ 3 }, idsOf(rowsOf(scene)));
}

TEST_F(BadgeSettingSceneTest, TheRarityButtonOpensItsPickerAndTheChoiceShowsOnIt) {
  CCBSceneBadgeSetting* scene = openBadges({ 3, 5 });
  ASSERT_NE(nullptr, scene);
  testsupport::TouchSimulator().tap(scene->getRarityButton());
  testsupport::advanceFrames(1);
  ASSERT_EQ(1u, scene->getPickerNode()->getChildrenCount()) << "the rarity picker";
  // The same closing call as for the attribute, but after the rarity button it has to change the
  // rarity label, so the scene must know which picker is open.
  scene->pickerClose(CCString::create("SR"), 2);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ("SR", std::string(scene->getRarityLabel()->getString()));
  EXPECT_EQ(2, scene->getRarityLabel()->getTag());
}

// The scene is opened by hand here, because openBadges steps 0.3 s and the guard would already be
// down. The first press must ask for nothing, and the second asks for the profile.
TEST_F(BadgeSettingSceneTest, BackIsIgnoredWhileTheGuardIsUp) {
  m_server.setReply(pathOf(Work::MyUserWork::kApiBadgeGet), LoopbackReply::gzip(okReply(profiletest::badgeListMembers({ 3 }))));
  auto* scene = dynamic_cast<CCBSceneBadgeSetting*>(open("CCBSceneBadgeSetting", CCBSceneBadgeSettingBuilderLoader::loader()));
  ASSERT_NE(nullptr, scene);
  pump();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  EXPECT_TRUE(scene->isGuarded());
  scene->backButtonClicked(nullptr);
  EXPECT_TRUE(m_asked.empty());
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(scene->isGuarded());
  scene->backButtonClicked(nullptr);
  // Comparing the whole list shows that the ignored press was dropped and not carried out later,
  // which would have left two entries.
  EXPECT_EQ(std::vector<int>{ CCBSceneBadgeSetting::kSceneProfile }, m_asked);
}

}  // namespace
