// @file The rank emblem and the battle-log cell on fixture layouts, with a fixed font: image names,
// the words, colours and places of each line, wrapping, mirroring and the thumbnail's long tap.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardSupportSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/FontConfig.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using Cell = CCBPartsPvpBattleResultCell;
using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// The tests expect these two strings back as whole words. The normal-attack test also ties them to
// colours, kActor in blue and kTarget in orange, so the two cannot be swapped freely.
constexpr const char* kActor = "自パーティ第2班";
constexpr const char* kTarget = "敵パーティ第1班";

// Anchored at its lower left corner and as large as the cell's root, 270 by 60, so the player and
// the enemy background cover the same area and differ in their member name and visibility.
testsupport::LayoutNode background(const std::string& member) {
  LayoutNode made("CCScale9Sprite");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .propSize("preferedSize", 270, 60, kCCBSizeTypeAbsolute);
  return made;
}

// Gives the tests master rows, images and layouts small enough that the expected positions can be
// worked out from the numbers in SetUp. Changing a coordinate or a row there changes what the
// tests below must expect.
class PvpPartsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // Label widths decide where words stand and where a line wraps, so the cell's font name is
    // bound to one known font file before any label is made.
    engine::FontConfig::setFontFileForName(Cell::kFontName, GAME_DEFAULT_FONT);
    writeImage("ui_dummy.png", 20, 20);
    writeImage("card_77_icon.png", 40, 40);
    // A table has to exist before insertRow can fill it, so the tables are created ahead of the
    // rows.
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkill>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    createTable(Data::MasterRowLayout<MCardSupportSkill>::get());
    createTable(Data::MasterRowLayout<MSuperCooperationSkill>::get());
    // Skill 8 points at effect 101, the same effect row that battle skill 5 uses, so both lead to
    // lines built by the rules of effect type 1.
    insertRow("MCardSupportSkill", { { "cardSupportSkillId", "8" }, { "name", "援護" }, { "cardSupportSkillEffect1Id", "101" } });
    insertRow("MSuperCooperationSkill", { { "cooperationSkillId", "3" }, { "name", "大連携" } });
    // Card 77 needs this row and the evolution row for limit break 0. The long-tap test shows
    // exactly that card in the thumbnail.
    insertRow("MCard", { { "cardId", "77" }, { "attribute", "1" }, { "cardType", "1" } });
    insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "0" }, { "rarityType", "21" },
                                  { "iconImagePath", "card_77_icon.png" } });
    insertRow("MCardBattleSkill", { { "cardBattleSkillId", "5" }, { "name", "烈火" }, { "cardBattleSkillEffect1Id", "101" } });
    // Pairs of effect id and effect type. The type decides the particle after the target: with a
    // loss of 70 HP, effect 101 reads "に" and effect 114 reads "は". Id 999 is left out on purpose
    // of this list, because a test needs an unknown effect.
    const char* const effects[][2] = { { "101", "1" }, { "111", "11" }, { "114", "14" }, { "115", "15" } };
    for (const auto& effect : effects) {
      insertRow("MCardBattleSkillEffect",
                { { "cardBattleSkillEffectId", effect[0] }, { "cardBattleSkillEffectType", effect[1] } });
    }
    // The card tile with the plate its touches are measured on.
    LayoutNode plate = sprite("ccbSpriteBG_");
    // With the anchor at 0, 0 and a size of 60 by 60, the middle of the plate lies 30, 30 from its
    // origin. The long-tap test aims there.
    plate.anchorPoint(0, 0).contentSize(60, 60);
    writeLayout("CCBPartsThumb", popupstest::layouts::partsThumb().child(plate));
    LayoutNode thumb("CCBFile");
    thumb.member("ccbPartsThumb_", kCCBTargetTypeDocumentRoot).propCCBFile("ccbFile", "CCBPartsThumb.ccb");
    LayoutNode root(Cell::kLayout);
    // The detail label's place, 65 and 38, is where the first word of a player's cell is expected.
    // The enemy background starts hidden, so a test can see the switch of sides.
    root.contentSize(270, 60)
        .child(background("ccbScaleSpriteBGPlayer_"))
        .child(background("ccbScaleSpriteBGEnemy_").visible(false))
        .child(thumb)
        .child(sprite("ccbSpriteStatus_", 10, 30))
        .child(label("ccbLabelName_", 65, 49.5f))
        .child(label("ccbLabelDetail_", 65, 38))
        .child(sprite("ccbSpriteBottomLine_", 135, 2))
        .child(sprite("ccbSpriteTopLine_", 160, 42));
    writeLayout(Cell::kLayout, root);
  }
  // The font mapping and the game data belong to shared objects that outlive a test. They are
  // reset here so that the next test does not start with them, and the base class is torn down
  // last.
  void TearDown() override {
    engine::FontConfig::reset();
    Data::GameDataManager::sharedManager()->clearAll();
    PopupsTest::TearDown();
  }

  // Puts the cell on the running scene before its side is set, and leaves the words to the caller.
  // The scene holds the cell, so callers must not release it.
  Cell* addCell(bool enemy) {
    Cell* cell = Cell::createFromCCB();
    // A fatal ASSERT cannot be used in a function that returns a value, hence the plain
    // expectation followed by an early null return.
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    scene()->addChild(cell);
    cell->setEnemy(enemy);
    return cell;
  }

  // Returns the texts of one line in the order in which the cell stores its labels, which is the
  // reading order for mirrored enemy cells too.
  static std::vector<std::string> words(const Cell* cell, size_t line) {
    std::vector<std::string> texts;
    // A line that was not drawn gives an empty list, so a comparison fails with a readable message
    // instead of reading past the end.
    if (line >= cell->getLines().size()) return texts;
    for (const auto& label : cell->getLines()[line]) texts.push_back(label->getString());
    return texts;
  }
  // Unlike words(), this checks neither index. Check the line count or the words first. The
  // pointer is borrowed from the cell.
  static CCLabelTTF* word(const Cell* cell, size_t line, size_t index) { return cell->getLines()[line][index].get(); }
  // Searches line by line and returns the first label with exactly this text, or null. It serves
  // words whose line depends on wrapping.
  static CCLabelTTF* find(const Cell* cell, const std::string& text) {
    for (const auto& line : cell->getLines()) {
      for (const auto& label : line) {
        if (text == label->getString()) return label.get();
      }
    }
    return nullptr;
  }
  // Takes the anchor into account, so it works for both sides: a label 50 wide at x 65 with anchor
  // 0 ends at 115, while one at x 204 with anchor 1 ends at 204.
  static float rightEdge(const CCLabelTTF* label) {
    return label->getPositionX() + (1 - label->getAnchorPoint().x) * label->getContentSize().width;
  }
  // Turns literals into strings so that the lists compare by content. The call's parentheses also
  // keep the commas in the braces from splitting the arguments of the EXPECT macros.
  static std::vector<std::string> of(std::initializer_list<const char*> texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
  }
};

// ---- rank emblem ----

TEST(PvpRankEmblem, RanksFormTheirImageNames) {
  // Below 19 the image number runs backwards as 20 minus the id: 1 gives 019 and 18 gives 002.
  // From 20 on it is the id minus 20 under another prefix, so 23 gives 003. A season rank keeps
  // its id, and 19 has no image name.
  struct Case {
    int id;
    bool season;
    std::string image;
  } cases[] = {
    { 1, false, "ui_pvp_rank_019.png" },  { 18, false, "ui_pvp_rank_002.png" },
    { 20, false, "ui_pvp_rank2_000.png" }, { 23, false, "ui_pvp_rank2_003.png" },
    { 7, true, "ui_pvp_season_rank_007.png" }, { 19, false, "" },
  };
  for (const Case& c : cases) EXPECT_EQ(c.image, Zorvik::CCBPartsPvpTitleName::imageNameForRank(c.id, c.season)) << c.id;
}

TEST_F(PvpPartsTest, TheEmblemAnswersWhetherItsImageExistsAndHidesForRankNineteen) {
  LayoutNode root(Zorvik::CCBPartsPvpTitleName::kLayout);
  root.child(sprite("ccbSpriteRank_", 20, 20)).child(sprite("ccbSpriteBaloon_")).child(label("ccbLabelTooltip_"));
  writeLayout(Zorvik::CCBPartsPvpTitleName::kLayout, root);
  auto* emblem = Zorvik::CCBPartsPvpTitleName::createFromCCB();
  ASSERT_NE(nullptr, emblem);
  scene()->addChild(emblem);
  // At 30 pixels this image differs in size from the 20-pixel dummy, so the width check further
  // down can tell which picture the sprite shows.
  writeImage("ui_pvp_rank_019.png", 30, 30);
  // The bundle file alone does not count as downloaded. Its bytes are read in binary mode and
  // handed to the resource manager, which is where setTitleId is expected to find the image.
  std::ifstream png(m_files.bundle().file("ui_pvp_rank_019.png"), std::ios::binary);
  // The extra parentheses around the first iterator keep this line from being parsed as the
  // declaration of a function.
  const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(Data::ResourceManager::sharedResourceManager()->saveFile(bytes.data(), bytes.size(), "ui_pvp_rank_019.png"));

  // The same emblem is reused for the four calls, so each one must also replace the state left by
  // the one before. Rank 19 comes last because it hides the sprite.
  EXPECT_TRUE(emblem->setTitleId(1, false));
  EXPECT_EQ("ui_pvp_rank_019.png", emblem->getImageName());
  EXPECT_TRUE(emblem->getSpriteRank()->isVisible());
  EXPECT_FLOAT_EQ(30, emblem->getSpriteRank()->getContentSize().width) << "the downloaded image is shown";
  EXPECT_FALSE(emblem->setTitleId(18, false)) << "no downloaded image of rank 18";
  EXPECT_TRUE(emblem->setTitleId(7, true)) << "a season emblem answers true";
  EXPECT_EQ("ui_pvp_season_rank_007.png", emblem->getImageName());
  EXPECT_FALSE(emblem->setTitleId(19, false));
  EXPECT_FALSE(emblem->getSpriteRank()->isVisible());
}

// ---- battle-log cell ----

TEST_F(PvpPartsTest, ANormalAttackReadsTwoLinesAndAZeroAttackOne) {
  Cell* cell = addCell(false);
  ASSERT_NE(nullptr, cell);
  // The HP change is signed. The minus selects the word "ダメージ", and the number is drawn without
  // it, as 150.
  cell->setDetailInfoForNormalAttack(kActor, kTarget, -150);
  // This has to be a fatal check, because word() below reads the second line without testing that
  // it exists.
  ASSERT_EQ(2, cell->getLineCount());
  EXPECT_EQ(of({ kActor, "が", "通常攻撃" }), words(cell, 0));
  EXPECT_EQ(of({ kTarget, "に", "150", "ダメージ" }), words(cell, 1));
  EXPECT_EQ(cell->getLabelDetail(), word(cell, 0, 0)) << "the first word is the detail label";
  EXPECT_EQ(Cell::kBlue, word(cell, 0, 0)->getColor());
  EXPECT_EQ(Cell::kDark, word(cell, 0, 1)->getColor());
  EXPECT_EQ(Cell::kOrange, word(cell, 1, 0)->getColor());
  EXPECT_EQ(Cell::kRed, word(cell, 1, 2)->getColor());
  EXPECT_FLOAT_EQ(11, word(cell, 1, 0)->getFontSize());
  // Words sit side by side from the detail label; the second line one label height lower.
  const CCLabelTTF* first = word(cell, 0, 0);
  EXPECT_FLOAT_EQ(65, first->getPositionX());
  EXPECT_FLOAT_EQ(65 + first->getContentSize().width, word(cell, 0, 1)->getPositionX());
  EXPECT_FLOAT_EQ(65, word(cell, 1, 0)->getPositionX());
  // Here 38 is the detail label's height in the layout. The second line is lower by the height of
  // the first word, not by a fixed step.
  EXPECT_FLOAT_EQ(38 - first->getContentSize().height, word(cell, 1, 0)->getPositionY());

  Cell* still = addCell(false);
  // A change of 0 stands for an attacker that could not move: the attack line is replaced and no
  // damage line follows.
  still->setDetailInfoForNormalAttack(kActor, kTarget, 0);
  EXPECT_EQ(1, still->getLineCount());
  EXPECT_EQ(of({ kActor, "は", "マヒで動けなかった" }), words(still, 0));
}

TEST_F(PvpPartsTest, EffectLinesTellTheChangeWithItsColourAndParticle) {
  // hp, attack and defence are signed changes. If attack and defence both change, they are added
  // up: 10 and -30 give -20, drawn as "20" and "ダウン" in red. If one of them is 0, the other is
  // named alone.
  struct Case {
    int effectId, hp, attack, defence;
    std::vector<std::string> line;
    // Index of the word holding the number. It is 3 where a word such as "HPを" stands before the
    // number, and 2 in damage lines, which have no such word.
    size_t numberAt;
    ccColor3B numberColour;
  } cases[] = {
    { 101, 0, 10, -30, of({ kTarget, "の", "攻・防を", "20", "ダウン" }), 3, Cell::kRed },
    { 101, 0, 15, 0, of({ kTarget, "の", "攻撃力を", "15", "アップ" }), 3, Cell::kGreen },
    { 101, 0, 0, -5, of({ kTarget, "の", "防御力を", "5", "ダウン" }), 3, Cell::kRed },
    { 101, 40, 0, 0, of({ kTarget, "の", "HPを", "40", "回復" }), 3, Cell::kGreen },
    { 101, -70, 0, 0, of({ kTarget, "に", "70", "ダメージ" }), 2, Cell::kRed },
    { 111, 0, 15, 0, of({ kTarget, "は", "攻撃力を", "15", "アップ" }), 3, Cell::kGreen },
    { 114, -70, 0, 0, of({ kTarget, "は", "70", "ダメージ" }), 2, Cell::kRed },
    { 115, 40, 0, 0, of({ kTarget, "は", "HPを", "40", "回復" }), 3, Cell::kGreen },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "effect " << c.effectId << " hp " << c.hp << " attack " << c.attack);
    Cell* cell = addCell(false);
    cell->setDetailInfoForDoubleEffect(kTarget, c.effectId, c.hp, c.attack, c.defence);
    // Stops before word() would index a second line that is not there. The line under test is the
    // second one, at index 1.
    ASSERT_EQ(2, cell->getLineCount());
    EXPECT_EQ(c.line, words(cell, 1));
    EXPECT_EQ(c.numberColour, word(cell, 1, c.numberAt)->getColor());
  }
  Cell* unknown = addCell(false);
  // An effect id without a row still draws its line, with the particle "に", and leaves one assert
  // message in the log.
  unknown->setDetailInfoForDoubleEffect(kTarget, 999, -1, 0, 0);
  EXPECT_EQ(of({ kTarget, "に", "1", "ダメージ" }), words(unknown, 1));
  EXPECT_EQ(1u, logLinesContaining("Assert failed: battleSkillEffectIdが不正 999"));
}

TEST_F(PvpPartsTest, CuresCountTheCuredGroupsOrTellTheFailure) {
  Cell* cell = addCell(false);
  // Two of the three pairs hold true, hence "2班" in the last line. The failed pair with status 4
  // does not take that status out of the text, since the other pair with 4 succeeded.
  cell->setDetailInfoForCure(kTarget, 25, { { 4, true }, { 4, false }, { 1, true } });
  ASSERT_EQ(3, cell->getLineCount());
  // Here "のHPを" is a single label, whereas the effect lines split it into "の" and "HPを". The
  // comparison is by label, so joining or splitting words counts as a change.
  EXPECT_EQ(of({ kTarget, "のHPを", "25", "回復" }), words(cell, 1));
  EXPECT_EQ(of({ "自パーティ合計2班", "の", "毒/マヒ", "を", "治癒" }), words(cell, 2));
  EXPECT_EQ(Cell::kOrange, word(cell, 2, 0)->getColor());
  EXPECT_EQ(Cell::kGreen, word(cell, 2, 2)->getColor());
  EXPECT_EQ(Cell::kGreen, word(cell, 2, 4)->getColor());

  Cell* failed = addCell(true);
  // With no pair true, the failure text takes the place of the count, and the statuses tried are
  // still named.
  failed->setDetailInfoForCure(kTarget, 25, { { 4, false }, { 1, false } });
  EXPECT_EQ(of({ "毒/マヒ", "の治癒は失敗" }), words(failed, 2));
}

TEST_F(PvpPartsTest, TurnEndPoisonSumsTheSideAndCountsItsCards) {
  auto action = [](bool enemy, const char* card, int type, int value) {
    Work::TurnEndAction made;
    made.enemy = enemy;
    made.userCardId = card;
    made.pvpStatusType = type;
    made.value = value;
    return made;
  };
  // Card A is poisoned twice, so the enemy side has three poison actions on two cards. The amounts
  // add up to 30 + 20 + 10 = 60, while the count stays at 2. The last entry belongs to the
  // player's side and must not enter that sum.
  const std::vector<Work::TurnEndAction> actions { action(true, "A", 4, -30), action(true, "B", 4, -20),
                                                   action(true, "A", 4, -10), action(false, "C", 5, 40) };
  Cell* cell = addCell(true);
  EXPECT_TRUE(cell->createDetailInfoForTurnEndAction(true, actions));
  // The words of this drawing are labels of their own, so the detail label from the layout has to
  // be hidden or its text would show as well.
  EXPECT_FALSE(cell->getLabelDetail()->isVisible());
  EXPECT_EQ(of({ "敵パーティ合計2班", "に" }), words(cell, 0));
  EXPECT_EQ(of({ "毒", "で", "60ダメージ" }), words(cell, 1));
  EXPECT_EQ(Cell::kOrange, word(cell, 0, 0)->getColor());
  EXPECT_EQ(Work::PvpWork::getStatusInfoFromStatusType(ZelvothCommon::kPvpStatusPoison).color, word(cell, 1, 0)->getColor());

  Cell* player = addCell(false);
  // The same list read for the other side leaves card C alone: one card, and a positive 40 that
  // reads as recovery.
  EXPECT_TRUE(player->createDetailInfoForTurnEndAction(false, actions));
  EXPECT_EQ(of({ "自パーティ合計1班", "に" }), words(player, 0));
  EXPECT_EQ(of({ "リジェネ", "で", "40回復" }), words(player, 1));
  EXPECT_EQ(Cell::kBlue, word(player, 0, 0)->getColor());
  // The list holds an enemy action while the player's side is asked for. With nothing to tell, the
  // method answers false.
  EXPECT_FALSE(addCell(false)->createDetailInfoForTurnEndAction(false, { action(true, "A", 4, -30) }));
}

TEST_F(PvpPartsTest, CounterGroupsAreJoinedAndNamedForTheDefendingSide) {
  Cell* cell = addCell(false);
  // The two group numbers are joined by a comma into one word, "第1,3班". The cell is the player's,
  // so the groups that countered are named as the enemy's.
  cell->setDetailInfoForCounter(kTarget, -40, { 1, 3 });
  ASSERT_EQ(3, cell->getLineCount());
  EXPECT_EQ(of({ kTarget, "に", "40", "ダメージ" }), words(cell, 1));
  EXPECT_EQ(of({ "敵パーティ第1,3班", "は", "カウンター", "で回避" }), words(cell, 2));

  Cell* normal = addCell(true);
  // From the enemy's cell the naming turns round, and group 2 reads as the player's. There is no
  // damage line here, so the counter text moves up to index 1.
  normal->setDetailInfoForCounterNormalAttack(kActor, kTarget, 2);
  EXPECT_FALSE(normal->getLabelDetail()->isVisible());
  EXPECT_EQ(of({ kActor, "が", "通常攻撃" }), words(normal, 0));
  EXPECT_EQ(2, normal->getLineCount()) << "no damage line";
  EXPECT_EQ(of({ "自パーティ第2班", "は", "カウンター", "で回避" }), words(normal, 1));
}

TEST_F(PvpPartsTest, SkillSupportAndStatusOperationsDrawTheirLines) {
  using Lines = std::vector<std::vector<std::string>>;
  // The turn-end case below captures this object by reference and passes its address, so it must
  // be declared before the table and outlive the loop.
  PvpCommon::TAddStatusResult poison;
  poison.pvpStatusType = 4;
  poison.targetText = kTarget;
  poison.value = 3;
  // An empty list among the expected lines stands for a line that holds no words yet still counts,
  // so the text after it belongs to index 1 or later.
  struct Case {
    const char* name;
    std::function<void(Cell*)> draw;
    Lines lines;
  } cases[] = {
    { "skill invocation",
      [](Cell* cell) { cell->setDetailInfoForSkillSimple(5, cell->setDetailInfoFor(kActor)); },
      { of({ kActor, "が", "烈火", "を発動" }) } },
    { "super-cooperation",
      [](Cell* cell) { cell->setDetailInfoForSuperCooperationSkillSimple(kActor, 3); },
      { of({ kActor, "が", "超連携スキル" }), of({ "大連携", "を発動" }) } },
    { "support with values",
      [](Cell* cell) { cell->setDetailInfoForSupportSkill(kTarget, 8, 30, 0, 0, 0); },
      { {}, of({ "サポートスキル", "援護", "を発動" }), of({ kTarget, "の", "HPを", "30", "回復" }) } },
    { "support without values",
      [](Cell* cell) { cell->setDetailInfoForSupportSkill(kTarget, 8, 0, 0, 0, 0); },
      { {}, of({ "サポートスキル", "援護", "を発動" }) } },
    { "paralysis missed", [](Cell* cell) { cell->setDetailInfoForParalysisMiss(kTarget); },
      { {}, of({ kTarget, "は", "回避" }) } },
    { "cancelled by paralysis", [](Cell* cell) { cell->setDetailInfoForSkillCancelByParalysis(kTarget); },
      { {}, of({ kTarget, "はマヒで動けなかった" }) } },
    { "turn-end status", [&poison](Cell* cell) { cell->setDetailInfoForTurnEndEffect(&poison); },
      { {}, of({ kTarget, "が", "3ターン", "毒" }) } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new cell per case, because the drawing methods add lines to what the cell already holds.
    Cell* cell = addCell(false);
    c.draw(cell);
    Lines lines;
    for (size_t i = 0; i < cell->getLines().size(); ++i) lines.push_back(words(cell, i));
    EXPECT_EQ(c.lines, lines);
    // The cell's own count is compared separately from the stored lines, since the two could drift
    // apart.
    EXPECT_EQ(static_cast<int>(c.lines.size()), cell->getLineCount());
  }
  Cell* cell = addCell(false);
  cell->setDetailInfoForSuperCooperationSkillSimple(kActor, 3);
  EXPECT_FALSE(cell->getLabelDetail()->isVisible());
  EXPECT_EQ(Cell::kOrange, word(cell, 0, 2)->getColor());
  Cell* actor = addCell(false);
  // The name and its particle carry tags, which make these two labels recognisable apart from
  // their position in the line.
  actor->setDetailInfoFor(kActor);
  EXPECT_EQ(Cell::kActorTag, word(actor, 0, 0)->getTag());
  EXPECT_EQ(Cell::kActorParticleTag, word(actor, 0, 1)->getTag());
}

TEST_F(PvpPartsTest, ALongLineWrapsAndTheThirdLineMovesTheCellAndGrowsItsBackground) {
  Cell* cell = addCell(false);
  // A known starting height, so the upward shift caused by the third line can be read off as a
  // difference.
  cell->setPositionY(100);
  // Both heights are taken before drawing, because the third line changes the cell.
  const float nameHeight = cell->getLabelName()->getContentSize().height;
  const float height = cell->getCellHeight();
  const std::string longTarget = "敵パーティ第1班とその後ろの仲間";  // 16 characters
  cell->setDetailInfoForNormalAttack(kActor, longTarget.c_str(), -150);
  ASSERT_EQ(3, cell->getLineCount());
  std::vector<std::string> second = words(cell, 1);
  std::vector<std::string> third = words(cell, 2);
  ASSERT_FALSE(third.empty());
  // The test does not fix the word at which the line breaks. It joins the two lines and requires
  // the full sentence in order, with at least one word moved down.
  second.insert(second.end(), third.begin(), third.end());
  EXPECT_EQ(of({ longTarget.c_str(), "に", "150", "ダメージ" }), second);
  float width = 0;
  for (const auto& label : cell->getLines()[1]) width += label->getContentSize().width;
  EXPECT_LE(width, Cell::kWrapWidth);
  EXPECT_FLOAT_EQ(65, word(cell, 2, 0)->getPositionX()) << "the moved words start the next line";
  // The cell moves up by one name height plus 2, whereas its height below grows by the name height
  // without the 2.
  EXPECT_FLOAT_EQ(100 + nameHeight + 2, cell->getPositionY());
  EXPECT_FLOAT_EQ(height + nameHeight, cell->getCellHeight());
}

TEST_F(PvpPartsTest, AnEnemyCellEndsEveryLineAtTheRightEdge) {
  Cell* cell = addCell(true);
  EXPECT_TRUE(cell->getBackground()->isVisible());
  // The thumbnail is mirrored across the width of 270: 270 - 33 = 237, where 33 is its x in a
  // player's cell.
  EXPECT_FLOAT_EQ(237, cell->getThumb()->getPositionX());
  EXPECT_FLOAT_EQ(204, cell->getLabelName()->getPositionX());
  cell->setDetailInfoForSkill(kActor, kTarget, 5, -80, 0, 0);
  ASSERT_EQ(2, cell->getLineCount());
  EXPECT_EQ(of({ kActor, "が", "烈火", "を発動" }), words(cell, 0));
  EXPECT_EQ(of({ kTarget, "に", "80", "ダメージ" }), words(cell, 1));
  for (size_t line = 0; line < 2; ++line) {
    const auto& labels = cell->getLines()[line];
    // The line is laid out from its end: the last word touches 204 and the earlier ones are lined
    // up to its left.
    EXPECT_FLOAT_EQ(204, rightEdge(labels.back().get())) << line;
    for (size_t i = 0; i + 1 < labels.size(); ++i) {
      // An enemy word is anchored at its right end, so its x minus its width is its left edge.
      // That must meet the right edge of the word before it.
      EXPECT_FLOAT_EQ(labels[i + 1]->getPositionX() - labels[i + 1]->getContentSize().width, rightEdge(labels[i].get()));
    }
  }
}

TEST_F(PvpPartsTest, LongNamesGetSmallerFonts) {
  // The lengths are picked to reach the smaller sizes: 52 letters in the actor's name give size
  // 10, and 54 in the target's give 9.
  const std::string longActor(52, 'a');
  const std::string longTarget(54, 't');
  const std::string mediumTarget(50, 't');
  Cell* cell = addCell(false);
  cell->setDetailInfoForNormalAttack(longActor.c_str(), longTarget.c_str(), -1);
  EXPECT_EQ(longActor, word(cell, 0, 0)->getString());
  EXPECT_FLOAT_EQ(10, word(cell, 0, 0)->getFontSize());
  // The long target may have been moved to another line by wrapping, so it is looked up by its
  // text.
  ASSERT_NE(nullptr, find(cell, longTarget));
  EXPECT_FLOAT_EQ(9, find(cell, longTarget)->getFontSize());
  EXPECT_FLOAT_EQ(Cell::kFontSize, find(cell, "が")->getFontSize());
  Cell* medium = addCell(false);
  medium->setDetailInfoForParalysis(mediumTarget.c_str(), 2);
  EXPECT_EQ(mediumTarget, word(medium, 1, 0)->getString());
  EXPECT_FLOAT_EQ(10, word(medium, 1, 0)->getFontSize());
  EXPECT_EQ(of({ "を", "2ターン行動不能" }), words(medium, 2)) << "a label alone on its line stays; the rest wraps";
}

TEST_F(PvpPartsTest, ALongTapOnTheThumbnailKeepsTheHandOverRecordOnce) {
  Cell* cell = addCell(false);
  cell->setThumbInfo(77, 0, 0, 0);
  // Starts the counter from a known zero, so the 1 below can come from nothing but this press.
  Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(0);
  // The thumbnail's origin in a player's cell is 33, 29, and adding 30 to both hits the middle of
  // the plate. Holding 0.05 seconds beyond the threshold makes the press a long one.
  testsupport::TouchSimulator().longPress(CCPoint(33 + 30, 29 + 30), testsupport::TouchSimulator::kLongPressShort + 0.05f);
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
}

}  // namespace
}  // namespace pvptest
