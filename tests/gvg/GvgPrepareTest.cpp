// @file The guild-battle versus panel on fixture layouts: the player's name and battle cards against
// the opponent's from the kept battle, and the end of its timeline passed on by name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgPrepare.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgTeam.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "data/user/IUser.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/gvg/GvgSceneKit.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using testsupport::LayoutNode;

// SetUp writes three nested layouts, a thumbnail inside a team inside the panel, and then puts the
// player's name in the user data and both decks with the opponent's name in the guild-battle
// manager. A test loads the panel after that, because loading alone already fills both teams from
// these two shared objects. The results are read back through the team parts: the label text, and
// the card ids in thumbnail order.
class Finished : public CCBAnimationManagerDelegate {
 public:
  // A null name is kept as an empty string, since building a std::string from a null pointer is
  // undefined.
  void completedAnimationSequenceNamed(const char* name) override { names.emplace_back(name ? name : ""); }
  std::vector<std::string> names;
};

Work::GvgBattleCard card(int cardId) {
  Work::GvgBattleCard made;
  made.ci = cardId;
  made.lb = 1;
  return made;
}

class GvgPrepareTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    // The plate is 50 wide, the same 50 that the spacing check adds to kCardGap.
    LayoutNode plate = member("CCSprite", "ccbSpriteBG_");
    plate.anchorPoint(0, 0).contentSize(50, 50);
    LayoutNode thumb("CCBPartsThumb");
    thumb.contentSize(50, 50).child(plate);
    writeLayout("CCBPartsThumb", thumb);
    LayoutNode team(CCBPartsGvgTeam::kLayout);
    // The name label starts out empty, so the text a test finds there was set by the code and not
    // by the layout.
    team.contentSize(300, 80)
        .child(member("CCLabelTTF", "ccbLabelTeamName_", 10, 70).propText("string", ""))
        .child(member("CCNode", "ccbCardNode_", 10, 5));
    writeLayout(CCBPartsGvgTeam::kLayout, team);
    LayoutNode panel(CCBPartsGvgPrepare::kLayout);
    panel.contentSize(320, 480)
        .child(testsupport::documentSubFile("ccbPartsGvgTeamUser_", "CCBPartsGvgTeam.ccb").position(10, 100))
        .child(testsupport::documentSubFile("ccbPartsGvgTeamEnemy_", "CCBPartsGvgTeam.ccb").position(10, 300));
    writeTimelineLayout(CCBPartsGvgPrepare::kLayout, panel, { { "start", 0.3f } }, {}, true);

    IUser user {};
    std::snprintf(user.name, sizeof user.name, "%s", "ミナ");
    Data::UserDataManager::sharedManager()->getMyUserData()->setUser(user);
    Work::APIGvgBattleParam battle;
    // The decks differ in length and in ids, three cards against two, so swapped sides would show.
    // The opponent's name comes from another branch of the answer, gh.ah.eun.
    battle.gs.ud.mcl = { card(11), card(12), card(13) };
    battle.gs.tud.mcl = { card(21), card(22) };
    battle.gh.ah.eun = "ライバル";
    GvgManager::sharedManager()->setApiGvgBattleParam(battle);
  }

  // The user data manager is a singleton that outlives the test, so the name is cleared here or it
  // would reach the next one.
  void TearDown() override {
    Data::UserDataManager::sharedManager()->getMyUserData()->setUser(IUser {});
    GvgSceneTest::TearDown();
  }

  static std::vector<int> cardsOf(CCBPartsGvgTeam* team) {
    std::vector<int> ids;
    for (CCBPartsThumb* thumb : team->getThumbs()) ids.push_back(static_cast<int>(thumb->getCardId()));
    return ids;
  }
};

TEST_F(GvgPrepareTest, BothTeamsShowTheirNameAndCardsAndTheTimelinesEndReachesTheDelegate) {
  Finished finished;
  auto* panel = load<CCBPartsGvgPrepare, CCBPartsGvgPrepareBuilderLoader>(CCBPartsGvgPrepare::kLayout);
  ASSERT_NE(nullptr, panel);
  panel->setDelegate(&finished);
  ASSERT_NE(nullptr, panel->getUserTeam());
  ASSERT_NE(nullptr, panel->getEnemyTeam());
  EXPECT_STREQ("ミナ", panel->getUserTeam()->getTeamNameLabel()->getString());
  EXPECT_STREQ("ライバル", panel->getEnemyTeam()->getTeamNameLabel()->getString());
  EXPECT_EQ((std::vector<int> { 11, 12, 13 }), cardsOf(panel->getUserTeam()));
  EXPECT_EQ((std::vector<int> { 21, 22 }), cardsOf(panel->getEnemyTeam()));
  // The thumbnails stand side by side in deck order.
  const std::vector<CCBPartsThumb*> thumbs = panel->getUserTeam()->getThumbs();
  EXPECT_FLOAT_EQ(50 + CCBPartsGvgTeam::kCardGap, thumbs[1]->getPositionX() - thumbs[0]->getPositionX());

  // Half a second runs past the 0.3 length of "start", so its end has been reported once by now.
  advance(0.5f);
  EXPECT_EQ((std::vector<std::string> { "start" }), finished.names);
}

TEST_F(GvgPrepareTest, FillingAgainReplacesTheCards) {
  auto* panel = load<CCBPartsGvgPrepare, CCBPartsGvgPrepareBuilderLoader>(CCBPartsGvgPrepare::kLayout);
  ASSERT_NE(nullptr, panel);
  // This is a copy of the stored battle with just the opponent's deck changed, so the player's
  // three cards should survive the second fill.
  Work::APIGvgBattleParam next = GvgManager::sharedManager()->battleParam();
  next.gs.tud.mcl = { card(31) };
  GvgManager::sharedManager()->setApiGvgBattleParam(next);
  // The panel was filled once on loading. If this call added cards instead of replacing them, the
  // opponent would show 21, 22, 31 and the player six thumbnails.
  panel->InitializeData();
  EXPECT_EQ((std::vector<int> { 31 }), cardsOf(panel->getEnemyTeam()));
  EXPECT_EQ(3u, panel->getUserTeam()->getThumbs().size());
}

}  // namespace
}  // namespace gvgtest
