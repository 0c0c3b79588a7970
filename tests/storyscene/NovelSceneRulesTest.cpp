// @file The story scene's decisions: the camera following the speaker, colours, the skip button's place, the end.
#include <gtest/gtest.h>

#include "Classes/ccb/scene/novelScript/NovelSceneRules.h"
#include "Classes/core/GameDataRecords.h"

namespace {

using namespace NovelSceneRules;

// Checks the story scene's decisions as plain functions, with no scene, layout or clock. The
// camera test chains two of them: followSpeaker() picks the new point from the old one and the
// speaker's x, and cameraTimeline() names the pan between the two, or null when the point stays.
// The other tests cover colours, the skip button's place and the step after a story's end, mostly
// at the values where the answer changes.
TEST(NovelSceneRulesTest, TheCameraFollowsTheSpeakerOutOfItsBand) {
  const struct {
    CameraPoint from;
    float x;
    const char* timeline;
  } cases[] = {
    { kCameraCenter, 120, "SceneCenterToRight" }, { kCameraCenter, 119, nullptr },
    { kCameraCenter, -120, "SceneCenterToLeft" }, { kCameraRight, 0, "SceneRightToCenter" },
    { kCameraRight, -150, "SceneRightToLeft" },   { kCameraRight, 41, nullptr },
    { kCameraLeft, 0, "SceneLeftToCenter" },      { kCameraLeft, 130, "SceneLeftToRight" },
    { kCameraLeft, -41, nullptr },
  };
  for (const auto& c : cases) {
    const char* timeline = cameraTimeline(c.from, followSpeaker(c.from, c.x));
    if (!c.timeline) {
      EXPECT_EQ(nullptr, timeline) << c.from << " " << c.x;
    } else {
      EXPECT_STREQ(c.timeline, timeline) << c.from << " " << c.x;
    }
  }
}

// A name decides before the numbers do: "30" is no known colour and gives the default 54, 50, 41,
// while an empty name lets 255, 128, 0 through.
TEST(NovelSceneRulesTest, ColoursAndTheSkipButtonPlace) {
  const ccColor3B red = fontColor("red", 0, 0, 0);
  EXPECT_EQ(240, red.r);
  const ccColor3B unknown = fontColor("30", 0, 0, 0);
  EXPECT_EQ(54, unknown.r);
  EXPECT_EQ(50, unknown.g);
  EXPECT_EQ(41, unknown.b);
  const ccColor3B numbers = fontColor("", 255, 128, 0);
  EXPECT_EQ(128, numbers.g);
  EXPECT_FLOAT_EQ(460, skipButtonPosition(0, 10, false).y);
  // A tall screen raises the button by 32, from 460 to 492.
  EXPECT_FLOAT_EQ(492, skipButtonPosition(10, 0, true).y);
  EXPECT_FLOAT_EQ(10, skipButtonPosition(10, 20, true).x);
}

// No record gives no next scene. For a single story, the auto-play flag chooses between asking and
// changing, and -1 as next scene means staying.
TEST(NovelSceneRulesTest, WhatFollowsTheEndOfAStory) {
  EXPECT_EQ(EndStep::kNoNextScene, stepAfterEnd(nullptr, false).kind);
  Data::NovelGameData single;
  single.nextSceneId = 5000;
  EndStep step = stepAfterEnd(&single, false);
  EXPECT_EQ(EndStep::kChangeScene, step.kind);
  EXPECT_EQ(5000, step.sceneId);
  EXPECT_TRUE(step.clearAutoPlay);
  step = stepAfterEnd(&single, true);
  EXPECT_EQ(EndStep::kAskNextStory, step.kind);
  EXPECT_EQ(kPopupTagAutoPlayNext, step.popupTag);
  single.nextSceneId = -1;
  EXPECT_EQ(EndStep::kStay, stepAfterEnd(&single, false).kind);

  Data::NovelGameData chain;
  chain.novelIdList = { 11, 12, 13 };
  chain.nextSceneId = 4000;
  // Index 1 of three entries still has one after it, so the player is asked. Index 2 is the last
  // and changes the scene, keeping the auto-play record. Indexes 3 and -1 lie outside the list and
  // count as no next scene.
  chain.chainIndex = 1;
  step = stepAfterEnd(&chain, false);
  EXPECT_EQ(EndStep::kAskNextStory, step.kind);
  EXPECT_EQ(kPopupTagChainNext, step.popupTag);
  chain.chainIndex = 2;
  step = stepAfterEnd(&chain, false);
  EXPECT_EQ(EndStep::kChangeScene, step.kind);
  EXPECT_FALSE(step.clearAutoPlay);
  chain.chainIndex = 3;
  EXPECT_EQ(EndStep::kNoNextScene, stepAfterEnd(&chain, false).kind);
  chain.chainIndex = -1;
  EXPECT_EQ(EndStep::kNoNextScene, stepAfterEnd(&chain, false).kind);
  EXPECT_EQ("スクリプトエラー(12行目)", scriptErrorTitle(12));
}

}  // namespace
