// @file Fixture of the mini character tests: a file sandbox with its layouts, sprite sheets and parts lists, a running scene and the mini-room tables.
#pragma once

#include <memory>
#include <string>
#include <vector>
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaBase.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/voice/MVoice.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/SpriteSheetFixture.h"

namespace minivothtest {
namespace charakit {


using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::SheetFrame;
using Base = CCBPartsVothCharaBase;

// The number is also written out in the sheet names ("minivoth_chara_7_FR_") and in the name of
// the parts list file, so all of them change together.
constexpr int kChara = 7;
// Also spelled out in the costume's sheet and parts list names below.
constexpr int kCostume = 501;
constexpr int FR = Work::VothCharacterWork::kVectorFR;

// Binds the sprite to a member of the document root, which is how the part under test gets hold of
// it.
inline LayoutNode sprite(const std::string& member) {
  LayoutNode node("CCSprite");
  node.member(member, kCCBTargetTypeDocumentRoot);
  return node;
}

// The values stay strings, positions included, in the form "x,y".
inline CCDictionary* entry(const std::vector<std::pair<std::string, std::string>>& values) {
  CCDictionary* dict = CCDictionary::create();
  for (const auto& value : values) dict->setObject(CCString::create(value.second), value.first);
  return dict;
}

// An 8 by 8 frame in the top row of the sheet. Callers step x by 8 so that frames don't overlap,
// and shows() adds the same ".png" when it looks one up.
inline SheetFrame frame(const std::string& name, int x) { return SheetFrame { "", x, 0, 8, 8, "{0,0}", name + ".png" }; }

// Records what a renderer reports: the names of ended timelines in order, and how often the
// costume changed.
class Listener : public CCBPartsVothCharaBaseDelegate {
 public:
  void endAnimVothChara(const char* name) override { endings.emplace_back(name); }
  void callbackChangeCostume() override { ++costumeChanges; }
  std::vector<std::string> endings;
  int costumeChanges { 0 };
};

// Gives each test its own files, scene and tables around character 7. SetUp() writes the base
// layout and the sprite sheets, while parts lists and direction layouts are left to the tests and
// derived fixtures that need them.
class VothCharaFixture : public MiniRoomTest {
 protected:
  void SetUp() override {
    MiniRoomTest::SetUp();
    createMasterTable<MMinivothCharacterFace>();
    createMasterTable<MMinivothCostumeOffset>();
    createMasterTable<MVoice>();
    // The sandbox comes before the layouts and sheets, which are written into its bundle.
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    testsupport::resetScene();
    m_scene = testsupport::startScene();
    // Idle has a category of its own, 1001, while Walk and Sit share 1. The tests use these ids
    // directly.
    gimmickRow(1, 1001, "Idle");
    gimmickRow(2, 1, "Walk");
    gimmickRow(3, 1, "Sit");
    writeLayout();
    writeSheets();
  }
  void TearDown() override {
    // The scene goes first, so that its nodes let go of their frames and textures before the
    // caches are emptied. The caches must be emptied because the next test writes files with the
    // same names, and old images would otherwise be found under them.
    testsupport::resetScene();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    Data::ResourceManager::purgeResourceManager();
    m_files.reset();
    MiniRoomTest::TearDown();
  }

  void gimmickRow(int id, int categoryId, const char* ccbiName) {
    MMinivothGimmick row;
    row.minivothGimmickId = id;
    row.minivothGimmickCategoryId = categoryId;
    // Cuts an overlong name at size - 1 and so leaves the last byte of the field for the
    // terminating zero.
    std::string(ccbiName).copy(row.ccbiName, sizeof row.ccbiName - 1);
    insertRow(row);
  }

  // Every file gets the same content whatever its name, so two layouts can be told apart by name
  // but not by their parts.
  void writeLayout(const std::string& file = "CCBPartsVothCharaBase.ccbi") {
    LayoutNode root("CCBPartsVothCharaBase");
    // One face trigger has a value and the other is 0, and the voice triggers below follow the
    // same pattern.
    root.customInt("faceTriggerType1", 2).customInt("faceTriggerType2", 0);
    root.customInt("voiceTriggerId1", 50).customInt("voiceTriggerId3", 0);
    for (const char* member : { "ccbSpriteHead_", "ccbSpriteBang_", "ccbSpriteBackHair_", "ccbSpriteFrontHut_",
                                "ccbSpriteBackHut_", "ccbSpriteBody_", "ccbSpriteSkirt_", "ccbSpriteFace_" }) {
      root.child(sprite(member));
    }
    LayoutBuilder().sequence("sit", 0.5f).sequence("stay", 0.5f).sequence("stand", 0.5f).autoPlay(0).root(root).writeTo(
        m_files->bundle(), file);
  }

  void writeSheets() {
    testsupport::writeSpriteSheet(m_files->bundle(), "ui_dummy", {});
    const std::string p = "minivoth_chara_7_FR_";
    // Face 2 has no closed image, unlike face 1.
    testsupport::writeSpriteSheet(m_files->bundle(), p + "head",
                                  { frame(p + "head", 0), frame(p + "bang", 8), frame(p + "backHair", 16),
                                    frame(p + "face_1", 24), frame(p + "face_1_close", 32), frame(p + "face_2", 40) });
    // The sheet for the head without a hat has face 1 alone, so face 2 has no variant of that
    // kind.
    testsupport::writeSpriteSheet(m_files->bundle(), p + "head_nonHat",
                                  { frame(p + "head_nonHat", 0), frame(p + "bang_nonHat", 8),
                                    frame(p + "backHair_nonHat", 16), frame(p + "face_1_nonHat", 24) });
    testsupport::writeSpriteSheet(m_files->bundle(), p + "body",
                                  { frame(p + "body", 0), frame(p + "skirt", 8), frame(p + "frontHut", 16) });
    const std::string c = "minivoth_costume_501_FR_";
    // The sheet's name ends in "FR", while its frame names continue with an underscore and the
    // part.
    testsupport::writeSpriteSheet(m_files->bundle(), "minivoth_costume_501_FR",
                                  { frame(c + "body", 0), frame(c + "skirt", 8), frame(c + "frontHut", 16) });
  }

  // Writes two files. The character's list holds positions under "base" and under a costume id,
  // and the costume has a list of its own. The numbers differ from entry to entry, so a checked
  // position tells which one was used.
  void writePartsLists() {
    CCDictionary* list = CCDictionary::create();
    CCArray* base = CCArray::create();
    // The entry name joins action and direction without the underscore of the file name: IdleFR
    // here, Idle_FR.ccbi on disk. There is no backHair_nonHat position, although the sheet has
    // such a frame.
    base->addObject(entry({ { "name", "CCBPartsMinivothCharaIdleFR" }, { "head", "10,20" }, { "bang", "11,21" },
                            { "backHair", "12,22" }, { "body", "15,25" }, { "face", "30,40" },
                            { "head_nonHat", "50,60" }, { "bang_nonHat", "51,61" }, { "face_nonHat", "70,80" } }));
    list->setObject(base, "base");
    CCArray* costume = CCArray::create();
    // For costume 501 the character's list knows just Sit, and the costume's own list just Idle.
    // Each action therefore has a single source.
    costume->addObject(entry({ { "name", "CCBPartsMinivothCharaSitFR" }, { "head", "5,6" }, { "body", "7,8" } }));
    list->setObject(costume, std::to_string(kCostume));
    // ASSERT_* leaves only this function, so a caller carries on even if the file couldn't be
    // written.
    ASSERT_TRUE(list->writeToFile((m_files->bundlePath() + "/vothCharacter7PartsData.plist").c_str()));
    CCDictionary* own = CCDictionary::create();
    own->setObject(entry({ { "name", "CCBPartsMinivothCharaIdleFR" }, { "body", "90,91" }, { "frontHut", "92,93" } }),
                   "idle");
    ASSERT_TRUE(own->writeToFile((m_files->bundlePath() + "/vothCostume501PartsData.plist").c_str()));
  }

  // The walker "CCBPartsVothMove" (school uniform rate 3) with its renderer, idle and walk
  // layouts, its tap button, and two walk gimmicks (20, 21) for every costume.
  void writeWalkerLayouts() {
    writePartsLists();
    // Walk has all four directions, Idle just the two front ones.
    for (const char* file : { "CCBPartsMinivothCharaIdle_FR.ccbi", "CCBPartsMinivothCharaIdle_FL.ccbi",
                              "CCBPartsMinivothCharaWalk_FR.ccbi", "CCBPartsMinivothCharaWalk_FL.ccbi",
                              "CCBPartsMinivothCharaWalk_BR.ccbi", "CCBPartsMinivothCharaWalk_BL.ccbi" }) {
      writeLayout(file);
    }
    LayoutNode chara("CCBPartsVothChara");
    for (const char* member : { "ccbNodeChara_", "ccbNodeSerif_", "ccbNodeEffect_", "ccbNodeAbsent_",
                                "ccbNodeMojiAnime_" }) {
      LayoutNode node("CCNode");
      node.member(member, kCCBTargetTypeDocumentRoot);
      chara.child(node);
    }
    LayoutBuilder().root(chara).writeTo(m_files->bundle(), "CCBPartsVothChara.ccbi");
    LayoutNode root("CCBPartsVothMove");
    root.customInt("schoolUniformRate_", 3);
    LayoutNode parent("CCNode");
    parent.member("ccbNodeCharaParent_", kCCBTargetTypeDocumentRoot);
    LayoutNode button("CCControlButton");
    button.member("ccbCtlBtnChara_", kCCBTargetTypeDocumentRoot)
        .propSize("preferedSize", 30, 30, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "charaObjClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    root.child(parent).child(sprite("ccbSpriteShadow_")).child(button);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), "CCBPartsVothMove.ccbi");
    // Two walk gimmicks for every costume.
    for (int id : { 20, 21 }) {
      MMinivothGimmick walk;
      walk.minivothGimmickId = id;
      // The same category as Idle, unlike the Walk row with id 2.
      walk.minivothGimmickCategoryId = 1001;
      walk.gimmickTargetType = 1;
      std::string("Walk").copy(walk.ccbiName, sizeof walk.ccbiName - 1);
      insertRow(walk);
      gimmickDownloaded(id);
    }
  }

  // Returns null after recording the failure, so callers check the result before using it. The
  // listener is set before the renderer enters the scene and so hears of anything reported from
  // then on.
  Base* makeBase() {
    Base* base = Base::createFromCCB();
    EXPECT_NE(nullptr, base);
    if (!base) return nullptr;
    base->setDelegate(&m_listener);
    m_scene->addChild(base);
    return base;
  }

  // The action isn't looked up from the gimmick id, so the caller must pass a matching pair, such
  // as 1 with "Idle".
  static Base::ParameterData shown(int gimmickId, int costume, const char* action) {
    Base::ParameterData p;
    p.minivothCharacterId = kChara;
    p.minivothGimmickId = gimmickId;
    p.costumeItemId = costume;
    p.direction = FR;
    p.layoutBaseName = std::string("CCBPartsMinivothChara") + action;
    return p;
  }

  // A frame that isn't in the cache counts as not shown. False can therefore also mean that the
  // sheet was never loaded.
  static bool shows(CCSprite* sprite, const std::string& image) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName((image + ".png").c_str());
    return sprite && frame && sprite->isFrameDisplayed(frame);
  }
  static bool showsPlaceholder(CCSprite* sprite) {
    return sprite && sprite->getTexture() == Data::ResourceManager::sharedResourceManager()->getDBTexture(
                                                 Data::ResourceManager::kPlaceholderImage, false);
  }
  static void expectAt(float x, float y, CCSprite* sprite, const char* what) {
    // This ends the helper but not the test, so later checks still run. `what` names the part in
    // the message.
    ASSERT_NE(nullptr, sprite) << what;
    EXPECT_FLOAT_EQ(x, sprite->getPosition().x) << what;
    EXPECT_FLOAT_EQ(y, sprite->getPosition().y) << what;
  }
  // Looks the callback up by name, as a timeline in a layout would, and calls it with a null
  // sender.
  static void trigger(Base* base, const char* callback) {
    SEL_CallFuncN selector = base->onResolveCCBCCCallFuncSelector(base, callback);
    ASSERT_NE(nullptr, selector) << callback;
    (base->*selector)(nullptr);
  }

  // Released in TearDown() before the base fixture's own clean-up, not when the fixture is
  // destroyed.
  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  // A plain pointer to the running scene. It has to be set again whenever a test starts another
  // one.
  CCScene* m_scene { nullptr };
  Listener m_listener;
};

}  // namespace charakit
}  // namespace minivothtest
