// @file The invitation panel on its development layout: the invited count, the step lines, their colours and the growth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/friendInvite/CCBPartsFriendInviteContainer.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tools/dev-layouts/CouponDevLayouts.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using devlayouts::FriendInvitePoints;
using Work::FriendInvite;

// Checks the invitation panel by filling it with steps and an invited count and then comparing its
// labels, colours and positions with the layout's constants. The panel is created from its layout
// and added to the scene before each test. Its step lines are collected in child order, which the
// tests take as the order from bottom to top.
FriendInvite step(int inviteCount, bool recommended) {
  FriendInvite one;
  one.inviteCount = inviteCount;
  one.description = "ゴールド";
  one.count = inviteCount * 10;
  one.recommended = recommended;
  return one;
}

bool sameColor(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class FriendInviteContainerTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    m_panel = CCBPartsFriendInviteContainer::createFromCCB();
    ASSERT_NE(nullptr, m_panel);
    scene()->addChild(m_panel);
  }
  // A list node without children may return null instead of an empty array, so the loop checks the
  // pointer and the result is then simply empty.
  std::vector<CCLabelTTF*> lines() const {
    std::vector<CCLabelTTF*> found;
    CCArray* children = m_panel->getRewardListNode()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      if (auto* line = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) found.push_back(line);
    }
    return found;
  }
  CCBPartsFriendInviteContainer* m_panel { nullptr };
};

TEST_F(FriendInviteContainerTest, StepsStackUpwardsInTheirColoursAndThePanelGrows) {
  m_panel->setTitle("春の招待キャンペーン");
  // With 5 invited, the step at 10 isn't reached and is recommended, which gives it the highlight
  // colour. The steps at 5 and 1 are reached and turn white.
  m_panel->setRewardList({ step(10, true), step(5, false), step(1, false) }, 5);
  EXPECT_STREQ("春の招待キャンペーン", m_panel->getCampaignTitle()->getString());
  EXPECT_STREQ("ただ今5人招待中", m_panel->getInviteCountTitle()->getString());
  const std::vector<CCLabelTTF*> shown = lines();
  ASSERT_EQ(3u, shown.size());
  // The helper sets the count to ten times the invitations, so 10 becomes "x 100".
  EXPECT_STREQ("10人目 ゴールド x 100", shown[0]->getString());
  EXPECT_TRUE(sameColor(ccColor3B { 240, 47, 84 }, shown[0]->getColor()));
  EXPECT_TRUE(sameColor(ccColor3B { 255, 255, 255 }, shown[1]->getColor()));
  EXPECT_TRUE(sameColor(ccColor3B { 255, 255, 255 }, shown[2]->getColor()));
  // Holds the summed height of the lines so far, which is where the next line must start. After
  // the loop it is the amount by which the panel grows.
  float stacked = 0;
  for (CCLabelTTF* line : shown) {
    EXPECT_FLOAT_EQ(FriendInvitePoints::kWidth / 2, line->getPositionX());
    EXPECT_FLOAT_EQ(stacked, line->getPositionY());
    stacked += line->getContentSize().height;
  }
  // Without this, labels of height zero would satisfy the growth checks below even if nothing had
  // grown.
  ASSERT_GT(stacked, 0);
  EXPECT_FLOAT_EQ(FriendInvitePoints::kHeight + stacked, m_panel->getContentSize().height);
  EXPECT_FLOAT_EQ(FriendInvitePoints::kWidth / 2, m_panel->getRewardListNode()->getContentSize().width);
  EXPECT_FLOAT_EQ(stacked, m_panel->getRewardListNode()->getContentSize().height);
  // The title and the list both move up by the full growth, so they keep their distance from the
  // panel's top edge.
  EXPECT_FLOAT_EQ(FriendInvitePoints::kTitleY + stacked, m_panel->getCampaignTitle()->getPositionY());
  EXPECT_FLOAT_EQ(FriendInvitePoints::kListY + stacked, m_panel->getRewardListNode()->getPositionY());
}

// The colour rule can be asked without a panel. Step 3 with 2 invited is open and not recommended,
// so it is dark; with 3 invited it counts as reached, and white then wins over the recommendation.
TEST_F(FriendInviteContainerTest, AStepNotReachedTakesItsStepColour) {
  EXPECT_TRUE(sameColor(ccColor3B { 41, 38, 31 }, CCBPartsFriendInviteContainer::stepColor(step(3, false), 2)));
  EXPECT_TRUE(sameColor(ccColor3B { 255, 255, 255 }, CCBPartsFriendInviteContainer::stepColor(step(3, true), 3)));
}

// An empty list adds no height, so panel and title stay where the layout put them, while the count
// text is still written.
TEST_F(FriendInviteContainerTest, NoStepsKeepThePanelsSize) {
  m_panel->setRewardList({}, 0);
  EXPECT_STREQ("ただ今0人招待中", m_panel->getInviteCountTitle()->getString());
  EXPECT_TRUE(lines().empty());
  EXPECT_FLOAT_EQ(FriendInvitePoints::kHeight, m_panel->getContentSize().height);
  EXPECT_FLOAT_EQ(FriendInvitePoints::kTitleY, m_panel->getCampaignTitle()->getPositionY());
}

}  // namespace
