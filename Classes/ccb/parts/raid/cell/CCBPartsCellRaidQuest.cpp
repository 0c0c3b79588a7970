// @file One row of the raid quest list.
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuest.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuestDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills one quest row from values its owner passes in and reports the row's two button presses
// back to that owner. While the layout loads, the reader asks this class for its button handlers
// and hands it the named nodes. The setters then write to those nodes and skip any that were not
// bound, so call them after createFromCCB. A press goes from the button through the resolved
// handler to the delegate, with the row itself as the argument.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuest";

void setNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

}  // namespace

CCBPartsCellRaidQuest* CCBPartsCellRaidQuest::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellRaidQuest>(parent, reader);
}

// The first argument stays kLayoutName whichever layout is asked for, so the reverse layout also
// gives this class. A root node of another class makes the cast return null, so check the result.
CCBPartsCellRaidQuest* CCBPartsCellRaidQuest::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsCellRaidQuest*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsCellRaidQuestBuilderLoader::loader()));
}

// Both buttons are of a custom class that the reader finds by name in its library, so the loader
// has to be registered before such a node is read.
void CCBPartsCellRaidQuest::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

// The names must match the layout's strings exactly, including the trailing colon. Another target
// or an unknown name gives nullptr.
SEL_CCControlHandler CCBPartsCellRaidQuest::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButtonQuest:")) return cccontrol_selector(&CCBPartsCellRaidQuest::pressedButtonQuest);
  if (isMemberName(name, "pressedButtonCheck:")) return cccontrol_selector(&CCBPartsCellRaidQuest::pressedButtonCheck);
  return nullptr;
}

// The strings are the layout's names, so a rename has to be made on both sides. A node that the
// layout lacks leaves its member null, which is why the setters test each one.
bool CCBPartsCellRaidQuest::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbControlButtonQuest")) return bindMember(ccbControlButtonQuest, node, kSource);
  if (isMemberName(name, "ccbControlButtonCheck")) return bindMember(ccbControlButtonCheck, node, kSource);
  if (isMemberName(name, "ccbNodeQuestButton")) return bindMember(ccbNodeQuestButton, node, kSource);
  if (isMemberName(name, "ccbLabelTitle")) return bindMember(ccbLabelTitle, node, kSource);
  if (isMemberName(name, "ccbLabelQuestP")) return bindMember(ccbLabelQuestP, node, kSource);
  if (isMemberName(name, "ccbLabelExp")) return bindMember(ccbLabelExp, node, kSource);
  if (isMemberName(name, "ccbLabelBoss")) return bindMember(ccbLabelBoss, node, kSource);
  if (isMemberName(name, "ccbSpriteQuestRank")) return bindMember(ccbSpriteQuestRank, node, kSource);
  if (isMemberName(name, "ccbSpriteCheckIcon")) return bindMember(ccbSpriteCheckIcon, node, kSource);
  return false;
}

void CCBPartsCellRaidQuest::setLabel(const char* title, int vital, int exp, int bossCount) {
  // A null title clears the label instead of reaching setString.
  if (ccbLabelTitle) ccbLabelTitle->setString(title ? title : "");
  setNumber(ccbLabelQuestP.get(), vital);
  setNumber(ccbLabelExp.get(), exp);
  setNumber(ccbLabelBoss.get(), bossCount);
}

void CCBPartsCellRaidQuest::setRankSprite(const std::string& file) {
  showLookedUpImage(ccbSpriteQuestRank.get(), file.c_str());
}

// The quest button is left as it is; a row that changes between open and locked also needs
// setQuestButtonEnabled.
void CCBPartsCellRaidQuest::setVisibleCheckButton(bool visible) {
  if (ccbControlButtonCheck) ccbControlButtonCheck->setVisible(visible);
  if (ccbSpriteCheckIcon) ccbSpriteCheckIcon->setVisible(visible);
}

void CCBPartsCellRaidQuest::setQuestButtonEnabled(bool enabled) {
  if (ccbControlButtonQuest) ccbControlButtonQuest->setEnabled(enabled);
}

// The delegate is a plain pointer, so its owner must clear it with setDelegate(nullptr) if it goes
// away before the row.
void CCBPartsCellRaidQuest::pressedButtonQuest(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedQuestButton(this);
}

void CCBPartsCellRaidQuest::pressedButtonCheck(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedQuestCheckButton(this);
}
