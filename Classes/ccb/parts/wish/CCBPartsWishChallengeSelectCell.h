// @file One cell of the create-challenge selector: the item to create with its rarity, name and
// points, its up to three materials, and the count buttons that set how many times to create it.
#pragma once

#include <array>

#include "Classes/ccb/parts/button/CCBPartsLongTapCountButtonDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishChallengeMaterialSlot.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Keeps a private copy of one challenge record and the nodes that show it. The count buttons
// report to the cell, and the cell reports to its delegate after a change. Counts set from code
// with setSelectCount are neither drawn nor reported, so updateValue has to follow. The owner must
// call setData again whenever another cell's choice changes the material use.
class CCBPartsWishChallengeSelectCellDelegate;
class CCLabelTTF;
class CCSprite;

class CCBPartsWishChallengeSelectCell : public CCNode,
                                        public CCBMemberVariableAssigner,
                                        public CCBPartsLongTapCountButtonDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishChallengeSelectCell";
  // The two count buttons share one handler, which reads the direction from these tags; the layout
  // must use the same values.
  static constexpr int kTagDown = 100;
  static constexpr int kTagUp = 101;
  // The tag under which the picture sits in the item holder. It is given to showChallenge and used
  // again by getItemPicture.
  static constexpr int kPictureTag = 10;
  static constexpr const char* kCountSound = "se_1000.mp3";

  static CCBPartsWishChallengeSelectCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengeSelectCell* createFromCCB();
  ~CCBPartsWishChallengeSelectCell() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsLongTapCountButton".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The delegate must clear this pointer before it goes away, as the selector does in its
  // destructor.
  void setDelegate(CCBPartsWishChallengeSelectCellDelegate* delegate) { m_delegate = delegate; }
  // Copies the challenge and shows its picture, name, points, rarity and materials.
  void setData(const Data::TWishChallengeParameter* parameter, int eventId);
  // Redraws from m_parameter alone, so it can be repeated at any time without changing a count.
  void updateValue();
  // The count within what the materials allow; whether it changed.
  bool setSelectCount(int count);
  // The count and what the other choices use become 0.
  void resetSelectCount();
  // Static, so a layout can be worked out before any cell has been loaded.
  static CCSize getBaseContentSize() {
    return CCSize(WishChallengeSelectRules::kCellWidth, WishChallengeSelectRules::kCellHeight);
  }
  // Reacts to the button's tag and count; the tap type makes no difference.
  void pressedLongTapButton(CCBPartsLongTapCountButton::eTapType type, CCBPartsLongTapCountButton* button) override;

  const Data::TWishChallengeParameter& getParameter() const { return m_parameter; }
  int getSelectCount() const { return m_parameter.selectCount; }
  CCBPartsLongTapCountButton* getDownButton() const { return m_down.get(); }
  CCBPartsLongTapCountButton* getUpButton() const { return m_up.get(); }
  CCLabelTTF* getCountLabel() const { return m_count.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCSprite* getGraySprite() const { return m_gray.get(); }
  CCSprite* getText1Sprite() const { return m_text1.get(); }
  CCSprite* getText2Sprite() const { return m_text2.get(); }
  CCSprite* getRaritySprite() const { return m_rarity.get(); }
  // May be null, for instance before setData has been called.
  CCSprite* getItemPicture() const;
  // The slot is a direct array index and must lie between 0 and kSlots - 1.
  const WishChallengeMaterialSlot& getSlot(int slot) const { return m_slots[slot]; }

 private:
  void showButton(CCBPartsLongTapCountButton* button, bool enabled);

  CCBPartsWishChallengeSelectCellDelegate* m_delegate { nullptr };  // not retained
  // Holds the count shown on the cell and the use by other choices, which together decide whether
  // one more fits.
  Data::TWishChallengeParameter m_parameter {};
  // Nodes from the layout, null until they are assigned; the drawing code tests them before use.
  engine::RetainPtr<CCNode> m_itemHolder;
  engine::RetainPtr<CCSprite> m_bg;
  engine::RetainPtr<CCSprite> m_rarity;
  engine::RetainPtr<CCSprite> m_star;
  engine::RetainPtr<CCSprite> m_gray;
  engine::RetainPtr<CCSprite> m_text1;
  engine::RetainPtr<CCSprite> m_text2;
  engine::RetainPtr<CCLabelTTF> m_count;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCBPartsLongTapCountButton> m_down;
  engine::RetainPtr<CCBPartsLongTapCountButton> m_up;
  // Zero-based, while the names in the layout count from 1.
  std::array<WishChallengeMaterialSlot, Data::TWishChallengeParameter::kSlots> m_slots;
};

// createFromCCB hands this loader to Util::loadCustomParts to build a cell from its layout.
class CCBPartsWishChallengeSelectCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengeSelectCellBuilderLoader,
                                                   CCBPartsWishChallengeSelectCell, CCNodeLoader> {};
