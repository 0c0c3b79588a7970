// @file The rescue raid's class party panel.
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellDeckForm.h"

#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroup.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

// Shows the party panel for one class attribute, with a background that changes to match.
// setDeckData is the full refresh: it updates the list, then the background, then applies the card
// status type held by the game data. updateList and changeBG can also be called alone, and both
// record the attribute.
CCBPartsRaidReverseCellDeckForm* CCBPartsRaidReverseCellDeckForm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidReverseCellDeckForm>(parent, reader);
}

bool CCBPartsRaidReverseCellDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbSpriteCellDeckBG_")) return bindMember(m_background, node, sourceName());
  return CCBPartsRaidCellDeckForm::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsRaidReverseCellDeckForm::setDeckData(int classAttribute) {
  updateList(classAttribute);
  changeBG(classAttribute);
  applyStatusType(Data::GameDataManager::sharedManager()->getCardThumbStatusType());
}

void CCBPartsRaidReverseCellDeckForm::updateList(int classAttribute) {
  // Stored first because the base update takes no attribute argument.
  m_attribute = classAttribute;
  CCBPartsRaidCellDeckForm::updateList();
}

void CCBPartsRaidReverseCellDeckForm::changeBG(int classAttribute) {
  const char* image = RaidDeckRules::backgroundImage(classAttribute);
  // An attribute without an image leaves the background as it is and, when changeBG is called
  // alone, the stored attribute too.
  if (!image) return;
  m_attribute = classAttribute;
  if (!m_background) return;
  // If no texture comes back, the previous background stays.
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true)) {
    m_background->setTexture(texture);
  }
}
