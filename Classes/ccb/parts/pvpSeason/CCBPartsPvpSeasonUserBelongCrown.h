// @file The crown count badge of the season opponent list's cells.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"

// A small layout part that shows one crown count. It is built through its loader, either by a
// reader as part of a larger layout or on its own from its layout file; the reader then binds the
// label, and the owner sets the count afterwards.
class CCBPartsPvpSeasonUserBelongCrown : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonUserBelongCrown";

  static CCBPartsPvpSeasonUserBelongCrown* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonUserBelongCrown* createFromCCB();
  // "%d", or "-" for a negative count.
  static std::string crownText(int count);

  bool init() override { return CCNode::init(); }
  // Nothing to register: the one member this part binds is a plain label.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setCrownCount(int count);
  CCLabelTTF* getCountLabel() const { return m_count.get(); }

 private:
  // Null until the layout binds it, so getCountLabel() can answer null.
  engine::RetainPtr<CCLabelTTF> m_count;
};

class CCBPartsPvpSeasonUserBelongCrownBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonUserBelongCrownBuilderLoader,
                                                   CCBPartsPvpSeasonUserBelongCrown, CCNodeLoader> {};
