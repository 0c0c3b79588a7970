// @file The bar of three tabs; the current tab's button is disabled.
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"

#include "Classes/ccb/parts/common/CCBPartsThreeTabsDelegate.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Turns taps on three layout buttons into delegate calls and shows the current tab by disabling
// its button. The reader binds the buttons and the click handler by name. A tap stores and reports
// the sender's tag, and the buttons change only when setCurrentTab is called.
const char* const kSource = "Classes/ccb/parts/common/CCBPartsThreeTabs";
const char* const kTabSound = "se_1005.mp3";
// The order matters: entry i fills m_tabs[i], which getTabButton reads as tab 2000 + i.
const char* const kMemberNames[CCBPartsThreeTabs::kTabCount] = { "ccbButtonTab01_", "ccbButtonTab02_",
                                                                  "ccbButtonTab03_" };

}  // namespace

// The bound members release themselves.
CCBPartsThreeTabs::~CCBPartsThreeTabs() = default;

CCBPartsThreeTabs* CCBPartsThreeTabs::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsThreeTabs>(parent, reader);
}

bool CCBPartsThreeTabs::init() {
  return CCNode::init();
}

void CCBPartsThreeTabs::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsThreeTabs::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsThreeTabs::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The name has to match the layout's selector exactly, colon included.
  if (isMemberName(name, "tabButtonClicked:")) return cccontrol_selector(&CCBPartsThreeTabs::tabButtonClicked);
  return nullptr;
}

bool CCBPartsThreeTabs::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kTabCount; ++i) {
    if (isMemberName(name, kMemberNames[i])) return bindMember(m_tabs[i], node, kSource);
  }
  return false;
}

void CCBPartsThreeTabs::completedAnimationSequenceNamed(const char* /*name*/) {}

CCControlButton* CCBPartsThreeTabs::getTabButton(int tab) const {
  // Tab 2001 gives index 1; 1999 and 2003 give -1 and 3, which fall outside the array and answer
  // null.
  int index = tab - kTabFirst;
  if (index < 0 || index >= kTabCount) return nullptr;
  return m_tabs[index].get();
}

void CCBPartsThreeTabs::tabButtonClicked(CCObject* sender, CCControlEvent /*event*/) {
  SoundManager::sharedSoundManager()->playSe(kTabSound, false);
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  // Stored before the delegate is called, so getCurrentTab already answers the new tab inside
  // tabClicked. The buttons in the layout need the tags 2000 to 2002 for this to match ETabType.
  m_currentTab = node->getTag();
  if (m_delegate) m_delegate->tabClicked(static_cast<ETabType>(m_currentTab));
}

void CCBPartsThreeTabs::setCurrentTab(int tab) {
  // All three are enabled first because the bar does not record which one was disabled.
  // m_currentTab is not touched here, so it still holds the last tapped tab.
  for (const auto& button : m_tabs) {
    if (button) button->setEnabled(true);
  }
  if (CCControlButton* current = getTabButton(tab)) current->setEnabled(false);
}

void CCBPartsThreeTabs::setButtonTitle(const char* first, const char* second, const char* third) {
  const char* titles[kTabCount] = { first, second, third };
  for (int i = 0; i < kTabCount; ++i) {
    // A button that failed to bind is null and is passed over, while the others still get their
    // own titles.
    if (m_tabs[i]) m_tabs[i]->setTitleForState(titles[i], CCControlStateNormal);
  }
}

void CCBPartsThreeTabs::setPriority(int priority) {
  for (const auto& button : m_tabs) {
    if (button) button->setTouchPriority(priority);
  }
}
