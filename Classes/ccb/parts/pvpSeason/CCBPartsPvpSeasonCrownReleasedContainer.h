// @file Popup content: the season support slots the player's crowns have just unlocked, and the
// crowns held.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a popup content node with two labels, one for the unlocked decks and one for the crowns
// held. The part is created from its layout, which binds the labels, and is then filled through
// the two setters.
class CCLabelTTF;

class CCBPartsPvpSeasonCrownReleasedContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  // The layout name that createFromCCB loads.
  static constexpr const char* kLayout = "CCBPartsPvpSeasonCrownReleasedContainer";

  static CCBPartsPvpSeasonCrownReleasedContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonCrownReleasedContainer* createFromCCB();
  // "パーティ1・パーティ3" for the deck numbers.
  static std::string deckText(const std::vector<int>& deckNumbers);

  ~CCBPartsPvpSeasonCrownReleasedContainer() override;
  bool init() override { return CCNode::init(); }
  // Does nothing, as this part registers no loaders of its own.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Replaces the whole deck text, so an empty list clears the label.
  void setReleasedDeckNo(const std::vector<int>& deckNumbers);
  void setCrownCount(int crowns);

  // Null until the layout has bound the label; the part keeps its own reference, so callers must
  // not release it.
  CCLabelTTF* getDeckLabel() const { return m_decks.get(); }
  CCLabelTTF* getCrownLabel() const { return m_crowns.get(); }

 private:
  // Held through retaining pointers, so the labels stay valid for the setters as long as this part
  // lives.
  engine::RetainPtr<CCLabelTTF> m_decks;
  engine::RetainPtr<CCLabelTTF> m_crowns;
};

class CCBPartsPvpSeasonCrownReleasedContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonCrownReleasedContainerBuilderLoader,
                                                   CCBPartsPvpSeasonCrownReleasedContainer, CCNodeLoader> {};
