// @file The win/lose panel of the boss popups.
#include "Classes/ccb/parts/quest/CCBPartsQuestBossPopupContents.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Binds the two result nodes and three labels of a popup panel and switches between the nodes. The
// labels are only bound and held; no code here changes their text. Both nodes keep the visibility
// the layout gave them until setVisibleWin() is first called.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestBossPopupContents";

}  // namespace

CCBPartsQuestBossPopupContents* CCBPartsQuestBossPopupContents::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestBossPopupContents>(parent, reader);
}

CCBPartsQuestBossPopupContents* CCBPartsQuestBossPopupContents::createFromCCB() {
  // The cast also gives null when the layout's root is some other class, so callers must check the
  // result before use.
  return dynamic_cast<CCBPartsQuestBossPopupContents*>(Util::loadCustomParts(
      "CCBPartsQuestBossPopupContents", CCBPartsQuestBossPopupContentsBuilderLoader::loader()));
}

bool CCBPartsQuestBossPopupContents::init() { return CCNode::init(); }

SEL_MenuHandler CCBPartsQuestBossPopupContents::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}
SEL_CCControlHandler CCBPartsQuestBossPopupContents::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsQuestBossPopupContents::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "winNode")) return bindMember(m_winNode, node, kSource);
  // This name starts with a capital L, unlike the other four, and has to agree with the spelling
  // used in the layout.
  if (isMemberName(name, "LoseNode")) return bindMember(m_loseNode, node, kSource);
  if (isMemberName(name, "winLabel")) return bindMember(m_winLabel, node, kSource);
  if (isMemberName(name, "loseLabel")) return bindMember(m_loseLabel, node, kSource);
  if (isMemberName(name, "loseLabelRed")) return bindMember(m_loseLabelRed, node, kSource);
  return false;
}

void CCBPartsQuestBossPopupContents::setVisibleWin(bool win) {
  // The nodes are checked separately, so a panel with just one of them bound still shows or hides
  // that one.
  if (m_winNode) m_winNode->setVisible(win);
  if (m_loseNode) m_loseNode->setVisible(!win);
}
