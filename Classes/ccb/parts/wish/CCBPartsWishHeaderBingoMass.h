// @file One cell of the header's small bingo sheet: task kind, number, cleared and featured looks.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCSprite;

// Timelines "default", "bingo_clear_in", "bingo_clear_loop", "bingo_focus", "bingo_focus_loop".
class CCBPartsWishHeaderBingoMass : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishHeaderBingoMass";

  static CCBPartsWishHeaderBingoMass* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishHeaderBingoMass() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  virtual void clearedBingoMass();
  virtual void setNumber(int number);
  // Backgrounds by task kind (1 and 2 share one); another kind keeps the background. The clear
  // stamp is always set.
  virtual void setMass(int kind);
  virtual void playAnimation(const char* name);
  virtual void setMaterial(int itemId);
  virtual void setChallenge(int rarity, const char* imagePath);
  virtual void setFreeMass();
  virtual void featuredBingoMass();
  virtual void featureInBingoMass();
  virtual void unFeatureBingoMass();
  virtual void clearInBingoMass();
  void resetBingoMass() { m_cleared = false; }
  bool isClear() const { return m_cleared; }

  CCSprite* getMassSprite() const { return m_mass.get(); }
  CCSprite* getNumberSprite() const { return m_number.get(); }
  CCSprite* getStarSprite() const { return m_star.get(); }
  CCSprite* getItemIcon() const { return m_itemIcon.get(); }
  CCSprite* getFocusNumberSprite() const { return m_focusNumber.get(); }
  CCSprite* getClearStamp() const { return m_clearStamp.get(); }

 private:
  engine::RetainPtr<CCSprite> m_mass;
  engine::RetainPtr<CCSprite> m_number;
  engine::RetainPtr<CCSprite> m_star;
  engine::RetainPtr<CCSprite> m_itemIcon;
  engine::RetainPtr<CCSprite> m_focusNumber;
  engine::RetainPtr<CCSprite> m_clearStamp;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  bool m_cleared { false };
};

class CCBPartsWishHeaderBingoMassBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishHeaderBingoMassBuilderLoader,
                                                   CCBPartsWishHeaderBingoMass, CCNodeLoader> {};
