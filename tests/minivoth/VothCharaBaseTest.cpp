// @file Tests of the mini character renderer: part images and positions from the parts list and sheets, costumes, faces, eyes, timeline triggers and the sitting pose.
#include <gtest/gtest.h>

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
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/SpriteSheetFixture.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::SheetFrame;
using Base = CCBPartsVothCharaBase;

constexpr int kChara = 7;
constexpr int kCostume = 501;
constexpr int FR = Work::VothCharacterWork::kVectorFR;

LayoutNode sprite(const std::string& member) {
  LayoutNode node("CCSprite");
  node.member(member, kCCBTargetTypeDocumentRoot);
  return node;
}

CCDictionary* entry(const std::vector<std::pair<std::string, std::string>>& values) {
  CCDictionary* dict = CCDictionary::create();
  for (const auto& value : values) dict->setObject(CCString::create(value.second), value.first);
  return dict;
}

SheetFrame frame(const std::string& name, int x) { return SheetFrame { "", x, 0, 8, 8, "{0,0}", name + ".png" }; }

class Listener : public CCBPartsVothCharaBaseDelegate {
 public:
  void endAnimVothChara(const char* name) override { endings.emplace_back(name); }
  void callbackChangeCostume() override { ++costumeChanges; }
  std::vector<std::string> endings;
  int costumeChanges { 0 };
};

class VothCharaBaseTest : public MiniRoomTest {
 protected:
  void SetUp() override {
    MiniRoomTest::SetUp();
    createMasterTable<MMinivothCharacterFace>();
    createMasterTable<MMinivothCostumeOffset>();
    createMasterTable<MVoice>();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    testsupport::resetScene();
    m_scene = testsupport::startScene();
    gimmick(1, 1);
    gimmick(3, 1);
    writeLayout();
    writeSheets();
  }
  void TearDown() override {
    testsupport::resetScene();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    Data::ResourceManager::purgeResourceManager();
    m_files.reset();
    MiniRoomTest::TearDown();
  }

  void writeLayout() {
    LayoutNode root("CCBPartsVothCharaBase");
    root.customInt("faceTriggerType1", 2).customInt("faceTriggerType2", 0);
    root.customInt("voiceTriggerId1", 50).customInt("voiceTriggerId3", 0);
    for (const char* member : { "ccbSpriteHead_", "ccbSpriteBang_", "ccbSpriteBackHair_", "ccbSpriteFrontHut_",
                                "ccbSpriteBackHut_", "ccbSpriteBody_", "ccbSpriteSkirt_", "ccbSpriteFace_" }) {
      root.child(sprite(member));
    }
    LayoutBuilder().sequence("sit", 0.5f).sequence("stay", 0.5f).sequence("stand", 0.5f).autoPlay(0).root(root).writeTo(
        m_files->bundle(), "CCBPartsVothCharaBase.ccbi");
  }

  void writeSheets() {
    testsupport::writeSpriteSheet(m_files->bundle(), "ui_dummy", {});
    const std::string p = "minivoth_chara_7_FR_";
    testsupport::writeSpriteSheet(m_files->bundle(), p + "head",
                                  { frame(p + "head", 0), frame(p + "bang", 8), frame(p + "backHair", 16),
                                    frame(p + "face_1", 24), frame(p + "face_1_close", 32), frame(p + "face_2", 40) });
    testsupport::writeSpriteSheet(m_files->bundle(), p + "head_nonHat",
                                  { frame(p + "head_nonHat", 0), frame(p + "bang_nonHat", 8),
                                    frame(p + "backHair_nonHat", 16), frame(p + "face_1_nonHat", 24) });
    testsupport::writeSpriteSheet(m_files->bundle(), p + "body",
                                  { frame(p + "body", 0), frame(p + "skirt", 8), frame(p + "frontHut", 16) });
    const std::string c = "minivoth_costume_501_FR_";
    testsupport::writeSpriteSheet(m_files->bundle(), "minivoth_costume_501_FR",
                                  { frame(c + "body", 0), frame(c + "skirt", 8), frame(c + "frontHut", 16) });
  }

  void writePartsLists() {
    CCDictionary* list = CCDictionary::create();
    CCArray* base = CCArray::create();
    base->addObject(entry({ { "name", "CCBPartsMinivothCharaIdleFR" }, { "head", "10,20" }, { "bang", "11,21" },
                            { "backHair", "12,22" }, { "body", "15,25" }, { "face", "30,40" },
                            { "head_nonHat", "50,60" }, { "bang_nonHat", "51,61" }, { "face_nonHat", "70,80" } }));
    list->setObject(base, "base");
    CCArray* costume = CCArray::create();
    costume->addObject(entry({ { "name", "CCBPartsMinivothCharaSitFR" }, { "head", "5,6" }, { "body", "7,8" } }));
    list->setObject(costume, std::to_string(kCostume));
    ASSERT_TRUE(list->writeToFile((m_files->bundlePath() + "/vothCharacter7PartsData.plist").c_str()));
    CCDictionary* own = CCDictionary::create();
    own->setObject(entry({ { "name", "CCBPartsMinivothCharaIdleFR" }, { "body", "90,91" }, { "frontHut", "92,93" } }),
                   "idle");
    ASSERT_TRUE(own->writeToFile((m_files->bundlePath() + "/vothCostume501PartsData.plist").c_str()));
  }

  Base* makeBase() {
    Base* base = Base::createFromCCB();
    EXPECT_NE(nullptr, base);
    if (!base) return nullptr;
    base->setDelegate(&m_listener);
    m_scene->addChild(base);
    return base;
  }

  static Base::ParameterData shown(int gimmickId, int costume, const char* action) {
    Base::ParameterData p;
    p.minivothCharacterId = kChara;
    p.minivothGimmickId = gimmickId;
    p.costumeItemId = costume;
    p.direction = FR;
    p.layoutBaseName = std::string("CCBPartsMinivothChara") + action;
    return p;
  }

  static bool shows(CCSprite* sprite, const std::string& image) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName((image + ".png").c_str());
    return sprite && frame && sprite->isFrameDisplayed(frame);
  }
  static bool showsPlaceholder(CCSprite* sprite) {
    return sprite && sprite->getTexture() == Data::ResourceManager::sharedResourceManager()->getDBTexture(
                                                 Data::ResourceManager::kPlaceholderImage, false);
  }
  static void expectAt(float x, float y, CCSprite* sprite, const char* what) {
    ASSERT_NE(nullptr, sprite) << what;
    EXPECT_FLOAT_EQ(x, sprite->getPosition().x) << what;
    EXPECT_FLOAT_EQ(y, sprite->getPosition().y) << what;
  }
  static void trigger(Base* base, const char* callback) {
    SEL_CallFuncN selector = base->onResolveCCBCCCallFuncSelector(base, callback);
    ASSERT_NE(nullptr, selector) << callback;
    (base->*selector)(nullptr);
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  CCScene* m_scene { nullptr };
  Listener m_listener;
};

TEST_F(VothCharaBaseTest, WithoutCostumePartsComeFromTheBodyAndHeadSheets) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_TRUE(shows(base->getPartSprite(0), "minivoth_chara_7_FR_head"));
  EXPECT_TRUE(shows(base->getPartSprite(1), "minivoth_chara_7_FR_bang"));
  EXPECT_TRUE(shows(base->getPartSprite(5), "minivoth_chara_7_FR_body"));
  EXPECT_TRUE(shows(base->getPartSprite(6), "minivoth_chara_7_FR_skirt"));
  EXPECT_TRUE(shows(base->getPartSprite(3), "minivoth_chara_7_FR_frontHut"));
  EXPECT_TRUE(showsPlaceholder(base->getPartSprite(4))) << "no backHut frame";
  expectAt(10, 20, base->getPartSprite(0), "head");
  expectAt(15, 25, base->getPartSprite(5), "body");
  expectAt(30, 40, base->getFaceSprite(), "face");
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1"));
  EXPECT_FLOAT_EQ(30, base->getFaceOffsetPosition().x);
}

TEST_F(VothCharaBaseTest, ACostumeWithoutHeadSuffixShowsNoHatHeadAndItsOwnHats) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, kCostume, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_TRUE(shows(base->getPartSprite(0), "minivoth_chara_7_FR_head_nonHat"));
  EXPECT_TRUE(shows(base->getPartSprite(2), "minivoth_chara_7_FR_backHair_nonHat"));
  expectAt(50, 60, base->getPartSprite(0), "head at its no-hat position");
  expectAt(51, 61, base->getPartSprite(1), "bang at its no-hat position");
  expectAt(12, 22, base->getPartSprite(2), "backHair_nonHat absent: backHair's position");
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1_nonHat"));
  expectAt(70, 80, base->getFaceSprite(), "face at its no-hat position");
  EXPECT_TRUE(shows(base->getPartSprite(5), "minivoth_costume_501_FR_body"));
  expectAt(90, 91, base->getPartSprite(5), "costume's body");
  EXPECT_TRUE(shows(base->getPartSprite(3), "minivoth_costume_501_FR_frontHut"));
  EXPECT_TRUE(showsPlaceholder(base->getPartSprite(4))) << "no backHut in the costume sheet";
}

TEST_F(VothCharaBaseTest, CostumeEntriesFallBackToIdleAndAMissingNoHatHeadUsesTheHead) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData walk = shown(1, kCostume, "Walk");
  ASSERT_TRUE(base->setCharacter(&walk));
  expectAt(90, 91, base->getPartSprite(5), "the costume's Idle entry");
  const Base::ParameterData sit = shown(1, kCostume, "Sit");
  ASSERT_TRUE(base->setCharacter(&sit));
  expectAt(5, 6, base->getPartSprite(0), "head_nonHat absent: head's position");
  expectAt(7, 8, base->getPartSprite(5), "the character's entry of the costume");
}

TEST_F(VothCharaBaseTest, AMissingPartsListOrGimmickRowRefusesTheCharacter) {
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, 0, "Idle");
  EXPECT_FALSE(base->setCharacter(&p));
  EXPECT_EQ(1u, assertionsContaining(
                    "Assert failed: ミニヴォスキャラの部位データのplistがありません。 vothCharacter7PartsData.plist"));
  writePartsLists();
  const Base::ParameterData noGimmick = shown(99, 0, "Idle");
  EXPECT_FALSE(base->setCharacter(&noGimmick));
  EXPECT_TRUE(base->setCharacter(&p));
}

TEST_F(VothCharaBaseTest, TriggersWithoutValuesDoNothingAndHeldEyesIgnoreBlinksUntilTheNextCharacter) {
  writePartsLists();
  MVoice voice;
  voice.voiceId = 50;
  std::string("v_050.hca").copy(voice.voicePath, sizeof voice.voicePath - 1);
  insertRow(voice);
  MMinivothCharacterFace blinking;
  blinking.faceType = 1;
  blinking.minivothCharacterId = kChara;
  blinking.blinkFlg = 1;
  insertRow(blinking);
  blinking.faceType = 2;
  insertRow(blinking);
  testsupport::SoundRecorder sound;
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_initialize();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(1, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));

  trigger(base, "voiceTrigger3:");
  EXPECT_TRUE(sound.playbacks().empty()) << "voiceTriggerId3 is 0";
  trigger(base, "voiceTrigger1:");
  EXPECT_EQ(1u, sound.playbacks().size()) << "voiceTriggerId1 is 50";
  trigger(base, "faceTrigger2:");
  EXPECT_EQ(1, base->getParameterData().faceType);
  trigger(base, "faceTrigger1:");
  EXPECT_EQ(2, base->getParameterData().faceType);
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_2"));

  base->setFace(1, true);
  base->closeEyes();
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1_close"));
  trigger(base, "openEyesTrigger:");
  trigger(base, "closeEyesTrigger:");
  EXPECT_TRUE(base->isEyesHeld());
  base->openEyes();
  base->setFace(2, true);
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_1_close"));
  EXPECT_EQ(1, base->getParameterData().faceType);

  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_FALSE(base->isEyesHeld());
  base->setFace(2, true);
  EXPECT_TRUE(shows(base->getFaceSprite(), "minivoth_chara_7_FR_face_2"));
  adx2_finalize();
}

TEST_F(VothCharaBaseTest, SittingWaitsTheDrawnDelayThenStandsAndReportsOnlyOtherEndings) {
  writePartsLists();
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  const Base::ParameterData p = shown(Base::kSittingGimmickId, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  const float delays[] = { 1, 3, 5, 10, 20 };
  Util::resetRandomSeed(11);
  const float delay = delays[Util::createRand(0, 4)];
  Util::resetRandomSeed(11);

  base->playAnimation("sit");
  testsupport::advanceSeconds(0.6f);
  EXPECT_TRUE(m_listener.endings.empty());
  testsupport::advanceSeconds(delay - 0.2f);
  EXPECT_TRUE(m_listener.endings.empty());
  testsupport::advanceSeconds(0.3f);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(std::vector<std::string>({ "stand" }), m_listener.endings) << "the last timeline ran after the delay";

  base->playAnimation("stay");
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, m_listener.endings.size()) << "the second timeline's end is not reported";

  const Base::ParameterData idle = shown(1, 0, "Idle");
  ASSERT_TRUE(base->setCharacter(&idle));
  base->playAnimation("sit");
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(std::vector<std::string>({ "stand", "sit" }), m_listener.endings);
}

TEST_F(VothCharaBaseTest, ACostumeImageOutsideTheStoreShowsThePlaceholder) {
  writePartsLists();
  MMinivothCostumeOffset row;
  row.minivothCharacterId = kChara;
  row.minivothItemId = kCostume;
  row.partsType = Base::kOffsetFrontHut;
  std::string("/x.png").copy(row.partsImagePath, sizeof row.partsImagePath - 1);
  insertRow(row);
  Base* base = makeBase();
  ASSERT_NE(nullptr, base);
  engine::LogRecorder::getInstance()->clear();
  const Base::ParameterData p = shown(1, kCostume, "Idle");
  ASSERT_TRUE(base->setCharacter(&p));
  EXPECT_TRUE(showsPlaceholder(base->getPartSprite(3)));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("/x.png"));
}

}  // namespace
}  // namespace minivothtest
