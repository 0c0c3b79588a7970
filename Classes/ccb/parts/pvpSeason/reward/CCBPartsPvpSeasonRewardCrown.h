// @file The crown count badge of a crown reward row, marked once the player has reached it.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Shows a crown count with a clear mark that can be switched on and off. The owner creates it
// through createFromCCB, which loads the layout and binds the label and the sprite, and only then
// sets the count and the mark. The badge does not compare counts itself; the caller decides
// whether it is cleared.
class CCBPartsPvpSeasonRewardCrown : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonRewardCrown";

  static CCBPartsPvpSeasonRewardCrown* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonRewardCrown* createFromCCB();
  // "%d個".
  static std::string crownCountText(int count);

  bool init() override { return CCNode::init(); }
  // Empty because this part has no loaders of its own to register.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setCrownCount(int count);
  // Shows or hides the clear mark.
  void setIsClear(bool clear);

  // Null as long as the layout has not bound the label.
  CCLabelTTF* getCountLabel() const { return m_count.get(); }
  CCSprite* getClearSprite() const { return m_clear.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_count;
  engine::RetainPtr<CCSprite> m_clear;
};

// Supplies the loader that createFromCCB passes along with the layout name.
class CCBPartsPvpSeasonRewardCrownBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonRewardCrownBuilderLoader,
                                                   CCBPartsPvpSeasonRewardCrown, CCNodeLoader> {};
