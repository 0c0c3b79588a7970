// @file The story engine: owns one loaded script and runs it a line at a time into its callback.
#include "Classes/ccb/scene/novelScript/NovelEngine.h"

#include "Classes/ccb/scene/novelScript/NovelCommandTable.h"
#include "Classes/ccb/scene/novelScript/NovelEngineCallBack.h"
#include "Classes/ccb/scene/novelScript/NovelScriptLoader.h"
#include "data/master/RowFiller.h"

namespace {

// The callback operation of each slot, in slot order.
using SlotCall = void (*)(NovelEngineCallBack*, void*);
// The index is the result of slotForCode, so the order here and the numbers there have to change
// together. static_cast from void* checks nothing: the type named in a slot must be the one the
// handler of that command places, as with the three CCBPlay slots, which all take CmdCCBPlay. An
// entry missing at the end would leave a null pointer that runCommand would call.
const SlotCall kSlotCalls[NovelEngineCallBack::kSlotCount] = {
  [](NovelEngineCallBack* c, void* r) { c->NECallbackNone(static_cast<CmdNone*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackError(static_cast<CmdError*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackEnd(static_cast<CmdNone*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMessageWindow(static_cast<CmdMessageWindow*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackFontSize(static_cast<CmdFontSize*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackFontColor(static_cast<CmdFontColor*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMessageSpeed(static_cast<CmdMessageSpeed*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTextAnimation(static_cast<CmdTextAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTextClear(static_cast<CmdNone*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaName(static_cast<CmdCharaName*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMessage(static_cast<CmdMessage*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackChara(static_cast<CmdChara*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackChara_c(static_cast<CmdChara_c*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaSetPosition(static_cast<CmdCharaSetPosition*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaChangePosition(static_cast<CmdCharaChangePosition*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackChangeChara(static_cast<CmdChangeChara*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaHead(static_cast<CmdCharaHead*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaCloseEye(static_cast<CmdCharaCloseEye*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaAnimation(static_cast<CmdCharaAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaEmotion(static_cast<CmdCharaEmotion*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaRemove(static_cast<CmdCharaRemove*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaDefSize(static_cast<CmdCharaDefSize*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNameLabel(static_cast<CmdCharaNameLabel*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackImage(static_cast<CmdImage*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackChangeImage(static_cast<CmdChangeImage*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackBgAnimation(static_cast<CmdBgAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackImageAnimation(static_cast<CmdImageAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackImageSetAnimation(static_cast<CmdImageSetAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackImageRunAnimation(static_cast<CmdImageRunAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackImageRemove(static_cast<CmdImageRemove*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTitle(static_cast<CmdTitle*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackPlaceName(static_cast<CmdPlaceName*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCCBPlay(static_cast<CmdCCBPlay*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCCBPlayReuse(static_cast<CmdCCBPlay*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCCBPlayWithPoint(static_cast<CmdCCBPlay*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCCBRemove(static_cast<CmdCCBRemove*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackBGM(static_cast<CmdBGM*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackBGMStop(static_cast<CmdBGMStop*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackSE(static_cast<CmdSE*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackSEStop(static_cast<CmdSEStop*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackSELoop(static_cast<CmdSELoop*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackSELoopStop(static_cast<CmdSELoopStop*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackVoice(static_cast<CmdVoice*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackVoiceStop(static_cast<CmdVoiceStop*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMinivothCharacter(static_cast<CmdMinivothCharacter*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMinivothTarget(static_cast<CmdMinivothTarget*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMinivothGimmick(static_cast<CmdMinivothGimmick*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMinivothCostume(static_cast<CmdMinivothCostume*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMinivothVector(static_cast<CmdMinivothVector*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMinivothVoice(static_cast<CmdMinivothVoice*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackMinivothRemove(static_cast<CmdMinivothRemove*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCamera(static_cast<CmdCamera*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCameraZoom(static_cast<CmdCameraZoom*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCameraAuto(static_cast<CmdCameraAuto*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackRealTimeBg(static_cast<CmdRealTimeBg*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackRealTimeWeather(static_cast<CmdRealTimeWeather*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackWeather(static_cast<CmdWeather*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNavi(static_cast<CmdCharaNavi*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNaviCostume(static_cast<CmdCharaNaviCostume*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNaviHead(static_cast<CmdCharaNaviHead*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNaviSetPosition(static_cast<CmdCharaNaviSetPosition*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNaviChange(static_cast<CmdCharaNaviChange*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNaviAnimation(static_cast<CmdCharaNaviAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackCharaNaviRemove(static_cast<CmdCharaNaviRemove*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTutorialAnimation(static_cast<CmdTutorialAnimation*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTutorialPopup(static_cast<CmdTutorialPopup*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTutorialWaitTap(static_cast<CmdTutorialWaitTap*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTutorialImage(static_cast<CmdTutorialImage*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackTutorialNon4InchCharaDown(static_cast<CmdTutorialNon4InchCharaDown*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackQuestOpening(static_cast<CmdQuestOpening*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackQuestEnding(static_cast<CmdQuestEnding*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackSelect(static_cast<CmdSelect*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackReview(static_cast<CmdReview*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackWaitTap(static_cast<CmdNone*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackChangeScene(static_cast<CmdChangeScene*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackWaitTime(static_cast<CmdWaitTime*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackAuto(static_cast<CmdAuto*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackSkipBtn(static_cast<CmdSkipBtn*>(r)); },
  [](NovelEngineCallBack* c, void* r) { c->NECallbackAllRemove(static_cast<CmdNone*>(r)); },
};

}  // namespace

// The sink given to decodeScript is a plain function pointer without a context argument, so the
// receiving engine is found through this static. It points to the engine that last called
// startScript, or is null.
NovelEngine* NovelEngine::pCurrentEngine_ = nullptr;

NovelEngine::NovelEngine() = default;

NovelEngine::~NovelEngine() {
  // Clears the pointer only if it is this engine's own, so destroying an older engine does not cut
  // off one started later. Once it is null, callBack drops commands instead of reaching a
  // destroyed object.
  if (pCurrentEngine_ == this) pCurrentEngine_ = nullptr;
}

// Makes this engine the receiver, resets the end state, loads the named script into a new buffer
// and runs its current line at once. The callback is therefore entered before this method returns,
// with either the first command or the load error.
void NovelEngine::startScript(const char* scriptName) {
  pCurrentEngine_ = this;
  m_ended = false;
  m_started = true;
  // Copied first, because the argument may point into m_scriptName or into a record of an older
  // buffer, and both are replaced below. Null becomes an empty name.
  std::string name = scriptName ? scriptName : "";
  // Keeps the buffer just replaced alive until the next startScript. A callback may start a new
  // script while it still holds a record, and that record lies in the old buffer's parameter
  // block. The buffer saved before it is freed here.
  m_previousScript = std::move(m_script);
  m_script = std::make_unique<ScriptInformation_tag>();
  m_scriptName = name;
  if (loadScript(m_scriptName.c_str(), m_script.get()) != 1) {
    auto* error = placeCommandRecord<CmdError>(m_script.get());
    // 0 marks a script that could not be loaded; errors in a line carry numbers from 1.
    error->line = 0;
    Data::RowFiller::copyText(error->text, sizeof error->text, kLoadFailedText);
    // Goes straight to this engine's callback, as there is no line to decode. The return after it
    // keeps the failed buffer from being executed.
    runCommand(ECmdError, error);
    return;
  }
  execute();
}

// Runs the current line without moving first, so calling it twice runs the same line twice;
// runNextCmd is the one that advances. Does nothing before the first startScript.
void NovelEngine::runScript() {
  if (!m_started || !m_script) return;
  execute();
}

// Advances one line and runs it, or reports the end once the lines are used up. With lineCount 3
// and currentLine 2, the step gives 3, which is no longer below lineCount, so ECmdEnd is reported.
void NovelEngine::runNextCmd() {
  if (!m_started || m_ended || !m_script) return;
  // Steps from wherever the last command left currentLine: after "message" that is the last line
  // it consumed, after "goto" the label's line.
  ++m_script->currentLine;
  if (m_script->currentLine < m_script->lineCount) {
    execute();
    return;
  }
  // Set before the report, so that a callback calling runNextCmd again does not get a second end.
  // It also lets a callback start another script here, since startScript's reset to false is not
  // overwritten afterwards.
  m_ended = true;
  auto* end = placeCommandRecord<CmdNone>(m_script.get());
  end->result = 1;
  runCommand(ECmdEnd, end);
}

// Takes a 0-based index and runs that very line, not the one after it. The index is stored
// unchecked; decodeScript reports CmdNone -1 for one outside the array, and later steps count on
// from the stored value.
void NovelEngine::runCmdWithLine(int line) {
  if (!m_started || !m_script) return;
  m_script->currentLine = line;
  execute();
}

// Control comes back through the sink: decodeScript calls callback, which goes through the static
// callBack to runCommand of the current engine, all before this returns.
void NovelEngine::execute() { decodeScript(m_script.get(), &callback); }

// Maps a command code to its index in kSlotCalls, or to -1 when the code has no slot. The codes
// listed one by one do not follow the slot order.
int NovelEngine::slotForCode(int code) {
  switch (code) {
    case ECmdNone: return 0;
    case ECmdError: return 1;
    case ECmdAllRemove: return 78;
    case ECmdEnd: return 2;
    case ECmdChangeScene: return 74;
    case ECmdWaitTap: return 73;
    case ECmdWaitTime: return 75;
    case ECmdAuto: return 76;
    case ECmdSkipBtn: return 77;
    default: break;
  }
  // Relies on the codes from ECmdMessageWindow to ECmdReview being consecutive and in slot order.
  // MessageWindow is slot 3 and Review slot 72, so their codes have to be 4 and 73; a code
  // inserted between them needs a slot at the same place.
  if (code >= ECmdMessageWindow && code <= ECmdReview) return code - 1;
  return -1;
}

void NovelEngine::runCommand(int code, void* record) {
  const int slot = slotForCode(code);
  // A code without a slot, or an engine without a callback, drops the command silently; the script
  // position has already moved by then.
  if (slot < 0 || !m_callback) return;
  // The callback may call back into this engine or start another script, so nothing is read from
  // the record or the engine after this call.
  kSlotCalls[slot](m_callback, record);
}

// Static entry from the sink: the command goes to the engine in pCurrentEngine_, and is dropped
// when there is none.
void NovelEngine::callBack(int code, void* record) {
  if (pCurrentEngine_) pCurrentEngine_->runCommand(code, record);
}

// A free function whose signature matches NovelCommandSink, so execute can pass its address; it
// only forwards.
void callback(ECmdType code, void* record) { NovelEngine::callBack(code, record); }
