// @file The download scene's rules: status texts, the bar's geometry, the slideshow's order and the loading voices.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "Classes/ccb/scene/downloading/DownloadingRules.h"
#include "engine/platform/Random.h"

namespace {

using Rules = DownloadingRules;

// Checks the pure calculations behind the download scenes by calling the static rules and the slot
// helpers directly, without building a scene or loading a layout. Each test feeds in literal
// inputs and compares the text, coordinate, slot or file name that comes back. The only shared
// state is the engine's random source, which one test scripts and then resets.
TEST(DownloadingRulesTest, StatusTextPerStateKind) {
  // The last three rows show that an empty, longer or unlisted state name falls back to the
  // general text; "masterx" does not count as "master".
  const std::pair<const char*, const char*> cases[] = {
    { "master", "ユーザーデータ取得中..." }, { "user", "ユーザーデータ取得中..." },
    { "resources", "リソースダウンロード中..." }, { "etc", "その他リソース更新中..." },
    { "", "通信中..." }, { "masterx", "通信中..." }, { "finish", "通信中..." },
  };
  for (const auto& c : cases) EXPECT_STREQ(c.second, Rules::textOf(Rules::kindOf(c.first))) << c.first;
}

TEST(DownloadingRulesTest, BarStarAndLabel) {
  EXPECT_FLOAT_EQ(0.0f, Rules::barScale(0.0f));
  EXPECT_FLOAT_EQ(200.0f, Rules::barScale(0.5f));
  EXPECT_FLOAT_EQ(400.0f, Rules::barScale(1.0f));
  EXPECT_FLOAT_EQ(60.0f, Rules::starX(0.0f));
  EXPECT_FLOAT_EQ(159.0f, Rules::starX(0.5f));
  EXPECT_FLOAT_EQ(258.0f, Rules::starX(1.0f));
  // Zero progress still reads 1%, so the label does not start at 0%.
  EXPECT_EQ("1%", Rules::percentText(0.0f));
  EXPECT_EQ("50%", Rules::percentText(0.5f));
  EXPECT_EQ("100%", Rules::percentText(1.0f));
}

// The web-view download scene: its star, its "resources" fraction and its next scene.
TEST(DownloadingRulesTest, TheWebViewSceneStarFractionAndNextScene) {
  EXPECT_FLOAT_EQ(-100.0f, Rules::webViewStarX(0.0f));
  EXPECT_FLOAT_EQ(98.0f, Rules::webViewStarX(1.0f));
  // Fetching and saving each count for half: 2 fetched and 0 saved of 4 give 2 / 8 = 0.25. An
  // empty list gives 0 instead of dividing by zero.
  const struct { int fetched, saved; size_t listed; float fraction; } fractions[] = {
    { 0, 0, 4, 0.0f }, { 0, 0, 0, 0.0f }, { 2, 0, 4, 0.25f }, { 4, 2, 4, 0.75f }, { 4, 4, 4, 1.0f },
  };
  for (const auto& c : fractions) {
    EXPECT_FLOAT_EQ(c.fraction, Rules::webViewResourcesFraction(c.fetched, c.saved, c.listed))
        << c.fetched << " fetched, " << c.saved << " saved of " << c.listed;
  }
  const std::pair<int, int> next[] = { { 131, 120 }, { 1000, 1000 }, { 999, 102 }, { 10, 102 }, { 0, 102 } };
  for (const auto& [progress, scene] : next) EXPECT_EQ(scene, Rules::webViewNextScene(progress)) << progress;
}

TEST(DownloadingRulesTest, SlotsRunRoundAndTheStartIsRandomOnlyAfterTheGuide) {
  namespace Slides = Zorvik::CCB::Parts::DLSlideshow;
  int slot = 0;
  for (int expected = 1; expected <= 8; ++expected) {
    slot = Slides::nextSlot(slot);
    EXPECT_EQ(expected, slot);
  }
  // The loop above left slot at 8, the last one, so the next step wraps to 0.
  EXPECT_EQ(0, Slides::nextSlot(slot));
  EXPECT_EQ(Slides::kColourBlue, Slides::colourOf(0));
  EXPECT_EQ(8, Rules::previousSlot(0));
  EXPECT_EQ(3, Rules::previousSlot(4));

  // The scripted 13 yields slot 4 once progress reaches 100, which fits 13 modulo nine slots; at
  // 99 the start stays at 0.
  engine::Random::getInstance()->script({ 13, 13, 13 });
  EXPECT_EQ(0, Rules::startSlot(0));
  EXPECT_EQ(0, Rules::startSlot(99));
  EXPECT_EQ(4, Rules::startSlot(100));
  // The random source is shared by the process, so the script must not leak into later tests.
  engine::Random::getInstance()->reset();
}

TEST(DownloadingRulesTest, FiveVoicesOfOneCharacterRepeat) {
  int number = 0;
  const char* expected[] = { "REI_LOADING_00001.hca", "REI_LOADING_00002.hca", "REI_LOADING_00003.hca",
                             "REI_LOADING_00004.hca", "REI_LOADING_00005.hca", "REI_LOADING_00001.hca" };
  for (const char* file : expected) {
    // The number counts from 0 and the file name from 1, so number 4 names file 00005 and then
    // wraps to 0.
    EXPECT_EQ(file, Rules::voiceFile(1, number));
    number = Rules::nextVoiceNumber(number);
  }
  EXPECT_EQ("VEZURA_LOADING_00001.hca", Rules::voiceFile(0, 0));
  EXPECT_EQ("DUREVAZ_LOADING_00003.hca", Rules::voiceFile(2, 2));
}

}  // namespace
