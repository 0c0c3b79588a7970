// @file The election's voting parts on fixture layouts: the vote count's taps and long presses, the result view, the name plate and the vote's present.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/election/CCBPartsElectionCharaMessage.h"
#include "Classes/ccb/parts/election/CCBPartsElectionCharaMessageDelegate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionHeart.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPlate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionVoteContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionVoteRewardContainer.h"
#include "Classes/ccb/parts/election/ElectionVoteCount.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterThumbnail.h"
#include "data/master/election/MElectionEvent.h"
#include "data/master/election/MElectionVotingSerif.h"
#include "data/master/event/MEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TouchSimulator.h"

namespace electiontest {
namespace {

using popupstest::layouts::controlButton;
using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

constexpr const char* kSound = "se_1000.mp3";
constexpr int kStudent = 12;

// A 40 × 40 button without a selector: the container steps the count from its own touches.
LayoutNode plainButton(const std::string& member, float x, float y) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
  return made;
}

std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

class ElectionVotingPartsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    ZelvothTime::destroyInstance();
    createTable(Data::MasterRowLayout<MCharacter>::get());
    createTable(Data::MasterRowLayout<MCharacterThumbnail>::get());
    createTable(Data::MasterRowLayout<MEvent>::get());
    createTable(Data::MasterRowLayout<MElectionEvent>::get());
    createTable(Data::MasterRowLayout<MElectionVotingSerif>::get());
    createTable(Data::MasterRowLayout<MConsumeItem>::get());
    insertRow("MCharacter", { { "characterId", "12" }, { "attribute", "2" }, { "name", "ユイ" } });
    for (const char* face : { "1", "3" }) {
      insertRow("MCharacterThumbnail", { { "characterId", "12" }, { "faceType", face }, { "costumeType", "1" },
                                         { "thumbnailPath", std::string("face_12_") + face + ".png" } });
    }
    insertRow("MEvent", { { "eventId", "40" }, { "eventType", "8" }, { "startDatetime", at(-3600) },
                          { "endDatetime", at(86400) }, { "publicStartDatetime", at(-3600) },
                          { "publicEndDatetime", at(86400 * 3) } });
    for (const char* image : { "face_12_1.png", "face_12_3.png", "ui_common_chara_bg_lily.png", "ui_dummy.png",
                               "ui_sousenkyo_btn_vote_m_001.png", "ui_sousenkyo_btn_ranking_002.png", "item_5.png" }) {
      writeImage(image);
    }
    LayoutNode before = node("ccbNodeBefore_");
    before.child(plainButton("ccbButtonMinus_", 60, 100))
        .child(plainButton("ccbButtonPlus_", 200, 100))
        .child(node("ccbNodeMinusCover_"))
        .child(node("ccbNodePlusCover_"))
        .child(label("ccbLabelHeld_", 135, 160))
        .child(label("ccbLabelCount_", 135, 100));
    LayoutNode after = node("ccbNodeAfter_");
    after.child(label("ccbLabelResult_", 135, 100));
    LayoutNode vote("CCBPartsElectionVoteContainer");
    vote.contentSize(270, 200)
        .child(node("ccbNodeIcon_", 135, 170).contentSize(60, 60))
        .child(label("ccbLabelName_", 135, 130))
        .child(before)
        .child(after);
    writeLayout("CCBPartsElectionVoteContainer", vote);
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    PopupsTest::TearDown();
  }

  CCBPartsElectionVoteContainer* voteOnScreen(int held) {
    CCBPartsElectionVoteContainer* part = CCBPartsElectionVoteContainer::createFromCCB();
    if (!part) return nullptr;
    scene()->addChild(part);
    part->createBeforeData(kStudent, held);
    testsupport::advanceFrames(1);
    return part;
  }
  // A point on the left half of the button's box.
  static CCPoint pressPoint(CCNode* button) {
    if (!button) return CCPoint(-1000, -1000);
    const CCRect box = button->boundingBox();
    return button->getParent()->convertToWorldSpace(CCPoint(box.getMinX() + box.size.width / 4, box.getMidY()));
  }
  static CCPoint plusOf(CCBPartsElectionVoteContainer* part) { return pressPoint(part->getPlusButton()); }
  static CCPoint minusOf(CCBPartsElectionVoteContainer* part) { return pressPoint(part->getMinusButton()); }
  std::string countText(CCBPartsElectionVoteContainer* part) { return part->getCountLabel()->getString(); }
  size_t soundsPlayed() const {
    size_t count = 0;
    for (const std::string& name : effects()) count += name == kSound;
    return count;
  }

  testsupport::ManualClock m_clock;
  testsupport::TouchSimulator m_finger;
};

TEST(ElectionVoteCountTest, TheCountStaysWithinOneAndTheHeldCount) {
  ElectionVoteCount count;
  count.reset(0);
  EXPECT_EQ(0, count.chosen());
  EXPECT_FALSE(count.change(1));
  EXPECT_FALSE(count.change(-3));
  count.reset(3);
  EXPECT_EQ(1, count.chosen());
  EXPECT_FALSE(count.change(0));
  EXPECT_TRUE(count.change(9));
  EXPECT_EQ(3, count.chosen());
  EXPECT_FALSE(count.plusEnabled());
  EXPECT_TRUE(count.minusEnabled());
  EXPECT_TRUE(count.change(1));
  EXPECT_FALSE(count.minusEnabled());

  // A long press on minus from the top steps down by 10, never below 1.
  count.reset(25);
  count.change(25);
  ASSERT_TRUE(count.press(ElectionVoteCount::kZoneMinus, 0, 0));
  EXPECT_FALSE(count.press(ElectionVoteCount::kZonePlus, 0, 0)) << "one touch at a time";
  count.advance(0.4f);
  EXPECT_EQ(15, count.chosen());
  count.advance(0.6f);
  EXPECT_EQ(1, count.chosen());
  EXPECT_FALSE(count.release()) << "a long press takes no tap step";
}

TEST_F(ElectionVotingPartsTest, HoldingNothingChoosesNothing) {
  CCBPartsElectionVoteContainer* part = voteOnScreen(0);
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(0, part->getVoteCount());
  EXPECT_EQ("0票", std::string(part->getHeldLabel()->getString()));
  const ccColor3B red = part->getHeldLabel()->getColor();
  EXPECT_EQ(240, red.r);
  EXPECT_EQ(47, red.g);
  EXPECT_EQ(84, red.b);
  m_finger.tap(plusOf(part));
  m_finger.tap(minusOf(part));
  EXPECT_EQ(0, part->getVoteCount());
  EXPECT_EQ("0票", countText(part));
  EXPECT_EQ(0u, soundsPlayed());
  EXPECT_TRUE(part->getMinusCover()->isVisible());
  EXPECT_TRUE(part->getPlusCover()->isVisible());
}

TEST_F(ElectionVotingPartsTest, ATapStepsByOneWithSoundUntilTheHeldCount) {
  CCBPartsElectionVoteContainer* part = voteOnScreen(3);
  ASSERT_NE(nullptr, part);
  EXPECT_EQ("1票", countText(part));
  EXPECT_EQ(0u, soundsPlayed()) << "the first count is set silently";
  EXPECT_TRUE(part->getMinusCover()->isVisible());
  m_finger.tap(plusOf(part));
  EXPECT_EQ(2, part->getVoteCount());
  EXPECT_EQ(1u, soundsPlayed());
  m_finger.tap(plusOf(part));
  EXPECT_TRUE(part->getPlusCover()->isVisible());
  clearEffects();
  m_finger.tap(plusOf(part));
  EXPECT_EQ(3, part->getVoteCount());
  EXPECT_EQ(0u, soundsPlayed()) << "plus at the held count plays nothing";
  m_finger.tap(CCPoint(135, 20));
  EXPECT_EQ(3, part->getVoteCount()) << "a touch elsewhere is ignored";
}

TEST_F(ElectionVotingPartsTest, ALongPressStepsByTenThenByAHundredButNeverPastTheHeldCount) {
  CCBPartsElectionVoteContainer* part = voteOnScreen(500);
  ASSERT_NE(nullptr, part);
  const CCPoint plus = plusOf(part);
  m_finger.down(plus);
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ(1, part->getVoteCount());
  testsupport::advanceSeconds(0.05f);
  EXPECT_EQ(11, part->getVoteCount()) << "0.4 s";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(21, part->getVoteCount()) << "0.3 s later";
  testsupport::advanceSeconds(0.3f * 9);
  EXPECT_EQ(111, part->getVoteCount()) << "eleven steps of ten";
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(211, part->getVoteCount());
  testsupport::advanceSeconds(0.3f * 5);
  EXPECT_EQ(500, part->getVoteCount());
  m_finger.up(plus);
  EXPECT_EQ(500, part->getVoteCount());
  EXPECT_EQ(15u, soundsPlayed()) << "one sound for each step that changed the count";
}

TEST_F(ElectionVotingPartsTest, AMoveOfMoreThanThirtyPointsCancelsThePress) {
  CCBPartsElectionVoteContainer* part = voteOnScreen(500);
  ASSERT_NE(nullptr, part);
  const CCPoint plus = plusOf(part);
  m_finger.down(plus);
  m_finger.move(CCPoint(plus.x, plus.y + 31));
  testsupport::advanceSeconds(1.0f);
  m_finger.up(CCPoint(plus.x, plus.y + 31));
  EXPECT_EQ(1, part->getVoteCount());
  EXPECT_EQ(0u, soundsPlayed());
}

TEST_F(ElectionVotingPartsTest, TheResultViewShowsTheCountsAndTheVotedFace) {
  insertRow("MElectionEvent", { { "eventId", "40" }, { "voteItemId", "5" } });
  CCBPartsElectionVoteContainer* part = CCBPartsElectionVoteContainer::createFromCCB();
  ASSERT_NE(nullptr, part);
  part->createAfterData(kStudent, 10, 7);
  EXPECT_EQ("所持票数:10票→7票", std::string(part->getResultLabel()->getString()));
  EXPECT_EQ(7, part->getHeldCount());
  auto* icon = dynamic_cast<CCBPartsSSCharaIcon*>(part->getIconHolder()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, icon);
  EXPECT_EQ("face_12_1.png", icon->getFaceImage()) << "no voted line: face 1";
  EXPECT_EQ("ui_common_chara_bg_lily.png", icon->getBackgroundImage());

  insertRow("MElectionVotingSerif", { { "eventId", "40" }, { "characterId", "12" }, { "serifType", "2" },
                                      { "faceType", "3" } });
  CCBPartsElectionVoteContainer* again = CCBPartsElectionVoteContainer::createFromCCB();
  ASSERT_NE(nullptr, again);
  again->createAfterData(kStudent, 10, 7);
  icon = dynamic_cast<CCBPartsSSCharaIcon*>(again->getIconHolder()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, icon);
  EXPECT_EQ("face_12_3.png", icon->getFaceImage());
}

TEST_F(ElectionVotingPartsTest, ThePlateShowsTheRankTheChangeAndTheHeartByTheResultTime) {
  LayoutNode heartButton = controlButton("ccbButtonHeart_", 1, 0, 0);
  LayoutNode heart("CCBPartsElectionHeart");
  heart.child(heartButton);
  writeLayout("CCBPartsElectionHeart", heart);
  LayoutNode plate("CCBPartsElectionPlate");
  plate.contentSize(100, 40)
      .child(sprite("ccbSpritePlate_"))
      .child(sprite("ccbSpriteBadge_"))
      .child(label("ccbLabelVote_"))
      .child(label("ccbLabelName_"))
      .child(node("ccbNodeHeart_"));
  writeLayout("CCBPartsElectionPlate", plate);

  struct Case {
    int rank;
    int beforeRank;
    const char* plate;
    const char* badge;
  };
  const Case cases[] = {
    { 1, 1, "ui_sousenkyo_nameplate_gold_001.png", "ui_sousenkyo_badge_ranking_stay_001.png" },
    { 2, 5, "ui_sousenkyo_nameplate_silver_001.png", "ui_sousenkyo_badge_ranking_up_001.png" },
    { 3, 2, "ui_sousenkyo_nameplate_bronze_001.png", "ui_sousenkyo_badge_ranking_down_001.png" },
    { 4, 4, "ui_sousenkyo_nameplate_white_001.png", "ui_sousenkyo_badge_ranking_stay_001.png" },
  };
  Data::ElectionGameData election;
  election.top.resultAnnounceStartDatetime = at(3600);
  Data::GameDataManager::sharedManager()->setElectionGameData(&election);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    CCBPartsElectionPlate* part = CCBPartsElectionPlate::createFromCCB();
    ASSERT_NE(nullptr, part);
    Work::CharacterRanking ranking;
    ranking.characterId = kStudent;
    ranking.point = 1234;
    ranking.beforeRank = c.beforeRank;
    part->setCharacterData(c.rank, ranking, true);
    EXPECT_EQ(c.plate, part->getPlateImage());
    EXPECT_EQ(c.badge, part->getBadgeImage());
    EXPECT_TRUE(part->getBadge()->isVisible());
    EXPECT_EQ("現在1234票", std::string(part->getVoteLabel()->getString()));
    EXPECT_EQ("ユイ", std::string(part->getNameLabel()->getString()));
    part->setCharacterData(c.rank, ranking, false);
    EXPECT_EQ("ui_sousenkyo_nameplate_white_001.png", part->getPlateImage());
    EXPECT_FALSE(part->getBadge()->isVisible());
  }

  CCBPartsElectionPlate* second = CCBPartsElectionPlate::createFromCCB();
  ASSERT_NE(nullptr, second);
  second->setRankPlate(2);
  ASSERT_NE(nullptr, second->getHeart());
  EXPECT_EQ("ui_sousenkyo_btn_vote_m_001.png", second->getHeart()->getButtonImage());
  int hearts = 0;
  second->onPressedHeart = [&] { ++hearts; };
  second->getHeart()->pressed(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(1, hearts);

  election.top.resultAnnounceStartDatetime = at(-1);
  Data::GameDataManager::sharedManager()->setElectionGameData(&election);
  second->setRankPlate(2);
  EXPECT_EQ("ui_sousenkyo_btn_ranking_002.png", second->getHeart()->getButtonImage());
  Work::CharacterRanking ranking;
  ranking.beforeRank = 3;
  second->setCharacterData(2, ranking, true);
  EXPECT_FALSE(second->getBadge()->isVisible()) << "no badge after the result";
  second->setRankPlate(4);
  EXPECT_FALSE(second->getHeart()->isVisible());
}

TEST_F(ElectionVotingPartsTest, ThePresentPanelNamesTheFirstReward) {
  insertRow("MConsumeItem", { { "itemId", "5" }, { "name", "投票券" }, { "imagePath", "item_5.png" } });
  LayoutNode panel("CCBPartsElectionVoteRewardContainer");
  panel.contentSize(200, 80).child(sprite("ccbSpriteItem_")).child(label("ccbLabelName_"));
  writeLayout("CCBPartsElectionVoteRewardContainer", panel);
  CCBPartsElectionVoteRewardContainer* part = CCBPartsElectionVoteRewardContainer::createFromCCB();
  ASSERT_NE(nullptr, part);
  Work::VoteReward reward;
  reward.rewardList.push_back({});
  reward.rewardList[0].rewardType = 1;
  reward.rewardList[0].rewardId = 5;
  reward.rewardList[0].count = 3;
  part->setData(reward);
  EXPECT_EQ("投票券x3", std::string(part->getNameLabel()->getString()));
  EXPECT_TRUE(part->getItemSprite()->isVisible());
  part->setData(Work::VoteReward {});
  EXPECT_FALSE(part->getNameLabel()->isVisible());
  EXPECT_FALSE(part->getItemSprite()->isVisible());
}

struct BubbleOwner : CCBPartsElectionCharaMessageDelegate {
  int ended { 0 };
  void endElectionMessage() override { ++ended; }
};

TEST_F(ElectionVotingPartsTest, TheBubbleOpensShowsTheLineForItsTimeAndCloses) {
  LayoutNode bubble("CCBPartsElectionCharaMessage");
  bubble.child(label("ccbLabelMessage_"));
  testsupport::LayoutBuilder layout;
  layout.sequence("IN", 0.3f).sequence("OUT", 0.3f).sequence("none", 0.1f).sequence("defalut", 0.1f).root(bubble);
  layout.writeTo(m_files.bundle(), "CCBPartsElectionCharaMessage.ccbi");
  CCBPartsElectionCharaMessage* part = CCBPartsElectionCharaMessage::createFromCCB();
  ASSERT_NE(nullptr, part);
  scene()->addChild(part);
  auto* timelines = dynamic_cast<CCBAnimationManager*>(part->getUserObject());
  ASSERT_NE(nullptr, timelines);
  EXPECT_EQ(12.0f, part->getLabel()->getFontSize());
  BubbleOwner owner;
  part->setDelegate(&owner);
  part->setDisplaySeconds(1.0f);
  part->setVoice("voice_12_001");
  part->setMessage("ありがとう", false, 0.5f);
  testsupport::advanceSeconds(0.45f);
  EXPECT_STREQ("", part->getLabel()->getString()) << "waits for its delay";
  EXPECT_EQ("voice_12_001", part->getVoice());
  testsupport::advanceSeconds(0.1f);
  EXPECT_STREQ("IN", timelines->getRunningSequenceName());
  testsupport::advanceSeconds(0.35f);
  EXPECT_STREQ("ありがとう", part->getLabel()->getString()) << "shown once IN has ended";
  EXPECT_TRUE(part->getVoice().empty()) << "the voice plays once";
  EXPECT_EQ(0, owner.ended);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1, owner.ended);
  EXPECT_STREQ("", part->getLabel()->getString());
  EXPECT_STREQ("OUT", timelines->getRunningSequenceName());
  testsupport::advanceSeconds(0.5f);
  EXPECT_TRUE(part->getText().empty());

  // A bubble kept open ends its line without closing.
  part->setMessage("またね", true, 0);
  testsupport::advanceSeconds(0.35f);
  EXPECT_STREQ("またね", part->getLabel()->getString());
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(2, owner.ended);
  EXPECT_STRNE("OUT", timelines->getRunningSequenceName() ? timelines->getRunningSequenceName() : "");
}

}  // namespace
}  // namespace electiontest
