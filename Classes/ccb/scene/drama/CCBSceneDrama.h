// @file The opening drama: eight illustrated parts with typed captions, music, effects and voices, then the opening movie.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCArray;
class CCBAnimationManager;
class CCBPartsBMPText;
class CCControlButton;
class CCDictionary;
class CCSprite;

// Each part is a layout with a "play" timeline; its events of "dramaData.plist" fire on the
// 0.1 s ticks at their "delay" (at most one a tick; one without a delay holds up the rest of the
// part). A part ends when its timeline and its text have both finished, or on skip; the skip
// button comes back every 3 s, never in the last part. After the eighth part the opening movie
// plays when the back scene is the title (first launch); then the player goes to the back scene.
class CCBSceneDrama : public CCLayer,
                      public CCBSelectorResolver,
                      public CCBMemberVariableAssigner,
                      public CCBAnimationManagerDelegate {
 public:
  static constexpr int kPartCount = 8;
  static constexpr int kMoviePartIndex = 8;
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kSkipSeconds = 3.0f;
  static constexpr float kEndDelaySeconds = 0.5f;
  static constexpr float kFinalMusicVolume = 0.7f;
  static constexpr const char* kDataFile = "dramaData.plist";
  static constexpr const char* kMovieFile = "anime_op.mp4";
  static constexpr const char* kPlayTimeline = "play";

  ~CCBSceneDrama() override;
  static CCBSceneDrama* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBSceneDrama.ccbi"; null when it cannot be read.
  static CCBSceneDrama* createFromCCB();

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void skipPressed(CCObject* sender, CCControlEvent event);
  void startDrama(CCObject* sender, CCControlEvent event);

  // The first event of a part's list when it is due at `elapsed` seconds; null when the list is
  // empty, the event has no "delay" or its time has not come.
  static CCDictionary* dueEvent(CCArray* events, float elapsed);
  // The caption of an event: "message", with "message2" on a second line when given.
  static std::string captionOf(CCDictionary* event);

  int getPartIndex() const { return m_partIndex; }
  CCNode* getCurrentPart() const { return m_current.get(); }
  CCControlButton* getSkipButton() const { return m_skipButton.get(); }
  CCBPartsBMPText* getText() const { return m_text.get(); }
  CCSprite* getDlSprite() const { return m_dlSprite.get(); }
  CCControlButton* getWaitSprite() const { return m_waitSprite.get(); }
  CCNode* getTapStart() const { return m_tapStart.get(); }

 private:
  void readParts();
  void playDrama();
  void nextPart();
  void nextPartTimer(float dt);
  void upDateMessage(float dt);
  void fire(CCDictionary* event);
  void enableSkip(float dt);
  void hideSkip();
  void dramaOver();
  void playMovie(float dt);
  void endMovieTimer(float dt);
  void endMovie(CCObject* sender);
  void removeStartPrompt();
  CCArray* eventsOfCurrentPart() const;

  engine::RetainPtr<CCControlButton> m_skipButton;
  engine::RetainPtr<CCBPartsBMPText> m_text;
  engine::RetainPtr<CCSprite> m_dlSprite;
  engine::RetainPtr<CCControlButton> m_waitSprite;
  engine::RetainPtr<CCNode> m_tapStart;

  std::vector<engine::RetainPtr<CCNode>> m_parts;
  std::vector<engine::RetainPtr<CCBAnimationManager>> m_partAnimationManagers;
  engine::RetainPtr<CCNode> m_current;
  engine::RetainPtr<CCBAnimationManager> m_currentAnimationManager;
  CCNode* m_container { nullptr };
  engine::RetainPtr<CCArray> m_dramaData;
  int m_partIndex { -1 };
  // Ticks of 0.1 s since the part began.
  int m_ticks { 0 };
  bool m_textDone { false };
  bool m_timelineDone { false };
  bool m_readyForNext { false };
  bool m_movieEnded { false };
  float m_musicVolumeOnEntry { 0.0f };
  float m_jingleVolumeOnEntry { 0.0f };
};

class CCBSceneDramaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDramaBuilderLoader, CCBSceneDrama, CCLayerLoader> {};
