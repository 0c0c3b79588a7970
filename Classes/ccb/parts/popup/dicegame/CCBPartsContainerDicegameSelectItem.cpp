// @file The dice item-use panel.
#include "Classes/ccb/parts/popup/dicegame/CCBPartsContainerDicegameSelectItem.h"

#include "Classes/ccb/parts/popup/dicegame/CCBPartsContainerDicegameSelectItemDelegate.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"

using namespace Zorvik::CCB::Parts;

// Supplies the dice-specific parts of the two-slot panel: the point limit and the report to a
// delegate. The base class calls maxValue on presses that try to add an item, and tellDelegate
// after each valid press and on clearing.
CCBPartsContainerDicegameSelectItem* CCBPartsContainerDicegameSelectItem::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerDicegameSelectItem>(parent, reader);
}

CCBPartsContainerDicegameSelectItem::~CCBPartsContainerDicegameSelectItem() { m_delegate = nullptr; }

int CCBPartsContainerDicegameSelectItem::maxValue() const {
  // Existence is tested first so that only a missing setting gives the default of 10; a configured
  // number is used as it is.
  if (!Data::CommonDataWork::getMConfigValue(Data::MConfigKey::DICEGAME_DICE_POINT_MAX)) return kDefaultMaxPoints;
  return Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::DICEGAME_DICE_POINT_MAX);
}

void CCBPartsContainerDicegameSelectItem::tellDelegate(int itemId, int count) {
  // The delegate is optional, and without one the choice can still be read through the base class
  // getters.
  if (m_delegate) m_delegate->selectUseItemId(itemId, count);
}
