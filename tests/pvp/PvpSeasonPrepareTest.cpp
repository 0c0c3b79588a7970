// @file The season versus panel on fixture layouts over a loopback server: the plates and cards
// flying in, the centre and its emblem, the three preparation types, and the battle start with its
// answer, the battle-point popup and the "used" popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterTypes.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupPanels.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "platform/OSPluginManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"

namespace {

using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LayoutBuilder;
using pvptest::memberNode;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using Panel = CCBPartsPvpSeasonPrepare;
using Status = CCBPartsPvpSeasonPrepareStatus;

// The scripted reply, the request count and the body lookup share this path. If it no longer
// matches what the panel sends, the checks that expect zero battle requests would pass without
// proving anything.
constexpr const char* kBattlePath = "/pvp/battle/execute2/";
// Goes into the MConfig row and into setPoints(). Both have to use the same value, or the point
// count the panel works out from the recovery time differs from the one a test asked for.
constexpr int kRecoverySeconds = 600;
// Position of the opponent's captain in the panel layout, and so the point it flies to. The end
// points of the opponent's other cards in the slide test are offsets from it, so moving it means
// recalculating that table.
const CCPoint kTargetCaptain(280, 300);

// Builds one group: a leader and its attached cards, whose ids are ten times the leader's plus
// their index. card(11, 2) carries 110 and 111, while card(12, 0) has an empty list.
Work::PvpCard card(int cardId, int subCards) {
  Work::PvpCard made;
  made.cardId = cardId;
  for (int i = 0; i < subCards; ++i) {
    Work::PvpSubCard sub;
    sub.cardId = cardId * 10 + i;
    made.pvpSubCardList.push_back(sub);
  }
  return made;
}

// Each test starts with the master tables, a stored season record, the layouts and an opponent in
// place. It then picks the points and the preparation type, and opens the panel itself, since both
// must be settled before the panel enters the scene.
class PvpSeasonPrepareTest : public apitest::ApiTest {
 protected:
  // The base set-up runs first, because the popup frames and layouts below are written into the
  // sandbox bundle that the base class provides.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    testsupport::createMasterTable<MConfig>();
    // At most 5 points and 600 seconds for each, so an empty gauge needs 3000 seconds to fill.
    // setPoints() repeats the 5 as a literal, so a change here has to be made there too.
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_MAX_POINT" }, { "value", "5" } });
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_COUNT_RECOVERY_SECONDS" },
                                           { "value", std::to_string(kRecoverySeconds) } });
    popupstest::writePopupFrames(m_sandbox.bundle());
    // Registers the maker of the item-selection panel under its key, so that the item popup can be
    // filled when the player owns items.
    PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
    writeLayouts();
    Data::PvpGameData record;
    record.topData.pvpBattleType = Work::PvpGameDataRules::kBattleTypeSeason;
    // Rank 5 here and the opponent's 21 below are the two inputs of the background number that the
    // battle test expects: 5 gives 1 and 21 gives 4.
    record.topData.seasonPvpInfo.seasonPvpRank = 5;
    Data::GameDataManager::sharedManager()->setPvpGameData(&record);
    m_target.userId = 777;
    // The name is a fixed char array, so the size argument cuts a longer text and still leaves
    // room for the closing null. This one takes 13 bytes in UTF-8: four characters of three bytes
    // and the null.
    std::snprintf(m_target.name, sizeof m_target.name, "%s", "対戦相手");
    m_target.pvpRank = 21;
    m_target.ratingCount = 345;
    // Two groups that make four flying thumbnails: leader 11, its two attached cards and leader
    // 12. The slide test counts on exactly this shape.
    m_target.mainPvpCardList = { card(11, 2), card(12, 0) };
  }
  // The game data manager is shared by the whole process, so the stored record and recovery time
  // are cleared here or they would reach the next test.
  void TearDown() override {
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }

  // Writes one layout as name.ccbi into the sandbox bundle, with a half-second sequence for each
  // timeline named. Without timelines the file has no sequence, which is enough for parts whose
  // animation isn't checked.
  void write(const std::string& name, const LayoutNode& root, const std::vector<const char*>& timelines = {}) const {
    LayoutBuilder layout;
    for (const char* timeline : timelines) layout.sequence(timeline, 0.5f);
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }

  // Writes the smallest layouts the panel can bind to. The member names and the selector have to
  // match those the classes look up. Nested parts are referred to with the .ccb ending, though the
  // files on disk end in .ccbi.
  void writeLayouts() const {
    LayoutNode status(Status::kLayout);
    status.child(memberNode("CCNode", "ccbNodeStatus_")
                     .child(memberNode("CCLabelTTF", "ccbLabelName_", 100, 20))
                     .child(memberNode("CCLabelTTF", "ccbLabelCrown_", 200, 20)))
        .child(memberNode("CCNode", "ccbNodeSeasonWish_")
                   .child(memberNode("CCLabelTTF", "ccbLabelNameWish_"))
                   .child(memberNode("CCLabelTTF", "ccbLabelTotalPower_"))
                   .child(memberNode("CCLabelTTF", "ccbLabelWinCount_"))
                   .child(memberNode("CCLabelTTF", "ccbLabelLoseCount_")))
        .child(memberNode("CCSprite", "ccbSpriteBG_"));
    write(Status::kLayout, status);
    LayoutNode button(CCBPartsPvpSeasonBtnBattleStart::kLayout);
    // The button is added before the balls because pressBattleStart() taps the first child of this
    // layout. A node placed ahead of it would take the tap instead.
    button.child(pvptest::button("ccbBtn_", "pressedBattle:", 0, 0));
    // One ball for each offense point, ccbBall1_ to ccbBall5_, matching the maximum of 5 in the
    // MConfig row.
    for (int i = 1; i <= 5; ++i) button.child(memberNode("CCSprite", "ccbBall" + std::to_string(i) + "_"));
    write(CCBPartsPvpSeasonBtnBattleStart::kLayout, button, { "on", "off" });
    // The emblem needs its repeat timeline here, since the centre test checks that this sequence
    // is running once the emblem has settled.
    write(Panel::kVsLayout, LayoutNode(Panel::kVsLayout), { Panel::kRepeatTimeline });
    LayoutNode icon(CCBPartsVothCharaCircleIcon::kLayout);
    icon.child(memberNode("CCNode", "ccbNodeMaskChara_"));
    write(CCBPartsVothCharaCircleIcon::kLayout, icon);
    // The sheets are written without frames. The icon test compares whole textures, so no frame
    // has to be found in them.
    for (const char* image : { "ui_minivoth_pvp_bg_001", "ui_minivoth_chara_vacancy_002" }) {
      testsupport::writeSpriteSheet(m_sandbox.bundle(), image, {});
    }
    LayoutNode panel(Panel::kLayout);
    // The status layout is nested twice under different member names, once for each side, so both
    // plates come from the same file and differ just in what the panel fills in.
    panel.child(memberNode("CCLayerColor", "ccbLayerBlack_"))
        .child(testsupport::documentSubFile("ccbPartsPvpSeasonPrepareStatusMyUser_", "CCBPartsPvpSeasonPrepareStatus.ccb"))
        .child(testsupport::documentSubFile("ccbPartsPvpSeasonPrepareStatusTargetUser_",
                                            "CCBPartsPvpSeasonPrepareStatus.ccb"))
        .child(memberNode("CCBPartsCardThumbnail", "ccbPartsCardThumbnailMyUserCaptain_", 40, 200))
        .child(memberNode("CCBPartsCardThumbnail", "ccbPartsCardThumbnailTargetUserCaptain_", kTargetCaptain.x,
                      kTargetCaptain.y))
        .child(memberNode("CCNode", "ccbNodeCenterParts_", 160, 240)
                   .child(testsupport::documentSubFile("ccbPartsUserCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb"))
                   .child(testsupport::documentSubFile("ccbPartsEnemyCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb"))
                   .child(memberNode("CCSprite", "ccbSpriteUserIconBg_"))
                   .child(memberNode("CCSprite", "ccbSpriteEnemyIconBg_")))
        .child(testsupport::documentSubFile("ccbPartsPvpSeasonBtnBattleStart_", "CCBPartsPvpSeasonBtnBattleStart.ccb")
                   .position(160, 60));
    // The black-in timeline is present for every type, so a type that doesn't run it leaves it out
    // by its own choice and not because the sequence is absent.
    write(Panel::kLayout, panel, { Panel::kBlackInTimeline });
  }

  // The manager holds no point count, just the time at which the gauge is full, so the missing
  // points are turned into seconds from now. 5 points store the current time, 3 points store now +
  // 1200 and 0 points store now + 3000.
  static void setPoints(int points) {
    Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now() + (5 - points) * kRecoverySeconds);
  }

  // Type, opponent and rating are set before addChild(), because entering the scene starts the
  // panel: the slide test finds plates and cards at their starting points before any frame has
  // run. Returns null if the layout can't be loaded, which the callers assert on.
  Panel* open(Panel::ePrepareType type, const std::function<void()>& vsEnd = nullptr) {
    Panel* panel = Panel::createFromCCB();
    if (!panel) return nullptr;
    panel->setPrepareType(type);
    panel->setTargetUser(m_target);
    panel->setUserRatingCount(120);
    // An empty function isn't handed on, so the tests without a listener also cover the panel
    // running with none set.
    if (vsEnd) panel->setVsEndListener(vsEnd);
    scene()->addChild(panel);
    return panel;
  }
  size_t battleRequests() const { return m_server.sendCount(kBattlePath); }
  // Copies the ids out of the scene history in their stored order. The tests read back(), the
  // scene asked for last.
  static std::vector<int> askedScenes() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::vector<int>(ids.begin(), ids.end());
  }
  // Turns a null manager or a null sequence name into an empty text. Building a std::string from a
  // null pointer is undefined, and the type test compares against "" for panels that run nothing.
  static std::string runningOf(CCBAnimationManager* manager) {
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }
  // A node made from a layout keeps its animation manager as its user object. The cast gives null
  // for a node without one, or with some other object there.
  static CCBAnimationManager* managerOf(CCNode* node) {
    return node ? dynamic_cast<CCBAnimationManager*>(node->getUserObject()) : nullptr;
  }
  // Taps the button inside the battle-start part, so the press goes through touch handling and the
  // layout's selector. If the part has no children, the part itself is tapped. The single frame
  // lets the press take effect before the caller checks.
  void pressBattleStart(Panel* panel) {
    testsupport::TouchSimulator().tap(panel->getBattleStart()->getChildren()
                                          ? static_cast<CCNode*>(panel->getBattleStart()->getChildren()->objectAtIndex(0))
                                          : panel->getBattleStart());
    testsupport::advanceFrames(1);
  }

  // Tests that need another opponent change this before open(), which passes it to the panel.
  Work::PvpTargetUser m_target;
};

TEST_F(PvpSeasonPrepareTest, ThePlatesSlideToTheCentreAndTheOpponentsCardsFlyToTheirPlaces) {
  setPoints(5);
  Panel* panel = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, panel);
  // The plates start 320 to either side, one screen width away, so both are out of view, and each
  // slides to 0.
  EXPECT_FLOAT_EQ(-320, panel->getMyStatus()->getPositionX());
  EXPECT_FLOAT_EQ(320, panel->getTargetStatus()->getPositionX());
  EXPECT_FLOAT_EQ(320, panel->getTargetCaptain()->getPositionX()) << "the captain starts at the right edge";
  EXPECT_EQ(4u, panel->getEndPositionList().size()) << "captain, second card, two attached cards";
  EXPECT_FALSE(panel->getCenterParts()->isVisible());
  EXPECT_STREQ("対戦相手", panel->getTargetStatus()->getNameLabel()->getString());
  EXPECT_STREQ("345", panel->getTargetStatus()->getCrownLabel()->getString());
  EXPECT_STREQ("120", panel->getMyStatus()->getCrownLabel()->getString());
  EXPECT_TRUE(panel->getBattleStart()->isVisible());

  // At 1/60 second a frame this is about 0.22 seconds, by which time the plates and all the cards
  // must have arrived.
  testsupport::advanceFrames(13);
  EXPECT_FLOAT_EQ(0, panel->getMyStatus()->getPositionX());
  EXPECT_FLOAT_EQ(0, panel->getTargetStatus()->getPositionX());
  EXPECT_TRUE(panel->getEndPositionList().empty()) << "every thumbnail set to its end point";
  EXPECT_FLOAT_EQ(kTargetCaptain.x, panel->getTargetCaptain()->getPositionX());
  // The captain is a member of the layout and isn't in this list, so the four end points leave
  // three thumbnails: the captain's two attached cards first, then the second leader.
  const std::vector<CCBPartsCardThumbnail*>& cards = panel->getCardThumbnails();
  ASSERT_EQ(3u, cards.size());
  // Worked out from the captain at (280, 300). The first attached card sits 1 left and 27 below,
  // at (279, 273), and the next one 27 further right, at 306. The second leader stands 60 to the
  // left, at 220, in full size.
  const struct {
    float x, y, scale;
  } ends[] = { { 279, 273, 0.38f }, { 306, 273, 0.38f }, { 220, 300, 1 } };
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_FLOAT_EQ(ends[i].x, cards[i]->getPositionX()) << i;
    EXPECT_FLOAT_EQ(ends[i].y, cards[i]->getPositionY()) << i;
    EXPECT_FLOAT_EQ(ends[i].scale, cards[i]->getScale()) << i;
  }
}

TEST_F(PvpSeasonPrepareTest, ThePlayersGroupsFlyFromTheLeftEdgeToTheRightOfTheCaptain) {
  testsupport::createMasterTable<IUserCard>();
  testsupport::createMasterTable<IUserDeck>();
  testsupport::createMasterTable<IUserDeckCard>();
  for (const char* id : { "uc-1", "uc-2", "uc-3" }) testsupport::insertMaster("IUserCard", { { "userCardId", id } });
  // The active deck is joined to its cards through deckNo 1. In the rows below dispNo picks the
  // group and lineNo the place in it, where 1 is the leader.
  testsupport::insertMaster("IUserDeck", { { "deckNo", "1" }, { "activeFlg", "1" } });
  // Group 1: leader uc-1 with uc-2 beside it; group 2: leader uc-3.
  const struct {
    int dispNo, lineNo;
    const char* card;
  } places[] = { { 1, 1, "uc-1" }, { 1, 2, "uc-2" }, { 2, 1, "uc-3" } };
  for (const auto& p : places) {
    testsupport::insertMaster("IUserDeckCard", { { "deckNo", "1" }, { "dispNo", std::to_string(p.dispNo) },
                                                 { "lineNo", std::to_string(p.lineNo) }, { "formationType", "1" },
                                                 { "userCardId", p.card } });
  }
  // With the opponent's cards gone, the thumbnail list holds just the player's, so indexes 0 and 1
  // below are certain. Otherwise the opponent's three would be in it as well.
  m_target.mainPvpCardList.clear();
  Panel* panel = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, panel);
  EXPECT_FLOAT_EQ(0, panel->getMyCaptain()->getPositionX()) << "the captain starts at the left edge";
  const std::vector<CCBPartsCardThumbnail*>& cards = panel->getCardThumbnails();
  ASSERT_EQ(2u, cards.size()) << "the attached card and the second leader";
  EXPECT_FLOAT_EQ(0, cards[1]->getPositionX());
  testsupport::advanceFrames(13);
  EXPECT_FLOAT_EQ(40, panel->getMyCaptain()->getPositionX());
  EXPECT_FLOAT_EQ(200, panel->getMyCaptain()->getPositionY());
  // Same offsets from the captain as on the other side: 40 - 1 = 39 and 200 - 27 = 173. The second
  // leader is mirrored and goes 60 to the right, to 100, where the opponent's goes to the left.
  EXPECT_FLOAT_EQ(39, cards[0]->getPositionX());
  EXPECT_FLOAT_EQ(173, cards[0]->getPositionY());
  EXPECT_FLOAT_EQ(0.38f, cards[0]->getScale());
  EXPECT_FLOAT_EQ(100, cards[1]->getPositionX());
  EXPECT_FLOAT_EQ(200, cards[1]->getPositionY());
  EXPECT_LT(cards[1]->getZOrder(), panel->getMyCaptain()->getZOrder()) << "drawn below the earlier group";
}

// The three waits add up: the checks fall at frames 7, 26 and 51 after entering. Changing one of
// them shifts all the later checks.
TEST_F(PvpSeasonPrepareTest, TheCentrePopsUpThenTheEmblemSettlesAndTellsTheListener) {
  int settled = 0;
  Panel* panel = open(Panel::kTypeSeasonPvp, [&settled] { ++settled; });
  ASSERT_NE(nullptr, panel);
  testsupport::advanceFrames(7);
  ASSERT_TRUE(panel->getCenterParts()->isVisible()) << "0.1 s after entering";
  // The scale is still shrinking towards 1 at this point, so a lower bound is checked and not an
  // exact value.
  EXPECT_GT(panel->getCenterParts()->getScale(), 1.3f);
  testsupport::advanceFrames(19);
  EXPECT_FLOAT_EQ(1, panel->getCenterParts()->getScale());
  ASSERT_NE(nullptr, panel->getVs());
  EXPECT_FLOAT_EQ(1.8f, panel->getVs()->getScale()) << "waits 0.05 s at 1.8";
  EXPECT_EQ(0, settled);
  testsupport::advanceFrames(25);
  EXPECT_FLOAT_EQ(1, panel->getVs()->getScale());
  // Exactly one call is expected. A listener told again on a later frame would fail here as well
  // as one that was never told.
  EXPECT_EQ(1, settled);
  ASSERT_NE(nullptr, managerOf(panel->getVs()));
  EXPECT_EQ(Panel::kRepeatTimeline, runningOf(managerOf(panel->getVs())));
}

// The children of a round icon's mask holder.
unsigned iconChildren(CCBPartsVothCharaCircleIcon* icon) {
  return icon && icon->getMaskHolder() ? icon->getMaskHolder()->getChildrenCount() : 0u;
}
// Gives the content just when there is exactly one child. An icon filled twice yields null like an
// empty one, and the caller's assertion then fails.
CCNode* iconContent(CCBPartsVothCharaCircleIcon* icon) {
  if (iconChildren(icon) != 1) return nullptr;
  return static_cast<CCNode*>(icon->getMaskHolder()->getChildren()->objectAtIndex(0));
}

// The two possible contents differ in type: the vacancy image is a plain sprite, while a live
// character sits in a clipping node. The casts below tell which of them the panel chose.
TEST_F(PvpSeasonPrepareTest, TheCentreShowsBothMiniCharactersExceptInAGuildBattle) {
  // Has to be set before open(), as the panel receives the opponent there.
  m_target.minivothCharacterId = 9;
  Panel* season = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, season);
  EXPECT_EQ(0u, iconChildren(season->getUserCharaIcon())) << "filled when the centre starts";
  testsupport::advanceFrames(7);
  // The player has no mini-room leader: the vacancy image; the opponent's character is live.
  auto* own = dynamic_cast<CCSprite*>(iconContent(season->getUserCharaIcon()));
  ASSERT_NE(nullptr, own);
  // Compares texture pointers, which match because the resource manager hands out the same texture
  // for the same image name.
  EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture(CCBPartsVothCharaCircleIcon::kVacancyImage, true),
            own->getTexture());
  auto* enemy = dynamic_cast<CCClippingNode*>(iconContent(season->getEnemyCharaIcon()));
  ASSERT_NE(nullptr, enemy);
  EXPECT_FLOAT_EQ(CCBPartsVothCharaCircleIcon::kCharaMaskScale, enemy->getStencil()->getScale());

  Panel* guild = open(Panel::kTypeGuildBattle);
  ASSERT_NE(nullptr, guild);
  // The same wait after which the season panel's icons were filled, so empty icons here mean that
  // they were left out and not that they are late.
  testsupport::advanceFrames(7);
  EXPECT_EQ(0u, iconChildren(guild->getUserCharaIcon()));
  EXPECT_EQ(0u, iconChildren(guild->getEnemyCharaIcon()));
}

TEST_F(PvpSeasonPrepareTest, EachTypeShowsItsOwnPlatesAndButton) {
  const struct {
    Panel::ePrepareType type;
    bool guild;
    bool button;
  } cases[] = { { Panel::kTypeSeasonPvp, false, true },
                { Panel::kTypeGuildBattle, true, false },
                { Panel::kTypeWishPvp, false, false } };
  for (const auto& c : cases) {
    Panel* panel = open(c.type);
    ASSERT_NE(nullptr, panel);
    // Read before any frame runs, since the half-second timeline would be over after the 40 frames
    // below.
    EXPECT_EQ(c.guild ? Panel::kBlackInTimeline : "", runningOf(managerOf(panel))) << c.type;
    testsupport::advanceFrames(40);
    EXPECT_EQ(c.button, panel->getBattleStart()->isVisible()) << c.type;
    EXPECT_EQ(!c.guild, panel->getUserIconBg()->isVisible()) << c.type;
    EXPECT_EQ(!c.guild, panel->getEnemyCharaIcon()->isVisible()) << c.type;
    EXPECT_EQ(!c.guild, panel->getTargetStatus()->getCrownLabel()->isVisible()) << c.type;
    // The next type opens in the same scene, so the old panel is taken out first.
    panel->removeFromParent();
  }
}

TEST_F(PvpSeasonPrepareTest, WithoutOffensePointsTheItemPopupOpensAndNothingIsSent) {
  setPoints(0);
  // Any request would get a good answer, so a count of zero shows that the panel held back and not
  // that a call failed.
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  Panel* panel = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, panel);
  testsupport::advanceFrames(40);
  pressBattleStart(panel);
  // In the battle test the request goes out within 8 frames of the press. Ten frames and two pumps
  // are thus long enough for an unwanted one to show up.
  testsupport::advanceFrames(10);
  pump(2);
  EXPECT_EQ(0u, battleRequests());
  EXPECT_NE(nullptr, scene()->getChildByTag(Panel::kShopPopupTag)) << "no items: the shop popup";
}

TEST_F(PvpSeasonPrepareTest, TheBattleAnswerFillsTheRecordAndOpensThePlayback) {
  setPoints(3);
  // The season id 4 becomes the end of the key under which the new rank is kept, and the rank 12
  // its value. Both are checked in the user defaults below.
  m_server.setReply(kBattlePath, LoopbackReply::json(okReply(
      "\"pvpBattleType\":5,\"seasonPvpResult\":{\"seasonPvpRank\":12,\"userSeasonPvpRank\":{\"seasonPvpId\":4}}")));
  Panel* panel = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, panel);
  testsupport::advanceFrames(40);
  pressBattleStart(panel);
  EXPECT_EQ(0u, battleRequests()) << "the panel first moves away";
  // These frames cover the move to x = 320, after which the request is sent.
  testsupport::advanceFrames(8);
  EXPECT_FLOAT_EQ(320, panel->getPositionX());
  pump(3);
  ASSERT_EQ(1u, battleRequests());
  CCDictionary* body = bodyOf(kBattlePath);
  EXPECT_EQ(Work::PvpGameDataRules::kBattleTypeSeason, numberOf(body, "pvpBattleType"));
  EXPECT_EQ(777, numberOf(body, "targetUserId"));
  // The key must be missing from the body, not sent with a false value, when the battle is a
  // season battle.
  EXPECT_EQ("absent", kindOf(body->objectForKey("isEventFullForce")));

  Data::PvpGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&record));
  EXPECT_EQ(777, record.targetUser.userId);
  EXPECT_EQ(4, record.seasonRankBgNo) << "rank 5 gives 1, the opponent's 21 gives 4";
  // The earlier rank is read before the new one is written. With nothing stored the record gets
  // -1, though the stored value is already 12 when the test looks. The reverse order would put 12
  // in both.
  EXPECT_EQ(-1, record.lastSeasonRank) << "no rank stored before";
  EXPECT_EQ(12, CCUserDefault::sharedUserDefault()->getIntegerForKey("pvpSeasonLastRankKey4", -1));
  const std::vector<int> asked = askedScenes();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(6008, asked.back());
}

TEST_F(PvpSeasonPrepareTest, TheUsedPopupsButtonPressesBattleStartAgain) {
  setPoints(2);
  m_server.setDefaultReply(LoopbackReply::json(okReply("\"pvpBattleType\":5")));
  Panel* panel = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, panel);
  testsupport::advanceFrames(40);
  // Called directly in place of an item-use answer from the server, which is what brings up the
  // "used" popup.
  panel->ApiConnectResponse();
  auto* used = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(Panel::kUsedPopupTag));
  ASSERT_NE(nullptr, used);
  // Gives the popup a second to finish opening before its button is looked up and tapped.
  testsupport::advanceSeconds(1.0f);
  CCBPartsPopupButton* neutral = used->getButton(PopupMasterTypes::kNeutral);
  ASSERT_NE(nullptr, neutral);
  CCNode* image = neutral->getButtonImage();
  const CCSize& size = image->getContentSize();
  // The centre of the button image, converted from the image's own space to the world, so the tap
  // hits it wherever the popup was placed.
  testsupport::TouchSimulator().tap(image->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
  testsupport::advanceFrames(10);
  pump(3);
  EXPECT_EQ(1u, battleRequests());
}

TEST_F(PvpSeasonPrepareTest, TheItemPopupLeadsToTheShopWithoutItemsAndUsesNothingUnchosen) {
  setPoints(0);
  Panel* panel = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, panel);
  testsupport::advanceFrames(40);
  pressBattleStart(panel);
  auto* shop = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(Panel::kShopPopupTag));
  ASSERT_NE(nullptr, shop);
  // One handler serves both popups: given the shop popup it goes to the shop, given the item popup
  // further down it stays and uses the chosen item.
  panel->pressedPopupPositiveButton(shop);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(Panel::kShopTab, data->getShopGameData());
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(Panel::kShopScene, askedScenes().back());

  // With items the popup offers them; "使用する" with none chosen sends nothing.
  const char* userId = OSPluginManager::getUserId();
  // The row has to belong to the current user to be offered. A null id from the plugin is written
  // as "0".
  testsupport::insertMaster("IUserConsumeItem", { { "userId", userId ? userId : "0" }, { "itemId", "4" }, { "count", "2" } });
  shop->removeFromParent();
  // The handler is called directly this time. The points are still 0, so the one difference from
  // the first press is the item row, and that alone switches from the shop popup to the item
  // popup.
  panel->onPressedBattleStart();
  auto* items = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(Panel::kItemPopupTag));
  ASSERT_NE(nullptr, items);
  panel->pressedPopupPositiveButton(items);
  pump(2);
  // Counts requests on every path, so a use of items is caught as well as a battle.
  EXPECT_EQ(0u, m_server.requestCount()) << "no item use and no battle";
}

TEST_F(PvpSeasonPrepareTest, AFailedItemUseShowsTheErrorWithClose) {
  Panel* panel = open(Panel::kTypeSeasonPvp);
  ASSERT_NE(nullptr, panel);
  testsupport::advanceFrames(40);
  auto lastText = [this]() -> std::string {
    CCArray* children = scene()->getChildren();
    for (unsigned int i = children ? children->count() : 0; i > 0; --i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i - 1));
      if (CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr) return label->getString();
    }
    return "<none>";
  };
  // A failure without an answer shows the fixed communication error. The later call carries an
  // answer, whose errorMessage is shown in its place. Both popups stay in the scene, so the second
  // check depends on lastText() starting from the newest.
  panel->ApiConnectFailed();
  EXPECT_EQ("通信エラーです。", lastText());
  CCDictionary* answer = CCDictionary::create();
  answer->setObject(CCString::create("本日の使用上限です"), "errorMessage");
  panel->ApiConnectResponseWithError(answer);
  EXPECT_EQ("本日の使用上限です", lastText());
  EXPECT_EQ(nullptr, scene()->getChildByTag(Panel::kUsedPopupTag)) << "neither is the used popup";
}

}  // namespace
