// @file One round of the circle's round history: its number, rank and points beside the owner's
// partner card.
#pragma once

#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a history row that is filled in two steps: the layout reader binds its nodes, then
// setData copies one record into them. The record is a plain struct, so the page can assemble it
// from the owner's detail and a round.
class CCBPartsThumb;
class CCLabelTTF;

class CCBPartsWishRoundHistoryCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishRoundHistoryCell";

  // What one row shows.
  struct TDispPatam {
    // Held by value, so a row does not depend on the history it was built from.
    Work::PartnerDetail partner;
    int roundId { 0 };
    int rank { 0 };
    int point { 0 };
  };

  static CCBPartsWishRoundHistoryCell* create(CCNode* parent, CCBReader* reader);
  // Read from its layout file; null when it cannot be read.
  static CCBPartsWishRoundHistoryCell* createFromCCB();
  // Fixed and available without an instance, so rows can be measured before any is loaded.
  static CCSize getBaseSize() { return CCSize(320.0f, 107.0f); }

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // May be called again to show another round; each call overwrites the texts and the card.
  void setData(const TDispPatam* data);

  CCLabelTTF* getRoundLabel() const { return m_round.get(); }
  CCLabelTTF* getRankLabel() const { return m_rank.get(); }
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }

 private:
  // Null until the layout binds them, so the getters above can return null.
  engine::RetainPtr<CCLabelTTF> m_round;
  engine::RetainPtr<CCLabelTTF> m_rank;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
};

class CCBPartsWishRoundHistoryCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishRoundHistoryCellBuilderLoader,
                                                   CCBPartsWishRoundHistoryCell, CCNodeLoader> {};
