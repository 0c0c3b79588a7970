// @file The back-member bonus cut-in: the back card's image sliding in from its side.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCSprite.h"

class CCBPartsPvpCutinBackMember : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsPvpCutinBackMember* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The card image of the evolution row.
  void setCard(int cardId, int limitBreakCount);
  // The same image, found through the user card.
  void setUserCardId(const char* userCardId);
  // "Enemy_BackBonus" or "Player_BackBonus".
  void playAnimation(bool enemy);
  void playAnimation(int cardId, int limitBreakCount, bool enemy);

  CCSprite* getCardSprite() const { return m_card.get(); }

 private:
  engine::RetainPtr<CCSprite> m_card;
};

class CCBPartsPvpCutinBackMemberBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCutinBackMemberBuilderLoader, CCBPartsPvpCutinBackMember,
                                                   CCNodeLoader> {};
