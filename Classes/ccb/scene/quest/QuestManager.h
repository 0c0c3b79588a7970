// @file The quest start sequence: resource information, the chapter archive, the start, a boss area's first execution and the leaders' images, then the scene that plays the area.
#pragma once

#include <memory>

#include "Classes/Work/NovelWorkCallBack.h"
#include "Classes/Work/QuestWorkCallBack.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/network/DownloadResouceDelegate.h"

class CCDictionary;

namespace Data {
class DownloadResouce;
}
namespace Work {
class NovelWork;
class QuestWork;
}

// A lazily created singleton, driven entirely by answers and callbacks; released by the scene
// change of a successful sequence and reused after an error. It reads the chapter, area and
// stories from the quest hand-over record and writes the server's answers into it. GL thread
// only.
class QuestManager : public Work::QuestWorkCallBack,
                     public Work::NovelWorkCallBack,
                     public Data::DownloadResouceDelegate,
                     public CCBPartsPopupMasterDelegate {
 public:
  enum ErrorKind {
    kErrorNone = 0,
    kErrorResourceInfo = 1,
    kErrorResourceDownload = 2,
    kErrorStart = 3,
    kErrorExecute = 4,
    kErrorCharacterDownload = 5,
  };
  static constexpr int kHomeScene = 1000;
  static constexpr int kQuestScene = 7000;
  static constexpr int kBossScene = 7008;
  static constexpr int kStoryScene = 150;

  static QuestManager* sharedManager();
  static void releaseManager();
  // Whether an instance exists (for the screens' tests).
  static bool hasManager();
  ~QuestManager() override;

  // The normal entry (chapter list, thumbnails, boss scene).
  void stateApiQuestGetResourceInfoStart();
  // The burst chapters' entry: straight to the start request; the arguments are not read.
  void stateApiQuestGetResourceInfoStartWithBurst(int chapterId, int type);

  int getErrorKind() const { return m_errorKind; }
  int getErrorCode() const { return m_errorCode; }
  bool isBusy() const { return m_busy; }
  bool isPopupOpen() const { return m_popupOpen; }

  // ---- quest work slots ----
  void apiOnDataInQuestGetResourceInfo(CCDictionary* answer);
  void apiOnErrorInQuestGetResourceInfo(int code, CCDictionary* error);
  void apiOnErrorResponseInQuestGetResourceInfo(int status);
  void apiOnDataInQuestStart(CCDictionary* answer);
  void apiOnErrorInQuestStart(int code, CCDictionary* error);
  void apiOnErrorResponseInQuestStart(int status);
  void apiOnDataInQuestExecute(CCDictionary* answer);
  void apiOnErrorInQuestExecute(int code, CCDictionary* error);
  void apiOnErrorResponseInQuestExecute(int status);

  // Data::DownloadResouceDelegate
  void callbackDownloadAndSave(bool ok) override;
  using Data::DownloadResouceDelegate::callbackDownloadAndSave;
  // The story work's report of the character images.
  void novelDownloadCallback(Work::NovelWorkCBInfo info);
  // CCBPartsPopupMasterDelegate
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

 private:
  QuestManager();

  void stateApiQuestGetResourceInfoWait();
  void stateApiQuestDownloadResourceStart();
  void stateApiQuestDownloadResourceWait();
  void stateApiQuestStartStart();
  void stateApiQuestStartWait();
  void stateApiQuestExecuteStart();
  void stateApiQuestExecuteWait();
  void stateDownloadNovelStart();
  void stateDownloadNovelWait();
  void stateSceneOut();
  void openErrorPopup();
  void failed(ErrorKind kind, int code);

  // Hears the story work for the manager: a listener whose only base is the story work's tag,
  // so that the member the story work calls is a member of that base's own class.
  struct CharacterListener : Work::NovelWorkCallBack {
    QuestManager* owner { nullptr };
    void done(Work::NovelWorkCBInfo info) { owner->novelDownloadCallback(info); }
  };

  static QuestManager* s_manager;

  CharacterListener m_characterListener;

  int m_errorKind { kErrorNone };
  bool m_busy { false };
  bool m_popupOpen { false };
  std::unique_ptr<Data::DownloadResouce> m_downloader;
  std::unique_ptr<Work::QuestWork> m_questWork;
  int m_errorCode { 0 };
  std::unique_ptr<Work::NovelWork> m_novelWork;
};
