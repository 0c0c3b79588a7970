// @file The greeting-coin counter.
#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"

#include <cstdio>
#include <cstring>

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a number on a layout label while the layout's timeline plays, and records when that
// timeline ends. Loading stores the reader's animation manager and registers the part as its
// delegate; playing clears the end flag, and the manager's completion callback sets it for callers
// that poll.
const char* const kSource = "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin";
}  // namespace

CCBPartsGreetingGetCoin::~CCBPartsGreetingGetCoin() {
  // The manager holds a plain pointer to this part since onLoadCCB; clearing it prevents a
  // callback into a destroyed object.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsGreetingGetCoin* CCBPartsGreetingGetCoin::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGreetingGetCoin>(parent, reader);
}

CCBPartsGreetingGetCoin* CCBPartsGreetingGetCoin::load() {
  return dynamic_cast<CCBPartsGreetingGetCoin*>(
      Util::loadCustomParts(kLayoutName, CCBPartsGreetingGetCoinBuilderLoader::loader()));
}

bool CCBPartsGreetingGetCoin::init() { return CCNode::init(); }

void CCBPartsGreetingGetCoin::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsGreetingGetCoin::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsGreetingGetCoin::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsGreetingGetCoin::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_countLabel, node, kSource);
  return false;
}

void CCBPartsGreetingGetCoin::completedAnimationSequenceNamed(const char* name) {
  // Names are compared by their text, and the end of another sequence leaves the flag alone.
  if (name && std::strcmp(name, kTimeline) == 0) m_ended = true;
}

void CCBPartsGreetingGetCoin::playGetCoinAnimation(int count) {
  char text[16];
  // The longest 32-bit value, "-2147483648", needs 12 bytes with its terminator, so 16 are enough.
  std::snprintf(text, sizeof text, "%d", count);
  if (m_countLabel) m_countLabel->setString(text);
  // Cleared before the run starts, so an end reported during the call below is kept. Without a
  // manager nothing plays and the flag stays false.
  m_ended = false;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimeline);
}
