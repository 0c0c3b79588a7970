// @file A mini character of a story: a small figure with a costume, a facing and gimmick timelines.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCSprite;

// Read from "CCBPartsNovelVothChara.ccbi": the sprite "ccbSpriteChara" that shows the figure's
// image "minivoth_<id>_<costume>.png" (three digits each), the timeline "idle" and one timeline
// "gimmick_<n>" per gimmick. A gimmick ends back in "idle".
class CCBPartsNovelVothChara : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsNovelVothChara";
  static constexpr const char* kIdle = "idle";
  // Directions of "MinivothVector": 0 faces left (as drawn), any other value faces right.
  static constexpr int kFaceLeft = 0;
  static constexpr int kFaceRight = 1;

  static CCBPartsNovelVothChara* create(CCNode* parent, CCBReader* reader);
  // Null (logged) when the layout cannot be read.
  static CCBPartsNovelVothChara* createFromCCB(int minivothId);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setMinivothId(int minivothId);
  // Shows the costume's image; a missing image keeps the one shown (logged).
  void setCostume(int costume);
  void setDirection(int direction);
  // Runs "gimmick_<n>"; false (logged) when the layout has no such timeline.
  bool playGimmick(int gimmick);
  // The voice file of one of its voices: "minivoth_<id>_<voice>.hca" (three digits each).
  std::string voiceFile(int voiceId) const;

  int getMinivothId() const { return m_minivothId; }
  int getCostume() const { return m_costume; }
  int getDirection() const { return m_direction; }
  const std::string& getImageFile() const { return m_imageFile; }
  const char* getRunningTimeline() const;
  CCSprite* getSpriteChara() const { return m_spriteChara.get(); }

 private:
  bool hasTimeline(const char* name) const;

  engine::RetainPtr<CCSprite> m_spriteChara;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  int m_minivothId { 0 };
  int m_costume { 0 };
  int m_direction { kFaceLeft };
  std::string m_imageFile;
};

class CCBPartsNovelVothCharaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsNovelVothCharaBuilderLoader, CCBPartsNovelVothChara,
                                                   CCNodeLoader> {};
