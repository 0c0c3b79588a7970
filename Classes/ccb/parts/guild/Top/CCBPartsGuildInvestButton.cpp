// @file The guild top's button part.
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildInvestButton.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Turns presses on the guild top's button part into scene changes. While the layout is read, the
// binding method hands over the part's nodes and the selector method maps three selector names to
// the press handlers, which share the helper below. The remaining methods adjust the bound nodes,
// and each does nothing if its node was absent from the layout.
constexpr const char* kSource = "CCBPartsGuildInvestButton.cpp";

// Without a SceneManager instance the press is dropped and the current scene stays.
void open(int sceneId) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(sceneId, false);
}
}  // namespace

CCBPartsGuildInvestButton* CCBPartsGuildInvestButton::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildInvestButton>(parent, reader);
}

CCBPartsGuildInvestButton* CCBPartsGuildInvestButton::createFromCCB() {
  // The cast gives null both for a failed load and for a root node of another class, so callers
  // need just one null check.
  return dynamic_cast<CCBPartsGuildInvestButton*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildInvestButtonBuilderLoader::loader()));
}

bool CCBPartsGuildInvestButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Claims only names addressed to this object; false leaves the name unclaimed for the reader.
  if (target != this) return false;
  if (isMemberName(name, "ccbButtonInvest_")) return bindMember(m_buttonInvest, node, kSource);
  if (isMemberName(name, "ccbLabelInvest_")) return bindMember(m_labelInvest, node, kSource);
  if (isMemberName(name, "ccbSpriteNew_")) return bindMember(m_spriteNew, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildInvestButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildInvestButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressInvest:")) return cccontrol_selector(&CCBPartsGuildInvestButton::pressInvest);
  if (isMemberName(name, "pressShop:")) return cccontrol_selector(&CCBPartsGuildInvestButton::pressShop);
  if (isMemberName(name, "pressEquipment:")) return cccontrol_selector(&CCBPartsGuildInvestButton::pressEquipment);
  return nullptr;
}

void CCBPartsGuildInvestButton::onEnter() {
  CCNode::onEnter();
  // CCNode::onEnter has entered the children by now. In cocos2d-x lower priorities are served
  // first, so -100 puts the button ahead of handlers at 0.
  if (m_buttonInvest) m_buttonInvest->setTouchPriority(kButtonTouchPriority);
}

void CCBPartsGuildInvestButton::setButtonEnable(bool enable) {
  if (m_buttonInvest) m_buttonInvest->setEnabled(enable);
}

void CCBPartsGuildInvestButton::setNewSpriteVisible(bool visible) {
  if (m_spriteNew) m_spriteNew->setVisible(visible);
}

void CCBPartsGuildInvestButton::setImage(const char* name) {
  // The member bound as a label is a CCSprite, so the caption changes by swapping its picture, not
  // by setting text.
  if (m_labelInvest) showLookedUpImage(m_labelInvest.get(), name);
}

void CCBPartsGuildInvestButton::pressInvest(CCObject* /*sender*/, CCControlEvent /*event*/) { open(kSceneIdInvest); }

void CCBPartsGuildInvestButton::pressShop(CCObject* /*sender*/, CCControlEvent /*event*/) { open(kSceneIdShop); }

void CCBPartsGuildInvestButton::pressEquipment(CCObject* /*sender*/, CCControlEvent /*event*/) {
  open(kSceneIdEquipment);
}
