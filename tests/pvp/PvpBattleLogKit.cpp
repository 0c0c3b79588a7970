// @file What the battle-log and result-list tests share.
#include "tests/pvp/PvpBattleLogKit.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultStatusCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkill.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerTurn.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardSupportSkill.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/FontConfig.h"
#include "engine/ui/CCScale9Sprite.h"

namespace pvptest {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

namespace {

// Bound to the document root and anchored at its lower left corner, so it covers 270 by `height`
// upwards from its parent's origin unless a caller moves it. No caller here does, so the skills
// part's three section backgrounds share one place.
LayoutNode background(const std::string& member, float height) {
  LayoutNode made("CCScale9Sprite");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .propSize("preferedSize", 270, height, kCCBSizeTypeAbsolute);
  return made;
}

// The log cell and the status cell share their members.
LayoutNode logCell(const char* layout) {
  // The tile is a nested layout file, so a cell can be loaded only where CCBPartsThumb has been
  // written too; SetUp writes both.
  LayoutNode thumb("CCBFile");
  thumb.member("ccbPartsThumb_", kCCBTargetTypeDocumentRoot).propCCBFile("ccbFile", "CCBPartsThumb.ccb");
  LayoutNode root(layout);
  // Both backgrounds cover the same 270 by 60 area and the enemy one starts hidden, so a freshly
  // loaded cell shows the player's side.
  root.contentSize(270, 60)
      .child(background("ccbScaleSpriteBGPlayer_", 60))
      .child(background("ccbScaleSpriteBGEnemy_", 60).visible(false))
      .child(thumb)
      .child(sprite("ccbSpriteStatus_", 10, 30))
      .child(label("ccbLabelName_", 65, 49.5f))
      .child(label("ccbLabelDetail_", 65, 38))
      .child(sprite("ccbSpriteBottomLine_", 135, 2))
      .child(sprite("ccbSpriteTopLine_", 160, 42));
  return root;
}

}  // namespace

// Reads the whole JSON record into a string, converts it to a dictionary and decodes that into the
// battle, the same decoder route an API answer takes, so tests get real field names and nesting
// rather than hand-filled structs.
Work::ApiPvpBattleExecuteParam fixtureBattle() {
  std::ifstream file(std::string(GAME_TEST_FIXTURES) + "/records/pvp_battle_execute.json");
  std::stringstream text;
  text << file.rdbuf();
  Work::ApiPvpBattleExecuteParam battle;
  Work::WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(
      CCJSONConverter::sharedConverter()->dictionaryFrom(text.str().c_str()), &battle);
  // Has to follow the decoding, because it walks the decoded turn list to fill the skill,
  // support-skill and super-cooperation lists. The plain cooperation list is not among its outputs
  // and keeps what the decoder gave it.
  Work::PvpWork::collectBattleActions(battle.pvpBattleTurnList, &battle.skillActionList,
                                      &battle.supportSkillActionList, &battle.superCooperationSkillActionList);
  return battle;
}

// The id is copied into a fixed-size array: snprintf cuts an overlong id and still terminates it.
// Hit points are taken as given, so a test can build a fallen group (0 of 90) or one without a
// maximum (5 of 0).
Work::PvpBattleCard battleCard(const std::string& userCardId, int dispNo, int lastHitPoint, int maxHitPoint,
                               bool enemy) {
  Work::PvpBattleCard card;
  card.enemy = enemy;
  std::snprintf(card.userCardId, sizeof card.userCardId, "%s", userCardId.c_str());
  // Must stay the id of the MCard and MCardEvolution rows that SetUp inserts, since every card
  // built here shares that one master entry.
  card.cardId = 77;
  card.dispNo = dispNo;
  card.lastHitPoint = lastHitPoint;
  card.maxHitPoint = maxHitPoint;
  return card;
}

// Runs the base fixture first, then adds font, images, tables, rows and layouts in that order. A
// table has to exist before insertRow can fill it, and all of it has to be in place before a test
// creates a part from its layout.
void PvpBattleLogTest::SetUp() {
  PvpTopPartsTest::SetUp();
  engine::FontConfig::setFontFileForName(CCBPartsPvpBattleResultCell::kFontName, GAME_DEFAULT_FONT);
  writeImage("ui_dummy.png", 20, 20);
  // The file name is repeated in the evolution row's iconImagePath below; change both together.
  writeImage("card_77_icon.png", 40, 40);
  createTable(Data::MasterRowLayout<MCard>::get());
  createTable(Data::MasterRowLayout<MCardEvolution>::get());
  createTable(Data::MasterRowLayout<MCardBattleSkill>::get());
  createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
  createTable(Data::MasterRowLayout<MCardSupportSkill>::get());
  createTable(Data::MasterRowLayout<MSuperCooperationSkill>::get());
  createTable(Data::MasterRowLayout<MCooperationSkill>::get());
  insertRow("MCard", { { "cardId", "77" }, { "attribute", "1" }, { "cardType", "1" } });
  insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "0" }, { "rarityType", "21" },
                                { "iconImagePath", "card_77_icon.png" } });
  // Ids 40 and 61 are the ones the skills tab test puts into its cooperation and super-cooperation
  // actions.
  insertRow("MCooperationSkill", { { "cooperationSkillId", "40" }, { "name", "連携の型" } });
  insertRow("MSuperCooperationSkill", { { "cooperationSkillId", "61" }, { "name", "大連携" } });

  // The card tile with the plate its touches are measured on.
  LayoutNode plate = sprite("ccbSpriteBG_");
  // Anchored at the origin and 60 by 60, the plate spans 0 to 60 on both axes, so the tile's point
  // (30, 30) is its middle. The long-tap test aims there.
  plate.anchorPoint(0, 0).contentSize(60, 60);
  writeLayout("CCBPartsThumb", popupstest::layouts::partsThumb().child(plate));
  // Each cell class loads its layout under its own kLayout name, so the shared description is
  // written twice.
  writeLayout(CCBPartsPvpBattleResultCell::kLayout, logCell(CCBPartsPvpBattleResultCell::kLayout));
  writeLayout(CCBPartsPvpBattleResultStatusCell::kLayout, logCell(CCBPartsPvpBattleResultStatusCell::kLayout));

  LayoutNode cooperation(CCBPartsCellPvpDeckCooperationSkill::kLayout);
  cooperation.contentSize(265, kCooperationRowHeight)
      .child(label("ccbSkillName_"))
      .child(label("ccbSkillEffect_"))
      .child(memberNode("CCNode", "ccbNodeSuperCooperation_"));
  writeLayout(CCBPartsCellPvpDeckCooperationSkill::kLayout, cooperation);

  LayoutNode skills(CCBPartsPvpResultListContainerSkill::kLayout);
  skills.contentSize(300, kSkillPartHeight);
  // One row per section: background, node the entries are added to, list button, "no entry" label.
  // Row i belongs to tags[i] below, so both arrays have to keep the order cooperation, support,
  // skill.
  const char* sections[][4] = {
    { "ccbCooperationSkillNode_", "ccbCooperationSkillAddNode_", "ccbShowCooperationSkillList_",
      "ccbNotCooperationSkillLabel_" },
    { "ccbSupportSkillNode_", "ccbSupportSkillAddNode_", "ccbShowSupportSkillList_", "ccbNotSupportSkillLabel_" },
    { "ccbSkillNode_", "ccbSkillAddNode_", "ccbShowSkillList_", "ccbNotSkillLabel_" },
  };
  const int tags[] = { CCBPartsPvpResultListContainerSkill::kCooperationTag,
                       CCBPartsPvpResultListContainerSkill::kSupportTag,
                       CCBPartsPvpResultListContainerSkill::kSkillTag };
  for (int i = 0; i < 3; ++i) {
    // Sections are 50 apart: 20, 70 and 120 for i = 0, 1 and 2.
    const float y = 20.0f + 50.0f * static_cast<float>(i);
    skills.child(background(sections[i][0], 40))
        .child(memberNode("CCNode", sections[i][1], 0, y))
        .child(button(sections[i][2], "presseButton:", 250, y).tag(tags[i]))
        .child(label(sections[i][3], 150, y));
  }
  skills.child(memberNode("CCNode", "ccbHeaderPositionNode_", 0, 150))
      .child(memberNode("CCNode", "ccbCenterPositionNode_", 0, 80));
  writeLayout(CCBPartsPvpResultListContainerSkill::kLayout, skills);

  LayoutNode turn(CCBPartsPvpResultListContainerTurn::kLayout);
  // The part has a pair of page buttons and a page label at the top (y 80) and again at the bottom
  // (y 10). Both "before" buttons carry the same tag, as do both "after" buttons, so a handler
  // going by tag treats either pair alike.
  turn.contentSize(300, kTurnPartHeight)
      .child(background("ccbBackGroundNode_", kTurnPartHeight))
      .child(memberNode("CCNode", "ccbPagingNode_", 0, 70))
      .child(memberNode("CCNode", "ccbTurnNode_", 0, 30))
      .child(button("ccbBeforeButton_", "presseButton:", 30, 80).tag(CCBPartsPvpResultListContainerTurn::kBeforeTag))
      .child(button("ccbAfterButton_", "presseButton:", 270, 80).tag(CCBPartsPvpResultListContainerTurn::kAfterTag))
      .child(button("ccbBeforeButtonUnder_", "presseButton:", 30, 10)
                 .tag(CCBPartsPvpResultListContainerTurn::kBeforeTag))
      .child(button("ccbAfterButtonUnder_", "presseButton:", 270, 10)
                 .tag(CCBPartsPvpResultListContainerTurn::kAfterTag))
      .child(label("ccbCurrentPageLabel_", 150, 80))
      .child(label("ccbCurrentPageLabelUnder_", 150, 10));
  writeLayout(CCBPartsPvpResultListContainerTurn::kLayout, turn);

  LayoutNode tabs("CCBPartsTwoTabs");
  // Tab buttons are told apart by these tags too, 2100 for the first and 2101 for the second.
  tabs.child(button("ccbButtonTab01_", "tabButtonClicked:", 40, 20).tag(2100))
      .child(button("ccbButtonTab02_", "tabButtonClicked:", 120, 20).tag(2101));
  writeLayout("CCBPartsTwoTabs", tabs);
  LayoutNode frame(CCBPartsPvpResultListContainer::kLayout);
  // The header node starts at y 10, and the frame test counts on it: it expects the header at 10
  // plus the height of the contents below. The tabs come in as a nested file, written just above.
  frame.contentSize(320, kFrameHeight)
      .child(memberNode("CCNode", "ccbResultContainerNode_"))
      .child(memberNode("CCNode", "ccbHeaderNode_", 0, 10)
                 .child(testsupport::documentSubFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb"))
                 .child(label("ccbBeltName_")));
  writeLayout(CCBPartsPvpResultListContainer::kLayout, frame);
}

// Undoes the font registration, which lives in FontConfig's shared state and would otherwise reach
// later tests, before the base fixture is taken down.
void PvpBattleLogTest::TearDown() {
  engine::FontConfig::reset();
  PvpTopPartsTest::TearDown();
}

// Builds a new record each time, with the battle copied in, so changes a test makes to its battle
// afterwards do not reach the stored one. Fill the battle completely first, then store it.
void PvpBattleLogTest::storeBattle(const Work::ApiPvpBattleExecuteParam& battle) {
  Data::PvpGameData record;
  record.battleData = battle;
  std::snprintf(record.targetUser.name, sizeof record.targetUser.name, "%s", "ライバル");
  Work::PvpCard first;
  first.cardId = 77;
  record.targetUser.mainPvpCardList.push_back(first);
  store(record);
}

}  // namespace pvptest
