// @file One material icon of the conversion picture with its count in up to four digit sprites of
// the sheet "onegai_pvp_material".
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsWishItemConversionItem : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishItemConversionItem";
  static constexpr int kDigitSprites = 4;

  static CCBPartsWishItemConversionItem* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishItemConversionItem() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The consumable item's picture (when the item exists) and the lowest four digits of the count,
  // the highest in sprite 1; a digit whose frame is missing is skipped.
  void setData(int itemId, int count);

  CCNode* getAll() const { return m_all.get(); }
  CCSprite* getIcon() const { return m_icon.get(); }
  CCSprite* getNumber(int k) const;  // 1 to 4

 private:
  engine::RetainPtr<CCNode> m_all;
  engine::RetainPtr<CCSprite> m_icon;
  std::array<engine::RetainPtr<CCSprite>, kDigitSprites> m_numbers;
};

class CCBPartsWishItemConversionItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishItemConversionItemBuilderLoader,
                                                   CCBPartsWishItemConversionItem, CCNodeLoader> {};
