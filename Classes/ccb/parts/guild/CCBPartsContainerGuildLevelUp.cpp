// @file The content of the guild level-up popup.
#include "Classes/ccb/parts/guild/CCBPartsContainerGuildLevelUp.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Loads the level-up content from its layout, binds three labels and writes two levels into them
// as text. setData passes both levels through one helper, so they share the same format.
constexpr const char* kSource = "CCBPartsContainerGuildLevelUp.cpp";

void setLevel(CCLabelTTF* label, int level) {
  if (!label) return;
  // "Lv." with the longest 32-bit number takes 15 bytes including the terminator, well within 32.
  char text[32];
  std::snprintf(text, sizeof text, "Lv.%d", level);
  label->setString(text);
}
}  // namespace

CCBPartsContainerGuildLevelUp* CCBPartsContainerGuildLevelUp::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerGuildLevelUp>(parent, reader);
}

CCBPartsContainerGuildLevelUp* CCBPartsContainerGuildLevelUp::createFromCCB() {
  return dynamic_cast<CCBPartsContainerGuildLevelUp*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerGuildLevelUpBuilderLoader::loader()));
}

bool CCBPartsContainerGuildLevelUp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelValueBefore_")) return bindMember(m_before, node, kSource);
  if (isMemberName(name, "ccbLabelValueAfter_")) return bindMember(m_after, node, kSource);
  // setData leaves this label as the layout made it; callers reach it through getLabelInfo.
  if (isMemberName(name, "ccbLabelInfo_")) return bindMember(m_info, node, kSource);
  return false;
}

void CCBPartsContainerGuildLevelUp::setData(int before, int after) {
  // Each label is tested by itself, so a missing one does not stop the other: setData(3, 4) gives
  // "Lv.3" and "Lv.4".
  setLevel(m_before.get(), before);
  setLevel(m_after.get(), after);
}
