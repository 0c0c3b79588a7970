// @file The bar of two tabs; the current tab's button is disabled.
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"

#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Binds the two tab buttons of the layout and keeps the current tab as one number, shown by which
// button is disabled. A tap goes through tabButtonClicked, which changes the number and tells the
// delegate; only setCurrentTab brings the buttons in line with it. The setters for titles, images,
// position and priority skip unbound buttons, so they have an effect only once the layout has
// assigned them.
const char* const kSource = "Classes/ccb/parts/common/CCBPartsTwoTabs";
const char* const kTabSound = "se_1005.mp3";

}  // namespace

// The bound members release themselves.
CCBPartsTwoTabs::~CCBPartsTwoTabs() = default;

CCBPartsTwoTabs* CCBPartsTwoTabs::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsTwoTabs>(parent, reader);
}

bool CCBPartsTwoTabs::init() {
  return CCNode::init();
}

void CCBPartsTwoTabs::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsTwoTabs::onEnter() {
  CCNode::onEnter();
  // Shows a tab that was chosen before the buttons were bound, or tapped without the owner
  // answering with setCurrentTab. With no choice made, the stored 2100 disables the first tab.
  setCurrentTab(m_currentTab);
}

SEL_MenuHandler CCBPartsTwoTabs::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsTwoTabs::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "tabButtonClicked:")) return cccontrol_selector(&CCBPartsTwoTabs::tabButtonClicked);
  return nullptr;
}

bool CCBPartsTwoTabs::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButtonTab01_")) return bindMember(m_tab01, node, kSource);
  if (isMemberName(name, "ccbButtonTab02_")) return bindMember(m_tab02, node, kSource);
  return false;
}

void CCBPartsTwoTabs::completedAnimationSequenceNamed(const char* /*name*/) {}

CCControlButton* CCBPartsTwoTabs::getTabButton(int tab) const {
  if (tab == kTabFirst) return m_tab01.get();
  if (tab == kTabSecond) return m_tab02.get();
  return nullptr;
}

void CCBPartsTwoTabs::tabButtonClicked(CCObject* sender, CCControlEvent /*event*/) {
  SoundManager::sharedSoundManager()->playSe(kTabSound, false);
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  // The tag goes on unchecked, so the buttons' tags in the layout have to be the ETabType values
  // 2100 and 2101.
  m_currentTab = node->getTag();
  if (m_delegate) m_delegate->tabClicked(static_cast<ETabType>(m_currentTab));
}

void CCBPartsTwoTabs::setCurrentTab(int tab) {
  m_currentTab = tab;
  // Enabling both first means the former tab need not be known: 2101 after 2100 leaves the first
  // tab tappable and the second disabled.
  if (m_tab01) m_tab01->setEnabled(true);
  if (m_tab02) m_tab02->setEnabled(true);
  if (CCControlButton* current = getTabButton(tab)) current->setEnabled(false);
}

void CCBPartsTwoTabs::setButtonTitle(const char* first, const char* second) {
  // The disabled state is included because the current tab is the one shown in it.
  const CCControlState states[] = { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled };
  for (CCControlState state : states) {
    if (m_tab01) m_tab01->setTitleForState(first, state);
    if (m_tab02) m_tab02->setTitleForState(second, state);
  }
}

void CCBPartsTwoTabs::setTouchPriority(int priority) {
  if (!m_tab01 || !m_tab02) return;
  m_tab01->setTouchPriority(priority);
  m_tab02->setTouchPriority(priority);
}

void CCBPartsTwoTabs::setImageTwoButton(int tab, const char* fileName) {
  CCControlButton* button = getTabButton(tab);
  if (!button) return;
  CCScale9Sprite* sprite = CCScale9Sprite::create(fileName);
  if (sprite) button->setBackgroundSpriteForState(sprite, CCControlStateDisabled);
  // Done even when no sprite could be made. The stored tab is not changed, so the next
  // setCurrentTab, the one on entering included, decides the enabled states anew.
  if (tab == kTabSecond) button->setEnabled(false);
}

void CCBPartsTwoTabs::setImageTwoButton(int tab, const char* fileName, CCControlState state) {
  CCControlButton* button = getTabButton(tab);
  if (!button) return;
  CCScale9Sprite* sprite = CCScale9Sprite::create(fileName);
  // A failed image leaves both the old background and the old size.
  if (!sprite) return;
  button->setBackgroundSpriteForState(sprite, state);
  // The size is given to the button without a state, so the last image loaded through this
  // overload decides it.
  button->setPreferredSize(sprite->getContentSize());
}

void CCBPartsTwoTabs::setPositionXTwoButton(int tab, float x) {
  if (CCControlButton* button = getTabButton(tab)) button->setPositionX(x);
}
