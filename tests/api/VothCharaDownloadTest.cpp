// @file The mini character whose resources are missing: one download through the character work, then the character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/DownloadVothCharaWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Records the ids reported when a download ends; a failed download is reported as 0. The end of an
// animation is of no interest here and is ignored.
class Listener : public CCBPartsVothCharaDelegate {
 public:
  void endAnimVothChara(const char*, int, bool) override {}
  void endVothCharaDL(int id) override { downloads.push_back(id); }
  std::vector<int> downloads;
};

// Prepares the master rows, layouts and parts data a mini character needs, so the only thing left
// to fetch is the character's resources. place() puts a character into the scene, and the tests
// then run frames until the download has ended.
class VothCharaDownloadTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    // The tables must exist before the rows below are inserted and before a character looks itself
    // up.
    testsupport::createMasterTable<MMinivothCharacter>();
    testsupport::createMasterTable<MMinivothGimmick>();
    testsupport::createMasterTable<MMinivothCharacterFace>();
    testsupport::createMasterTable<MMinivothCostumeOffset>();
    testsupport::createMasterTable<MMinivothGimmickCategory>();
    // Character 8 also gets parts data below and serves the successful downloads; 9 has only its
    // row and serves the failures.
    for (int id : { 8, 9 }) {
      MMinivothCharacter chara;
      chara.minivothCharacterId = id;
      testsupport::insertRow(chara);
    }
    MMinivothGimmick idle;
    idle.minivothGimmickId = 1;
    // copy() writes no terminator of its own, so the limit leaves the last byte of the field for
    // it.
    std::string("Idle").copy(idle.ccbiName, sizeof idle.ccbiName - 1);
    testsupport::insertRow(idle);
    writeLayouts();
    // Builds a plist with a "base" array holding one entry. Its face value "3,60" is the position
    // that the first test reads back as y = 60.
    CCDictionary* list = CCDictionary::create();
    CCDictionary* entry = CCDictionary::create();
    entry->setObject(CCString::create("CCBPartsMinivothCharaIdleFR"), "name");
    entry->setObject(CCString::create("3,60"), "face");
    list->setObject(CCArray::createWithObject(entry), "base");
    ASSERT_TRUE(list->writeToFile((m_sandbox.bundlePath() + "/vothCharacter8PartsData.plist").c_str()));
    testsupport::writeSpriteSheet(m_sandbox.bundle(), "ui_dummy", {});
  }

  void writeLayouts() {
    LayoutNode root("CCBPartsVothChara");
    // Each node is bound by name to a member of the document root, so loading the layout connects
    // it to the character object.
    for (const char* member : { "ccbNodeChara_", "ccbNodeSerif_", "ccbNodeEffect_", "ccbNodeAbsent_",
                                "ccbNodeMojiAnime_" }) {
      LayoutNode node("CCNode");
      node.member(member, kCCBTargetTypeDocumentRoot);
      root.child(node);
    }
    LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), "CCBPartsVothChara.ccbi");
    // The general base and the one for the gimmick get the same content, a face sprite and a one
    // second "idle" sequence, so tests tell them apart by layout name. The second file's name
    // carries the row's "Idle" and the direction FR.
    for (const char* file : { "CCBPartsVothCharaBase.ccbi", "CCBPartsMinivothCharaIdle_FR.ccbi" }) {
      LayoutNode base("CCBPartsVothCharaBase");
      LayoutNode face("CCSprite");
      face.member("ccbSpriteFace_", kCCBTargetTypeDocumentRoot);
      base.child(face);
      LayoutBuilder().sequence("idle", 1.0f).root(base).writeTo(m_sandbox.bundle(), file);
    }
  }

  CCBPartsVothChara* place(int id) {
    CCBPartsVothChara* chara = CCBPartsVothChara::createFromCCB();
    // The ASSERT macros can't be used in a function that returns a value, so the failure is
    // recorded here and null returned for the caller to check.
    EXPECT_NE(nullptr, chara);
    if (!chara) return nullptr;
    // Set before the character is chosen, so the listener is in place by the time a download can
    // end.
    chara->setDelegate(&m_listener);
    scene()->addChild(chara);
    chara->setCharacter(id, 1, false);
    chara->setGimmickIdForAnimVector(1, Work::VothCharacterWork::kVectorFR);
    return chara;
  }
  size_t characterRequests() const {
    size_t count = 0;
    // Counts only calls to the resource list API; fetching the files it names does not add to the
    // number.
    for (const auto& request : m_server.requests()) count += request.path == pathOf(283) ? 1 : 0;
    return count;
  }

  Listener m_listener;
};

TEST_F(VothCharaDownloadTest, AMissingCharacterAppearsAfterItsDownload) {
  // The download has two steps: the API answer lists a signed URL, and the file is then fetched
  // from it. Both are served by the same loopback server.
  m_server.setReply("/files/c8.png", LoopbackReply::file("bytes"));
  m_server.queueReply(pathOf(283), LoopbackReply::json(okReply(
      "\"characterResourceList\":[{\"characterId\":8,\"version\":1,\"signedUrl\":\"" + m_server.url("/files/c8.png") +
      "\"}]")));
  CCBPartsVothChara* chara = place(8);
  ASSERT_NE(nullptr, chara);
  EXPECT_TRUE(chara->isWaitingDownload());
  EXPECT_EQ(nullptr, chara->getCharaBase()) << "nothing shown before the answer";
  // Frames run until the listener hears of the end; the character must already be built at that
  // moment, as the checks below show.
  ASSERT_TRUE(runUntil([&] { return !m_listener.downloads.empty(); }));
  EXPECT_EQ(1u, characterRequests());
  EXPECT_EQ(std::vector<int>({ 8 }), m_listener.downloads);
  ASSERT_NE(nullptr, chara->getCharaBase());
  EXPECT_EQ("CCBPartsMinivothCharaIdle_FR", chara->getLayoutName());
  EXPECT_EQ(1, chara->getGimmickId());
  EXPECT_FLOAT_EQ(60, chara->getFacePosition().y);
}

TEST_F(VothCharaDownloadTest, ALiveCircleIconStaysEmptyUntilTheDownloadEnds) {
  // An empty sheet under this name is enough, since the test never looks at the icon's background.
  testsupport::writeSpriteSheet(m_sandbox.bundle(), "ui_minivoth_pvp_bg_001", {});
  LayoutNode root("CCBPartsVothCharaCircleIcon");
  LayoutNode holder("CCNode");
  holder.member("ccbNodeMaskChara_", kCCBTargetTypeDocumentRoot);
  root.child(holder);
  LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), "CCBPartsVothCharaCircleIcon.ccbi");
  m_server.setReply("/files/c8.png", LoopbackReply::file("bytes"));
  m_server.queueReply(pathOf(283), LoopbackReply::json(okReply(
      "\"characterResourceList\":[{\"characterId\":8,\"version\":1,\"signedUrl\":\"" + m_server.url("/files/c8.png") +
      "\"}]")));
  CCBPartsVothCharaCircleIcon* icon = CCBPartsVothCharaCircleIcon::createFromCCB();
  ASSERT_NE(nullptr, icon);
  scene()->addChild(icon);
  icon->createIcon(CCBPartsVothCharaCircleIcon::kTypeChara, 8, true);
  CCBPartsVothChara* chara = icon->getChara();
  ASSERT_NE(nullptr, chara);
  EXPECT_TRUE(chara->isWaitingDownload());
  EXPECT_EQ(nullptr, chara->getCharaBase()) << "empty while the download runs";
  // The listener is not attached to the icon's character, so the test watches for the base to
  // appear instead.
  ASSERT_TRUE(runUntil([&] { return chara->getCharaBase() != nullptr; }));
  EXPECT_EQ("CCBPartsMinivothCharaIdle_FR", chara->getLayoutName());
  EXPECT_EQ(1u, characterRequests());
}

TEST_F(VothCharaDownloadTest, AFailedDownloadReportsNoCharacter) {
  // The API itself answers with an error code, so there is no file to fetch and the download ends
  // at its first step.
  m_server.queueReply(pathOf(283), LoopbackReply::json(codeReply(23605)));
  CCBPartsVothChara* chara = place(9);
  ASSERT_NE(nullptr, chara);
  ASSERT_TRUE(runUntil([&] { return !m_listener.downloads.empty(); }));
  // The listener gets 0 rather than 9; the id that failed appears only in the log line.
  EXPECT_EQ(std::vector<int>({ 0 }), m_listener.downloads);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: DL失敗 characterId = 9"));
  EXPECT_EQ(nullptr, chara->getCharaBase());
}

TEST_F(VothCharaDownloadTest, AFailedTransferCountsAsAFailedDownloadAndIsNotAskedAgain) {
  const auto savedPopup = FeatureServices::get().singleButtonPopup;
  // The popup hook is shared by the whole process. It is replaced with one that builds nothing, so
  // the transfer error brings up no popup node.
  FeatureServices::get().singleButtonPopup = [](const std::string&, const std::string&, const std::string&) -> CCNode* {
    return nullptr;
  };
  // Here the API call succeeds and only the file transfer fails, the second of the two steps.
  m_server.setReply("/files/c9.png", LoopbackReply::error(500));
  m_server.queueReply(pathOf(283), LoopbackReply::json(okReply(
      "\"characterResourceList\":[{\"characterId\":9,\"version\":1,\"signedUrl\":\"" + m_server.url("/files/c9.png") +
      "\"}]")));
  CCBPartsVothChara* chara = place(9);
  ASSERT_NE(nullptr, chara);
  ASSERT_TRUE(runUntil([&] { return !m_listener.downloads.empty(); }));
  // A few more frames give a repeated request or a second callback the chance to show up before
  // the counts are checked.
  testsupport::advanceFrames(5);
  EXPECT_EQ(std::vector<int>({ 0 }), m_listener.downloads);
  EXPECT_EQ(1u, characterRequests());
  EXPECT_FALSE(chara->isWaitingDownload());
  // Puts the original hook back for the tests that run later in the same process.
  FeatureServices::get().singleButtonPopup = savedPopup;
}

}  // namespace
