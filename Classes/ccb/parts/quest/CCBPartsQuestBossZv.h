// @file The boss figure of quest and raid fights: named timelines falling back to an idle loop,
// its background picture and the raid boss's breakable pieces.
#pragma once

#include <map>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsQuestBossZvDelegate;
class CCSprite;

class CCBPartsQuestBossZv : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  enum AnimeId {
    kAnimeNone = -1,
    kAnimeLoop = 0,
    kAnimeIn = 1,
    kAnimeWin = 2,
    kAnimeLose = 3,
    kAnimeAttack = 4,
    kAnimeEnemyAttack = 5,
    kAnimeLoop2 = 6,
    kAnimeAllVisibleOff = 7,
    kAnimeCount = 8,
  };

  static CCBPartsQuestBossZv* create(CCNode* parent, CCBReader* reader);
  // Registers the figure's loader under its class name and reads the layout; null when it cannot be read.
  static CCBPartsQuestBossZv* createFromCCB(const char* layoutName);
  // The timeline of an id; "<none>" for any other id.
  static const char* getAnimeName(AnimeId id);
  // The timeline after a finished one: none after "Win" and "allVisibleOff", "Loop2" after
  // itself, "Loop" after the others and after an unknown one.
  static AnimeId nextAnime(AnimeId finished);
  // The path with ".jpg" added when it names neither a ".jpg" nor a ".png" anywhere.
  static std::string backgroundPath(const std::string& path);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Plays "In".
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Resets every piece ("allVisibleOff"), plays the win sound for Win, then runs the id's timeline.
  void playAnimation(AnimeId id, float tween = 0);
  bool isStandby() const;
  void setBackgroundImage(const char* path);
  // Forwards to the raid boss actions of the figure's direct action controllers.
  void setPartsVisible(int partIndex, bool visible);

  // Not retained.
  void setDelegate(CCBPartsQuestBossZvDelegate* delegate) { m_delegate = delegate; }
  CCSprite* getBossBg() const { return m_bossBg.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBPartsQuestBossZvDelegate* m_delegate { nullptr };
  std::map<std::string, AnimeId> m_animeIds;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  engine::RetainPtr<CCSprite> m_bossBg;
};

class CCBPartsQuestBossZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestBossZvBuilderLoader, CCBPartsQuestBossZv, CCNodeLoader> {};
