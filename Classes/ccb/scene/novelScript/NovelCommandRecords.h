// @file The command codes of the story interpreter and the records it hands to the story scene.
#pragma once

#include <cstdint>

// The code of a decoded command: 0 None, 1 Error, 2 AllRemove, 3 End, then the commands in the
// order of the callback slots up to 72 Select, then 73 to 78.
enum ECmdType : int32_t {
  // The first five codes are written out and the rest count up from ECmdMessageWindow at 4, which
  // makes ECmdQuestEnding 71, just below the fixed ECmdSelect at 72. Inserting a code between them
  // shifts all that follow and gives ECmdQuestEnding the value 72 as well, which the compiler
  // accepts. New codes therefore belong after 78.
  ECmdNone = 0,
  ECmdError = 1,
  ECmdAllRemove = 2,
  ECmdEnd = 3,
  ECmdMessageWindow = 4,
  ECmdFontSize,
  ECmdFontColor,
  ECmdMessageSpeed,
  ECmdTextAnimation,
  ECmdTextClear,
  ECmdCharaName,
  ECmdMessage,
  ECmdChara,
  ECmdChara_c,
  ECmdCharaSetPosition,
  ECmdCharaChangePosition,
  ECmdChangeChara,
  ECmdCharaHead,
  ECmdCharaCloseEye,
  ECmdCharaAnimation,
  ECmdCharaEmotion,
  ECmdCharaRemove,
  ECmdCharaDefSize,
  ECmdCharaNameLabel,
  ECmdImage,
  ECmdChangeImage,
  ECmdBgAnimation,
  ECmdImageAnimation,
  ECmdImageSetAnimation,
  ECmdImageRunAnimation,
  ECmdImageRemove,
  ECmdTitle,
  ECmdPlaceName,
  ECmdCCBPlay,
  ECmdCCBPlayReuse,
  ECmdCCBPlayWithPoint,
  ECmdCCBRemove,
  ECmdBGM,
  ECmdBGMStop,
  ECmdSE,
  ECmdSEStop,
  ECmdSELoop,
  ECmdSELoopStop,
  ECmdVoice,
  ECmdVoiceStop,
  ECmdMinivothCharacter,
  ECmdMinivothTarget,
  ECmdMinivothGimmick,
  ECmdMinivothCostume,
  ECmdMinivothVector,
  ECmdMinivothVoice,
  ECmdMinivothRemove,
  ECmdCamera,
  ECmdCameraZoom,
  ECmdCameraAuto,
  ECmdRealTimeBg,
  ECmdRealTimeWeather,
  ECmdWeather,
  ECmdCharaNavi,
  ECmdCharaNaviCostume,
  ECmdCharaNaviHead,
  ECmdCharaNaviSetPosition,
  ECmdCharaNaviChange,
  ECmdCharaNaviAnimation,
  ECmdCharaNaviRemove,
  ECmdTutorialAnimation,
  ECmdTutorialPopup,
  ECmdTutorialWaitTap,
  ECmdTutorialImage,
  ECmdTutorialNon4InchCharaDown,
  ECmdQuestOpening,
  ECmdQuestEnding,
  ECmdSelect = 72,
  ECmdReview = 73,
  ECmdChangeScene = 74,
  ECmdWaitTap = 75,
  ECmdWaitTime = 76,
  ECmdAuto = 77,
  ECmdSkipBtn = 78,
};

// The records, with the field order and widths the story scene reads. Text fields are zero
// terminated and hold at most their size minus one byte.

struct CmdNone {
  int32_t result;  // 1 go on, -1 error
};

struct CmdError {
  int32_t line;  // 1-based over stored lines; 0 for a load failure
  char text[300];
};

struct CmdMessageWindow {
  int32_t a;
  int32_t b;
  int32_t windowType;
};

struct CmdFontSize {
  int32_t fontType;
};

// Carries the colour both as a name and as three separate components.
struct CmdFontColor {
  char colorName[300];
  int32_t red;
  int32_t green;
  int32_t blue;
};

struct CmdMessageSpeed {
  int32_t speed;
  int32_t keep;
};

struct CmdTextAnimation {
  int32_t animation;
};

struct CmdCharaName {
  int32_t charaId;
  char name[300];
};

// Holds up to 299 bytes plus the closing zero. The limit is in bytes, not characters: of
// characters that take three bytes in UTF-8, 99 fit.
struct CmdMessage {
  char text[300];
};

// This record and CmdChara_c carry the arguments of the two createSprite overloads of
// NovelCharacterManager: one sheet path here, a costume and a pose there. Their fields are ordered
// differently, so one cannot be read as the other.
struct CmdChara {
  int32_t charaId;
  int32_t x;
  int32_t y;
  float scale;
  int32_t visible;
  char path[100];
};

struct CmdChara_c {
  int32_t charaId;
  char costume[300];
  char pose[300];
  int32_t x;
  int32_t y;
  float scale;
  int32_t visible;
};

struct CmdCharaPosition {
  int32_t charaId;
  int32_t position;
};
using CmdCharaSetPosition = CmdCharaPosition;
using CmdCharaChangePosition = CmdCharaPosition;

struct CmdChangeChara {
  int32_t charaId;
  // A single byte, so the range is 0 to 255 and storing 256 would give 0. With the usual alignment
  // three padding bytes follow and zOrder starts at offset 8.
  uint8_t opacity;
  int32_t zOrder;
  int32_t visible;
};

struct CmdCharaHead {
  int32_t charaId;
  char face[100];
};

// Its aliases are one and the same type, so overloads cannot tell the commands apart; the command
// code or the callback's name has to.
struct CmdCharaId {
  int32_t charaId;
};
using CmdCharaCloseEye = CmdCharaId;
using CmdCharaRemove = CmdCharaId;

struct CmdCharaAnimation {
  int32_t charaId;
  char animation[100];
};

struct CmdCharaEmotion {
  int32_t charaId;
  int32_t x;
  int32_t y;
  char emotion[100];
};

struct CmdCharaDefSize {
  float scale;
};

struct CmdCharaNameLabel {
  char file[100];
  int32_t x;
  int32_t reserved;  // always 0
};

// The 100-byte texts are a multiple of four, so with the usual alignment there is no padding: x
// starts at offset 100 and file at 124.
struct CmdImage {
  char name[100];
  int32_t x;
  int32_t y;
  float scale;
  int32_t visible;
  int32_t background;
  int32_t ownLayer;
  char file[100];
};

struct CmdChangeImage {
  char name[100];
  // One byte, as in CmdChangeChara, while CmdImageSetAnimation stores its opacity in 32 bits; the
  // two are not interchangeable.
  uint8_t opacity;
  int32_t zOrder;
  int32_t visible;
};

// Shared by ten commands through the aliases below, so a changed field or width affects all of
// them.
struct CmdName {
  char name[100];
};
using CmdBgAnimation = CmdName;
using CmdImageRunAnimation = CmdName;
using CmdImageRemove = CmdName;
using CmdCCBRemove = CmdName;
using CmdCharaNaviHead = CmdName;
using CmdCharaNaviAnimation = CmdName;
using CmdTutorialAnimation = CmdName;
using CmdTutorialPopup = CmdName;
using CmdTutorialWaitTap = CmdName;
using CmdTutorialImage = CmdName;

struct CmdImageAnimation {
  char name[100];
  char animation[100];
};

struct CmdImageSetAnimation {
  char name[100];
  char kind[100];
  float duration;
  float scale;
  float x;
  float y;
  int32_t opacity;
};

struct CmdTitle {
  int32_t titleType;
  char text[300];
};

struct CmdPlaceName {
  int32_t show;
  char name[300];
};

struct CmdCCBPlay {
  // As wide as the name in CmdCCBRemove, so a key that fits here also fits in the command that
  // removes it.
  char key[100];
  int32_t zOrder;
  char file[300];
  char timeline[300];
  float x;
  float y;
};

struct CmdSound {
  int32_t soundId;
  char file[300];
};
using CmdBGM = CmdSound;
using CmdSE = CmdSound;
using CmdSELoop = CmdSound;
using CmdVoice = CmdSound;

struct CmdSoundStop {
  int32_t soundId;
};
using CmdBGMStop = CmdSoundStop;
using CmdSEStop = CmdSoundStop;
using CmdSELoopStop = CmdSoundStop;
using CmdVoiceStop = CmdSoundStop;

struct CmdMinivothCharacter {
  int32_t minivothId;
  float x;
  float y;
  float scale;
  // As wide as the key in CmdMinivothKey, so the target and remove commands can repeat any key
  // given here in full.
  char key[300];
  int32_t zOrder;
};

struct CmdMinivothKey {
  char key[300];
};
using CmdMinivothTarget = CmdMinivothKey;
using CmdMinivothRemove = CmdMinivothKey;

// The meaning of the number depends on the command: CmdCharaNaviSetPosition uses it as the
// navigator's x, while CmdMinivothCostume passes it to the target's setCostume.
struct CmdValue {
  int32_t value;
};
using CmdMinivothGimmick = CmdValue;
using CmdMinivothCostume = CmdValue;
using CmdMinivothVector = CmdValue;
using CmdMinivothVoice = CmdValue;
using CmdCamera = CmdValue;
using CmdCameraAuto = CmdValue;
using CmdRealTimeBg = CmdValue;
using CmdRealTimeWeather = CmdValue;
using CmdCharaNaviSetPosition = CmdValue;
using CmdTutorialNon4InchCharaDown = CmdValue;
using CmdQuestOpening = CmdValue;
using CmdQuestEnding = CmdValue;
using CmdReview = CmdValue;
using CmdChangeScene = CmdValue;
using CmdAuto = CmdValue;

struct CmdCameraZoom {
  float scale;
  int32_t x;
  int32_t y;
  float scaleDuration;
  float moveDuration;
};

struct CmdWeather {
  int32_t weather;
  // Read only when weather is not 0; an empty text then selects the layout of the current weather.
  char file[100];
};

struct CmdCharaNavi {
  int32_t x;
  float scale;
  int32_t visible;
};

struct CmdCharaNaviCostume {
  int32_t x;
  float scale;
  // Shown only when exactly 1. There is no y in this record or in CmdCharaNavi, because the
  // navigator is placed at height 0.
  int32_t visible;
  char costume[100];
};

struct CmdCharaNaviChange {
  uint8_t opacity;
  int32_t zOrder;
  int32_t visible;
};

struct CmdSeconds {
  // For CmdCharaNaviRemove, zero or a negative number removes the navigator at once without a
  // fade.
  float seconds;
};
using CmdCharaNaviRemove = CmdSeconds;
using CmdWaitTime = CmdSeconds;

struct CmdSelect {
  static constexpr int kMaxChoices = 10;
  char texts[kMaxChoices][300];
  // Must stay within 0 to kMaxChoices, since both arrays have ten places. The texts take 3000
  // bytes, so count sits at offset 3000 and lines at 3004; changing kMaxChoices moves both.
  int32_t count;
  int32_t lines[kMaxChoices];
};

struct CmdSkipBtn {
  int32_t x;
  int32_t y;
};
