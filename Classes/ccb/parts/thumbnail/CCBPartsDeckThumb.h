// @file The card tile of the deck-editing picker: reports its tap as the touch starts and its
// long press by user card id, and shows the deck slot number.
#pragma once

#include "Classes/ccb/parts/thumbnail/CCBPartsThumbBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsDeckThumbDelegate;

class CCBPartsDeckThumb : public CCBPartsThumbBase {
 public:
  static CCBPartsDeckThumb* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsDeckThumb() override;

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setCardId(int cardId, int limitBreakCount);
  // The attack, defence and total texts and the ids only; nothing is drawn.
  void setIUserCard(const IUserCard& card);
  void setCost(int cost) { setCostValue(cost); }
  // The slot-number label; slots 1 to 5 take their number image.
  void setDispNoVisible(bool visible);
  void setDeckSlotNumber(int number) { m_deckSlotNumber = number; }
  int getDeckSlotNumber() const { return m_deckSlotNumber; }
  void setDelegate(CCBPartsDeckThumbDelegate* delegate) { m_delegate = delegate; }
  CCSprite* getPartyNum() const { return m_partyNum.get(); }

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  void longClickListener(float dt) override;

 protected:
  const char* sourceName() const override { return "CCBPartsDeckThumb"; }
  bool statusLineAllowed() const override { return true; }

 private:
  engine::RetainPtr<CCSprite> m_partyNum;
  int m_deckSlotNumber { 0 };
  CCBPartsDeckThumbDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsDeckThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDeckThumbBuilderLoader, CCBPartsDeckThumb, CCNodeLoader> {};
