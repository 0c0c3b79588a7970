// @file The interface through which the story engine hands each decoded command to the story scene.
#pragma once

#include "Classes/ccb/scene/novelScript/NovelCommandRecords.h"

// 79 operations in slot order; each receives its command's record (valid until the next
// command runs) and does nothing by default.
class NovelEngineCallBack {
 public:
  static constexpr int kSlotCount = 79;

  virtual ~NovelEngineCallBack() = default;

  virtual void NECallbackNone(CmdNone* /*record*/) {}  // 0
  virtual void NECallbackError(CmdError* /*record*/) {}  // 1
  virtual void NECallbackEnd(CmdNone* /*record*/) {}  // 2
  virtual void NECallbackMessageWindow(CmdMessageWindow* /*record*/) {}  // 3
  virtual void NECallbackFontSize(CmdFontSize* /*record*/) {}  // 4
  virtual void NECallbackFontColor(CmdFontColor* /*record*/) {}  // 5
  virtual void NECallbackMessageSpeed(CmdMessageSpeed* /*record*/) {}  // 6
  virtual void NECallbackTextAnimation(CmdTextAnimation* /*record*/) {}  // 7
  virtual void NECallbackTextClear(CmdNone* /*record*/) {}  // 8
  virtual void NECallbackCharaName(CmdCharaName* /*record*/) {}  // 9
  virtual void NECallbackMessage(CmdMessage* /*record*/) {}  // 10
  virtual void NECallbackChara(CmdChara* /*record*/) {}  // 11
  virtual void NECallbackChara_c(CmdChara_c* /*record*/) {}  // 12
  virtual void NECallbackCharaSetPosition(CmdCharaSetPosition* /*record*/) {}  // 13
  virtual void NECallbackCharaChangePosition(CmdCharaChangePosition* /*record*/) {}  // 14
  virtual void NECallbackChangeChara(CmdChangeChara* /*record*/) {}  // 15
  virtual void NECallbackCharaHead(CmdCharaHead* /*record*/) {}  // 16
  virtual void NECallbackCharaCloseEye(CmdCharaCloseEye* /*record*/) {}  // 17
  virtual void NECallbackCharaAnimation(CmdCharaAnimation* /*record*/) {}  // 18
  virtual void NECallbackCharaEmotion(CmdCharaEmotion* /*record*/) {}  // 19
  virtual void NECallbackCharaRemove(CmdCharaRemove* /*record*/) {}  // 20
  virtual void NECallbackCharaDefSize(CmdCharaDefSize* /*record*/) {}  // 21
  virtual void NECallbackCharaNameLabel(CmdCharaNameLabel* /*record*/) {}  // 22
  virtual void NECallbackImage(CmdImage* /*record*/) {}  // 23
  virtual void NECallbackChangeImage(CmdChangeImage* /*record*/) {}  // 24
  virtual void NECallbackBgAnimation(CmdBgAnimation* /*record*/) {}  // 25
  virtual void NECallbackImageAnimation(CmdImageAnimation* /*record*/) {}  // 26
  virtual void NECallbackImageSetAnimation(CmdImageSetAnimation* /*record*/) {}  // 27
  virtual void NECallbackImageRunAnimation(CmdImageRunAnimation* /*record*/) {}  // 28
  virtual void NECallbackImageRemove(CmdImageRemove* /*record*/) {}  // 29
  virtual void NECallbackTitle(CmdTitle* /*record*/) {}  // 30
  virtual void NECallbackPlaceName(CmdPlaceName* /*record*/) {}  // 31
  virtual void NECallbackCCBPlay(CmdCCBPlay* /*record*/) {}  // 32
  virtual void NECallbackCCBPlayReuse(CmdCCBPlay* /*record*/) {}  // 33
  virtual void NECallbackCCBPlayWithPoint(CmdCCBPlay* /*record*/) {}  // 34
  virtual void NECallbackCCBRemove(CmdCCBRemove* /*record*/) {}  // 35
  virtual void NECallbackBGM(CmdBGM* /*record*/) {}  // 36
  virtual void NECallbackBGMStop(CmdBGMStop* /*record*/) {}  // 37
  virtual void NECallbackSE(CmdSE* /*record*/) {}  // 38
  virtual void NECallbackSEStop(CmdSEStop* /*record*/) {}  // 39
  virtual void NECallbackSELoop(CmdSELoop* /*record*/) {}  // 40
  virtual void NECallbackSELoopStop(CmdSELoopStop* /*record*/) {}  // 41
  virtual void NECallbackVoice(CmdVoice* /*record*/) {}  // 42
  virtual void NECallbackVoiceStop(CmdVoiceStop* /*record*/) {}  // 43
  virtual void NECallbackMinivothCharacter(CmdMinivothCharacter* /*record*/) {}  // 44
  virtual void NECallbackMinivothTarget(CmdMinivothTarget* /*record*/) {}  // 45
  virtual void NECallbackMinivothGimmick(CmdMinivothGimmick* /*record*/) {}  // 46
  virtual void NECallbackMinivothCostume(CmdMinivothCostume* /*record*/) {}  // 47
  virtual void NECallbackMinivothVector(CmdMinivothVector* /*record*/) {}  // 48
  virtual void NECallbackMinivothVoice(CmdMinivothVoice* /*record*/) {}  // 49
  virtual void NECallbackMinivothRemove(CmdMinivothRemove* /*record*/) {}  // 50
  virtual void NECallbackCamera(CmdCamera* /*record*/) {}  // 51
  virtual void NECallbackCameraZoom(CmdCameraZoom* /*record*/) {}  // 52
  virtual void NECallbackCameraAuto(CmdCameraAuto* /*record*/) {}  // 53
  virtual void NECallbackRealTimeBg(CmdRealTimeBg* /*record*/) {}  // 54
  virtual void NECallbackRealTimeWeather(CmdRealTimeWeather* /*record*/) {}  // 55
  virtual void NECallbackWeather(CmdWeather* /*record*/) {}  // 56
  virtual void NECallbackCharaNavi(CmdCharaNavi* /*record*/) {}  // 57
  virtual void NECallbackCharaNaviCostume(CmdCharaNaviCostume* /*record*/) {}  // 58
  virtual void NECallbackCharaNaviHead(CmdCharaNaviHead* /*record*/) {}  // 59
  virtual void NECallbackCharaNaviSetPosition(CmdCharaNaviSetPosition* /*record*/) {}  // 60
  virtual void NECallbackCharaNaviChange(CmdCharaNaviChange* /*record*/) {}  // 61
  virtual void NECallbackCharaNaviAnimation(CmdCharaNaviAnimation* /*record*/) {}  // 62
  virtual void NECallbackCharaNaviRemove(CmdCharaNaviRemove* /*record*/) {}  // 63
  virtual void NECallbackTutorialAnimation(CmdTutorialAnimation* /*record*/) {}  // 64
  virtual void NECallbackTutorialPopup(CmdTutorialPopup* /*record*/) {}  // 65
  virtual void NECallbackTutorialWaitTap(CmdTutorialWaitTap* /*record*/) {}  // 66
  virtual void NECallbackTutorialImage(CmdTutorialImage* /*record*/) {}  // 67
  virtual void NECallbackTutorialNon4InchCharaDown(CmdTutorialNon4InchCharaDown* /*record*/) {}  // 68
  virtual void NECallbackQuestOpening(CmdQuestOpening* /*record*/) {}  // 69
  virtual void NECallbackQuestEnding(CmdQuestEnding* /*record*/) {}  // 70
  virtual void NECallbackSelect(CmdSelect* /*record*/) {}  // 71
  virtual void NECallbackReview(CmdReview* /*record*/) {}  // 72
  virtual void NECallbackWaitTap(CmdNone* /*record*/) {}  // 73
  virtual void NECallbackChangeScene(CmdChangeScene* /*record*/) {}  // 74
  virtual void NECallbackWaitTime(CmdWaitTime* /*record*/) {}  // 75
  virtual void NECallbackAuto(CmdAuto* /*record*/) {}  // 76
  virtual void NECallbackSkipBtn(CmdSkipBtn* /*record*/) {}  // 77
  virtual void NECallbackAllRemove(CmdNone* /*record*/) {}  // 78
};
