// @file The tutorial's first full download: the start-up download sequence under a web page, then a go-next button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloading.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManagerDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class ZYWebViewScene;

// Runs the start-up download scene's sequence with its differences: the resource comic in a
// web view instead of the slideshow, no voices or taps, and at the end (or when the tutorial
// manager would start a story step) a go-next button whose tap picks the next scene from the
// tutorial progress. GL thread only.
class CCBSceneDownloadWebView : public CCBSceneDownloading, public CCBSelectorResolver, public TutorialManagerDelegate {
 public:
  static constexpr int kWebPage = 332;
  static constexpr float kTallWebGrowth = 64.0f;
  static constexpr const char* kTextComplete = "ダウンロードが完了しました";
  static constexpr const char* kStartTutorialCaption = "resource_btn_text_starttutorial.png";
  static constexpr const char* kCompleteGaugeBackground = "resource_gauge_bg_001.jpg";

  ~CCBSceneDownloadWebView() override;
  static CCBSceneDownloadWebView* create(CCNode* parent, CCBReader* reader);
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void ccTouchesEnded(CCSet* /*touches*/, CCEvent* /*event*/) override {}

  void tutorialResourceDownLoadSuccess() override;
  // TutorialManagerDelegate: the tutorial's story waits for the go-next tap.
  void showTutorialBtn() override { showGoTitleButton(); }

  // "pressedGoNext:".
  void pressedGoNext(CCObject* sender, CCControlEvent event);

  ZYWebViewScene* getManageWebView() const { return m_webView.get(); }
  CCNode* getWebViewContainer() const { return m_webViewContainer.get(); }
  CCNode* getGauge() const { return m_gauge.get(); }
  CCNode* getCompleteLabel() const { return m_completeLabel.get(); }
  CCControlButton* getGoNextButton() const { return m_goNextButton.get(); }
  CCSprite* getGoNextCaption() const { return m_goNextCaption.get(); }
  CCNode* getGaugeBackground() const { return m_gaugeBackground.get(); }

 protected:
  void goNextScene() override;
  // The first deck's save, whatever its answer, leads to the button.
  void afterFirstDeck() override { showGoTitleButton(); }
  float resourcesFraction(float fraction, const Data::ResourcesDownloader& downloader) const override;
  float starX(float fraction) const override;

 private:
  void showGoTitleButton();
  void applyTallLayout();
  void showWebView();
  void removeWebView();

  engine::RetainPtr<CCNode> m_webViewContainer;
  engine::RetainPtr<CCNode> m_gauge;
  engine::RetainPtr<CCNode> m_completeLabel;
  engine::RetainPtr<CCControlButton> m_goNextButton;
  engine::RetainPtr<CCSprite> m_goNextCaption;
  engine::RetainPtr<ZYWebViewScene> m_webView;
  bool m_tallLayoutApplied { false };
  bool m_tutorialDelegate { false };  // this scene was made the tutorial manager's delegate
};

class CCBSceneDownloadWebViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDownloadWebViewBuilderLoader, CCBSceneDownloadWebView,
                                                   CCLayerLoader> {};
