// @file The content of the room deck's leader confirmation.
#include "Classes/ccb/parts/miniVoth/CCBPartsPopupContainerConfirmLeader.h"

#include <cstdio>

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"

using namespace Zorvik::CCB::Parts;

CCBPartsPopupContainerConfirmLeader* CCBPartsPopupContainerConfirmLeader::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPopupContainerConfirmLeader>(parent, reader);
}

// Null when the layout loads but its root is of another class: the dynamic_cast turns a wrong root
// type into null instead of a bad pointer.
CCBPartsPopupContainerConfirmLeader* CCBPartsPopupContainerConfirmLeader::createFromCCB() {
  return dynamic_cast<CCBPartsPopupContainerConfirmLeader*>(
      Util::loadCustomParts(kLayout, CCBPartsPopupContainerConfirmLeaderBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsPopupContainerConfirmLeader::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                                   const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupContainerConfirmLeader::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                       const char* /*name*/) {
  return nullptr;
}

bool CCBPartsPopupContainerConfirmLeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSettingLabel_")) return bindMember(m_setting, node, kLayout);
  if (isMemberName(name, "ccbCharaSprite_")) return bindMember(m_charaSprite, node, kLayout);
  return false;
}

// Looks the name up in the master data and falls back to kNoName when there is no row. The sprite
// name is built from the id in both cases, so the picture does not depend on the lookup.
void CCBPartsPopupContainerConfirmLeader::setMinivothCharacterId(int minivothCharacterId) {
  MMinivothCharacter master;
  const bool found = Data::MiniVothDataWork().getMMinivothCharacter(minivothCharacterId, &master);
  setData(MiniVothUtil::getMinivothCharacterSprite(minivothCharacterId), found ? master.name : kNoName);
}

// Takes the name from the record the caller already holds, so no master lookup runs and kNoName is
// never used here.
void CCBPartsPopupContainerConfirmLeader::setMinivothCharacterData(const Data::TVothCharaInfo& info) {
  setData(MiniVothUtil::getMinivothCharacterSprite(info.mMinivothCharacter.minivothCharacterId),
          info.mMinivothCharacter.name);
}

// Both setters end here. Label and sprite are each optional: a layout that lacks one still gets
// the other filled.
void CCBPartsPopupContainerConfirmLeader::setData(const std::string& spriteName, const std::string& name) {
  char text[128];
  // snprintf writes at most 127 bytes and the terminator, so a long name cuts the question short
  // but cannot overrun the buffer.
  std::snprintf(text, sizeof text, "%sを\nリーダーに設定しますか？", name.c_str());
  if (m_setting) m_setting->setString(text);
  if (!m_charaSprite) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(spriteName, true);
  // When no texture comes back the sprite keeps the one it had.
  if (texture) m_charaSprite->setTexture(texture);
}
