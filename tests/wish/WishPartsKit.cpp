// @file The wish parts' fixture.
#include "tests/wish/WishPartsKit.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeWishPvp.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpSelectItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpSelectItem.h"
#include "Classes/ccb/parts/wish/WishBingoLines.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/wish/MWishBingoMass.h"
#include "data/master/wish/MWishBingoMassClearCondition.h"
#include "data/master/wish/MWishBingoSheet.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace wishtest {

// Builds a child that the reader assigns to the member of this name on the document's root part.
// The name has to match the part's spelling to the letter, trailing underscore included.
testsupport::LayoutNode member(const std::string& className, const std::string& name, float x, float y) {
  testsupport::LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// The base fixture comes first. The three bingo tables are created here and have to exist before
// addSheet inserts rows. The event row carries kEventId, the id addChallenge writes too, so
// challenges belong to this event.
void WishPartsTest::SetUp() {
  WishTest::SetUp();
  m_sound = std::make_unique<testsupport::SoundRecorder>();
  SoundManager::sharedSoundManager()->resetForTests();
  testsupport::createMasterTable<MWishBingoSheet>();
  testsupport::createMasterTable<MWishBingoMass>();
  testsupport::createMasterTable<MWishBingoMassClearCondition>();
  testsupport::insertRow(wishEvent(kEventId, true, -3600, 3600, -3600, 7200));
}

// Goes backwards through SetUp: the sound manager is reset while the recorder still exists, and
// the base fixture is taken down last.
void WishPartsTest::TearDown() {
  SoundManager::sharedSoundManager()->resetForTests();
  m_sound.reset();
  WishTest::TearDown();
}

// Gives every timeline the same length, which lets a test get past the end of one by stepping
// kTimelineSeconds plus a small margin. A part can run just the timelines named in its list.
void WishPartsTest::writeTimelineLayout(const std::string& name, const testsupport::LayoutNode& root,
                                        const std::vector<std::string>& timelines) const {
  testsupport::LayoutBuilder builder;
  for (const std::string& timeline : timelines) builder.sequence(timeline, kTimelineSeconds);
  builder.root(root);
  // The file is written as .ccbi although the layouts refer to sub-files as .ccb; the CocosBuilder
  // reader swaps the extension when it loads them.
  builder.writeTo(m_sandbox.bundle(), name + ".ccbi");
}

// Writes three files that build on each other: the sheet refers to the cell file nine times, under
// nine member names, and to the line file once for each entry of the line table.
void WishPartsTest::writeHeaderBingoLayouts() const {
  testsupport::LayoutNode mass("CCBPartsWishHeaderBingoMass");
  mass.contentSize(30, 30)
      .child(member("CCSprite", "ccbSpriteMass_"))
      .child(member("CCSprite", "ccbSpriteNumber_"))
      .child(member("CCSprite", "ccbSpriteStar_"))
      .child(member("CCSprite", "ccbSpriteItemIcon_"))
      .child(member("CCSprite", "ccbSpriteFocusNumber_"))
      .child(member("CCSprite", "ccbSpriteClearStamp_"));
  writeTimelineLayout("CCBPartsWishHeaderBingoMass", mass,
                      { "default", "bingo_clear_in", "bingo_clear_loop", "bingo_focus", "bingo_focus_loop" });
  writeTimelineLayout("CCBPartsWishBingoLine", testsupport::LayoutNode("CCBPartsBasicAnim"),
                      { "yoko", "tate", "naname_hidari", "naname_migi" });
  testsupport::LayoutNode sheet("CCBPartsWishHeaderBingo");
  sheet.contentSize(100, 100).child(member("CCSprite", "ccbSpriteBingoSheet_"));
  // The cells stand in rows of three, 30 apart. Cell 5 gives column 4 % 3 = 1 and row 4 / 3 = 1,
  // so (30, 30); cell 7 gives (0, 60). The division has to stay in integers before the cast, or
  // the rows would become fractions.
  for (int massNo = 1; massNo <= 9; ++massNo) {
    sheet.child(testsupport::documentSubFile("ccbPartsBingoMass" + std::to_string(massNo) + "_",
                                             "CCBPartsWishHeaderBingoMass.ccb")
                    .position(static_cast<float>((massNo - 1) % 3) * 30, static_cast<float>((massNo - 1) / 3) * 30));
  }
  // The member names come from the line table itself, so an entry added there gets its node here
  // without a change.
  for (const WishBingoLines::Line& line : WishBingoLines::table()) {
    sheet.child(testsupport::documentSubFile(line.member, "CCBPartsWishBingoLine.ccb"));
  }
  writeTimelineLayout("CCBPartsWishHeaderBingo", sheet, { "default", "switch" });
}

// The selector goes to the document root on touch up inside, so a press counts when the finger is
// also lifted within the 40 by 40 button. Button positions in the header and the bingo menu are at
// least 60 apart, which keeps neighbours from overlapping.
testsupport::LayoutNode button(const std::string& name, const std::string& selector, float x, float y, int tag) {
  testsupport::LayoutNode made("CCControlButton");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .tag(tag)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

void WishPartsTest::writeRouletteGaugeLayout() const {
  testsupport::LayoutNode bar("CCBPartsGaugeBarSprite");
  // Anchored at the middle of its left edge, so a change of the bar's x scale moves its right end
  // alone.
  bar.member("ccbSpriteGauge_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0.5f);
  testsupport::LayoutNode root("CCBPartsWishHeaderRouletteGauge");
  root.contentSize(320, 544)
      .child(popupstest::layouts::label("ccbLabelStockCount_"))
      .child(bar)
      .child(member("CCSprite", "ccbSpriteBg_"))
      .child(member("CCSprite", "ccbSpriteCountZero_"))
      .child(member("CCNode", "ccbNodeHowTo_"))
      .child(button("ccbButtonRoulette_", "pressedRoulette:", 160, 300));
  writeTimelineLayout("CCBPartsWishHeaderRouletteGauge", root, { "Default Timeline", "gaugeUpEffects", "gaugeMaxEffects" });
}

// Writes the hints as custom properties in the order given, the order getLayoutHints is expected
// to return.
void WishPartsTest::writeMessageAreaLayout(const std::vector<std::pair<std::string, std::string>>& hints) const {
  testsupport::LayoutNode root("CCBPartsWishHeaderMessageArea");
  root.contentSize(200, 20).child(popupstest::layouts::label("ccbLabelMessage_"));
  for (size_t index = 0; index < hints.size(); ++index) {
    root.customString(hints[index].first, hints[index].second);
    // A property that is no hint goes in after the first one, so the ticker has to pass over it in
    // the middle of the list. With an empty list it is not written either.
    if (index == 0) root.customString("ccbPropSpeed_", "not a hint");
  }
  writeTimelineLayout("CCBPartsWishHeaderMessageArea", root, { "In", "Flow" });
}

// The two timelines are the ones that kLoop and kTimeOut name in the fever test; the label has no
// text until the part sets one.
void WishPartsTest::writeFeverTimeLayout() const {
  testsupport::LayoutNode root("CCBPartsWishFeverTime");
  root.child(popupstest::layouts::label("ccbLabelTime_"));
  writeTimelineLayout("CCBPartsWishFeverTime", root, { "loop", "TimeOut" });
}

void WishPartsTest::writeSheetProgressLayout(const std::vector<std::string>& formats) const {
  // The order is that of the task kinds, index 0 being kind 1. Swapping two entries would give
  // those kinds each other's texts.
  static const char* const kProperties[] = { "ccbPropProgressTextPvpWin_", "ccbPropProgressTextPvpExecute_",
                                             "ccbPropProgressTextChallenge_", "ccbPropProgressTextMaterial_",
                                             "ccbPropProgressTextTreasureHunt_" };
  testsupport::LayoutNode root("CCBPartsWishHeaderSheetProgress");
  root.contentSize(320, 544)
      .child(popupstest::layouts::label("ccbLabelCondition_"))
      .child(popupstest::layouts::label("ccbLabelProgress_"))
      .child(member("CCSprite", "ccbSpriteProgressNum_"))
      .child(button("ccbButtonLeft_", "pressedLeft:", 20, 500))
      .child(button("ccbButtonRight_", "pressedRight:", 300, 500));
  // A shorter list leaves the later properties out of the file, and entries past the fifth are
  // ignored.
  for (size_t kind = 0; kind < formats.size() && kind < 5; ++kind) root.customString(kProperties[kind], formats[kind]);
  testsupport::LayoutBuilder builder;
  builder.root(root);
  builder.writeTo(m_sandbox.bundle(), "CCBPartsWishHeaderSheetProgress.ccbi");
}

// The files of the sub parts and the header that refers to them all have to be in the bundle
// before the header is loaded. The current and the next bingo are two nodes reading the same file.
// The sub-files are given no position, so a button inside one has the same coordinates as a button
// placed on the header itself.
void WishPartsTest::writeHeaderLayout(const std::vector<std::string>& formats) const {
  writeHeaderBingoLayouts();
  writeRouletteGaugeLayout();
  // These are the hints the ticker falls back on once its log list is used up.
  writeMessageAreaLayout({ { "hintMessage1", "ヒント1" }, { "hintMessage2", "ヒント2" } });
  writeFeverTimeLayout();
  writeSheetProgressLayout(formats);
  writeTimelineLayout("CCBPartsWishFeverBelt", testsupport::LayoutNode("CCBPartsBasicAnim"), { "loop" });
  // The three fever nodes start hidden, so a test can tell that updateFever is what shows them.
  testsupport::LayoutNode root("CCBPartsWishHeader");
  root.contentSize(320, 544)
      .child(testsupport::documentSubFile("ccbPartsHeaderSheetProgress_", "CCBPartsWishHeaderSheetProgress.ccb"))
      .child(testsupport::documentSubFile("ccbPartsCurrentHeaderBingo_", "CCBPartsWishHeaderBingo.ccb"))
      .child(testsupport::documentSubFile("ccbPartsNextHeaderBingo_", "CCBPartsWishHeaderBingo.ccb"))
      .child(testsupport::documentSubFile("ccbPartsWishMessageArea_", "CCBPartsWishHeaderMessageArea.ccb"))
      .child(testsupport::documentSubFile("ccbPartsHeaderRouletteGauge_", "CCBPartsWishHeaderRouletteGauge.ccb"))
      .child(member("CCNode", "ccbNodeFever_").visible(false))
      .child(testsupport::documentSubFile("ccbPartsAnimFeverBelt_", "CCBPartsWishFeverBelt.ccb").visible(false))
      .child(testsupport::documentSubFile("ccbPartsFeverTime_", "CCBPartsWishFeverTime.ccb").visible(false))
      .child(member("CCSprite", "ccbSpriteNoticeIcon_"))
      .child(button("ccbButtonMenu_", "pressedMenu:", 40, 40))
      .child(button("ccbButtonBingo_", "pressedBingo:", 120, 40))
      .child(button("ccbButtonMessage_", "messaseAreaBtnClicked:", 200, 40));
  writeTimelineLayout("CCBPartsWishHeader", root, { "Default Timeline", "In", "Out" });
}

// The menu's sheet has its own files, apart from the header's smaller one, with text labels in the
// cells. The cells get no positions, so all nine lie on top of each other at the origin, and a tap
// by coordinates could not tell them apart.
void WishPartsTest::writeBingoLayouts() const {
  testsupport::LayoutNode mass("CCBPartsWishBingoMass");
  mass.contentSize(60, 60)
      .child(member("CCSprite", "ccbSpriteMass_"))
      .child(popupstest::layouts::label("ccbLabelCondition_"))
      .child(popupstest::layouts::label("ccbLabelProgress_"))
      .child(member("CCNode", "ccbNodeClear_"))
      .child(member("CCSprite", "ccbSpriteStar_"))
      .child(member("CCSprite", "ccbSpriteItemIcon_"))
      .child(member("CCSprite", "ccbSpriteClearStamp_"));
  writeTimelineLayout("CCBPartsWishBingoMass", mass, { "default", "bingo_clear_loop", "bingo_clear_in" });
  testsupport::LayoutNode sheet("CCBPartsWishBingo");
  sheet.contentSize(200, 200)
      .child(member("CCSprite", "ccbSpriteBingoSheet_"))
      .child(popupstest::layouts::label("ccbLabelSheetNumber_"));
  for (int massNo = 1; massNo <= 9; ++massNo) {
    sheet.child(testsupport::documentSubFile("ccbPartsWishBingoMass" + std::to_string(massNo) + "_",
                                             "CCBPartsWishBingoMass.ccb"));
  }
  writeTimelineLayout("CCBPartsWishBingo", sheet, { "default", "bingo_complete", "switch", "selectEf" });
}

// Writes the sheet files itself, so a caller needs no other call for them. The buttons hang under
// two nodes, which lets a part switch between the groups by showing one node and hiding the other.
void WishPartsTest::writeBingoMenuLayout() const {
  writeBingoLayouts();
  testsupport::LayoutNode current("CCNode");
  current.member("ccbNodeCurrentButtons_", kCCBTargetTypeDocumentRoot)
      .child(button("ccbCloseButton_", "pressedClose:", 40, 40))
      .child(popupstest::layouts::label("ccbButtonLabelClose_"))
      .child(button("ccbChangeSheetButton_", "pressedChangeSheet:", 100, 40))
      .child(popupstest::layouts::label("ccbButtonLabelChangeSheet_"))
      .child(button("ccbBBSButton_", "pressedBBS:", 160, 40))
      .child(popupstest::layouts::label("ccbButtonLabelBBS_"))
      .child(button("ccbRankingPointButton_", "pressedRankingPt:", 220, 40));
  // This group starts hidden. Its buttons stand at y 100 and those of the first group at y 40, so
  // a tap on one row cannot hit the other even while both are visible.
  testsupport::LayoutNode next("CCNode");
  next.member("ccbNodeNextButtons_", kCCBTargetTypeDocumentRoot)
      .visible(false)
      .child(button("ccbChangeButton_", "pressedChange:", 100, 100))
      .child(popupstest::layouts::label("ccbButtonLabelChange_"))
      .child(button("ccbCancelButton_", "pressedChangeCancel:", 160, 100))
      .child(popupstest::layouts::label("ccbButtonLabelCancel_"));
  // Both sheets come from one file and stand side by side at x 0 and x 160. The button groups sit
  // at the origin, so the positions given to their buttons are menu coordinates.
  testsupport::LayoutNode root("CCBPartsWishBingoMenu");
  root.contentSize(320, 544)
      .child(testsupport::documentSubFile("ccbPartsCurrentWishBingo_", "CCBPartsWishBingo.ccb").position(0, 300))
      .child(testsupport::documentSubFile("ccbPartsNextWishBingo_", "CCBPartsWishBingo.ccb").position(160, 300))
      .child(current)
      .child(next)
      .child(button("ccbHelpButton_", "helpClicked:", 280, 40));
  writeTimelineLayout("CCBPartsWishBingoMenu", root, { "Default Timeline" });
}

// The placeholder is written even for an empty list. A size of 4 by 4 is enough, because
// showsPicture compares texture objects and not what they show.
void WishPartsTest::writePictures(const std::vector<std::string>& names) const {
  popupstest::writeImageTo(m_sandbox.bundle(), Data::ResourceManager::kPlaceholderImage, 4, 4);
  for (const std::string& name : names) popupstest::writeImageTo(m_sandbox.bundle(), name, 4, 4);
}

// True when the sprite holds the very texture object the lookup returns for this name; an equal
// picture in another object does not count. A null sprite gives false instead of a crash.
bool WishPartsTest::showsPicture(CCSprite* sprite, const std::string& name) {
  if (!sprite) return false;
  return sprite->getTexture() == Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
}

// The rows go in as the list has them, and the order matters: the header picks its first feature
// by it, which is why a fixture may put cell 5 in front.
void WishPartsTest::addSheet(int sheetId, int displayNo, const std::vector<FixtureCell>& cells) {
  MWishBingoSheet sheet {};
  sheet.bingoSheetId = sheetId;
  sheet.displayNo = displayNo;
  testsupport::insertRow(sheet);
  for (const FixtureCell& cell : cells) {
    MWishBingoMass mass {};
    mass.bingoSheetId = sheetId;
    mass.massNo = cell.massNo;
    // Ties the cell to its task. Cell 7 of sheet 50 gets 5007 and cell 1 of sheet 51 gets 5101, so
    // sheets cannot share a task while cell numbers stay below 100.
    mass.clearConditionId = sheetId * 100 + cell.massNo;
    mass.defaultClearFlg = cell.free ? 1 : 0;
    testsupport::insertRow(mass);
    MWishBingoMassClearCondition task {};
    task.clearConditionId = mass.clearConditionId;
    // The kind chooses the text format. For kinds 3 and 4 the value names the challenge or item,
    // and the target is the number wanted.
    task.bingoChallengeType = cell.kind;
    task.targetValue = cell.targetValue;
    task.value = cell.value;
    testsupport::insertRow(task);
  }
}

// Nine cells in number order, all of kind 1 with a target of 5. The numbers in the list become
// free cells; one outside 1 to 9 matches nothing, and a repeated one changes nothing.
std::vector<FixtureCell> WishPartsTest::plainCells(const std::vector<int>& freeCells) {
  std::vector<FixtureCell> cells;
  for (int massNo = 1; massNo <= 9; ++massNo) {
    bool free = false;
    for (int cell : freeCells) free = free || cell == massNo;
    cells.push_back({ massNo, 1, 0, 5, free });
  }
  return cells;
}

// Adds the group along with the challenge, one group row for each call, so two challenges with the
// same groupId insert that group twice.
void WishPartsTest::addChallenge(int challengeId, int rarity, int groupId, const std::string& name,
                                 const std::string& groupImage) {
  MWishChallenge challenge {};
  challenge.eventId = kEventId;
  challenge.challengeId = challengeId;
  challenge.wishChallengeRarityType = rarity;
  challenge.challengeGroupId = groupId;
  // Cuts a long name to the array and closes it with a zero. The cut counts bytes, so a Japanese
  // name that does not fit may lose part of its last character.
  std::snprintf(challenge.name, sizeof challenge.name, "%s", name.c_str());
  testsupport::insertRow(challenge);
  MWishChallengeGroup group {};
  group.eventId = kEventId;
  group.challengeGroupId = groupId;
  std::snprintf(group.imagePath, sizeof group.imagePath, "%s", groupImage.c_str());
  testsupport::insertRow(group);
}

// An item added here supplies the name for kind 4 tasks: with id 500, a cell whose value is 500
// reads 月の花.
void WishPartsTest::addConsumeItem(int itemId, const std::string& name) {
  MConsumeItem item {};
  item.itemId = itemId;
  std::snprintf(item.name, sizeof item.name, "%s", name.c_str());
  testsupport::insertRow(item);
}

// The next sheet id is one higher whether or not such a sheet was added. Progress is not filled
// in; a test that needs it sets wishGuildBingoProgressList on the result.
Work::BingoInfo WishPartsTest::bingo(int sheetId, const std::vector<int>& cleared, int sheetCount) {
  Work::BingoInfo info;
  info.currentBingoSheetId = sheetId;
  info.nextBingoSheetId = sheetId + 1;
  info.bingoSheetCount = sheetCount;
  info.clearedBingoMassList = cleared;
  return info;
}

// Creates SceneConst, which closeScreens destroys again, so the two belong together in a test. The
// layouts go into the same bundle as the small ones above, where a file written later under the
// same name replaces the earlier one.
void WishPartsTest::writeScreenLayouts() const {
  SceneConst::createInstance()->create();
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
  for (const devlayouts::PlaceholderImage& image : devlayouts::images()) {
    // A failed ASSERT leaves this function only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(devlayouts::writeImage(image, m_sandbox.bundlePath())) << image.name;
  }
}

// The scene goes first, so its nodes can still reach the game data and SceneConst while they are
// being destroyed.
void WishPartsTest::closeScreens() {
  testsupport::resetScene();
  Data::GameDataManager::destroyInstance();
  SceneConst::destroyInstance();
}

// Searches the scene's direct children, not deeper ones. When two popups share the tag, the later
// one in the child list wins; without a match the result is null.
CCBPartsPopupMaster* WishPartsTest::popupTagged(int tag) const {
  CCBPartsPopupMaster* found = nullptr;
  CCArray* children = scene()->getChildren();
  // getChildren can be null for a node that has had no child yet, hence the test in the loop
  // condition.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    if (popup && popup->getTag() == tag) found = popup;
  }
  return found;
}

// A node's position is relative to its parent, so the parent converts it. A button at (40, 40)
// under an unscaled node at (160, 300) is tapped at (200, 340).
void WishPartsTest::tapAt(CCNode* button) {
  ASSERT_NE(nullptr, button);
  ASSERT_NE(nullptr, button->getParent());
  testsupport::TouchSimulator().tap(button->getParent()->convertToWorldSpace(button->getPosition()));
}

// A timeline that has ended no longer counts as running, so its name is then taken from the last
// completed one, and a test gets the same answer shortly before and after the end. A null node, or
// one whose user object is no animation manager, gives an empty string.
std::string WishPartsTest::timelineOf(CCNode* node) {
  auto* manager = node ? dynamic_cast<CCBAnimationManager*>(node->getUserObject()) : nullptr;
  if (!manager) return std::string();
  const char* running = manager->getRunningSequenceName();
  if (running && *running) return running;
  return manager->getLastCompletedSequenceName();
}

// Counts over all that has been recorded, so a test about one action compares the values from
// before and after it.
size_t WishPartsTest::logLines(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

// The game clock moves along with the frames: the fever test lets its 60 seconds run out by
// stepping alone.
void WishPartsTest::step(float seconds) { testsupport::advanceSeconds(seconds); }

// Both choices load the same item file, whose button stands at leftX, so the right copy is moved
// by the difference. For 80 and 240 it shifts by 160, and its button lands on 80 + 160 = 240.
void WishPartsTest::writePotionChoiceLayouts(float leftX, float rightX, float buttonY) const {
  using popupstest::layouts::label;
  testsupport::LayoutNode item(CCBPartsWishPvpSelectItem::kLayout);
  item.contentSize(120, 160)
      .child(member("CCSprite", "ccbSpriteBg_"))
      .child(label("ccbLabelItemInfo_"))
      .child(member("CCNode", "ccbNodeIcon_"))
      .child(label("ccbLabelCount_"))
      .child(button("ccbBtnItem_", "itemBtnClicked:", leftX, buttonY))
      .child(member("CCSprite", "ccbSpriteItemSelect_").visible(false))
      .child(label("ccbLabelItemUseCount_"));
  popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishPvpSelectItem::kLayout, item);
  testsupport::LayoutNode gauge("CCBPartsGaugeWishPvp");
  // The loop follows the gauge's own kPipCount and numbers from 1, so the layout has a sprite for
  // each pip the constant counts.
  for (int i = 1; i <= CCBPartsGaugeWishPvp::kPipCount; ++i) {
    gauge.child(member("CCSprite", "ccbSpriteBp" + std::to_string(i) + "_"));
  }
  popupstest::writeLayoutTo(m_sandbox.bundle(), "CCBPartsGaugeWishPvp", gauge);
  // The files of the item and this container are named by kLayout, but the sub-file references
  // below are literals and have to be changed along with it.
  testsupport::LayoutNode root(CCBPartsWishContainerPvpSelectItem::kLayout);
  root.contentSize(320, 300)
      .child(testsupport::documentSubFile("ccbPartsWishPvpSelectItemLeft_", "CCBPartsWishPvpSelectItem.ccb"))
      .child(testsupport::documentSubFile("ccbPartsWishPvpSelectItemRight_", "CCBPartsWishPvpSelectItem.ccb")
                 .position(rightX - leftX, 0))
      .child(testsupport::documentSubFile("ccbPartsGaugeWishPvp_", "CCBPartsGaugeWishPvp.ccb"));
  popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishContainerPvpSelectItem::kLayout, root);
}

}  // namespace wishtest
