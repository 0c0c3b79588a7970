// @file The event scenery of the raid quest screen: the ground that walks and dashes, the decorations, the fever and the boss's arrival.
#pragma once

#include <array>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsRadeQuestBGDelegate;
class CCBPartsRaidBossAction;
class CCBPartsRaidQuestAnim;

// The scenery's own timelines are "idle", "onestep" and "Dash". A step walks the ground ("go"),
// plays the footstep 0.25 s later (stopping the one before) and shows one decoration picked at
// random. A dash repeats its timeline until it has run its limit, then stays; a single step, or a
// dash no longer running, returns to idle.
class CCBPartsRadeQuestBG : public CCNode,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate,
                            public CCBPartsBasicAnimDelegate {
 public:
  enum eANIME_TYPE { eANIME_TYPE_IDLE = 0, eANIME_TYPE_ONESTEP = 1, eANIME_TYPE_DASH = 2 };
  static constexpr int kDecorations = 6;
  static constexpr float kFootstepDelay = 0.25f;
  static constexpr float kFeverBannerX = -10.0f;
  static constexpr int kBossInTag = 10;
  static constexpr int kFeverLabelsTag = 10;
  static constexpr int kSilhouetteHolderTag = 1;
  static constexpr int kSilhouetteTag = 10;

  static CCBPartsRadeQuestBG* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsRadeQuestBG<eventId>.ccbi"; null when it cannot be read.
  static CCBPartsRadeQuestBG* createFromCCB(int eventId);
  // "討伐貢献pt1.2倍!レイドボスを倒そう!" for 1.2.
  static std::string feverText(float value);
  ~CCBPartsRadeQuestBG() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;

  void playAnimation(int type, int dashLimit);
  void playGoAnime();
  void startFeverEffect(float value);
  void endFeverEffect();
  void startRaidInEffect(int bossId);
  // Not retained.
  void setDelegate(CCBPartsRadeQuestBGDelegate* delegate) { m_delegate = delegate; }

  int getEventId() const { return m_eventId; }
  int getAnimeType() const { return m_animeType; }
  int getDashCount() const { return m_dashCount; }
  int getDashLimit() const { return m_dashLimit; }
  int getDecorationCount() const { return m_decorationCount; }
  CCBPartsBasicAnim* getGround() const { return m_ground.get(); }
  CCNode* getFeverNode() const { return m_feverNode.get(); }
  CCNode* getRaidInNode() const { return m_raidInNode.get(); }
  CCBPartsRaidQuestAnim* getDecoration(int index) const;
  CCBPartsBasicAnim* getFeverEffect() const { return m_feverEffect.get(); }
  CCBPartsBasicAnim* getFeverBanner() const { return m_feverBanner.get(); }
  CCBPartsBasicAnim* getBossIn() const { return m_bossIn.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 protected:
  // The twin's names; these are the raid's.
  virtual const char* footstepSound() const;
  virtual const char* feverEffectLayout() const;
  virtual const char* feverBannerLayout() const;
  virtual std::string feverBannerText(float value) const;
  virtual const char* bossInLayout() const;
  // Whether the layout's decorations are bound.
  virtual bool hasDecorations() const { return true; }
  // Plays the arrival with a loaded silhouette (may be null).
  void playRaidIn(CCBPartsRaidBossAction* silhouette);
  void setEventId(int eventId) { m_eventId = eventId; }
  void takeAnimationManager();

 private:
  void runTimeline(const char* name);
  void cancelFootstep();
  void playFootstep(float dt);
  void showDecoration();
  void countDecorations();

  engine::RetainPtr<CCBPartsBasicAnim> m_ground;
  engine::RetainPtr<CCNode> m_feverNode;
  engine::RetainPtr<CCNode> m_raidInNode;
  std::array<engine::RetainPtr<CCBPartsRaidQuestAnim>, kDecorations> m_decorations;
  engine::RetainPtr<CCBPartsBasicAnim> m_feverEffect;
  engine::RetainPtr<CCBPartsBasicAnim> m_feverBanner;
  engine::RetainPtr<CCBPartsBasicAnim> m_bossIn;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsRadeQuestBGDelegate* m_delegate { nullptr };
  int m_eventId { 0 };
  int m_decorationCount { 0 };
  int m_animeType { eANIME_TYPE_IDLE };
  int m_dashCount { 0 };
  int m_dashLimit { 1 };
  bool m_running { false };
  bool m_raidInReported { false };
  unsigned int m_footstepId { 0 };
};

class CCBPartsRadeQuestBGBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRadeQuestBGBuilderLoader, CCBPartsRadeQuestBG, CCNodeLoader> {
};
