// @file Popup content after a level rise.
#include "Classes/ccb/parts/container/CCBPartsContainerLevelUp.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a popup body with the level just reached and, on request, a line about restored points.
// The layout loader binds the two labels by name, and setLevel then writes to whichever of them
// were bound, so the part has to be loaded before the level is set.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerLevelUp";
}  // namespace

CCBPartsContainerLevelUp::~CCBPartsContainerLevelUp() = default;

CCBPartsContainerLevelUp* CCBPartsContainerLevelUp::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerLevelUp>(parent, reader);
}

CCBPartsContainerLevelUp* CCBPartsContainerLevelUp::createFromCCB() {
  return dynamic_cast<CCBPartsContainerLevelUp*>(
      Util::loadCustomParts("CCBPartsContainerLevelUp", CCBPartsContainerLevelUpBuilderLoader::loader()));
}

bool CCBPartsContainerLevelUp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_labelLevel, node, kSource);
  if (isMemberName(name, "ccbLabelRestore_")) return bindMember(m_labelRestore, node, kSource);
  return false;
}

std::string CCBPartsContainerLevelUp::levelText(int level) { return "Lv." + std::to_string(level); }

void CCBPartsContainerLevelUp::setLevel(int level, bool restored) {
  if (m_labelLevel) m_labelLevel->setString(levelText(level).c_str());
  // The restore text is written whatever the flag says; restored decides only whether the label is
  // visible. A layout without this label still gets its level text above.
  if (!m_labelRestore) return;
  m_labelRestore->setString(kRestoreText);
  m_labelRestore->setVisible(restored);
}
