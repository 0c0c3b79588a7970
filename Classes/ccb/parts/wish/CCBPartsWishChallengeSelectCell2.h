// @file The compact card of a create challenge: its picture, rarity, name and materials with
// their stock and shortage, without count buttons.
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishChallengeMaterialSlot.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a card node whose child nodes are bound by name through onAssignCCBMemberVariable() and
// held in retaining pointers. The challenge record is kept by value, so getParameter() hands out a
// reference to the card's own copy, good only while the card lives. The label and sprite getters
// give null until a node has been bound.
class CCLabelTTF;
class CCSprite;

class CCBPartsWishChallengeSelectCell2 : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishChallengeSelectCell2";
  static constexpr int kPictureTag = 10;

  static CCBPartsWishChallengeSelectCell2* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengeSelectCell2* createFromCCB();
  ~CCBPartsWishChallengeSelectCell2() override;
  bool init() override { return CCNode::init(); }
  // An empty hook: this part registers no extra node loaders while its layout loads.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(const Data::TWishChallengeParameter* parameter, int eventId);
  void updateValue();

  const Data::TWishChallengeParameter& getParameter() const { return m_parameter; }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCSprite* getRaritySprite() const { return m_rarity.get(); }
  CCSprite* getItemPicture() const;
  // There is no range check here: slot must lie between 0 and kSlots - 1.
  const WishChallengeMaterialSlot& getSlot(int slot) const { return m_slots[slot]; }

 private:
  // Value-initialised, so getParameter() can be read even before setData() has been called.
  Data::TWishChallengeParameter m_parameter {};
  engine::RetainPtr<CCNode> m_itemHolder;
  engine::RetainPtr<CCSprite> m_bg;
  engine::RetainPtr<CCSprite> m_rarity;
  engine::RetainPtr<CCSprite> m_star;
  engine::RetainPtr<CCLabelTTF> m_name;
  // Sized by the record's own kSlots, which ties the number of slots on the card to that of the
  // data.
  std::array<WishChallengeMaterialSlot, Data::TWishChallengeParameter::kSlots> m_slots;
};

class CCBPartsWishChallengeSelectCell2BuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengeSelectCell2BuilderLoader,
                                                   CCBPartsWishChallengeSelectCell2, CCNodeLoader> {};
