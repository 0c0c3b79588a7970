// @file One step of the one-screen tutorial overlay, and the overlay's tutorial types.
#pragma once

#include <string>

#include "engine/base/CCGeometry.h"

// The tutorials the feature screens show once each; every type has a shown flag in the user
// defaults and a step list in "simpleTutorial.plist".
enum eSimpleTutorialType {
  kSimpleTutorialNone = 0,
  kSimpleTutorialConverge = 1,
  kSimpleTutorialPresent = 2,
  kSimpleTutorialTalk = 3,
  kSimpleTutorialTalk2 = 4,
  kSimpleTutorialTalk3 = 5,
  kSimpleTutorialTalkVoice = 6,
  kSimpleTutorialTalkVoiceTalkList = 7,
  kSimpleTutorialTalkVoiceArrow = 8,
  kSimpleTutorialTalkVoiceAfter = 9,
  kSimpleTutorialTalkVoiceExtra = 10,
  kSimpleTutorialMinivothSchool = 11,
  kSimpleTutorialMinivothEnter = 12,
  kSimpleTutorialMinivothCommuIntro = 13,
  kSimpleTutorialMinivothCommuIng = 14,
  kSimpleTutorialMinivothCommuIng2 = 15,
  kSimpleTutorialMinivothCommuIngApiEnd = 16,
  kSimpleTutorialMinivothCommuIngEnd = 17,
  kSimpleTutorialMinivothSkillBoard = 18,
  kSimpleTutorialMinivothSkillBoard2 = 19,
  kSimpleTutorialMinivothItemIntro = 20,
  kSimpleTutorialMinivothItem = 21,
  kSimpleTutorialMinivothItem2 = 22,
  kSimpleTutorialMinivothItem3 = 23,
  kSimpleTutorialMinivothItem4 = 24,
  kSimpleTutorialMinivothItemEnd = 25,
  kSimpleTutorialMinivothGimmickPlay = 26,
  kSimpleTutorialMinivothInvite = 27,
  kSimpleTutorialMinivothEnd = 28,
  kSimpleTutorialMinivothAbsent = 29,
  kSimpleTutorialPvpSeasonDeck = 30,
};

// One step, copied by value: the balloon, the arrow, the tappable rectangle, the picture and
// the delay after which the step goes on by itself.
struct SimpleTutorialData {
  CCPoint messagePosition { 160, 240 };
  std::string message;
  bool arrowShown { false };
  CCPoint arrowPosition;
  int arrowRotation { 0 };
  int touchType { 0 };
  CCPoint touchOrigin;
  CCSize touchSize;
  std::string imageName;
  int positionType { 0 };
  float delay { 0.0f };
  bool delayTouch { false };
};
