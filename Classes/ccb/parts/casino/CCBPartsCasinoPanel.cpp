// @file The poker table's title board: the normal and high boards, ten double-up lamps, the success lights and the logo.
#include "Classes/ccb/parts/casino/CCBPartsCasinoPanel.h"

#include <cstdio>
#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives the poker title board: the board images, a row of lamps that shows progress, the success
// lights and the logo. m_lightCount is the shared state: it is both the number of lamps lit so far
// and the index of the next one, so lighting advances it while blinking does not. Playing the
// panel switch clears that progress, so lamps have to be set after it. Of the panel's own
// timelines, only the end of the switch back is passed to the delegate.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoPanel";
const char* const kLightPrefix = "ccbLightPanel";
// Indexed by ePanelAnime; playAnime checks the range first, and the order must match the enum.
const char* const kPanelTimelines[] = { "main01_idle", "PanelSwitchEF", "main02_idle", "main02_RandomLight",
                                        "PanelSwitchEFOut" };
// Indexed by eLightAnime, in the enum's order.
const char* const kLightTimelines[] = { "in", "loop", "on_and_off", "loopOff" };
const char* const kLogoTimelines[] = { "idle_lightOff", "idle_lightOn01", "idle_lightOn02" };

// The lamp's number from "ccbLightPanel<n>_"; 0 for another name.
int lightNumber(const char* name) {
  const size_t prefix = std::strlen(kLightPrefix);
  // A name that does not begin with the prefix can be no lamp; 0 is free as the answer because
  // lamps count from 1.
  if (std::strncmp(name, kLightPrefix, prefix) != 0) return 0;
  int number = 0;
  const char* digits = name + prefix;
  while (*digits >= '0' && *digits <= '9') number = number * 10 + (*digits++ - '0');
  // The digits must be followed by exactly "_": "ccbLightPanel7_" gives 7, while "ccbLightPanel7"
  // and "ccbLightPanel7_x" give 0.
  return std::strcmp(digits, "_") == 0 ? number : 0;
}

// Looks through the direct children only and returns the first sprite, or null for a null node or
// one without sprites.
CCSprite* firstSprite(CCNode* node) {
  CCArray* children = node ? node->getChildren() : nullptr;
  for (unsigned index = 0; children && index < children->count(); ++index) {
    if (auto* sprite = dynamic_cast<CCSprite*>(children->objectAtIndex(index))) return sprite;
  }
  return nullptr;
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsCasinoPanel* CCBPartsCasinoPanel::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoPanel>(parent, reader);
}

CCBPartsCasinoPanel* CCBPartsCasinoPanel::createFromCCB() {
  return dynamic_cast<CCBPartsCasinoPanel*>(Util::loadCustomParts(kLayout, CCBPartsCasinoPanelBuilderLoader::loader()));
}

CCBPartsCasinoPanel::~CCBPartsCasinoPanel() {
  m_delegate = nullptr;
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

std::string CCBPartsCasinoPanel::lightFrameName(int number) {
  char name[64];
  // Number 3 gives "casino_panel_main02_Ui_lightsOn_03", a frame name without a file extension.
  std::snprintf(name, sizeof name, "casino_panel_main02_Ui_lightsOn_%02d", number);
  return name;
}

void CCBPartsCasinoPanel::onEnter() {
  CCNode::onEnter();
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  // The sheet has to be in the cache before the loop asks for its frames by name.
  cache->addSpriteFramesWithFile(kSheet);
  for (int index = 0; index < kLightCount; ++index) {
    CCSprite* sprite = firstSprite(m_lights[index].get());
    // Frames count from 1 and m_lights from 0, hence index + 1.
    CCSpriteFrame* frame = cache->spriteFrameByName(lightFrameName(index + 1).c_str());
    // If the sprite or the frame is missing, the lamp keeps the picture from the layout.
    if (sprite && frame) sprite->setDisplayFrame(frame);
  }
}

void CCBPartsCasinoPanel::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCasinoPanel::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoPanel::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCasinoPanel::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNormalPanel_")) return bindMember(m_normalPanel, node, kSource);
  if (isMemberName(name, "ccbHighPanel_")) return bindMember(m_highPanel, node, kSource);
  if (isMemberName(name, "ccbSuccessLight_")) return bindMember(m_successLight, node, kSource);
  if (isMemberName(name, "ccbSuperSuccessLight_")) return bindMember(m_superSuccessLight, node, kSource);
  if (isMemberName(name, "ccbLogoNode_")) return bindMember(m_logo, node, kSource);
  // Reached only when none of the fixed names matched. "ccbLightPanel3_" gives 3 and binds
  // m_lights[2]; 0 or a number beyond kLightCount is refused.
  const int number = lightNumber(name);
  if (number >= 1 && number <= kLightCount) return bindMember(m_lights[number - 1], node, kSource);
  return false;
}

void CCBPartsCasinoPanel::completedAnimationSequenceNamed(const char* name) {
  // Compares with the table entry instead of a literal, so the name played and the name awaited
  // cannot drift apart.
  if (name && std::strcmp(name, kPanelTimelines[kPanelSwitchOut]) == 0 && m_delegate) {
    m_delegate->endPanelAnimation(kPanelSwitchOut);
  }
}

void CCBPartsCasinoPanel::setBoardSprite(int casinoGameTableId) {
  char normal[64];
  char high[64];
  // Table 2 gives "ui_casino_titleplate_poker_002.png" here and
  // "ui_casino_titleplate_poker_002_high.png" below.
  std::snprintf(normal, sizeof normal, "ui_casino_titleplate_poker_%03d.png", casinoGameTableId);
  std::snprintf(high, sizeof high, "ui_casino_titleplate_poker_%03d_high.png", casinoGameTableId);
  if (m_normalPanel) Zorvik::CCB::Parts::showLookedUpImage(m_normalPanel.get(), normal);
  if (m_highPanel) Zorvik::CCB::Parts::showLookedUpImage(m_highPanel.get(), high);
}

// Toggles only the high board; the normal board's visibility is left as it is.
void CCBPartsCasinoPanel::setHighTensionMode(bool high) { showNode(m_highPanel.get(), high); }

void CCBPartsCasinoPanel::onSuccessLight(bool super) {
  // Turns one light on without touching the other; offSuccessLight clears both.
  showNode(super ? m_superSuccessLight.get() : m_successLight.get(), true);
}

void CCBPartsCasinoPanel::offSuccessLight() {
  showNode(m_successLight.get(), false);
  showNode(m_superSuccessLight.get(), false);
}

void CCBPartsCasinoPanel::playLightAnime(int index, eLightAnime anime) {
  if (index < 0 || index >= kLightCount) {
    // A bad index is reported as a failed assertion, while an anime outside the enum is dropped
    // silently below.
    engine::assertFailed("indexミス");
    return;
  }
  if (anime < kLightIn || anime > kLightLoopOff) return;
  if (m_lights[index]) m_lights[index]->playAnimation(kLightTimelines[anime]);
}

void CCBPartsCasinoPanel::onLightPanel() {
  if (m_lightCount >= kLightCount) return;
  // The count is the index of the next unlit lamp, so it is used before it is raised.
  playLightAnime(m_lightCount, kLightLoop);
  ++m_lightCount;
}

void CCBPartsCasinoPanel::blinkLightPanel() {
  // Runs before the full-row test, so the success lights go out even when no lamp is left to
  // blink.
  offSuccessLight();
  if (m_lightCount >= kLightCount) return;
  // The count stays unchanged, so the next onLightPanel turns this same lamp from blinking to
  // steady.
  playLightAnime(m_lightCount, kLightOnAndOff);
}

// Lights the lamps before the given step and blinks the step itself: from an empty row, a count of
// 4 lights indexes 0 to 2 and blinks index 3. A count of 0 or 1 lights none and blinks index 0.
// Lamps already lit are never put out here, so going back needs the reset in
// playAnime(kPanelSwitch).
void CCBPartsCasinoPanel::setLightPanel(int count) {
  while (m_lightCount < count - 1 && m_lightCount < kLightCount) onLightPanel();
  blinkLightPanel();
}

void CCBPartsCasinoPanel::playAnime(ePanelAnime anime) {
  if (anime < kPanelIdle || anime > kPanelSwitchOut) return;
  if (anime == kPanelSwitch) {
    // Starts a new run: the count returns to 0 together with the lamps, since the two must agree
    // for onLightPanel to pick the right one.
    m_lightCount = 0;
    for (int index = 0; index < kLightCount; ++index) playLightAnime(index, kLightLoopOff);
  }
  // The logo goes dark as the switch back begins, not when it ends.
  if (anime == kPanelSwitchOut) playLogoAnime(kLogoLightOff);
  const char* name = kPanelTimelines[anime];
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsCasinoPanel::playLogoAnime(eLogoAnime anime) {
  // Guards the table lookup; a value outside the enum leaves the logo as it is.
  if (anime < kLogoLightOff || anime > kLogoLightOn02) return;
  if (m_logo) m_logo->playAnimation(kLogoTimelines[anime]);
}
