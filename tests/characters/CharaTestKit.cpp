// @file Fixture of the sprite-sheet character tests: master rows in a private database, a sheet on the search path.
#include "tests/characters/CharaTestKit.h"

#include <gtest/gtest.h>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/Util.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/local/DeviceRowWriter.h"
#include "data/local/OtherDataManager.h"
#include "data/local/UserSettingData.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "platform/AndroidPluginManager.h"
#include "platform/OSPluginManager.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SpriteSheetFixture.h"

namespace charatest {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

namespace {

// Builds the world the sprite-sheet character tests run in and takes it down again. SetUp opens a
// file sandbox first, because the master database and the sprite sheet are both placed in it, then
// creates empty tables from the row layouts. A test inserts the rows it needs and calls addChara,
// which writes a layout file and loads it back through the part's own loader. TearDown undoes the
// process-wide state, so that rows, cached frames and credentials do not reach the next test.
LayoutNode member(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// One text serves as uuid, signature, user id and session id alike; the expiry is separate because
// it must be a date. TearDown passes empty texts to wipe what signIn stored.
void setCredentials(const char* value, const char* expiry) {
  OSPluginManager::setUuid(value);
  OSPluginManager::setSignature(value);
  OSPluginManager::setUserId(value);
  OSPluginManager::setSessionId(value);
  OSPluginManager::setExpireDate(expiry);
}

}  // namespace

void CharaTest::SetUp() {
  QuietSceneTest::SetUp();
  m_files = std::make_unique<testsupport::ScopedFileSandbox>();
  // Set before the first masterExec, so that the tables are created inside the sandbox.
  Data::DatabaseSettings::setFolder(m_files->writablePath());
  // The clock is pinned so that results do not depend on the day of the run; signIn's expiry in
  // 2030 lies years ahead of it.
  ZelvothTime::sharedTime()->setNowTimeServer("2020-06-15T12:00:00");
  // SQLite then does not wait for the disk after each write; the database is thrown away, so
  // durability is not needed.
  masterExec("PRAGMA synchronous = OFF");
  for (const Data::TableLayout* layout :
       { &Data::MasterRowLayout<MCharacter>::get(), &Data::MasterRowLayout<MCharacterStandImage>::get() }) {
    std::string columns;
    // Joins the quoted names without types, which SQLite accepts: columns a and b give "a", "b".
    for (const auto& field : layout->fields()) columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
    masterExec("CREATE TABLE \"" + layout->table() + "\" (" + columns + ")");
  }
  writeSheet();
  Util::resetRandomSeed(1);
}

void CharaTest::TearDown() {
  // A factory may capture the fixture, as the one of CharaDownloadTest does, so it is dropped
  // before the fixture is destroyed.
  CCBPartsSSCharaDownloader::setFactory(nullptr);
  setCredentials("", "");
  AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  // Users go before what they use: the scene's sprites before the frames, the frames before the
  // textures.
  testsupport::resetScene();
  CCSpriteFrameCache::purgeSharedSpriteFrameCache();
  CCTextureCache::purgeSharedTextureCache();
  SceneManager::destroyInstance();
  testsupport::destroyDataSingletons();
  ZelvothTime::destroyInstance();
  Data::DatabaseSettings::resetToDefaults();
  // The sandbox goes last of the shared state, once the data singletons that work in its folder
  // are destroyed.
  m_files.reset();
  QuietSceneTest::TearDown();
}

void CharaTest::masterExec(const std::string& sql) {
  // A failed ASSERT returns from this helper alone; the caller carries on with its next statement.
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString(sql)) << sql;
}

void CharaTest::addCharacter(int characterId) {
  MCharacter row;
  row.characterId = characterId;
  const Data::TableLayout& layout = Data::MasterRowLayout<MCharacter>::get();
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(
                   layout.table(), {}, Data::DeviceRowWriter::textsOf(layout, &row, Data::NumberText::Signed)));
}

void CharaTest::addStandImage(int characterId, int costumeType, int poseType, const std::string& sheet, float anchorX,
                              float anchorY) {
  MCharacterStandImage row;
  row.characterId = characterId;
  row.costumeType = costumeType;
  row.poseType = poseType;
  // copy writes no terminator and leaves the last byte untouched, so the text ends at a zero the
  // new row must already hold. A longer name is cut.
  sheet.copy(row.imagePath, sizeof row.imagePath - 1);
  row.headOffsetX = anchorX;
  row.headOffsetY = anchorY;
  const Data::TableLayout& layout = Data::MasterRowLayout<MCharacterStandImage>::get();
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(
                   layout.table(), {}, Data::DeviceRowWriter::textsOf(layout, &row, Data::NumberText::Signed)));
}

void CharaTest::signIn() {
  setCredentials("1001", "2030-01-01T00:00:00");
}

void CharaTest::writeSheet() {
  // Each entry is suffix, x, y, width, height and, where given, the offset. The sheet has no
  // "angry" face and no "front_angry"; the fallback tests depend on that.
  testsupport::writeSpriteSheet(m_files->bundle(), kSheet,
                                { { "stand", 0, 0, 100, 200 },
                                  { "normal", 100, 0, 40, 40 },
                                  { "normal_eye", 140, 0, 30, 10, "{2,-8}" },
                                  { "smile", 100, 40, 40, 40 },
                                  { "smile_eye", 140, 40, 30, 10, "{0,12}" },
                                  { "close_eye", 140, 80, 30, 10 },
                                  { "front", 100, 80, 40, 40 } });
}

CCBPartsSSCharaBase* CharaTest::addChara(const std::string& faceClass) {
  // Timing 1 half-closes the eyes from 0.2 s; timing 2 closes them from 0.4 s and opens them at 0.5 s.
  LayoutNode timing1 = member("CCNode", "ccbTiming1Node");
  timing1.animate(0, "visible", kCCBPropTypeCheck,
                  { LayoutKeyframe::check(0, false), LayoutKeyframe::check(0.2f, true), LayoutKeyframe::check(0.4f, false) });
  LayoutNode timing2 = member("CCNode", "ccbTiming2Node");
  timing2.animate(0, "visible", kCCBPropTypeCheck,
                  { LayoutKeyframe::check(0, false), LayoutKeyframe::check(0.4f, true), LayoutKeyframe::check(0.5f, false) });
  LayoutNode chara = member("CCNode", "ccbCharaNode");
  // The eye is the one layer placed off the origin: the blink test measures its shift from (10,
  // 20) and expects it back there.
  chara.child(member("CCSprite", "ccbSpriteBody"))
      .child(member(faceClass, "ccbSpriteFace"))
      .child(member("CCSprite", "ccbSpriteEye").position(10, 20))
      .child(member("CCSprite", "ccbSpriteEyeClose"))
      .child(member("CCSprite", "ccbSpriteFaceFront"))
      .child(member("CCNode", "ccbNodeMask"));
  LayoutNode root("CCBPartsSSCharaBase");
  root.child(chara).child(timing1).child(timing2);
  LayoutBuilder builder;
  builder.sequence("eyeloop", 1.0f).sequence("idle", 1.0f).root(root);
  builder.writeTo(m_files->bundle(), "CCBPartsSSCharaBase.ccbi");
  auto* part = dynamic_cast<CCBPartsSSCharaBase*>(
      Util::loadCustomParts("CCBPartsSSCharaBase", CCBPartsSSCharaBaseBuilderLoader::loader()));
  // ASSERT cannot be used in a function that returns a value, so the failure is recorded here and
  // callers check for null.
  EXPECT_NE(nullptr, part);
  if (!part) return nullptr;
  // All parts of a test report to the same log, so results add up across parts until a test clears
  // them.
  part->setDelegate(&m_log);
  scene()->addChild(part);
  return part;
}

// Tests compare the returned pointer, so a match means the very same cached frame, not one that
// looks alike.
CCSpriteFrame* CharaTest::frame(const std::string& suffix) {
  return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
      (std::string(kSheet) + "_" + suffix + ".png").c_str());
}

}  // namespace charatest
