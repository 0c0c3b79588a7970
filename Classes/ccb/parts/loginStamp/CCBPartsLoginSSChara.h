// @file A school character of the login-bonus screens, playing one of five looping timelines.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBReader;

// Read from "CCBPartsLoginSSChara.ccbi"; binds no members. The stored type's timeline runs again
// each time it ends.
class CCBPartsLoginSSChara : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsLoginSSChara";
  enum ELoginSSCharaType { kTukuyo = 100, kZuvozu = 101, kDovuve = 102, kVezura = 103, kRei = 104 };

  static CCBPartsLoginSSChara* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsLoginSSChara* createFromCCB();
  // The timeline of a character type; null for any other type.
  static const char* getAnimationName(int type);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override { return false; }
  void completedAnimationSequenceNamed(const char* name) override;

  void playLoginCharaAnimation(int type);
  int getCharaType() const { return m_type; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void runStoredType();

  int m_type { 0 };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};

class CCBPartsLoginSSCharaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsLoginSSCharaBuilderLoader, CCBPartsLoginSSChara,
                                                   CCNodeLoader> {};
