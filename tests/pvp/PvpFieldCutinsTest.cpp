// @file The replay's cut-ins and banners on fixture layouts: bonus timelines, the cooperation
// cut-in, the mini-character row, the area effect and the rank-up sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/VothCharacterWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinBackMember.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinBase.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinLinkageSkill.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinLinkageSkillDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinMiniVothBonus.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinThumbEffect.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpLogoRankUp.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSkillEffectAll.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardBattleSkillEffectAnimation.h"
#include "data/master/card/MCardEvolution.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "engine/layout/CCBAnimationManager.h"
#include "platform/FeatureServices.h"
#include "tests/pvp/PvpFieldTestKit.h"
#include "tests/support/MasterRows.h"

namespace pvpfieldtest {
namespace {

using testsupport::LayoutNode;

// Keeps the flag of every reported end in order, so a test can check both how many timelines ended
// and for which side. The cut-in is handed a plain pointer to it, so the object has to live as
// long as time is advanced.
class LinkageOwner : public CCBPartsPvpCutinLinkageSkillDelegate {
 public:
  void endAnimationLinkage(bool enemy) override { ends.push_back(enemy); }
  std::vector<bool> ends;
};

class PvpFieldCutinsTest : public PvpFieldTest {
 protected:
  // Card 77 has a row for limit break count 1 only, and its image is 40 pixels wide; the tests
  // below depend on both, one by asking for a card without a row and one by measuring the sprite.
  void SetUp() override {
    PvpFieldTest::SetUp();
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffectAnimation>::get());
    insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "1" }, { "cardImagePath", "card_77.png" } });
    writeImage("card_77.png", 40, 40);
  }
  static const char* running(CCBPartsPvpTimelinePart* part) {
    return part->getAnimationManager()->getRunningSequenceName();
  }
};

TEST_F(PvpFieldCutinsTest, BonusCutinsRunTheTimelineOfTheirKind) {
  std::vector<Timeline> timelines;
  // The layout takes its names from timelineFor, so a timeline exists for whatever name the code
  // asks for; the literal list further down is what pins the names themselves.
  for (int type = 0; type < 8; ++type) timelines.push_back({ CCBPartsPvpCutinBase::timelineFor(type), 0.2f });
  timelines.push_back({ "Idle", 0.2f });
  writeTimelineLayout("CCBPartsPvpCutinBase", LayoutNode("CCBPartsPvpCutinBase"), timelines);
  writeTimelineLayout("CCBPartsPvpCutinThumbEffect", LayoutNode("CCBPartsPvpCutinThumbEffect"),
                      { { "Idle", 0.2f }, { "PlayerEffect", 0.2f }, { "EnemyEffect", 0.2f } });
  auto* cutin = load<CCBPartsPvpCutinBase, CCBPartsPvpCutinBaseBuilderLoader>("CCBPartsPvpCutinBase");
  auto* flash =
      load<CCBPartsPvpCutinThumbEffect, CCBPartsPvpCutinThumbEffectBuilderLoader>("CCBPartsPvpCutinThumbEffect");
  ASSERT_TRUE(cutin && flash);
  const char* const expected[] = { "cutin_KizunaBakuhatu", "cutin_Tokusei",  "cutin_Birthday",   "cutin_Oshimen",
                                   "cutin_ComboBonus",     "cutin_Shisetsu", "cutin_FeverBonus", "cutin_Yakusyoku" };
  for (int type = 0; type < 8; ++type) {
    cutin->playAnimation(type);
    EXPECT_STREQ(expected[type], running(cutin)) << type;
  }
  // Type 8 is one past the last kind. The timeline name stays the one that type 7 started in the
  // last round of the loop.
  cutin->playAnimation(8);
  EXPECT_STREQ("cutin_Yakusyoku", running(cutin));
  // The enemy side comes first and the player side second, so the second call has to replace a
  // timeline that is already running.
  flash->playAnimation(1);
  EXPECT_STREQ("EnemyEffect", running(flash));
  flash->playAnimation(0);
  EXPECT_STREQ("PlayerEffect", running(flash));
}

TEST_F(PvpFieldCutinsTest, TheLinkageCutinPlaysByParticipantsAndReportsItsSide) {
  LayoutNode effect("CCNode");
  // One small layout serves all four effect members below, and it holds a timeline for each side.
  writeTimelineLayout("CCBPartsEffectLinkage", effect, { { "Player", 0.1f }, { "Enemy", 0.1f } });
  LayoutNode root("CCBPartsPvpCutinLinkageSkill");
  // The member names have to match those the class binds; the check for zero binding errors after
  // the load covers the sprites, labels and sub files together.
  for (const char* card : { "ccSpriteCenterCard_", "ccSpriteRightCard_", "ccSpriteLeftCard_" }) {
    root.child(member("CCSprite", card));
  }
  for (const char* label : { "ccbLabelSkillNameWhite_", "ccbLabelSkillNameBlack_", "ccbLabelSkillDetailWhite_",
                             "ccbLabelSkillDetailBlack_" }) {
    root.child(popupstest::layouts::label(label));
  }
  for (const char* part : { "ccbPartsSkillEffectRed_", "ccbPartsSkillEffectRed2_", "ccbPartsSkillEffectBlue_",
                            "ccbPartsSkillEffectBlue2_" }) {
    root.child(testsupport::documentSubFile(part, "CCBPartsEffectLinkage.ccb"));
  }
  writeTimelineLayout("CCBPartsPvpCutinLinkageSkill", root,
                      { { "Player_2Linkage", 0.3f },
                        { "Enemy_2Linkage", 0.3f },
                        { "Player_3Linkage", 0.3f },
                        { "Enemy_3Linkage", 0.3f } });
  auto* cutin =
      load<CCBPartsPvpCutinLinkageSkill, CCBPartsPvpCutinLinkageSkillBuilderLoader>("CCBPartsPvpCutinLinkageSkill");
  ASSERT_NE(nullptr, cutin);
  EXPECT_EQ(0u, bindingErrors());
  LinkageOwner owner;
  // The delegate must be set before the first playAnimation, or the end of that timeline would not
  // reach the owner.
  cutin->delegate = &owner;
  cutin->setSkillText("連携", "攻撃力アップ");
  EXPECT_EQ("連携", std::string(cutin->getNameLabel()->getString()));
  EXPECT_EQ("攻撃力アップ", std::string(cutin->getDetailLabel()->getString()));
  // Slot 0 asks for card 77 at limit break 1, which has a row and an image, so it is shown. Slot 1
  // asks for card 99, which has no row, and its sprite is hidden instead of keeping an old
  // picture.
  cutin->setCardThumb(0, 77, 1);
  cutin->setCardThumb(1, 99, 0);
  EXPECT_TRUE(cutin->getCardSprite(0)->isVisible());
  EXPECT_FALSE(cutin->getCardSprite(1)->isVisible());
  // The three card sprites are slots 0 to 2, so 3 is the first position out of range; it is logged
  // and the call returns.
  cutin->setCardThumb(3, 77, 1);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: position不正"));

  // A count of 1 has no timeline. The error is logged once and Player_2Linkage runs, although the
  // flag is true; the flag itself is still handed to the delegate, as the first entry of ends
  // shows.
  cutin->playAnimation(1, true);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: アニメ指定エラー"));
  EXPECT_STREQ("Player_2Linkage", running(cutin));
  // The timelines last 0.3 seconds, so 0.35 carries this one past its end and the delegate is told
  // before the next one starts.
  advance(0.35f);
  cutin->playAnimation(3, false);
  EXPECT_STREQ("Player_3Linkage", running(cutin));
  advance(0.35f);
  // One entry for each timeline played, in order, each equal to the flag given to playAnimation.
  EXPECT_EQ(std::vector<bool>({ true, false }), owner.ends);
}

TEST_F(PvpFieldCutinsTest, MiniCharactersStandInACentredRowOfFive) {
  LayoutNode root(CCBPartsPvpCutinMiniVothBonus::kLayout);
  root.child(member("CCNode", "ccbNodeChara_"));
  writeTimelineLayout(CCBPartsPvpCutinMiniVothBonus::kLayout, root,
                      { { "PlayerMinivoth_Bonus", 0.3f }, { "EnemyMinivoth_Bonus", 0.3f } });
  // The factory returns a part that is not yet in a scene, so the test adds it to the running one
  // itself.
  CCBPartsPvpCutinMiniVothBonus* cutin = CCBPartsPvpCutinMiniVothBonus::createFromCCB();
  ASSERT_NE(nullptr, cutin);
  runningScene()->addChild(cutin);
  cutin->playAnimation({ 1, 2, 3 }, false);  // no mini character layout: the timeline alone
  EXPECT_STREQ("PlayerMinivoth_Bonus", cutin->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(0u, cutin->getCharacterNode()->getChildrenCount());

  // The real mini characters, each downloaded, with its layouts.
  testsupport::createMasterTable<MMinivothCharacter>();
  // The gimmick table supplies the idle movement that each character is made with; its only row
  // has id 1, which getGimmickId is checked against below.
  testsupport::createMasterTable<MMinivothGimmick>();
  MMinivothGimmick idle;
  idle.minivothGimmickId = 1;
  // string::copy adds no terminator, so the bound of one less than the buffer keeps the last byte
  // out of its reach.
  std::string("Idle").copy(idle.ccbiName, sizeof idle.ccbiName - 1);
  testsupport::insertRow(idle);
  // Ids 11 to 17 are used for the overfull enemy row and 21 for the single player character, so no
  // character appears in both calls.
  for (int id = 11; id <= 21; ++id) {
    MMinivothCharacter chara;
    chara.minivothCharacterId = id;
    testsupport::insertRow(chara);
    Data::OtherDataManager::sharedManager()->getOResouceData()->setODLVothCharacterVer({ id, 1, 0 });
  }
  LayoutNode chara("CCBPartsVothChara");
  chara.child(member("CCNode", "ccbNodeChara_"));
  writeTimelineLayout("CCBPartsVothChara", chara, {});
  // The gimmick name "Idle" is part of these file names, followed by the direction. Both
  // directions are needed, because the enemy row faces left and the later player character faces
  // right.
  for (const char* layout : { "CCBPartsVothCharaBase", "CCBPartsMinivothCharaIdle_FR", "CCBPartsMinivothCharaIdle_FL" }) {
    // The sequence inside is the lower-case "idle", unlike the capital in the file name.
    writeTimelineLayout(layout, LayoutNode("CCBPartsVothCharaBase"), { { "idle", 1.0f } });
  }
  // Seven ids are given for a row of five: the list keeps all seven, while nodes are made only for
  // the first five, 11 to 15.
  cutin->playAnimation({ 11, 12, 13, 14, 15, 16, 17 }, true);
  EXPECT_STREQ("EnemyMinivoth_Bonus", cutin->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(7u, cutin->getCharacterIds().size());
  // This is fatal because the loops below index the children up to 4.
  ASSERT_EQ(5u, cutin->getCharacterNode()->getChildrenCount());
  for (int index = 0; index < 5; ++index) {
    // The array hands out base objects, so the pointer is first cast to a node; the dynamic cast
    // then proves that a real character was made and not a bare node.
    auto* made = dynamic_cast<CCBPartsVothChara*>(
        static_cast<CCNode*>(cutin->getCharacterNode()->getChildren()->objectAtIndex(index)));
    ASSERT_NE(nullptr, made) << index;
    EXPECT_EQ(11 + index, made->getMinivothCharacterId());
    EXPECT_EQ(1, made->getGimmickId());
    EXPECT_EQ(Work::VothCharacterWork::kVectorFL, made->getAnimVector()) << "the enemy side faces left";
  }
  // Neighbours stand 50 apart around 0, so with five of them x is (index - 2) * 50: index 0 gives
  // -100, index 2 gives 0 and index 4 gives 100.
  const float xs[] = { -100, -50, 0, 50, 100 };
  for (int index = 0; index < 5; ++index) {
    auto* character = static_cast<CCNode*>(cutin->getCharacterNode()->getChildren()->objectAtIndex(index));
    EXPECT_FLOAT_EQ(xs[index], character->getPositionX());
    EXPECT_FLOAT_EQ(-50, character->getPositionY());
    EXPECT_FLOAT_EQ(0.6f, character->getScale());
  }
  // A new call clears the former row, so one child is left and not six. Alone in its row, the
  // character stands at x 0.
  cutin->playAnimation({ 21 }, false);
  ASSERT_EQ(1u, cutin->getCharacterNode()->getChildrenCount());
  auto* player = dynamic_cast<CCBPartsVothChara*>(
      static_cast<CCNode*>(cutin->getCharacterNode()->getChildren()->objectAtIndex(0)));
  ASSERT_NE(nullptr, player);
  EXPECT_EQ(Work::VothCharacterWork::kVectorFR, player->getAnimVector()) << "the player's side faces right";
  EXPECT_FLOAT_EQ(0, player->getPositionX());
}

TEST_F(PvpFieldCutinsTest, AnAreaEffectIsMirroredForThePlayerSide) {
  // An effect id leads to a type and the type to an animation path: 5 goes to type 1 and
  // EffectAll, 6 to type 2 and a layout that does not exist, 7 to type 3 and a path that leaves
  // the folder.
  insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "5" }, { "cardBattleSkillEffectType", "1" } });
  insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "6" }, { "cardBattleSkillEffectType", "2" } });
  insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "7" }, { "cardBattleSkillEffectType", "3" } });
  insertRow("MCardBattleSkillEffectAnimation",
            { { "cardBattleSkillEffectType", "1" }, { "animationPath", "EffectAll" } });
  insertRow("MCardBattleSkillEffectAnimation",
            { { "cardBattleSkillEffectType", "2" }, { "animationPath", "Missing" } });
  insertRow("MCardBattleSkillEffectAnimation", { { "cardBattleSkillEffectType", "3" }, { "animationPath", "../x" } });
  writeTimelineLayout("EffectAll", LayoutNode("CCNode"), { { "Default Timeline", 0.2f } });
  // The effect layout is fetched as a downloaded file, so writing the layout alone is not enough.
  writeDownloaded("EffectAll.ccbi");
  writeTimelineLayout("CCBPartsPvpSkillEffectAll", LayoutNode("CCBPartsPvpSkillEffectAll"), {});
  auto* holder = load<CCBPartsPvpSkillEffectAll, CCBPartsPvpSkillEffectAllBuilderLoader>("CCBPartsPvpSkillEffectAll");
  ASSERT_NE(nullptr, holder);
  // False stands for the player side. The effect is moved to x -90 and flipped by a scaleX of -1,
  // while scaleY stays 1, so it is mirrored left to right only.
  holder->playSkillAllAniamtion(5, false);
  ASSERT_EQ(1u, holder->getChildrenCount());
  auto* effect = static_cast<CCNode*>(holder->getChildren()->objectAtIndex(0));
  EXPECT_FLOAT_EQ(-90, effect->getPositionX());
  EXPECT_FLOAT_EQ(-1, effect->getScaleX());
  EXPECT_FLOAT_EQ(1, effect->getScaleY());
  holder->playSkillAllAniamtion(5, true);
  // Still one child: the second effect takes the place of the first. The old pointer is therefore
  // stale and has to be read again.
  ASSERT_EQ(1u, holder->getChildrenCount());
  effect = static_cast<CCNode*>(holder->getChildren()->objectAtIndex(0));
  EXPECT_FLOAT_EQ(90, effect->getPositionX());
  EXPECT_FLOAT_EQ(1, effect->getScaleX());
  // Neither call can make an effect, and neither removes the one on show, which is why the pointer
  // from the earlier call must still be the child.
  holder->playSkillAllAniamtion(6, false);
  holder->playSkillAllAniamtion(7, false);
  EXPECT_EQ(effect, holder->getChildren()->objectAtIndex(0));
  // Only the path with the parent folder is refused by its name; the merely missing layout of
  // effect 6 does not add to this line.
  EXPECT_EQ(1u, logLinesContaining("refused layout name \"../x\""));
}

TEST_F(PvpFieldCutinsTest, TheBackMemberAndTheRankUpLogo) {
  LayoutNode back("CCBPartsPvpCutinBackMember");
  back.child(member("CCSprite", "ccSpriteCard_"));
  writeTimelineLayout("CCBPartsPvpCutinBackMember", back,
                      { { "Player_BackBonus", 0.2f }, { "Enemy_BackBonus", 0.2f } });
  auto* cutin = load<CCBPartsPvpCutinBackMember, CCBPartsPvpCutinBackMemberBuilderLoader>("CCBPartsPvpCutinBackMember");
  ASSERT_NE(nullptr, cutin);
  // The arguments are the card, its limit break count and the enemy flag; 77 with 1 is the pair
  // that SetUp inserted.
  cutin->playAnimation(77, 1, true);
  EXPECT_STREQ("Enemy_BackBonus", running(cutin));
  // 40 is the width of the fixture image, so the sprite really took the picture of card 77.
  EXPECT_FLOAT_EQ(40, cutin->getCardSprite()->getContentSize().width);

  // The last argument puts a callback at 0.2 seconds into sequence 0, which calls rankUpSe: on the
  // part.
  writeTimelineLayout("CCBPartsPvpLogoRankUp", LayoutNode("CCBPartsPvpLogoRankUp"), { { "Default Timeline", 0.5f } },
                      { { 0, { 0.2f, "rankUpSe:" } } });
  auto* logo = load<CCBPartsPvpLogoRankUp, CCBPartsPvpLogoRankUpBuilderLoader>("CCBPartsPvpLogoRankUp");
  ASSERT_NE(nullptr, logo);
  // Drops any sound noted up to here, so the list below holds only what this run of the timeline
  // plays.
  clearEffects();
  logo->getAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
  // 0.3 seconds is past the callback at 0.2 but short of the end at 0.5, so the sound is due
  // exactly once.
  advance(0.3f);
  EXPECT_EQ(std::vector<std::string>({ "se_2047.mp3" }), effects());
}

}  // namespace
}  // namespace pvpfieldtest
