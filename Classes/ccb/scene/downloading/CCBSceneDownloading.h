// @file The start-up download scene: login check, tutorial progress, master and resource updates, then the tutorial or home.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/MyUserWorkCallBack.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"
#include "Classes/Work/TutorialDelegate.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLResourceDelegate.h"
#include "Classes/network/DataUpdateManagerDelegate.h"
#include "Classes/network/UpdateResource.h"
#include "Classes/network/UpdateResourceDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCLabelTTF;
class CCSprite;

namespace Data {
class DataUpdateManager;
class ResourcesDownloader;
}  // namespace Data
namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBPartsDLBackground;
class CCBPartsDLResource;
class CCBPartsDLWord;
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

// Every step is a callback of the component that did the work: session (register or
// authorise when needed) → tutorial progress → master data → either (progress 999 or less)
// the tutorial's resources and the tutorial, or the start-up resources → the in-game resource
// sets → the save check → home (after a first deck when none is held). The status text and
// the bar are polled every 0.1 s; a tap plays the next loading voice. The sequence members are
// virtual so that another download scene reuses them with its own differences. GL thread only.
class CCBSceneDownloading : public CCLayer,
                            public CCBMemberVariableAssigner,
                            public Data::DataUpdateManagerDelegate,
                            public Data::UpdateResourceDelegate,
                            public Work::MyUserWorkCallBack,
                            public Work::TutorialDelegate,
                            public Work::PvpDeckWorkDelegate,
                            public Zorvik::CCB::Parts::CCBPartsDLResourceDelegate {
 public:
  static constexpr int kSceneIdSelf = 300;
  static constexpr int kSceneIdTitle = 2;
  static constexpr int kSceneIdHome = 1000;
  static constexpr int kLastTutorialProgress = 999;
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kNextFrameSeconds = 1e-7f;
  static constexpr float kErrorDelaySeconds = 1e-4f;
  static constexpr const char* kArrivalFlagKey = "mypageArrivalFlag";
  static constexpr const char* kRepairMessage = "キャッシュクリアを検知したため、リソース修復を行います(または初回DL)";
  static constexpr const char* kErrorMessage = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr const char* kNoSpaceMessage = "端末の空き容量が足りません\n容量を減らしてから再度ダウンロードしてください";
  static constexpr const char* kSaveFailedMessage = "一部のファイルが保存できませんでした。再度ダウンロードします";
  static constexpr const char* kSlowMessage =
      "現在ダウンロードに時間がかかっております。\n\nWifi環境のご利用など、良好な通信環境にて再度お試しください。";

  ~CCBSceneDownloading() override;
  static CCBSceneDownloading* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;

  // Data::DataUpdateManagerDelegate
  void finishMasterUpdate() override;
  void finishUpdateAll() override;
  void finishUpdateWithError() override;
  void resourcesDownloadTimeOver() override;
  void finishUpdateNoFreeSpace() override;
  void updateErrorResorce() override;
  // Data::UpdateResourceDelegate
  void updateResouceComplete() override;
  void updateProgressResource(float fraction) override;
  // Zorvik::CCB::Parts::CCBPartsDLResourceDelegate
  void requestNext(int tag) override;
  void requestCharaWord1() override;
  void requestCharaWord2() override;
  void endResourceAnimation(int tag) override;
  // Work::TutorialDelegate
  void tutorialResourceDownLoadSuccess() override;
  void tutorialRequestComplete() override;
  void tutorialRequestCompleteWithResourceUrlList(std::list<std::string> urls) override;

  void checkRegistAndAuth();
  void updateProgress(float fraction);

  int getCharaIndex() const { return m_charaIndex; }
  int getVoiceCharaIndex() const { return m_voiceCharaIndex; }
  int getVoiceNumber() const { return m_voiceNumber; }
  int getSlowNoticeState() const { return m_slowNoticeState; }
  bool isFirstSlide() const { return m_firstSlide; }
  CCSprite* getProgressImage() const { return m_progressImage.get(); }
  CCLabelTTF* getStateMessage() const { return m_stateMessage.get(); }
  CCLabelTTF* getPercentageLabel() const { return m_percentageLabel.get(); }
  CCNode* getStarAnimNode() const { return m_starAnimNode.get(); }
  Zorvik::CCB::Parts::CCBPartsDLResource* getResource(int index) const;
  Zorvik::CCB::Parts::CCBPartsDLBackground* getBackground(int index) const;

  // Work::PvpDeckWorkDelegate: any answer of the first deck's save goes on.
  void onApiCallback() override { afterFirstDeck(); }
  void onErrorApiCallback(CCDictionary* /*answer*/) override { afterFirstDeck(); }
  void onApiConnectFailed() override { afterFirstDeck(); }

 protected:
  virtual void masterUpdateRequest();
  virtual void checkTutorial(float dt);
  virtual void updateOtherResouce(float dt);
  virtual void loadingFinish(float dt);
  virtual void goNextScene();
  virtual void updateMessage(float dt);
  // The bar's fraction while resources download: the share of the downloader's files fetched.
  virtual float resourcesFraction(float fraction, const Data::ResourcesDownloader& downloader) const;
  virtual float starX(float fraction) const;
  // The master, user and other data caches go before the next scene.
  void dropCaches();
  // A player without any deck gets the active deck formed automatically and all decks sent.
  void sendFirstDeck();
  // Where the first deck's save leads, whatever its answer: home.
  virtual void afterFirstDeck();
  Data::DataUpdateManager* updateManager() const { return m_updateManager; }
  void repairCheck();
  void startSlideshow();
  void showSlowNotice();
  void errorToTitle(float dt);
  void noSpaceToTitle(float dt);
  void stopVoice();

  // Bound by this scene's layout names; a derived scene binds its own names to them.
  engine::RetainPtr<CCSprite> m_progressImage;
  engine::RetainPtr<CCLabelTTF> m_stateMessage;
  engine::RetainPtr<CCLabelTTF> m_percentageLabel;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBPartsDLResource> m_resources[2];
  engine::RetainPtr<Zorvik::CCB::Parts::CCBPartsDLBackground> m_backgrounds[2];
  engine::RetainPtr<Zorvik::CCB::Parts::CCBPartsDLWord> m_wordFront;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBPartsDLWord> m_wordBack;
  engine::RetainPtr<CCNode> m_starAnimNode;
  engine::RetainPtr<CCNode> m_gaugeBackground;

 private:

  Data::DataUpdateManager* m_updateManager { nullptr };
  int m_charaIndex { 0 };
  int m_voiceCharaIndex { 0 };
  int m_voiceNumber { 0 };
  int m_voiceSoundId { -1 };
  bool m_firstSlide { true };
  int m_slowNoticeState { 0 };
  Work::MyUserWork m_userWork;
  Work::TutorialWork m_tutorialWork;
  Data::UpdateResource m_resourceUpdater;
  std::unique_ptr<Work::PvpDeckWork> m_deckWork;
  std::list<std::string> m_tutorialResourceUrls;
};

class CCBSceneDownloadingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDownloadingBuilderLoader, CCBSceneDownloading, CCLayerLoader> {
};
