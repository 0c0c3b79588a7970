// @file The story scene's decisions that need no running scene: text colours, the camera's
// following of the speaker, the skip button's place and what follows the end of a story.
#pragma once

#include <string>

#include "engine/base/CCGeometry.h"
#include "engine/base/ccTypes.h"

namespace Data {
struct NovelAutoPlayGameData;
struct NovelGameData;
}  // namespace Data

namespace NovelSceneRules {

// Camera points of the stage.
enum CameraPoint { kCameraCenter = 1, kCameraRight = 2, kCameraLeft = 3 };

// The colour of a "fontColor" name; any unknown name gives the text's black. With no name the
// numbers are the colour.
ccColor3B fontColor(const char* name, int red, int green, int blue);

// Where the camera goes when a speaker stands at `x` while it looks at `current`: at or above
// the top of the current point's band it moves right (from the left only to the centre unless
// x ≥ 120), at or below its bottom left (from the right only to the centre unless x ≤ −120);
// inside the band it stays.
CameraPoint followSpeaker(CameraPoint current, float x);
// The timeline that pans from one point to another; null for the same point.
const char* cameraTimeline(CameraPoint from, CameraPoint to);

// The skip button's place: (x, y) when both are non-zero, else (290, 460), 32 points higher on a
// tall screen.
CCPoint skipButtonPosition(int x, int y, bool tallScreen);

// What follows the end of a story that no embedding scene hears.
struct EndStep {
  enum Kind {
    kAskNextStory,   // the "play the next story?" popup with `popupTag`
    kChangeScene,    // change to `sceneId`
    kStay,           // the next scene is -1: stay on the cleared scene
    kNoNextScene,    // no record, or a chain index outside the list: the error box and scene 1000
  };
  Kind kind { kNoNextScene };
  int popupTag { 0 };
  int sceneId { 0 };
  bool clearAutoPlay { false };
};

constexpr int kPopupTagMenu = 100;
constexpr int kPopupTagAutoPlayNext = 101;
constexpr int kPopupTagChainNext = 102;
constexpr int kSceneIdMypage = 1000;
constexpr int kSceneIdNovel = 150;

// `novel` null: no hand-over record. `nextAutoPlayStoryOpen`: the auto-play record asks for the
// next story and the story service found it open.
EndStep stepAfterEnd(const Data::NovelGameData* novel, bool nextAutoPlayStoryOpen);

// Where the auto-play record keeps its entries.
int autoPlayKind(const Data::NovelAutoPlayGameData& record);        // 0 quest story, 1 mission story
bool autoPlayAsksNextStory(const Data::NovelAutoPlayGameData& record);

// The message box of a script error: "スクリプトエラー(<line>行目)".
std::string scriptErrorTitle(int line);

}  // namespace NovelSceneRules
