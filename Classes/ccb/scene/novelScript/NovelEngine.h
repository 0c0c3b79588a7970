// @file The story engine: owns one loaded script and runs it a line at a time into its callback.
#pragma once

#include <memory>
#include <string>

#include "Classes/ccb/scene/novelScript/NovelCommandRecords.h"

class NovelEngineCallBack;
struct ScriptInformation_tag;

// The engine never advances by itself: after each command its callback decides when the next
// line runs. One engine is current in the process (the last one started); the command handlers
// report to it, so starting a second engine redirects every later command to the second one.
// GL thread only.
class NovelEngine {
 public:
  static constexpr const char* kLoadFailedText = "ロードに失敗しました";

  NovelEngine();
  ~NovelEngine();
  NovelEngine(const NovelEngine&) = delete;
  NovelEngine& operator=(const NovelEngine&) = delete;

  // Not owned; set before startScript.
  void SetCallback(NovelEngineCallBack* callback) { m_callback = callback; }

  // Becomes the current engine, loads the script into a fresh buffer and runs line 0. A load
  // failure reports NECallbackError with line 0 and kLoadFailedText.
  void startScript(const char* scriptName);
  // Runs the current line again (nothing before the start).
  void runScript();
  // Runs the next line; past the last one reports NECallbackEnd (result 1) and ends. Nothing
  // before the start, after the end or without a script.
  void runNextCmd();
  // Runs the given line (the label line of a chosen answer); nothing before the start.
  void runCmdWithLine(int line);
  bool isEndScript() const { return m_ended; }
  bool isStarted() const { return m_started; }

  // Hands a command to the callback operation of its code (codes outside 0 to 78 are ignored).
  void runCommand(int code, void* record);
  // Forwards a command to the current engine.
  static void callBack(int code, void* record);
  static NovelEngine* currentEngine() { return pCurrentEngine_; }
  // The callback slot of a command code, or -1 for a code outside 0 to 78.
  static int slotForCode(int code);

  // The loaded script (null before the first start).
  const ScriptInformation_tag* scriptInformation() const { return m_script.get(); }

 private:
  void execute();

  static NovelEngine* pCurrentEngine_;

  std::unique_ptr<ScriptInformation_tag> m_script;
  // The buffer of the previous start, kept until the next one: a callback may start a new script
  // while the command that called it still stands on the old buffer.
  std::unique_ptr<ScriptInformation_tag> m_previousScript;
  std::string m_scriptName;
  NovelEngineCallBack* m_callback { nullptr };
  bool m_started { false };
  bool m_ended { false };
};

// The sink handed to the command handlers: forwards to NovelEngine::callBack.
void callback(ECmdType code, void* record);
