// @file The confirmation of consumable items used as material.
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseItemContainer.h"

#include "engine/scene/CCLabelTTF.h"

// Hands the coins, chance and count to the base class's showCommon with the wording for items;
// unlike the confirmation of students, it sets no warning text and adds no mark.
CCBPartsEnhanceAskUseItemContainer::~CCBPartsEnhanceAskUseItemContainer() = default;

CCBPartsEnhanceAskUseItemContainer* CCBPartsEnhanceAskUseItemContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEnhanceAskUseItemContainer>(parent, reader);
}

void CCBPartsEnhanceAskUseItemContainer::setParameter(unsigned int coin, float chance, unsigned int count) {
  showCommon(coin, chance, count, "個のアイテムが選択されています。");
}
