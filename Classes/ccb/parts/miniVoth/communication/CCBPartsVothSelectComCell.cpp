// @file One communication to choose for a mini character.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectComCell.h"

#include "Classes/ccb/parts/miniVoth/VothCommunicationRules.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Binds the layout's sprites and labels to one choice cell, fills them from a communication row
// and passes each tap on with that row's id. The layout read comes first, since it assigns the
// members that setCommunication then fills. The owner also sets a delegate, and pressedButton
// hands it the stored id, so the row itself need not be kept. A sprite or label that was not bound
// is skipped when the row is shown.
const char* const kSource = "CCBPartsVothSelectComCell";

// An empty path or a texture that cannot be had leaves the sprite with the picture it already
// shows.
void showImage(CCSprite* sprite, const std::string& image) {
  if (!sprite || image.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  if (texture) sprite->setTexture(texture);
}

}  // namespace

CCBPartsVothSelectComCell* CCBPartsVothSelectComCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothSelectComCell>(parent, reader);
}

CCBPartsVothSelectComCell* CCBPartsVothSelectComCell::createFromCCB() {
  return dynamic_cast<CCBPartsVothSelectComCell*>(
      Util::loadCustomParts(kLayout, CCBPartsVothSelectComCellBuilderLoader::loader()));
}

CCBPartsVothSelectComCell::~CCBPartsVothSelectComCell() { m_delegate = nullptr; }

SEL_MenuHandler CCBPartsVothSelectComCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                         const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothSelectComCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors and members are matched for this cell only; a different target gets null here and
  // false in onAssignCCBMemberVariable.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothSelectComCell::pressedButton);
  return nullptr;
}

bool CCBPartsVothSelectComCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCommIconSprite_")) return bindMember(m_iconSprite, node, kSource);
  if (isMemberName(name, "ccbWaitTimeSprite_")) return bindMember(m_waitTimeSprite, node, kSource);
  if (isMemberName(name, "ccbFriendPointLabel_")) return bindMember(m_friendPointLabel, node, kSource);
  if (isMemberName(name, "ccbRedPointLabel_")) return bindMember(m_redPointLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_background, node, kSource);
  return false;
}

void CCBPartsVothSelectComCell::setCommunication(const Data::TVothCommunication& row) {
  // Stored whether or not the nodes are bound, because a tap reports this id; until a row is set
  // it is 0.
  m_communicationId = row.minivothCommunicationId;
  showImage(m_iconSprite.get(), row.iconImagePath);
  showImage(m_waitTimeSprite.get(), VothCommunicationRules::timeBadgeImage(row.intervalMinutes));
  showImage(m_background.get(), VothCommunicationRules::cellBackground(row.isSpecial));
  if (m_friendPointLabel) m_friendPointLabel->setString(VothCommunicationRules::gainText(row.exp).c_str());
  if (m_redPointLabel) m_redPointLabel->setString(VothCommunicationRules::gainText(row.boardPoint).c_str());
}

void CCBPartsVothSelectComCell::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Without a delegate the tap is dropped.
  if (m_delegate) m_delegate->pressedSelectComCell(m_communicationId);
}
