// @file The PvP work's helpers and the presentation utilities on master rows: events on the game clock, corrections, sounds, voices, rewards, detail runs, archives, colours and the skip default.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkillAnimationOdds.h"
#include "data/master/character/MCharacter.h"
#include "data/master/common/MConfig.h"
#include "data/master/common/MEffectCorrect.h"
#include "data/master/common/MEffectCorrectGroup.h"
#include "data/master/event/MEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/pvp/MPvpExtraBattleEffectCorrect.h"
#include "data/master/voice/MVoice.h"
#include "data/user/IUser.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/FontConfig.h"
#include "engine/ui/CCScale9Sprite.h"
#include "middleware/sound/SoundSettings.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/ManualClock.h"

namespace pvptest {
namespace {

using Work::PvpWork;

// The game clock in Japan time, in seconds. The rows of the tests are placed around it.
long now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }
// A time as the master rows hold it, counted from now: at(-60) is a minute ago and at(3600) an
// hour ahead.
std::string at(long offset) { return ZelvothTime::getAPIFormat(now() + offset); }

class PvpHelpersTest : public popupstest::PopupsTest {
 protected:
  // The tables start out empty, so a test sees just the rows it inserts, and a lookup without a
  // row finds an existing but empty table.
  void SetUp() override {
    PopupsTest::SetUp();
    createTable(Data::MasterRowLayout<MEvent>::get());
    createTable(Data::MasterRowLayout<MPvpExtraBattleEffectCorrect>::get());
    createTable(Data::MasterRowLayout<MEffectCorrect>::get());
    createTable(Data::MasterRowLayout<MEffectCorrectGroup>::get());
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<MCharacter>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    createTable(Data::MasterRowLayout<MConsumeItem>::get());
    createTable(Data::MasterRowLayout<MVoice>::get());
    createTable(Data::MasterRowLayout<MConfig>::get());
    createTable(Data::MasterRowLayout<MSuperCooperationSkill>::get());
    createTable(Data::MasterRowLayout<MSuperCooperationSkillAnimationOdds>::get());
    engine::Random::getInstance()->reset();
  }
  // The hand-over record and the random source outlive the fixture, so a deck from
  // storeBattleCards() would otherwise still be there for the next test.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    engine::Random::getInstance()->reset();
    PopupsTest::TearDown();
  }

  // The game clock stands still while a test runs.
  testsupport::ManualClock m_clock;

  // Inserts an event with two windows. The public window opens together with the event itself and
  // differs in its end, which lets a test have an event that is over but still shown.
  static void event(int id, const std::string& name, long start, long end, long publicEnd) {
    insertRow("MEvent", { { "eventId", std::to_string(id) }, { "eventType", "3" }, { "eventName", name },
                          { "startDatetime", at(start) }, { "endDatetime", at(end) },
                          { "publicStartDatetime", at(start) }, { "publicEndDatetime", at(publicEnd) } });
  }
  // The attribute belongs to the character, not to the card, so both rows are needed before a
  // card's attribute can be found. The helper adds a character per call, which is why the tests
  // give their cards different characters.
  static void card(int cardId, int characterId, int attribute) {
    insertRow("MCard", { { "cardId", std::to_string(cardId) }, { "characterId", std::to_string(characterId) } });
    insertRow("MCharacter", { { "characterId", std::to_string(characterId) }, { "attribute", std::to_string(attribute) } });
  }
  static void effect(int id, int category, int strength) {
    insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", std::to_string(id) },
                                          { "cardBattleSkillEffectCategoryType", std::to_string(category) },
                                          { "cardBattleSkillEffectStrengthType", std::to_string(strength) } });
  }
  // Puts a file where downloaded resources are looked up. Its presence is what matters to the
  // voice lottery; the content is a dummy word.
  static void writeResource(const std::string& name) {
    std::ofstream(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name) << "voice";
  }
};

// ---- events and corrections on the game clock ----

TEST_F(PvpHelpersTest, EventsMatchTheirWindowsWithBothEndsAndTheFirstInTableOrderWins) {
  // Both windows contain the present moment, so the answer depends on the order of the rows: event
  // 1 was inserted first and is found by both lookups, although event 2 has the narrower window.
  event(1, "前半戦", -3600, 3600, 7200);
  event(2, "後半戦", -60, 60, 7200);
  MEvent found;
  ASSERT_TRUE(PvpWork::getOpenedPvpEvent(&found));
  EXPECT_EQ(1, found.eventId);
  ASSERT_TRUE(PvpWork::getPublicOpenedPvpEvent(&found));
  EXPECT_EQ(1, found.eventId);
  EXPECT_TRUE(PvpWork::isOpenedPvpEvent());
  // Event 99 has no row and gets the general title. Event 1 gets its name followed by its end
  // time, an hour from now, formatted to the minute.
  EXPECT_EQ("PVPイベント開催中！", PvpWork::loadPvpEventTitle(99));
  EXPECT_EQ(std::string("前半戦 ") + ZelvothTime::getMinTimeFormat(now() + 3600) + "まで", PvpWork::loadPvpEventTitle(1));
}

TEST_F(PvpHelpersTest, AnEventEndedAMinuteAgoIsNoLongerOpenButStillShown) {
  // The event's own window closed 60 seconds ago while its public window runs for another hour,
  // which is the state between being open and disappearing.
  event(1, "終了", -7200, -60, 3600);
  EXPECT_FALSE(PvpWork::isOpenedPvpEvent());
  EXPECT_TRUE(PvpWork::isPublicEndedPvpEvent());
}

TEST_F(PvpHelpersTest, ACorrectionEndsAtItsEndWhileAnEventStillRunsThere) {
  // The end is exactly the present second. This can be tested because the clock stands still: the
  // time written into the row and the time read by the lookup are the same.
  event(1, "開催中", -3600, 0, 0);
  insertRow("MPvpExtraBattleEffectCorrect", { { "effectCorrectGroupId", "5" }, { "startDatetime", at(-3600) },
                                              { "endDatetime", at(0) } });
  insertRow("MEffectCorrectGroup", { { "effectCorrectGroupId", "5" }, { "effectCorrectId", "50" } });
  insertRow("MEffectCorrect", { { "effectCorrectId", "50" }, { "effectCorrectTargetValue", "1" }, { "correctValue", "2.0" } });
  EXPECT_TRUE(PvpWork::isOpenedPvpEvent()) << "an event includes its end";
  EXPECT_TRUE(PvpWork::getTodayExtrabattleEffectCorrectList().empty()) << "a correction row does not";
  // With an open row the magnification for attribute 1 would be 2.0. As the row has just ended,
  // the neutral 1.0 comes back.
  EXPECT_FLOAT_EQ(1.0f, PvpWork::getPvpExtraTodayAttributeMagnification(1));
}

// Three open corrections aim at attribute 2, with 3.0, 2.0 and 1.5. They are not multiplied
// together; the last one in order replaces the others, so 1.5 applies. The 4.0 aims at attribute 3
// and plays no part when the list is made for attribute 2.
TEST_F(PvpHelpersTest, EventPowerMultipliesOnlyTheAttributesCardsAndTheLastMatchingRowWins) {
  for (int group : { 5, 6 }) {
    insertRow("MPvpExtraBattleEffectCorrect", { { "effectCorrectGroupId", std::to_string(group) },
                                                { "startDatetime", at(-60) }, { "endDatetime", at(60) } });
  }
  // The columns are group id, correction id, target attribute and factor. Group 5 has one
  // correction and group 6 has three, so the order is tested both across groups and within one.
  const char* const corrections[][4] = { { "5", "50", "2", "3.0" }, { "6", "60", "2", "2.0" }, { "6", "61", "2", "1.5" },
                                          { "6", "62", "3", "4.0" } };
  for (const auto& row : corrections) {
    insertRow("MEffectCorrectGroup", { { "effectCorrectGroupId", row[0] }, { "effectCorrectId", row[1] } });
    insertRow("MEffectCorrect", { { "effectCorrectId", row[1] }, { "effectCorrectTargetValue", row[2] },
                                  { "correctValue", row[3] } });
  }
  card(10, 100, 2);
  card(11, 101, 3);
  IUserCard same;
  same.cardId = 10;
  same.offense = 3;
  same.defense = 4;
  IUserCard other = same;
  other.cardId = 11;
  // Card 12 has no master row. It is dropped from the list and reported once in the log, while the
  // two cards before it stay.
  IUserCard unknown = same;
  unknown.cardId = 12;
  EXPECT_FLOAT_EQ(1.5f, PvpWork::getPvpExtraTodayAttributeMagnification(2));
  const auto list = PvpWork::createTPvpEventIUserCardList({ same, other, unknown }, 2);
  ASSERT_EQ(2u, list.size()) << "a card without its master card is left out";
  // Offense 3 plus defense 4 is 7, times 1.5 is 10.5, and the fraction is cut to 10. The card of
  // the other attribute keeps its plain 7.
  EXPECT_EQ(10u, list[0].eventPower);
  EXPECT_EQ(7u, list[1].eventPower);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: カードIDが見つからない cardId:12"));
}

// ---- sounds, voices and rewards ----

TEST_F(PvpHelpersTest, SkillEffectsPickTheirSoundByCategoryAndStrength) {
  struct Case {
    int category;
    int strength;
    std::string file;
  } cases[] = {
    { 2, 1, "se_2008.mp3" },  { 2, 4, "se_2010.mp3" },  { 2, 6, "se_2009.mp3" }, { 3, 13, "se_2011.mp3" },
    { 3, 14, "se_2013.mp3" }, { 3, 15, "se_2013.mp3" }, { 3, 16, "se_2012.mp3" }, { 14, 3, "se_2044.mp3" },
    { 14, 5, "se_2046.mp3" }, { 14, 7, "se_2045.mp3" }, { 1, 1, "" },            { 15, 1, "" },
  };
  // The effect ids are handed out from 1 in table order, and the second loop counts the same way,
  // so a row and its lookup meet by position. Inserting a case in the middle also shifts the ids
  // used by the playback calls further down.
  int id = 1;
  for (const Case& test : cases) effect(id++, test.category, test.strength);
  id = 1;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.category) + "/" + std::to_string(test.strength));
    EXPECT_EQ(test.file, PvpWork::getSEFileName(id++));
  }
  EXPECT_EQ("", PvpWork::getSEFileName(999));
  // Effect 1 has a sound and is played. Effect 11 is the row for category 1, whose name is empty,
  // so it must not reach the sound engine; the list of played files holds one entry.
  PvpWork::playSEVoice(1);
  PvpWork::playSEVoice(11);
  EXPECT_EQ(std::vector<std::string> { "se_2008.mp3" }, m_sound->effectFileNames());
}

TEST_F(PvpHelpersTest, TheVoiceLotteryDrawsAmongTheFilesOnTheDevice) {
  // The Java recorder and the virtual machine have to be in place before the sound library is
  // initialised. The end of the test resets the sound manager and finalises the library again, so
  // that no later test starts with it running.
  testsupport::JavaCallRecorder java;
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  m_sound->setDefaultLength(engine::SoundSettings::kEndless);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_initialize();
  card(10, 100, 1);
  // Voices 1 and 2 share character and category, but only the second one's file is written below.
  // That leaves a single candidate, which makes the outcome of the draw certain without a scripted
  // random value.
  insertRow("MVoice", { { "voiceId", "1" }, { "characterId", "100" }, { "voiceCategoryType", "2003" }, { "voicePath", "v100a.hca" } });
  insertRow("MVoice", { { "voiceId", "2" }, { "characterId", "100" }, { "voiceCategoryType", "2003" }, { "voicePath", "v100b.hca" } });
  insertRow("MVoice", { { "voiceId", "3" }, { "characterId", "100" }, { "voiceCategoryType", "2001" }, { "voicePath", "../v.hca" } });
  insertRow("MVoice", { { "voiceId", "4" }, { "characterId", "100" }, { "voiceCategoryType", "2004" }, { "voicePath", "v100c.hca" } });
  writeResource("v100b.hca");
  writeResource("v100c.hca");

  // Character 100 is passed twice and v100b.hca comes back twice, which doubles its weight in the
  // draw. v100a.hca is missing from the result because its file is not on the device.
  EXPECT_EQ((std::vector<std::string> { "v100b.hca", "v100b.hca" }), PvpWork::getVoiceCandidates({ 100, 100 }, 2003))
      << "a character listed twice counts twice";
  // The start voice is asked for with a card, so its character has to be found through the master
  // row of card 10, which leads to character 100.
  BattleCard fighting;
  fighting.cardId = 10;
  PvpWork::playStartVoice({ fighting });
  ASSERT_EQ(1u, m_sound->playbacks().size());
  EXPECT_NE(std::string::npos, m_sound->playbacks()[0].subject.find("v100b.hca"));

  // The file v100c.hca of category 2004 is on the device, yet a lost battle must not pick it, so
  // the number of playbacks stays at one.
  PvpWork::playEndBattleVoice(false, { fighting });
  EXPECT_EQ(1u, m_sound->playbacks().size()) << "no losing voice on the device";
  // Counted before the call, so that the check asks for one more line and does not depend on what
  // was logged earlier.
  const size_t refused = logLinesContaining("refused resource name \"../v.hca\"");
  PvpWork::playSkillAttackVoice(100);
  EXPECT_EQ(1u, m_sound->playbacks().size()) << "a name leaving the resource folder plays nothing";
  EXPECT_EQ(refused + 1, logLinesContaining("refused resource name \"../v.hca\""));
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_finalize();
}

TEST_F(PvpHelpersTest, RewardEntriesTellTheirKindCountAndName) {
  insertRow("MConsumeItem", { { "itemId", "6" }, { "name", "回復薬" }, { "imagePath", "item_6.png" } });
  writeImage("item_6.png");
  CCArray* list = CCArray::create();
  // The first value of a reward chooses its detail text: 1 gives the stay reward and 2 the match
  // reward. In the first reward, 6 finds the item row and 3 is the count shown. The second reward
  // finds no name.
  ASSERT_TRUE(PvpWork::createRewardListArray(list, { Work::PvpReward { 1, 1, 6, 3 }, Work::PvpReward { 2, 77, 1, 1 } }));
  ASSERT_EQ(2u, list->count());
  auto* item = dynamic_cast<CCDictionary*>(list->objectAtIndex(0));
  // Gives a visible word for a missing entry or one that is not a string, so that the comparison
  // fails with a readable message instead of following a null pointer.
  auto text = [](CCDictionary* entry, const char* key) {
    auto* value = entry ? dynamic_cast<CCString*>(entry->objectForKey(key)) : nullptr;
    return value ? std::string(value->getCString()) : std::string("<absent>");
  };
  EXPECT_EQ("滞在報酬です", text(item, "detail"));
  EXPECT_EQ("回復薬", text(item, "name"));
  EXPECT_EQ("3", text(item, "count"));
  auto* image = dynamic_cast<CCSprite*>(item->objectForKey("imageObject"));
  ASSERT_NE(nullptr, image);
  EXPECT_FLOAT_EQ(0.75f, image->getScale());
  // Without a name the entry stops at its detail: no name, count or image keys are added, and
  // whoever reads the list has to expect them to be absent.
  auto* unnamed = dynamic_cast<CCDictionary*>(list->objectAtIndex(1));
  EXPECT_EQ("対抗戦報酬です", text(unnamed, "detail"));
  EXPECT_EQ(1u, unnamed->count()) << "a reward without a name has only its detail";
}

// ---- the battle log ----

TEST(PvpStatusInfo, StatusesHaveTheirNamesUnitsAndColours) {
  struct Case {
    int status;
    std::string name;
    std::string unit;
    std::vector<int> colour;
  } cases[] = {
    { 1, "マヒ", "回復", { 238, 162, 0 } },
    { 4, "毒", "ダメージ", { 140, 61, 177 } },
    { 5, "リジェネ", "回復", { 88, 143, 35 } },
    { 9, "", "", { 41, 38, 31 } },
  };
  for (const Case& test : cases) {
    const PvpWork::StatusInfo info =
        PvpWork::getStatusInfoFromStatusType(static_cast<ZelvothCommon::ePvpStatusType>(test.status));
    EXPECT_EQ(test.name, info.name) << test.status;
    EXPECT_EQ(test.unit, info.unit) << test.status;
    EXPECT_EQ(test.colour, (std::vector<int> { info.color.r, info.color.g, info.color.b })) << test.status;
  }
}

// Builds a detail with just an effect and the card it comes from, the two values by which
// neighbouring details are grouped into runs. The rest keeps its defaults, so such a detail
// changes neither hit points nor statuses.
Work::PvpBattleActionDetail detail(int effectId, const char* from) {
  Work::PvpBattleActionDetail made;
  made.cardBattleSkillEffectId = effectId;
  setBattleText(made.fromUserCardId, from);
  return made;
}

// Neighbouring details with the same effect and the same source card form a run. How many runs
// there are, together with the two flags, decides which of them counts as the skill, the second
// part or the support.
TEST(PvpSkillDetailInfo, RunsOfDetailsSplitIntoSkillSecondAndSupportParts) {
  struct Case {
    std::string name;
    std::vector<Work::PvpBattleActionDetail> details;
    bool skill;
    bool support;
    std::vector<int> expected;  // skill id, second id, support id, skill count, second count, support count
  };
  // A run is one detail repeated, so its length is the count expected in the results.
  const auto runOf = [](int effectId, const char* from, int count) {
    return std::vector<Work::PvpBattleActionDetail>(static_cast<size_t>(count), detail(effectId, from));
  };
  // Puts the runs one after another in the given order, since the split depends on what stands
  // next to what.
  const auto join = [](std::vector<std::vector<Work::PvpBattleActionDetail>> parts) {
    std::vector<Work::PvpBattleActionDetail> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Three runs fill all three parts whatever the support flag says: two of 7, three of 8 and one
  // of 9 give 7, 8, 9 and 2, 3, 1. With two runs the support flag decides whether the last one is
  // support or the second part. A change of source card alone also splits, as in the row with 7
  // from "a" and 7 from "b". For support without a skill the last run counts and an earlier one is
  // ignored.
  const Case cases[] = {
    { "one run, both flags", runOf(7, "a", 5), true, true, { -9, -9, 7, -9, -9, 5 } },
    { "one run, skill", runOf(7, "a", 2), true, false, { 7, -9, -9, 2, -9, -9 } },
    { "three runs", join({ runOf(7, "a", 2), runOf(8, "a", 3), runOf(9, "b", 1) }), true, false, { 7, 8, 9, 2, 3, 1 } },
    { "two runs with support", join({ runOf(7, "a", 2), runOf(9, "b", 3) }), true, true, { 7, -9, 9, 2, -9, 3 } },
    { "two runs without support", join({ runOf(7, "a", 1), runOf(7, "b", 2) }), true, false, { 7, 7, -9, 1, 2, -9 } },
    { "support only, two runs", join({ runOf(7, "a", 1), runOf(9, "b", 3) }), false, true, { -9, -9, 9, -9, -9, 3 } },
    { "support only, one run", runOf(9, "b", 4), false, true, { -9, -9, 9, -9, -9, 4 } },
    { "neither flag", runOf(9, "b", 4), false, false, { -9, -9, -9, -9, -9, -9 } },
    { "four runs", join({ runOf(1, "a", 1), runOf(2, "a", 1), runOf(3, "a", 1), runOf(4, "a", 1) }), true, true,
      { -9, -9, -9, -9, -9, -9 } },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The outputs start at -9, so a value that is still -9 afterwards was not written. Parts that
    // do not occur are left alone rather than set to zero, and with four runs or neither flag
    // nothing is written, so a caller has to initialise them.
    std::vector<int> out(6, -9);
    PvpWork::getSkillDetailInfo(test.details, test.skill, test.support, &out[0], &out[1], &out[2], &out[3], &out[4],
                                &out[5]);
    EXPECT_EQ(test.expected, out);
  }
}

// The hand-over record's last battle: the player's card "p1" (group 1) and the opponent's
// "e1" to "e4" (groups 1 to 4).
void storeBattleCards() {
  Data::PvpGameData record;
  Work::PvpBattleCard mine;
  setBattleText(mine.userCardId, "p1");
  mine.dispNo = 1;
  record.battleData.userPvpBattleDeck.mainPvpBattleCardList.push_back(mine);
  // The opponent's cards go in from group 4 down to 1. The position in the list therefore
  // disagrees with the display number, and a lookup by position would name the wrong group.
  for (int group = 4; group >= 1; --group) {
    Work::PvpBattleCard theirs;
    setBattleText(theirs.userCardId, "e" + std::to_string(group));
    theirs.dispNo = group;
    record.battleData.targetUserPvpBattleDeck.mainPvpBattleCardList.push_back(theirs);
  }
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
}

// An attack by the player's card "p1" that takes 10 hit points and adds one status. Passing 0
// turns makes the status one that did not take hold, which the archive reports as a miss.
Work::PvpBattleActionDetail statusOn(const char* target, int status, int turns) {
  Work::PvpBattleActionDetail made = detail(5, "p1");
  made.enemy = true;
  setBattleText(made.toUserCardId, target);
  made.addHitPoint = -10;
  made.addStatusList.push_back(Work::PvpAddStatus { status, turns });
  return made;
}

TEST_F(PvpHelpersTest, ArchivesNameTheirTargetsByGroup) {
  storeBattleCards();
  struct Case {
    std::string name;
    std::vector<Work::PvpBattleActionDetail> details;
    std::string targetText;
    bool success;
  };
  // Poison on four cards is summed up as a total of four groups. Paralysis names its groups in
  // ascending order, although the details arrive as "e3" and then "e1". The last row has 0 turns:
  // its target is still named, but success is false.
  const Case cases[] = {
    { "poison on four", { statusOn("e1", 4, 2), statusOn("e2", 4, 2), statusOn("e3", 4, 2), statusOn("e4", 4, 2) },
      "敵パーティ合計4班", true },
    { "paralysis on two, sorted", { statusOn("e3", 1, 2), statusOn("e1", 1, 2) }, "敵パーティ第1,3班", true },
    { "missed", { statusOn("e2", 1, 0) }, "敵パーティ第2班", false },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Work::PvpBattleAction action;
    action.pvpBattleActionDetailList = test.details;
    PvpCommon::TActionDetailArchive archive;
    // The two numbers mark the part of the detail list to sum up; here it is the whole list.
    PvpUtil::generateActionDetailArchive(&archive, &action, 0, static_cast<int>(test.details.size()));
    EXPECT_EQ(test.targetText, archive.statusResult.targetText);
    EXPECT_EQ(test.success, archive.statusResult.success);
    // The changes of the details are added up: four details of -10 give -40 and a single one gives
    // -10. The lost hit points also mean that even a missed status is not without effect.
    EXPECT_EQ(static_cast<int>(-10 * test.details.size()), archive.addHitPointTotal);
    EXPECT_FALSE(archive.noEffect);
  }
  Work::PvpBattleAction action;
  action.pvpBattleActionDetailList = { statusOn("e1", 4, 2), statusOn("e2", 4, 2) };
  PvpCommon::TActionDetailArchive archive;
  PvpUtil::generateActionDetailArchive(&archive, &action, 0, 2);
  EXPECT_EQ("敵パーティ合計2班", archive.getEffectedTargetWithoutCounter());
  // The range starts at the second detail and stops before index 2, so just "e2" is left and the
  // text names its group instead of a total. The archive is the one filled before, and nothing of
  // its first target may remain in it.
  PvpUtil::generateActionDetailArchive(&archive, &action, 1, 2);
  EXPECT_EQ("敵パーティ第2班", archive.getEffectedTargetWithoutCounter());
}

TEST_F(PvpHelpersTest, ALoneDetailWithoutChangeOfASkillShowsTheSkillCancelLine) {
  storeBattleCards();
  Work::PvpBattleAction action;
  action.invocationSkill = true;
  // This detail has a target but no change of hit points and no status. Being alone in an action
  // that invoked a skill, it makes the archive count as having no effect.
  Work::PvpBattleActionDetail still = detail(5, "p1");
  setBattleText(still.toUserCardId, "e2");
  action.pvpBattleActionDetailList = { still };
  PvpCommon::TActionDetailArchive archive;
  PvpUtil::generateActionDetailArchive(&archive, &action, 0, 1);
  EXPECT_TRUE(archive.noEffect);
  PvpCommon::TCardInfo acting;
  ASSERT_TRUE(PvpUtil::getTCardInfo("p1", &acting));
  EXPECT_EQ(1, acting.dispNo);
  // The archive holds a plain pointer to the acting card, so that card has to stay alive until the
  // lines have been generated.
  archive.actingCardInfo = &acting;

  // The cell's labels ask for their font by name, so the name is mapped to a font of the test
  // before the cell is built. The mapping is shared by the process and is reset at the end.
  engine::FontConfig::setFontFileForName(CCBPartsPvpBattleResultCell::kFontName, GAME_DEFAULT_FONT);
  engine::RetainPtr<CCBPartsPvpBattleResultCell> cell(new CCBPartsPvpBattleResultCell());
  // The new cell starts with one reference and the smart pointer takes its own. Giving up the
  // first leaves the pointer as the sole owner, so the cell goes away with it.
  cell->release();
  cell->init();
  PvpUtil::generateSkillEffect(cell.get(), "自パーティ第1班", "敵パーティ第2班", &archive);
  std::vector<std::string> last;
  // A line is made of several labels, here one for the target and one for the phrase, so the texts
  // are collected in order and compared as a list.
  for (const auto& label : cell->getLines().back()) last.push_back(label->getString());
  EXPECT_EQ((std::vector<std::string> { "敵パーティ第2班", "はマヒで動けなかった" }), last);
  engine::FontConfig::reset();
}

// ---- super-cooperation lines ----

TEST_F(PvpHelpersTest, TheLineMapKeysByDisplayNumberAndOddsSummingToZeroGiveNoLines) {
  // The skill points to animation group 40, but no odds rows are inserted for it. The odds
  // therefore add up to zero and the draw has nothing to choose from.
  insertRow("MSuperCooperationSkill", { { "cooperationSkillId", "3" }, { "animationGroupId", "40" } });
  BattleExecuteParam battle;
  BattleCard theirs;
  setBattleText(theirs.userCardId, "e1");
  theirs.dispNo = 2;
  battle.targetUserPvpBattleDeck.mainPvpBattleCardList.push_back(theirs);
  BattleCard mine;
  setBattleText(mine.userCardId, "p1");
  // Both cards have display number 2, so the sign of the key is all that keeps them apart: -2 for
  // the opponent's card and 2 for the player's.
  mine.dispNo = 2;
  battle.userPvpBattleDeck.mainPvpBattleCardList.push_back(mine);
  BattleAction first;
  first.enemy = true;
  setBattleText(first.userCardId, "e1");
  first.invocationSuperCooperationSkill = true;
  first.superCooperationSkillId = 3;
  BattleAction own = first;
  own.enemy = false;
  setBattleText(own.userCardId, "p1");
  BattleTurn turn;
  // Three actions come from two cards. The first and the last belong to the same opponent's card
  // and share one key, hence two entries in the map.
  turn.pvpBattleActionList = { first, own, first };
  battle.pvpBattleTurnList.push_back(turn);
  const PvpUtil::SerifMap lines = PvpUtil::getSuperCooperationSerifMap(&battle);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(1u, lines.count(-2)) << "the opponent's card keyed negative";
  EXPECT_EQ(1u, lines.count(2));
  // The key exists although no line could be drawn, so a reader of the map has to cope with an
  // empty value. The failed draw is logged for each of the three actions, including the repeated
  // one.
  EXPECT_TRUE(lines.at(2).empty());
  EXPECT_EQ(3u, logLinesContaining("Assert failed: 抽選対象のレコードがない\nsuperCooperationSkillId:3"));
}

// ---- the cooperation-skill cell ----

TEST_F(PvpHelpersTest, CooperationCellsShowTheEffectNameAndGrowWithTheirTexts) {
  testsupport::LayoutNode mark = popupstest::layouts::node("ccbNodeSuperCooperation_");
  // The mark is hidden in the layout itself. Seeing it afterwards proves that the cell switched it
  // on for a super-cooperation skill, and the second cell below shows the hidden state left as it
  // was.
  mark.visible(false);
  testsupport::LayoutNode background("CCScale9Sprite");
  // The background starts at 265 by 40. The width must stay, while the height is worked out again
  // from the texts.
  background.member("ccbBackGround_", kCCBTargetTypeDocumentRoot)
      .anchorPoint(0, 0)
      .propSize("preferedSize", 265, 40, kCCBSizeTypeAbsolute);
  testsupport::LayoutNode root(CCBPartsCellPvpDeckCooperationSkill::kLayout);
  root.contentSize(265, 40)
      .child(background)
      .child(popupstest::layouts::label("ccbSkillName_"))
      .child(popupstest::layouts::label("ccbSkillEffect_"))
      .child(mark);
  writeLayout(CCBPartsCellPvpDeckCooperationSkill::kLayout, root);
  insertRow("MCardBattleSkillEffect", { { "cardBattleSkillEffectId", "31" }, { "name", "全体攻撃アップ" } });

  CCBPartsCellPvpDeckCooperationSkill* super =
      PvpUtil::createCooperationCellSkillEffect("友情の絆", 31, PvpCommon::kPvpSuperCooperationSkill);
  ASSERT_NE(nullptr, super);
  EXPECT_STREQ("友情の絆", super->getSkillName()->getString());
  EXPECT_STREQ("全体攻撃アップ", super->getSkillEffect()->getString());
  EXPECT_TRUE(super->getSuperCooperationNode()->isVisible());
  const ccColor3B red = super->getSkillName()->getColor();
  EXPECT_EQ((std::vector<int> { 240, 47, 84 }), (std::vector<int> { red.r, red.g, red.b }));
  EXPECT_FLOAT_EQ(265.0f, super->getContentSize().width);
  // The height is built from the two labels as they were laid out plus three margins, so the
  // expectation follows the font's measurements instead of a fixed number.
  const float expected = super->getSkillName()->getContentSize().height +
                         super->getSkillEffect()->getContentSize().height + 3 * CCBPartsCellPvpDeckCooperationSkill::kMargin;
  EXPECT_FLOAT_EQ(expected, super->getContentSize().height);

  // Effect 99 has no master row. The cell is still created, so callers get no null here, but even
  // the skill name that was passed in is left out.
  CCBPartsCellPvpDeckCooperationSkill* empty =
      PvpUtil::createCooperationCellSkillEffect("友情の絆", 99, PvpCommon::kPvpCooperationSkill);
  ASSERT_NE(nullptr, empty);
  EXPECT_STREQ("", empty->getSkillName()->getString()) << "an unknown effect gives an empty cell";
  EXPECT_FALSE(empty->getSuperCooperationNode()->isVisible());
}

// ---- presentation utilities ----

TEST(PvpUtilRules, RankBackgroundsAndLayoutColours) {
  // The same steps as in Rules::backgroundNumberFromRank: two functions answer this question, and
  // a changed limit has to be changed in both.
  const std::pair<int, int> ranks[] = { { 7, 1 }, { 8, 2 }, { 13, 3 }, { 19, 3 }, { 20, 4 }, { 23, 4 }, { 24, 5 } };
  for (const auto& rank : ranks) EXPECT_EQ(rank.second, PvpUtil::getPvpBackgroundNumberFromRank(rank.first)) << rank.first;
  CCDictionary* params = CCDictionary::create();
  // With two of three numbers the colour is not filled up in part: the 10 and the 20 are dropped
  // and the default 41, 38, 31 comes back whole.
  params->setObject(CCString::create("10,20"), "short");
  params->setObject(CCString::create("10,20,30"), "full");
  const ccColor3B plain = PvpUtil::getColorFromParamDict(params, "short");
  EXPECT_EQ((std::vector<int> { 41, 38, 31 }), (std::vector<int> { plain.r, plain.g, plain.b }));
  const ccColor3B full = PvpUtil::getColorFromParamDict(params, "full");
  EXPECT_EQ((std::vector<int> { 10, 20, 30 }), (std::vector<int> { full.r, full.g, full.b }));
}

// A "vars" or "callbacks" entry as a layout's parameters hold it.
CCDictionary* colourEntry(const char* key, const char* name, const char* type, const char* colour) {
  CCDictionary* param = CCDictionary::create();
  param->setObject(CCString::create(colour), "color");
  CCDictionary* entry = CCDictionary::create();
  entry->setObject(CCString::create(name), key);
  entry->setObject(CCString::create(type), "type");
  entry->setObject(param, "param");
  return entry;
}

TEST_F(PvpHelpersTest, LayoutParametersColourTheNodesTheyNameByKind) {
  CCDictionary* params = CCDictionary::create();
  CCArray* vars = CCArray::create();
  vars->addObject(colourEntry("name", "glow", "CCSprite", "1,2,3"));
  // The type in the entry says what kind of node is expected. This one claims a colour layer while
  // the test passes a sprite, so the colour is refused with one log line and false. A name without
  // an entry gives false as well.
  vars->addObject(colourEntry("name", "wrong", "CCLayerColor", "4,5,6"));
  params->setObject(vars, "vars");
  CCSprite* sprite = CCSprite::create();
  ASSERT_TRUE(PvpUtil::loadColor("glow", sprite, params));
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }),
            (std::vector<int> { sprite->getColor().r, sprite->getColor().g, sprite->getColor().b }));
  EXPECT_FALSE(PvpUtil::loadColor("wrong", sprite, params)) << "a sprite is no colour layer";
  EXPECT_EQ(1u, logLinesContaining("node is not a CCLayerColor"));
  EXPECT_FALSE(PvpUtil::loadColor("absent", sprite, params));

  CCArray* callbacks = CCArray::create();
  callbacks->addObject(colourEntry("name", "back", "CCSprite", "7,8,9"));
  // The common helper knows no selector, so it is added here. Callback entries are matched by
  // selector as well as by node name.
  dynamic_cast<CCDictionary*>(callbacks->objectAtIndex(0))->setObject(CCString::create("onHit"), "selector");
  params->setObject(callbacks, "callbacks");
  CCSprite* first = CCSprite::create();
  CCSprite* second = CCSprite::create();
  // The final 1 is the position of "onHit" in the list of selectors, which is the one the entry
  // carries. Both nodes are registered as "back"; the first takes the red value 7 and the second
  // keeps its initial 255.
  PvpUtil::ccbCallbackParamChange(params, { { "back", first }, { "back", second } }, { "onMiss", "onHit" }, 1);
  EXPECT_EQ(7, first->getColor().r);
  EXPECT_EQ(255, second->getColor().r) << "only the first matching entry changes";
}

TEST(PvpUtilRules, AGuildCardBecomesAnOpponentsCardWithItsBackCards) {
  Work::GvgBattleDeck deck;
  Work::GvgBattleCard guild;
  guild.uci = "g-1";
  guild.ci = 30;
  guild.lb = 2;
  guild.mclp = 300;
  // The guild deck nests in the same way as the opponent's: the back cards in bsl have to end up
  // in the sub-card list of the very card they belong to.
  Work::GvgBattleSubCard back;
  back.uci = "g-2";
  back.lb = 1;
  guild.bsl.push_back(back);
  deck.mcl.push_back(guild);
  Work::PvpTargetUser opponent;
  PvpUtil::convertGvgBattleDeckToPvpTargetUser(&deck, &opponent);
  // A null target must be accepted and do nothing. The opponent filled by the call before is
  // expected to have one card still.
  PvpUtil::convertGvgBattleDeckToPvpTargetUser(&deck, nullptr);
  ASSERT_EQ(1u, opponent.mainPvpCardList.size());
  const Work::PvpCard& card = opponent.mainPvpCardList[0];
  // The main card's id is a character array and is compared by content; a plain equality check
  // would compare addresses.
  EXPECT_STREQ("g-1", card.userCardId);
  EXPECT_EQ(2, card.limitBreakCount);
  EXPECT_EQ(300, card.maxCardBelovedPoint);
  ASSERT_EQ(1u, card.pvpSubCardList.size());
  EXPECT_EQ("g-2", card.pvpSubCardList[0].userCardId);
  EXPECT_EQ(1, card.pvpSubCardList[0].limitBreakCount);
}

TEST_F(PvpHelpersTest, TheSkipDefaultIsDecidedOncePastItsTime) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Without a configuration row the question cannot be decided, so the answer is no and nothing is
  // remembered.
  EXPECT_FALSE(PvpUtil::checkAndSetSkipBtnSetting()) << "no configured time";
  insertRow("MConfig", { { "configKeyType", PvpUtil::kSkipEnableDateKey }, { "value", at(3600) } });
  EXPECT_FALSE(PvpUtil::checkAndSetSkipBtnSetting()) << "before its time";
  // Asking before the configured time must not mark the default as initialised. Otherwise the real
  // decision, due an hour later, would be skipped.
  EXPECT_FALSE(defaults->getBoolForKey(PvpUtil::kSkipInitializeKey, false));
}

TEST_F(PvpHelpersTest, PastItsTimeTheFirstCallWritesBothDefaults) {
  IUser user;
  // The player registered two hours ago and the configured time was one minute ago. Registration
  // comes before that time, which is the case where skipping is switched on by default.
  std::snprintf(user.registerDatetime, sizeof user.registerDatetime, "%s", at(-7200).c_str());
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(user);
  insertRow("MConfig", { { "configKeyType", PvpUtil::kSkipEnableDateKey }, { "value", at(-60) } });
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  ASSERT_TRUE(PvpUtil::checkAndSetSkipBtnSetting());
  EXPECT_TRUE(defaults->getBoolForKey(PvpUtil::kSkipInitializeKey, false));
  EXPECT_TRUE(defaults->getBoolForKey(PvpUtil::kSkipEnableKey, false)) << "configured after registration";
  // Stands for a player who turns skipping off later. The next call still answers true, but it
  // must not write its default over this choice.
  defaults->setBoolForKey(PvpUtil::kSkipEnableKey, false);
  EXPECT_TRUE(PvpUtil::checkAndSetSkipBtnSetting());
  // The fallback is true here, so the false that is read can only be the stored choice and not a
  // missing key.
  EXPECT_FALSE(defaults->getBoolForKey(PvpUtil::kSkipEnableKey, true)) << "later calls only answer";
}

}  // namespace
}  // namespace pvptest
