// @file The download slideshow parts through their layouts: backgrounds, the character card's cycle and placement, words, info panel and the slot table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLBackground.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLEnhanceBaseInfo.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLResource.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLResourceDelegate.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLStar.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLWord.h"
#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCSprite.h"
#include "tests/downloading/DownloadingFixture.h"
#include "tests/downloading/DownloadingLayouts.h"
#include "tests/support/FrameStepper.h"

namespace downloadingtest {
namespace {

using namespace Zorvik::CCB::Parts;

// Drives the download slideshow's parts through test layouts and follows them by the name of the
// running timeline and by the calls a card makes to its delegate. A card gets its tag and listener
// first and is then started with a slot; as frames advance it comes in, idles, asks for its words,
// requests the next card and reports its end. The listener writes these calls into one ordered
// list, so the tests check their order and number together. The slot number selects colour,
// character, word image and info timeline.
struct CardListener : CCBPartsDLResourceDelegate {
  std::vector<std::string> calls;
  void requestNext(int tag) override { calls.push_back("requestNext " + std::to_string(tag)); }
  void requestCharaWord1() override { calls.push_back("word1"); }
  void requestCharaWord2() override { calls.push_back("word2"); }
  void endResourceAnimation(int tag) override { calls.push_back("end " + std::to_string(tag)); }
};

// A part with no running timeline gives an empty string in place of a null name, so tests can
// compare the end of a timeline like any other state.
std::string running(CCBPartsDLAnimatedPart* part) {
  const char* name = part->getAnimationManager()->getRunningSequenceName();
  return name ? name : "";
}

// Writes all the layouts for each test because parts nest: the card brings in the character base
// and the info panel as sub-files.
class SlideshowPartsTest : public DownloadingFixture {
 protected:
  void SetUp() override {
    DownloadingFixture::SetUp();
    write("CCBPartsDLBackground", dlBackgroundLayout());
    write("CCBPartsDLStar", dlStarLayout());
    write("CCBPartsDLEnhanceBaseInfo", dlEnhanceBaseInfoLayout());
    write("CCBPartsDLWord", dlWordLayout());
    write("CCBPartsDLResource", dlResourceLayout());
    write("CCBPartsSSCharaBase", charaBaseLayout());
  }
  // The tag and the listener must be in place before the card is started, since a card started as
  // leaving calls its delegate straight away. Returns null if the layout does not produce a card.
  CCBPartsDLResource* loadCard(int tag) {
    auto* card = dynamic_cast<CCBPartsDLResource*>(load("CCBPartsDLResource", CCBPartsDLResourceBuilderLoader::loader()));
    if (!card) return nullptr;
    card->setTag(tag);
    card->setDelegate(&m_listener);
    return card;
  }
  CardListener m_listener;
};

TEST_F(SlideshowPartsTest, TheSlotTable) {
  EXPECT_EQ(53, DLSlideshow::slot(8).characterId);
  EXPECT_STREQ("word_minaduki.png", DLSlideshow::slot(8).wordImage);
  EXPECT_STREQ("info_MINAZUKI", DLSlideshow::slot(8).infoTimeline);
  EXPECT_STREQ("smile", DLSlideshow::slot(8).entryFace);
  EXPECT_EQ(18, DLSlideshow::slot(0).characterId);
  EXPECT_EQ(0, DLSlideshow::nextSlot(8));
  EXPECT_EQ(DLSlideshow::kColourBlue, DLSlideshow::colourOf(DLSlideshow::nextSlot(8)));
  // One colour per slot. From slot 4 on the colours alternate between 2 and 1, and slot 8 with
  // colour 2 is followed by slot 0 with colour 0, so neighbours differ across the wrap too.
  const int colours[] = { 0, 1, 2, 0, 2, 1, 2, 1, 2 };
  for (int slot = 0; slot < DLSlideshow::kSlotCount; ++slot) EXPECT_EQ(colours[slot], DLSlideshow::colourOf(slot)) << slot;
  // The first three slots have their own number as colour, so a colour value can also be passed
  // where a slot is expected.
  for (int colour = 0; colour < 3; ++colour) EXPECT_EQ(colour, DLSlideshow::colourOf(colour));
}

TEST_F(SlideshowPartsTest, AnInTimelineIsFollowedByItsColoursLoop) {
  auto* background = dynamic_cast<CCBPartsDLBackground*>(load("CCBPartsDLBackground", CCBPartsDLBackgroundBuilderLoader::loader()));
  ASSERT_NE(nullptr, background);
  // The argument is a slot, not a colour: slot 5 has colour 1 and runs the pink timelines, slot 8
  // has colour 2 and runs the yellow ones.
  background->setAnimetion(5, DLSlideshow::kPhaseIn);
  EXPECT_EQ("bg_pink_in", running(background));
  // The extra 0.05 s carries the step past the timeline's end, where the follow-up begins.
  testsupport::advanceSeconds(kTimelineSeconds + 0.05f);
  EXPECT_EQ("bg_pink", running(background));
  EXPECT_EQ(DLSlideshow::kPhaseLoop, background->getPhase());
  background->setAnimetion(8, DLSlideshow::kPhaseOut);
  EXPECT_EQ("bg_yellow_out", running(background));
  testsupport::advanceSeconds(kTimelineSeconds + 0.05f);
  EXPECT_EQ("", running(background)) << "an out timeline has no follow-up";
}

TEST_F(SlideshowPartsTest, TheCharacterIsPlacedByItsSizeScaleAndTheSlotsAnchor) {
  CCBPartsDLResource* card = loadCard(0);
  ASSERT_NE(nullptr, card);
  ASSERT_NE(nullptr, card->getCharaBase());
  CCSprite* body = card->getCharaBase()->getSpriteBody();
  ASSERT_NE(nullptr, body);
  // The size is set by hand so that the expected position can be computed without a real character
  // image.
  body->setContentSize(CCSize(100, 200));
  card->setCharaAnimetion(8, false);
  const float ax = 0.590062f;
  const float ay = 0.79064f;
  // The offset from (54, 130) grows with the scale, the body's size and the anchor's distance from
  // the middle. For 100 × 200, x is 54 - 0.5 × 0.090062 × 100 = 49.497 and y is 130 - 0.5 ×
  // 0.29064 × 200 = 100.936.
  EXPECT_FLOAT_EQ(54 - kCharacterScale * (ax - 0.5f) * 100, card->getCharacterNode()->getPosition().x);
  EXPECT_FLOAT_EQ(130 + kCharacterScale * (0.5f - ay) * 200, card->getCharacterNode()->getPosition().y);

  body->setContentSize(CCSize(300, 400));
  // 53 is the character of slot 8, which this card shows. Completing its download places the node
  // again with the current size: for 300 × 400, x becomes 40.491 and y 71.872.
  card->downloadComplete(53);
  EXPECT_FLOAT_EQ(54 - kCharacterScale * (ax - 0.5f) * 300, card->getCharacterNode()->getPosition().x);
  EXPECT_FLOAT_EQ(130 + kCharacterScale * (0.5f - ay) * 400, card->getCharacterNode()->getPosition().y);
  EXPECT_EQ("charaid053_school_pose1_sprite", card->getCharaBase()->getSheetName());
}

TEST_F(SlideshowPartsTest, ACardComesInIdlesWithItsWordsAndLeaves) {
  CCBPartsDLResource* card = loadCard(1);
  ASSERT_NE(nullptr, card);
  // The slot is 3 and the tag is 1; the calls below carry the tag, which tells the listener which
  // card is speaking.
  card->setCharaAnimetion(3, false);
  EXPECT_EQ("resouece_in", running(card));
  EXPECT_TRUE(card->getImageNode()->isVisible());
  testsupport::advanceSeconds(kTimelineSeconds + 0.02f);
  EXPECT_EQ("resource_idle", running(card));
  EXPECT_TRUE(m_listener.calls.empty());
  // The steps add up: the idle timeline is now at about 0.57 s, then 1.07 s, then 2.07 s, just
  // past word 1, word 2 and the end.
  testsupport::advanceSeconds(kWord1At + 0.05f);
  EXPECT_EQ(std::vector<std::string> { "word1" }, m_listener.calls);
  testsupport::advanceSeconds(kWord2At - kWord1At);
  EXPECT_EQ((std::vector<std::string> { "word1", "word2" }), m_listener.calls) << "each word once while it is shown";
  testsupport::advanceSeconds(kIdleSeconds - kWord2At);
  EXPECT_EQ("resouece_out", running(card));
  // The next card is requested when this one starts to leave, not when it has gone, so the two can
  // overlap; the end call follows after the out timeline.
  EXPECT_EQ((std::vector<std::string> { "word1", "word2", "requestNext 1" }), m_listener.calls);
  testsupport::advanceSeconds(kTimelineSeconds + 0.05f);
  EXPECT_EQ((std::vector<std::string> { "word1", "word2", "requestNext 1", "end 1" }), m_listener.calls);

  // The next cycle asks for its words again.
  m_listener.calls.clear();
  card->setCharaAnimetion(4, false);
  // 0.5 s of coming in and 1.1 s of idling: past word 2 but before the idle ends, so no request
  // for the next card is in the list yet.
  testsupport::advanceSeconds(kTimelineSeconds + kWord2At + 0.1f);
  EXPECT_EQ((std::vector<std::string> { "word1", "word2" }), m_listener.calls);
}

TEST_F(SlideshowPartsTest, ALeavingStartAsksForTheNextAtOnce) {
  CCBPartsDLResource* card = loadCard(0);
  ASSERT_NE(nullptr, card);
  // With true the card skips coming in and idling, so it asks for no words and its request arrives
  // before any frame has run.
  card->setCharaAnimetion(0, true);
  EXPECT_EQ(std::vector<std::string> { "requestNext 0" }, m_listener.calls);
  EXPECT_EQ("resouece_out", running(card));
  EXPECT_FALSE(card->getImageNode()->isVisible());
  testsupport::advanceSeconds(kTimelineSeconds + 0.05f);
  EXPECT_EQ((std::vector<std::string> { "requestNext 0", "end 0" }), m_listener.calls);
}

TEST_F(SlideshowPartsTest, TheInfoPanelLoopsWithItsStars) {
  auto* info = dynamic_cast<CCBPartsDLEnhanceBaseInfo*>(
      load("CCBPartsDLEnhanceBaseInfo", CCBPartsDLEnhanceBaseInfoBuilderLoader::loader()));
  ASSERT_NE(nullptr, info);
  for (int i = 0; i < CCBPartsDLEnhanceBaseInfo::kStarCount; ++i) ASSERT_NE(nullptr, info->getStar(i)) << i;
  info->setAnimetion(2);
  EXPECT_EQ("info_KISHIDA", running(info));
  EXPECT_EQ("star_move", running(info->getStar(6)));
  // Three timeline lengths and a little more, so the panel must have restarted several times to be
  // still running.
  testsupport::advanceSeconds(3 * kTimelineSeconds + 0.05f);
  EXPECT_EQ("info_KISHIDA", running(info)) << "runs again at each end";
  EXPECT_EQ("star_move", running(info->getStar(0)));
}

TEST_F(SlideshowPartsTest, TheWordsRunTheirIdleTimeline) {
  auto* word = dynamic_cast<CCBPartsDLWord*>(load("CCBPartsDLWord", CCBPartsDLWordBuilderLoader::loader()));
  ASSERT_NE(nullptr, word);
  for (int i = 0; i < CCBPartsDLWord::kWordCount; ++i) {
    ASSERT_NE(nullptr, word->getUpSprite(i));
    ASSERT_NE(nullptr, word->getSideSprite(i));
  }
  word->playAnimetion(8);
  EXPECT_EQ("resource_idle", running(word));
}

}  // namespace
}  // namespace downloadingtest
