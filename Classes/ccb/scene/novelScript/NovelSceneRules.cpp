// @file The story scene's decisions that need no running scene: text colours, the camera's
// following of the speaker, the skip button's place and what follows the end of a story.
#include "Classes/ccb/scene/novelScript/NovelSceneRules.h"

#include <cstdio>
#include <cstring>

#include "Classes/core/GameDataRecords.h"

namespace NovelSceneRules {

namespace {

// Nothing here keeps state between calls: results depend on the arguments and the constant tables
// alone. The caller holds the current camera point, passes it to followSpeaker and gives the old
// and new points to cameraTimeline for the pan. stepAfterEnd only describes what comes next in an
// EndStep and performs none of it.
struct NamedColor {
  const char* name;
  ccColor3B color;
};

constexpr ccColor3B kBlack { 54, 50, 41 };
constexpr NamedColor kNamedColors[] = {
  { "red", { 240, 47, 84 } },     { "white", { 255, 255, 255 } }, { "yellow", { 238, 162, 0 } },
  { "blue", { 0, 122, 208 } },    { "green", { 88, 143, 25 } },   { "black", kBlack },
  { "brown", { 103, 26, 26 } },   { "beige", { 229, 200, 140 } }, { "cyan", { 0, 255, 255 } },
  { "darkgray", { 125, 125, 125 } },
};

// The band of speaker positions each camera point keeps still.
struct Band {
  float low;
  float high;
};

// Neighbouring bands overlap, so a speaker near a border does not swing the camera back and forth:
// x = 100 keeps both the centre and the right point.
Band bandOf(CameraPoint point) {
  switch (point) {
    case kCameraRight: return { 40, 280 };
    case kCameraLeft: return { -280, -40 };
    default: return { -120, 120 };
  }
}

constexpr float kFarSpeaker = 120.0f;
constexpr CCPoint kSkipButtonPlace { 290, 460 };
constexpr float kTallShift = 32.0f;

// Clamps before the cast, which would otherwise wrap 256 to 0.
GLubyte channel(int value) { return static_cast<GLubyte>(value < 0 ? 0 : value > 255 ? 255 : value); }

}  // namespace

ccColor3B fontColor(const char* name, int red, int green, int blue) {
  if (!name || !*name) return { channel(red), channel(green), channel(blue) };
  // The match is exact and case-sensitive, so "Red" ends at kBlack.
  for (const NamedColor& named : kNamedColors) {
    if (std::strcmp(named.name, name) == 0) return named.color;
  }
  return kBlack;
}

CameraPoint followSpeaker(CameraPoint current, float x) {
  const Band band = bandOf(current);
  if (x >= band.high) {
    // From the left point, x = 0 pans to the centre and x = 150 straight to the right.
    if (current == kCameraLeft) return x >= kFarSpeaker ? kCameraRight : kCameraCenter;
    return kCameraRight;
  }
  if (x <= band.low) {
    if (current == kCameraRight) return x <= -kFarSpeaker ? kCameraLeft : kCameraCenter;
    return kCameraLeft;
  }
  return current;
}

const char* cameraTimeline(CameraPoint from, CameraPoint to) {
  if (from == to) return nullptr;
  switch (from) {
    case kCameraRight: return to == kCameraCenter ? "SceneRightToCenter" : "SceneRightToLeft";
    case kCameraLeft: return to == kCameraCenter ? "SceneLeftToCenter" : "SceneLeftToRight";
    default: return to == kCameraRight ? "SceneCenterToRight" : "SceneCenterToLeft";
  }
}

CCPoint skipButtonPosition(int x, int y, bool tallScreen) {
  // One zero discards both numbers: (50, 0) gives (290, 460), or (290, 492) on a tall screen.
  if (x != 0 && y != 0) return CCPoint(static_cast<float>(x), static_cast<float>(y));
  return CCPoint(kSkipButtonPlace.x, kSkipButtonPlace.y + (tallScreen ? kTallShift : 0.0f));
}

EndStep stepAfterEnd(const Data::NovelGameData* novel, bool nextAutoPlayStoryOpen) {
  EndStep step;
  // Returned untouched, the step keeps its default kind, kNoNextScene.
  if (!novel) return step;
  auto toNextScene = [&step, novel](bool clearAutoPlay) {
    if (novel->nextSceneId == -1) {
      step.kind = EndStep::kStay;
      return step;
    }
    step.kind = EndStep::kChangeScene;
    step.sceneId = novel->nextSceneId;
    step.clearAutoPlay = clearAutoPlay;
    return step;
  };
  if (novel->novelIdList.empty()) {
    if (nextAutoPlayStoryOpen) {
      step.kind = EndStep::kAskNextStory;
      step.popupTag = kPopupTagAutoPlayNext;
      return step;
    }
    return toNextScene(true);
  }
  const int index = novel->chainIndex;
  if (index < 0 || static_cast<size_t>(index) >= novel->novelIdList.size()) return step;
  // With three ids, indexes 0 and 1 ask for the next story, 2 goes on to the next scene, and 3 was
  // already turned away above.
  if (static_cast<size_t>(index) + 1 < novel->novelIdList.size()) {
    step.kind = EndStep::kAskNextStory;
    step.popupTag = kPopupTagChainNext;
    return step;
  }
  return toNextScene(false);
}

int autoPlayKind(const Data::NovelAutoPlayGameData& record) { return record.value; }

bool autoPlayAsksNextStory(const Data::NovelAutoPlayGameData& record) { return record.counts[1] != 0; }

std::string scriptErrorTitle(int line) {
  char title[64];
  // The longest int gives 43 bytes of UTF-8, so the title fits uncut; the line number is printed
  // as passed.
  std::snprintf(title, sizeof title, "スクリプトエラー(%d行目)", line);
  return title;
}

}  // namespace NovelSceneRules
