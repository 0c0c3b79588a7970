// @file The profile panel and screen over loopback: own and other profiles, the guild button, strength, badge placeholder, likes, visit and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsThreeButtons.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/mypage/CCBPartsMyData.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerLike.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessage.h"
#include "Classes/ccb/scene/mypage/CCBSceneMyData.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/StringData.h"
#include "Classes/popup/PopupFeature.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "platform/FeatureServices.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/CouponDevLayouts.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using testsupport::TouchSimulator;

// Opens the profile scene against a loopback server and checks what its labels, buttons and popups
// show after taps and answers. The fixture stores the own profile in the cache, while another
// player's profile comes from a reply that openProfile() sets before the scene is opened. Requests
// to leave the scene are caught by two hooks that fill m_guildTops and m_asked. An answer takes
// effect once settle() has pumped it, so a test can look at the state before and after its
// arrival.
constexpr int kLikeSend = 194;

// The first node of the class under `root`, depth first.
template <class T>
T* findIn(CCNode* root) {
  // A null root is accepted, so the result of a failed cast can be passed in directly, as the
  // recursion below does with children that are not nodes.
  if (!root) return nullptr;
  // The root itself counts as a match, before its children are searched.
  if (auto* found = dynamic_cast<T*>(root)) return found;
  CCArray* children = root->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (T* found = findIn<T>(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return found;
  }
  return nullptr;
}

std::string textOf(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }

// Scene test with the own profile in the cache and recorders in place of the guild top change and
// the scene history report.
class ProfileSceneTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the layouts below are written into its sandbox.
    storycatalog::CatalogSceneTest::SetUp();
    std::string failed;
    // The layout files have to be in the bundle path before a test opens a scene that is built
    // from them.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    profiletest::createProfileTables();
    profiletest::storeOwnProfile();
    // Records the guild id in place of a scene change. The own guild top shows up as an empty id,
    // another guild's as its real one.
    FeatureServices::get().changeSceneGuildTop = [this](const std::string& guildId) { m_guildTops.push_back(guildId); };
    SceneHistory::setReporter([this](const std::string& key, long value) {
      // Other reported keys are dropped, so m_asked.back() is the latest scene id.
      if (key == "sceneId") m_asked.push_back(static_cast<int>(value));
    });
  }
  void TearDown() override {
    // Both hooks capture this fixture, so they are removed before it is torn down; a later call
    // would reach a destroyed object.
    SceneHistory::setReporter(nullptr);
    FeatureServices::get().reset();
    storycatalog::CatalogSceneTest::TearDown();
  }
  // Opens the profile of `target`; another player's answer is `reply`.
  CCBSceneMyData* openProfile(int target, const std::string& reply = std::string()) {
    Data::GameDataManager::sharedManager()->setMyDataUserId(target);
    // The reply is registered before the scene opens, because opening another player's profile
    // sends the request.
    if (!reply.empty()) m_server.setReply(pathOf(Work::MyUserWork::kApiUserData), LoopbackReply::gzip(reply));
    auto* scene = dynamic_cast<CCBSceneMyData*>(open("CCBSceneMyData", CCBSceneMyDataBuilderLoader::loader()));
    // Without a reply there is nothing to wait for: the own profile is filled from the cache as
    // the scene opens.
    if (!reply.empty()) settle();
    return scene;
  }
  void settle() {
    // Delivers the answer, drops the data download it announced, then runs one frame so the scene
    // can act on the result.
    pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    testsupport::advanceFrames(1);
  }
  static CCBPartsMyData* panelOf(CCBSceneMyData* scene) {
    // The panel is the scroll view's container, not a direct child of the scene. A null scene
    // gives a null panel, which the tests catch with ASSERT_NE.
    return scene ? dynamic_cast<CCBPartsMyData*>(scene->getScrollView()->getContainer()) : nullptr;
  }
  static CCControlButton* threeButton(CCBSceneMyData* scene, int tag) {
    return scene->getThreeButtons()->getCCControlButton(tag);
  }
  std::vector<std::string> popupTexts() const {
    std::vector<std::string> texts;
    // Looks at direct children of the running scene, in child order, so back() is the popup added
    // last among equals. Popups without a text label are skipped.
    CCArray* children = scene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      if (CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr) texts.emplace_back(label->getString());
    }
    return texts;
  }

  std::vector<std::string> m_guildTops;
  std::vector<int> m_asked;  // the scenes asked for, in order
};

TEST_F(ProfileSceneTest, TargetZeroShowsTheOwnProfileExactlyLikeTheOwnId) {
  // Target 0 and the own id 501 must lead to the same page, so both passes run the same checks.
  for (int target : { 0, profiletest::kOwnUserId }) {
    CCBSceneMyData* scene = openProfile(target);
    ASSERT_NE(nullptr, scene) << target;
    CCBPartsMyData* panel = panelOf(scene);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(scene->isOwnPage());
    EXPECT_EQ("わたし", textOf(panel->getNameLabel()));
    EXPECT_EQ("20", textOf(panel->getLevelLabel()));
    EXPECT_EQ("ID: 501", textOf(panel->getUserIdLabel()));
    EXPECT_EQ("はじめまして", textOf(panel->getCommentLabel()));
    // 22 is the cost of all four deck cards, 10 + 5 + 3 + 4; 80 is the deckPoint of the stored
    // status.
    EXPECT_EQ("22 / 80", textOf(panel->getPartyPointLabel()));
    // 1200 from the main line plus 80 + 79 from the sub line, where a card's value is multiplied
    // by 0.8 and cut to a whole number before adding.
    EXPECT_EQ(std::to_string(1200 + 159), textOf(panel->getAtkTotalLabel()));
    // 500 + 300 from the main line, then 50 and 51 at 0.8, which both come to 40.
    EXPECT_EQ(std::to_string(800 + 80), textOf(panel->getDefTotalLabel()));
    EXPECT_EQ(std::to_string(1200 + 159 + 800 + 80), textOf(panel->getTotalPointLabel()));
    EXPECT_EQ("サークル未所属", textOf(panel->getGuildNameLabel()));
    EXPECT_TRUE(panel->getGuildButton()->isEnabled()) << "the own guild top is where a guild can be found";
    EXPECT_TRUE(panel->getEditButton()->isVisible());
    EXPECT_TRUE(panel->getBadgeButton()->isEnabled());
    EXPECT_TRUE(panel->getBadgeNonSetNode()->isVisible());
    // Asking the texture cache for the same path gives the same texture object, so comparing
    // pointers shows which placeholder image is used.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(CCBPartsMyData::kOwnBadgePlaceholder),
              panel->getBadgeNonFrontImage()->getTexture());
    EXPECT_TRUE(scene->getGiftButton()->isVisible());
    EXPECT_FALSE(scene->getThreeButtons()->isVisible());
    EXPECT_TRUE(m_server.requests().empty()) << "the own profile comes from the cache";
    TouchSimulator().tap(panel->getGuildButton());
    testsupport::advanceFrames(1);
    EXPECT_EQ(std::vector<std::string>{ "" }, m_guildTops);
    // Emptied so that the second pass again compares against a list with a single entry.
    m_guildTops.clear();
    // The old scene is removed and a frame run before the next pass opens its own.
    scene->removeFromParent();
    testsupport::advanceFrames(1);
  }
}

TEST_F(ProfileSceneTest, AnotherPlayersGuildButtonFollowsTheInvitationState) {
  struct Case {
    int invited;
    const char* text;
    bool enabled;
  };
  // An invited value of -1 leaves "isGuildInvited" out of the answer, and the panel reports it as
  // -1 too. For a player without a guild, 1 offers to withdraw the invitation and 0 to send one.
  const Case cases[] = { { -1, "サークル未所属", false }, { 1, "勧誘を取り消す", true }, { 0, "勧誘する", true } };
  for (const Case& one : cases) {
    CCBSceneMyData* scene = openProfile(777, okReply(profiletest::otherProfileMembers(false, one.invited)));
    CCBPartsMyData* panel = panelOf(scene);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(one.text, textOf(panel->getGuildNameLabel())) << one.invited;
    EXPECT_EQ(one.enabled, panel->getGuildButton()->isEnabled()) << one.invited;
    EXPECT_EQ(one.invited, panel->getInviteState());
    scene->removeFromParent();
    testsupport::advanceFrames(1);
  }
}

TEST_F(ProfileSceneTest, AnotherPlayersProfileShowsTheirStrengthWithoutCostAndLeavingResetsTheTarget) {
  // Here the player is in guild "G-9", so the guild button leads to that guild and the missing
  // invitation state plays no part.
  CCBSceneMyData* scene = openProfile(777, okReply(profiletest::otherProfileMembers(true, -1)));
  CCBPartsMyData* panel = panelOf(scene);
  ASSERT_NE(nullptr, panel);
  EXPECT_FALSE(scene->isOwnPage());
  EXPECT_EQ("ライバル", textOf(panel->getNameLabel()));
  EXPECT_EQ("", textOf(panel->getUserIdLabel()));
  // The answer carries no cost values for another player, so dashes take the place of the own
  // page's "22 / 80".
  EXPECT_EQ("- / -", textOf(panel->getPartyPointLabel()));
  // Front 1000, back 100 at 0.8, and the larger half of the room total 5, which is split into 3
  // for offence and 2 for defence.
  EXPECT_EQ(std::to_string(1000 + 80 + 3), textOf(panel->getAtkTotalLabel()));
  EXPECT_EQ("魔法研究会", textOf(panel->getGuildNameLabel()));
  EXPECT_TRUE(panel->getGuildButton()->isEnabled());
  EXPECT_FALSE(panel->getEditButton()->isVisible());
  EXPECT_FALSE(panel->getBadgeButton()->isEnabled());
  EXPECT_TRUE(panel->getRookieImage()->isVisible());
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(CCBPartsMyData::kOtherBadgePlaceholder),
            panel->getBadgeNonFrontImage()->getTexture());
  EXPECT_TRUE(scene->getThreeButtons()->isVisible());
  EXPECT_FALSE(scene->getGiftButton()->isVisible());

  // Set before the tap, because the scene the profile was entered from becomes the return scene
  // stored for the guild top.
  SceneManager::getInstance()->setPreviousSceneId(2000);
  TouchSimulator().tap(panel->getGuildButton());
  testsupport::advanceFrames(1);
  EXPECT_EQ(std::vector<std::string>{ "G-9" }, m_guildTops) << "another guild's top";
  EXPECT_EQ(2000, Data::GameDataManager::sharedManager()->getGuildTopReturnSceneId());
  // The viewed player is stored as well, so the guild top can lead back to this profile.
  EXPECT_EQ(777, Data::GameDataManager::sharedManager()->getGuildTopViewUserId());

  scene->removeFromParent();
  testsupport::advanceFrames(1);
  // Removing the scene puts the target back to the own id, so the next profile opened without a
  // target is the own one.
  EXPECT_EQ(profiletest::kOwnUserId, Data::GameDataManager::sharedManager()->getMyDataUserId());
}

TEST_F(ProfileSceneTest, AFailedFetchShowsItsMessageAndLeavesThePanelBlank) {
  // A well-formed answer with an error code: its own message is what the popup shows.
  CCBSceneMyData* scene = openProfile(777, codeReply(22000, "\"message\":\"ユーザーが見つかりません\""));
  CCBPartsMyData* panel = panelOf(scene);
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(std::vector<std::string>{ "ユーザーが見つかりません" }, popupTexts());
  EXPECT_EQ("", textOf(panel->getNameLabel()));
  // The guild button is hidden here, not just disabled, since no guild or invitation state
  // arrived.
  EXPECT_FALSE(panel->getGuildButton()->isVisible());
  scene->removeFromParent();
  testsupport::advanceFrames(1);

  // An answer that cannot be parsed has no message to show, so the general network text appears
  // instead.
  scene = openProfile(777, "not json");
  ASSERT_FALSE(popupTexts().empty());
  // Reads the last popup and searches within its text, so popups left from the first half and
  // surrounding words do not matter.
  EXPECT_NE(std::string::npos, popupTexts().back().find("通信エラーが発生しました")) << "the network text 85";
  EXPECT_EQ("", textOf(panelOf(scene)->getTotalPointLabel()));
}

TEST_F(ProfileSceneTest, TheBackButtonHidesAfterScene99999AndLeadsBackByThePreviousScene) {
  // This previous scene id removes the back button, so the page offers no way back to that scene.
  SceneManager::getInstance()->setPreviousSceneId(CCBSceneMyData::kNoBackSceneId);
  CCBSceneMyData* scene = openProfile(0);
  EXPECT_FALSE(scene->getInnerHeader()->getBackButton()->isVisible());
  scene->removeFromParent();

  setScene(CCBSceneMyData::kSceneId);
  // The profile is its own previous scene here. Going back to it would lead nowhere, so the back
  // button asks for home, scene 1000.
  SceneManager::getInstance()->setPreviousSceneId(CCBSceneMyData::kSceneId);
  scene = openProfile(0);
  EXPECT_TRUE(scene->getInnerHeader()->getBackButton()->isVisible());
  scene->backButtonClicked(nullptr);
  ASSERT_FALSE(m_asked.empty());
  EXPECT_EQ(1000, m_asked.back()) << "home";
  scene->removeFromParent();
  testsupport::advanceSeconds(0.5f);

  // From the guild top without a stored return scene: that guild's top again.
  SceneManager::getInstance()->setPreviousSceneId(CCBSceneMyData::kSceneGuildTop);
  scene = openProfile(777, okReply(profiletest::otherProfileMembers(true, -1)));
  // With -1 as return scene, the back button goes through the guild top hook and keeps player 777
  // as the viewed one.
  Data::GameDataManager::sharedManager()->setGuildTopReturnSceneId(-1);
  scene->backButtonClicked(nullptr);
  EXPECT_EQ(1u, m_guildTops.size());
  EXPECT_EQ(777, Data::GameDataManager::sharedManager()->getGuildTopViewUserId());
  // A stored return scene wins over the guild top. It is used once: the tap asks for 2301 and puts
  // the value back to -1.
  Data::GameDataManager::sharedManager()->setGuildTopReturnSceneId(2301);
  scene->backButtonClicked(nullptr);
  EXPECT_EQ(2301, m_asked.back());
  EXPECT_EQ(-1, Data::GameDataManager::sharedManager()->getGuildTopReturnSceneId());
}

TEST_F(ProfileSceneTest, APlayerLikedTodayCannotBeLikedAgain) {
  // The last argument is "todayLikeFlg": 1 disables the like button from the start, 0 leaves it
  // usable.
  CCBSceneMyData* scene = openProfile(777, okReply(profiletest::otherProfileMembers(false, -1, 1)));
  EXPECT_FALSE(threeButton(scene, CCBSceneMyData::kButtonLike)->isEnabled());
  scene->removeFromParent();
  testsupport::advanceFrames(1);
  scene = openProfile(777, okReply(profiletest::otherProfileMembers(false, -1, 0)));
  EXPECT_TRUE(threeButton(scene, CCBSceneMyData::kButtonLike)->isEnabled());
}

TEST_F(ProfileSceneTest, ARewardedLikeShowsTheCoinsAndThePanelUnlessThePanelIsHidden) {
  // The numbers differ from one another, so a label filled from the wrong member is noticed: 20
  // coins, 3 likes before, 4 after.
  const std::string liked = okReply(
      "\"targetUserId\":777,\"targetUserName\":\"ライバル\",\"rewardGetFlg\":true,\"getCount\":20,"
      "\"beforeCount\":3,\"afterCount\":4,\"targetUserGetCount\":10");
  for (bool hidden : { true, false }) {
    // The hide setting is written before the scene opens. The hidden pass runs first, so no panel
    // from an earlier pass can be found in it.
    CCUserDefault::sharedUserDefault()->setBoolForKey(CCBSceneMyData::kLikePopupHideKey, hidden);
    CCBSceneMyData* scene = openProfile(777, okReply(profiletest::otherProfileMembers(false, -1, 0)));
    // Counted after opening, so a later difference comes from the like alone.
    const size_t popupsBefore = popupCount();
    m_server.setReply(pathOf(kLikeSend), LoopbackReply::gzip(liked));
    TouchSimulator().tap(threeButton(scene, CCBSceneMyData::kButtonLike));
    testsupport::advanceFrames(1);
    // One frame after the tap the request is out but its answer has not been pumped; settle() then
    // delivers it and ends the flight.
    EXPECT_TRUE(scene->isLikeInFlight());
    settle();
    EXPECT_FALSE(scene->isLikeInFlight());
    // The coin effect sits under the button bar and plays in both passes; the setting holds back
    // just the panel.
    EXPECT_NE(nullptr, findIn<CCBPartsGreetingGetCoin>(scene->getThreeButtons())) << hidden;
    // A successful like uses up today's, so the button goes off without the profile being fetched
    // again.
    EXPECT_FALSE(threeButton(scene, CCBSceneMyData::kButtonLike)->isEnabled());
    CCBPartsContainerLike* panel = findIn<CCBPartsContainerLike>(this->scene());
    if (hidden) {
      EXPECT_EQ(popupsBefore, popupCount());
      EXPECT_EQ(nullptr, panel);
    } else {
      ASSERT_NE(nullptr, panel);
      EXPECT_EQ("ライバルさんにイイネ!をしました!", textOf(panel->getMessageLabel()));
      EXPECT_EQ("20", textOf(panel->getCoinLabel()));
      EXPECT_EQ("3", textOf(panel->getBeforeLabel()));
      EXPECT_EQ("4", textOf(panel->getAfterLabel()));
    }
    scene->removeFromParent();
    testsupport::advanceFrames(1);
  }
}

TEST_F(ProfileSceneTest, TheVisitButtonOpensTheRoomAndHidesInReviewMode) {
  CCBSceneMyData* scene = openProfile(777, okReply(profiletest::otherProfileMembers(false, -1)));
  ASSERT_TRUE(threeButton(scene, CCBSceneMyData::kButtonVisit)->isVisible());
  TouchSimulator().tap(threeButton(scene, CCBSceneMyData::kButtonVisit));
  testsupport::advanceFrames(1);
  // The room to visit is handed over through the shared game data, so it must hold 777 when the
  // scene change is asked for.
  EXPECT_EQ(777, Data::GameDataManager::sharedManager()->getMinivothVisitUserId());
  EXPECT_EQ(CCBSceneMyData::kSceneMinivoth, nextScene());
  scene->removeFromParent();
  testsupport::advanceSeconds(0.5f);

  // With this flag on, the same answer yields a page without the visit button. The flag is set
  // before opening, as the second scene reads it while it is built.
  Data::GameDataManager::sharedManager()->setAppVersionFlag(true);
  scene = openProfile(777, okReply(profiletest::otherProfileMembers(false, -1)));
  EXPECT_FALSE(threeButton(scene, CCBSceneMyData::kButtonVisit)->isVisible());
}

TEST_F(ProfileSceneTest, TheMessageButtonSlidesTheModalMessageUpAndItsCloseGivesTheScreenBack) {
  CCBSceneMyData* scene = openProfile(777, okReply(profiletest::otherProfileMembers(false, -1)));
  TouchSimulator().tap(threeButton(scene, CCBSceneMyData::kButtonMessage));
  // A tenth of a second past the slide time, so the position check below sees the finished move.
  testsupport::advanceSeconds(CCBSceneMyData::kMessageSlideSeconds + 0.1f);
  EXPECT_EQ(777, Data::GameDataManager::sharedManager()->getMessageTargetUserId());
  // The message is attached to the scene's parent as a sibling, not under the scene, and is found
  // there by its tag.
  auto* message = dynamic_cast<CCBSceneMessage*>(scene->getParent()->getChildByTag(CCBSceneMyData::kMessageTag));
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(777, message->getPartnerUserId());
  EXPECT_TRUE(message->isModalMode());
  EXPECT_FLOAT_EQ(0, message->getPositionY());
  ASSERT_NE(nullptr, scene->getInnerHeader()->getBackButton());
  // The back button is locked while the modal message lies on top; closing the message has to
  // unlock it.
  EXPECT_FALSE(scene->getInnerHeader()->getBackButton()->isEnabled());

  TouchSimulator().tap(message->getCloseButton());
  // Waits out the hide animation, after which the message has been taken from the parent and the
  // tag finds nothing.
  testsupport::advanceSeconds(CCBSceneMessage::kHideSeconds + 0.1f);
  EXPECT_EQ(nullptr, scene->getParent()->getChildByTag(CCBSceneMyData::kMessageTag));
  EXPECT_TRUE(scene->getInnerHeader()->getBackButton()->isEnabled());
}

}  // namespace
