// @file The popup-parts test fixture: a running scene, layouts and images in a sandbox, sounds and player data.
#include "tests/popups/PopupsTestKit.h"

#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCTextureCache.h"
#include "engine/ui/CCControlTypes.h"
#include "platform/FeatureServices.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/SceneTest.h"

namespace popupstest {

using testsupport::LayoutNode;

namespace layouts {

// The text starts as "-" and not as an empty string, so a label that code has cleared can be told
// apart from one it has not touched. The node is returned by value, so a caller can go on chaining
// properties onto the result.
LayoutNode label(const std::string& member, float x, float y) {
  LayoutNode made("CCLabelTTF");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propText("string", "-").propFloatScale(
      "fontSize", 12, kCCBScaleTypeAbsolute);
  return made;
}

LayoutNode sprite(const std::string& member, float x, float y) {
  LayoutNode made("CCSprite");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// A bare node has no look of its own. It serves as a place that code fills, or as a parent whose
// visibility covers its children, as "ccbRecordNode_" does in confirm().
LayoutNode node(const std::string& member, float x, float y) {
  LayoutNode made("CCNode");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// The selector is fixed to "pressed:" on the document root, so two buttons in one layout end in
// the same handler and the tag is what tells them apart. confirm() relies on this with tags 100
// and 200.
LayoutNode controlButton(const std::string& member, int tag, float x, float y) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, y)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The name node is built by hand because label() fixes the class to CCLabelTTF and writes text and
// font properties. Here just the member name and the position are written, so the layout stays
// readable when `nameClass` is not a label.
LayoutNode popupCell(const std::string& nameClass) {
  LayoutNode name(nameClass);
  name.member("ccbNameLabel", kCCBTargetTypeDocumentRoot).position(70, 44);
  LayoutNode root("CCBPartsPopupCell");
  root.contentSize(270, 64)
      .child(sprite("ccbCellImage", 30, 32))
      .child(name)
      .child(label("ccbDateLabel", 70, 24))
      .child(label("ccbTimeLabel", 150, 24))
      .child(label("ccbDetailLabel", 70, 8))
      .child(sprite("ccbFrameImage", 135, 32));
  return root;
}

// The height in "dimensions" is 0, which leaves the label's height open: the text wraps at
// `labelWidth` and grows by lines. With anchor (0, 0) its origin is the lower left corner, so no
// half width or half height has to be taken off when it is placed.
LayoutNode popupContainer(float labelWidth) {
  LayoutNode text("CCLabelTTF");
  text.member("ccbCenterText", kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .propText("string", "")
      .propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute)
      .propSize("dimensions", labelWidth, 0, kCCBSizeTypeAbsolute);
  LayoutNode root("CCBPartsPopupContainer");
  root.contentSize(270, 120).child(text);
  return root;
}

// The image item sits inside a CCMenu because in cocos2d a menu item gets its touches from its
// menu. The labels are a sibling added after the menu, so they are drawn over the button picture
// instead of being hidden behind it.
LayoutNode popupButton(bool secondLabel) {
  LayoutNode image("CCMenuItemImage");
  image.member("ccbButtonImage", kCCBTargetTypeDocumentRoot)
      .position(60, 21)
      .contentSize(120, 42)
      .propSpriteFrame("normalSpriteFrame", "", "btn_normal.png")
      .propSpriteFrame("selectedSpriteFrame", "", "btn_selected.png")
      .propBlock("block", "pressedButton:", kCCBTargetTypeDocumentRoot);
  LayoutNode first("CCLabelBMFont");
  first.member("ccbButtonLabel", kCCBTargetTypeDocumentRoot).position(40, 25).propText("string", "");
  LayoutNode labels("CCNode");
  labels.member("ccbNodeLabel", kCCBTargetTypeDocumentRoot).contentSize(120, 42).child(first);
  // Without the flag the layout has no "ccbButtonLabel2" at all, which is different from an empty
  // label: a part read from it gets nothing assigned to that member.
  if (secondLabel) {
    LayoutNode second("CCLabelBMFont");
    second.member("ccbButtonLabel2", kCCBTargetTypeDocumentRoot).position(40, 10).propText("string", "");
    labels.child(second);
  }
  LayoutNode root("CCBPartsPopupButton");
  root.contentSize(120, 42).child(LayoutNode("CCMenu").child(image)).child(labels);
  return root;
}

// Both check marks start hidden, so a mark that is visible later was shown by code and not by the
// layout. The record mark and its button hang under "ccbRecordNode_", so hiding that one node
// takes both away.
LayoutNode confirm(const std::string& checkBoxClass) {
  LayoutNode checkBox = controlButton("ccbCheckBoxButton_", 100, 40, 40);
  // Another class replaces the whole node and keeps just the member name: tag 100, the position,
  // the size and the "pressed:" action are gone. That is enough to see how the member's assignment
  // copes with an unexpected class.
  if (checkBoxClass != "CCControlButton") checkBox = LayoutNode(checkBoxClass).member("ccbCheckBoxButton_", kCCBTargetTypeDocumentRoot);
  LayoutNode root("CCBPartsContainerConfirm");
  root.contentSize(270, 160)
      .child(label("ccbMessageLabel_", 135, 120))
      .child(node("ccbCheckMark_", 40, 40).visible(false))
      .child(checkBox)
      .child(label("ccbCheckBoxText_", 100, 40))
      .child(node("ccbRecordNode_", 0, 0)
                 .child(node("ccbCheckMarkRec_", 200, 40).visible(false))
                 .child(controlButton("ccbRecordButton_", 200, 200, 40)));
  return root;
}

// "ccbLabelGetValue" and "ccbLabelGetText" both start at (0, 90) and overlap until something moves
// them. The last child has no member name and can be found just by its tag 100, so the tag must
// stay as it is.
LayoutNode commonGet() {
  LayoutNode root("CCBPartsContainerCommonGet");
  root.contentSize(270, 150)
      .position(0, 30)
      .child(node("ccbNodeTitle", 135, 130))
      .child(label("ccbLabelGetValue", 0, 90))
      .child(label("ccbLabelGetType", 135, 90))
      .child(label("ccbLabelGetText", 0, 90))
      .child(label("ccbLabelOldValue", 80, 50))
      .child(label("ccbLabelArrow", 135, 50))
      .child(label("ccbLabelNowValue", 190, 50))
      .child(label("ccbLabelGetKizunaText", 135, 20))
      .child(LayoutNode("CCNode").tag(100).position(0, 70));
  return root;
}

// The smallest tile: card art and no marks. Use markedTile() for code that touches plates, flags
// or the selection number.
LayoutNode partsThumb() {
  LayoutNode art("CCBPartsCardThumbnail");
  art.member("ccbPartsCardThumbnail_", kCCBTargetTypeDocumentRoot).contentSize(60, 60);
  LayoutNode root("CCBPartsThumb");
  root.contentSize(60, 60).child(art);
  return root;
}

// The marks start hidden and the plate, the art and the selection number do not. The status label
// is itself visible but sits under the hidden "ccbNodeBottom_", so showing that parent is what
// brings it on screen. The nodes get no positions and therefore stay at the tile's origin.
LayoutNode markedTile(const std::string& className) {
  // The class is a parameter since the marks mix sprites, labels, a plain node and a colour layer.
  // The node comes back by value, so visible(false) or a size can be chained on.
  const auto member = [](const std::string& nodeClass, const std::string& name) {
    LayoutNode node(nodeClass);
    node.member(name, kCCBTargetTypeDocumentRoot);
    return node;
  };
  // With anchor (0, 0) the plate spans (0, 0) to (60, 60), exactly the tile's own area.
  LayoutNode bg = member("CCSprite", "ccbSpriteBG_");
  bg.anchorPoint(0, 0).contentSize(60, 60);
  LayoutNode root(className);
  root.contentSize(60, 60)
      .child(bg)
      .child(member("CCBPartsCardThumbnail", "ccbPartsCardThumbnail_").contentSize(60, 60))
      .child(member("CCSprite", "ccbSpriteReader_").visible(false))
      .child(member("CCSprite", "ccbSpriteFrontBack_").visible(false))
      .child(member("CCSprite", "ccbSpriteSP_").visible(false))
      .child(member("CCSprite", "ccbProtectFlag_").visible(false))
      .child(member("CCNode", "ccbNodeBottom_").visible(false).child(member("CCLabelTTF", "ccbLabelThumbStatus_")))
      .child(member("CCSprite", "ccbSpriteNumberBG_").visible(false))
      .child(member("CCLabelTTF", "ccbLabelSelectedNumber_"))
      .child(member("CCSprite", "ccbSpriteAddBG_").visible(false))
      .child(member("CCLayerColor", "ccbLayerColorGrayOut_").visible(false));
  if (className == "CCBPartsDeckThumb") root.child(member("CCSprite", "ccbPartyNum_").visible(false));
  return root;
}

LayoutNode rewardGet() {
  // The tile is a layout of its own, placed as a sub-file.
  LayoutNode thumb("CCBFile");
  // A layout for the tile has to be written as well before this one is read; partsThumb()
  // describes one. The property names it with the ending ".ccb", while writeLayoutTo() writes
  // files ending in ".ccbi".
  thumb.member("ccbPartsThumb_", kCCBTargetTypeDocumentRoot).position(40, 40).propCCBFile("ccbFile", "CCBPartsThumb.ccb");
  LayoutNode root("CCBPartsContainerRewardGet");
  root.contentSize(270, 200)
      .child(node("ccbNodeRoot_", 0, 0)
                 .child(sprite("ccbSpriteTitle_", 135, 180))
                 .child(sprite("ccbSpriteThumb_", 40, 40))
                 .child(thumb)
                 .child(label("ccbLabelTitle_", 135, 150))
                 .child(label("ccbLabelPoint_", 135, 120))
                 .child(label("ccbLabelReward_", 135, 90)))
      .child(node("ccbNodeAllGet_", 135, 20).contentSize(200, 36));
  return root;
}

}  // namespace layouts

// The order matters. Echo goes off first to keep the output quiet, the old scene goes before the
// data objects its nodes may use, and the log is cleared last so that messages from this setup do
// not count in logLinesContaining().
void PopupsTest::SetUp() {
  engine::LogRecorder::getInstance()->setEcho(false);
  testsupport::resetScene();
  m_scene = testsupport::startScene();
  // A database an earlier test opened elsewhere would otherwise stay the shared one.
  testsupport::destroyDataSingletons();
  // The folder is set after the old singletons are gone, so a database opened from here on lies in
  // this fixture's own temporary folder. GoogleTest makes a new fixture object for each test, so
  // rows do not carry over.
  Data::DatabaseSettings::setFolder(m_databases.path());
  // Answers true whatever setting is asked for, so a player's sound options cannot silence an
  // effect that a test expects in effects().
  FeatureServices::get().soundSettingEnabled = [](const std::string&) { return true; };
  m_sound = std::make_unique<testsupport::SoundRecorder>();
  SoundManager::sharedSoundManager()->resetForTests();
  CCBPartsListPopupTableView::resetRowContents();
  engine::LogRecorder::getInstance()->clear();
}

// Nodes go first, while textures, sounds and data still exist for their destructors. The recorder
// is dropped after the sound manager's reset, and the database settings return to their defaults
// after the singletons are destroyed. `m_databases` outlives this method, as members are destroyed
// with the fixture object.
void PopupsTest::TearDown() {
  testsupport::resetScene();
  CCBPartsListPopupTableView::resetRowContents();
  CCTextureCache::purgeSharedTextureCache();
  SoundManager::sharedSoundManager()->resetForTests();
  m_sound.reset();
  FeatureServices::get().reset();
  testsupport::destroyDataSingletons();
  Data::DatabaseSettings::resetToDefaults();
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

// Writes one root and no timelines. A layout that needs sequences has to use LayoutBuilder
// directly, as the popup window's test does.
void writeLayoutTo(const testsupport::TempDir& folder, const std::string& name, const LayoutNode& root) {
  testsupport::LayoutBuilder builder;
  builder.root(root);
  builder.writeTo(folder, name + ".ccbi");
}

// Four bytes of 200 for each pixel give a light grey that is slightly see-through; 20 × 10 pixels
// take 800 bytes. ASSERT_TRUE leaves just this function when it fails, so the caller carries on
// and has to expect a missing picture.
void writeImageTo(const testsupport::TempDir& folder, const std::string& name, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
  CCImage* image = new CCImage();
  ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<int>(pixels.size()), width, height));
  EXPECT_TRUE(image->saveToFile(folder.file(name).c_str(), false)) << name;
  image->release();
}

void PopupsTest::writeLayout(const std::string& name, const LayoutNode& root) const {
  writeLayoutTo(m_files.bundle(), name, root);
}

void PopupsTest::writeImage(const std::string& name, int width, int height) const {
  writeImageTo(m_files.bundle(), name, width, height);
}

std::vector<std::string> PopupsTest::effects() const { return m_sound->effectFileNames(); }

// Counts from the end of SetUp(), where the log was cleared.
size_t PopupsTest::logLinesContaining(const std::string& text) {
  return engine::LogRecorder::getInstance()->countContaining(text);
}

// Matches the log by its exact wording. If that wording changes, the count drops to 0 and a test
// that expects no binding errors would pass without checking anything.
size_t PopupsTest::bindingErrors() { return logLinesContaining("function:onAssignCCBMemberVariable"); }

// SQLite accepts columns without a type, so the names are enough. The statement has no "IF NOT
// EXISTS", so creating the same table twice in one test fails the assertion.
void PopupsTest::createTable(const Data::TableLayout& layout) {
  std::string list;
  // The first name opens with a quote and later ones with a comma and a quote, so fields a and b
  // give "a", "b" with no comma left over. The quotes let a column carry a name that is an SQL
  // keyword.
  for (const auto& field : layout.fields()) list += (list.empty() ? "\"" : ", \"") + field.column + "\"";
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString("CREATE TABLE \"" + layout.table() + "\" (" + list + ")"));
}

// The table must exist already, so createTable() comes first. A result other than 1 ends this
// helper, not the test that called it.
void PopupsTest::insertRow(const std::string& table, const Data::STRMAP& values) {
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(table, {}, values));
}

}  // namespace popupstest
