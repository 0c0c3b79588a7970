// @file One facility of the player's own guild in the facility list.
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListCell.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

// Builds the facility row, either for a layout reader through create or from its own layout
// through createFromCCB; the filling itself is done by the base class.
CCBPartsGuildOwnEquipmentListCell* CCBPartsGuildOwnEquipmentListCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGuildOwnEquipmentListCell>(parent, reader);
}

CCBPartsGuildOwnEquipmentListCell* CCBPartsGuildOwnEquipmentListCell::createFromCCB() {
  // The cast also gives null when the loaded root is of another type.
  return dynamic_cast<CCBPartsGuildOwnEquipmentListCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildOwnEquipmentListCellBuilderLoader::loader()));
}
