// @file The bond level-up animation: the raised card, a bond gauge and one timeline for each animation type.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBPartsCardBelovedUpAnimeDelegate;
class CCBPartsGaugeCardBeloved;

// Prepared with createCard and initBelovedUpAnimation, then played; the gauge shows the points
// before while the timeline runs and the points after once it has ended or was skipped.
class CCBPartsCardBelovedUpAnime : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCardBelovedUpAnime";
  // Animation types 0 to 3; others play type 0.
  static constexpr int kTypeCount = 4;

  ~CCBPartsCardBelovedUpAnime() override;
  static CCBPartsCardBelovedUpAnime* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsCardBelovedUpAnime* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The card's thumbnail in the card node; false when the card node is missing.
  bool createCard(const char* userCardId);
  // The gauge's points before and after the rise, and the bond limit.
  void setPoints(int before, int after, int max);
  // Chooses the timeline; without showGauge the gauge stays hidden. False when the layout has
  // no timeline for the type.
  bool initBelovedUpAnimation(int type, bool showGauge);
  void playBelovedUpAnimation();
  // Ends a running animation at once, as if its timeline had ended.
  void skipAnimation();
  bool isPlaying() const { return m_playing; }
  void setDelegate(CCBPartsCardBelovedUpAnimeDelegate* delegate) { m_delegate = delegate; }

  static std::string timelineName(int type);
  CCNode* getNodeCard() const { return m_nodeCard.get(); }
  CCBPartsGaugeCardBeloved* getGauge() const { return m_gauge.get(); }

 private:
  void finish();

  engine::RetainPtr<CCNode> m_nodeCard;
  engine::RetainPtr<CCBPartsGaugeCardBeloved> m_gauge;
  CCBAnimationManager* m_animationManager { nullptr };   // the reader's, not retained
  CCBPartsCardBelovedUpAnimeDelegate* m_delegate { nullptr };  // not retained
  std::string m_timeline;
  int m_before { 0 };
  int m_after { 0 };
  int m_max { 1 };
  bool m_playing { false };
};

class CCBPartsCardBelovedUpAnimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardBelovedUpAnimeBuilderLoader, CCBPartsCardBelovedUpAnime,
                                                   CCNodeLoader> {};
