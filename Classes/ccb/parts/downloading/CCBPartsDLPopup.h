// @file The small download-progress popup: a gauge, its percentage and an info text over the screen.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsDLPopupDelegate;
class CCBPartsGaugeBarSprite;
class CCLabelTTF;

// While on screen the popup follows the data update's state texts each frame: the master
// download's done tasks ("user", "master") or the start-up resource files fetched and saved
// ("resources"). A gauge above the new fraction drops to it at once; one below it rises over the
// gauge's animation. In the legacy form the owner drives the gauge (updateDummy) and the popup
// only shows its percentage. hide() shrinks and fades it, then tells the delegate.
class CCBPartsDLPopup : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kResourcesInfo = "※リソースをダウンロードしています...";
  static constexpr float kPopSeconds = 0.125f;
  static constexpr float kEaseRate = 0.8f;

  ~CCBPartsDLPopup() override;
  static CCBPartsDLPopup* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsDLPopup.ccbi"; null when it cannot be read.
  static CCBPartsDLPopup* createFromCCB();
  // The popup as the downloads place it: read from its layout, centred on the running scene
  // kBelowCentre points lower (the tall-screen shift more on tall screens), at kSceneZOrder.
  // Null when there is no running scene or the layout cannot be read.
  static constexpr int kSceneZOrder = 1000;
  static constexpr float kBelowCentre = 20.0f;
  static CCBPartsDLPopup* openOnRunningScene();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void setDelegate(CCBPartsDLPopupDelegate* delegate) { m_delegate = delegate; }
  void show(bool legacy);
  void hide();
  // Moves the gauge to `percent` of 100 (a caller's own progress).
  void setGauge(float percent) { moveGauge(percent / 100.0f); }
  // Animates the gauge to done / total over `seconds`.
  void updateDummy(int done, int total, float seconds);

  // The fraction the popup shows for a state: `kind` is the data update's kind text.
  struct Progress {
    int doneTasks { 0 };
    int totalTasks { 0 };
    bool hasDownloader { false };
    int fetched { 0 };
    int saved { 0 };
    int files { 0 };
  };
  static float fractionFor(const std::string& kind, const Progress& progress);
  // The percentage text of a drawn gauge share.
  static std::string percentText(float drawn);
  static std::string legacyPercentText(float drawn);

  bool isLegacy() const { return m_legacy; }
  float getGaugeSeconds() const { return m_gaugeSeconds; }
  CCBPartsGaugeBarSprite* getGauge() const { return m_gauge.get(); }
  CCLabelTTF* getPercentLabel() const { return m_percentLabel.get(); }
  CCLabelTTF* getInfoLabel() const { return m_infoLabel.get(); }

 private:
  void update(float dt) override;
  void updateLegacy(float dt);
  void hideComplete();
  // Moves the gauge to the fraction: down at once, up animated.
  void moveGauge(float fraction);

  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gauge;
  engine::RetainPtr<CCLabelTTF> m_percentLabel;
  engine::RetainPtr<CCLabelTTF> m_infoLabel;
  CCBPartsDLPopupDelegate* m_delegate { nullptr };
  float m_gaugeSeconds { 0.1f };
  bool m_legacy { false };
};

class CCBPartsDLPopupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDLPopupBuilderLoader, CCBPartsDLPopup, CCNodeLoader> {};
