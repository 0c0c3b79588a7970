// @file The room's greeting panel.
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreeting.h"

#include "Classes/ccb/parts/greeting/CCBPartsGreeting.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreetingDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

// Fills a room panel with a newly loaded greeting list, showing either messages or likes under a
// header. setData stores the mode in the shared game data, builds the list and makes this panel
// its delegate, so title and coin changes come back through changeHeaderTitle and
// updateHeaderCoin. The nodes are bound while the layout is read, so setData has to come after
// that.
CCBPartsVothGreeting* CCBPartsVothGreeting::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothGreeting>(parent, reader);
}

CCBPartsVothGreeting* CCBPartsVothGreeting::createFromCCB() {
  return dynamic_cast<CCBPartsVothGreeting*>(Util::loadCustomParts(kLayout, CCBPartsVothGreetingBuilderLoader::loader()));
}

bool CCBPartsVothGreeting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeGreeting_")) return bindMember(m_greetingNode, node, source());
  if (isMemberName(name, "ccbNodeHeader_")) return bindMember(m_headerNode, node, source());
  if (isMemberName(name, "ccbLabelHeaderTitle_")) return bindMember(m_headerTitle, node, source());
  // Names not matched above go on to the overlay base.
  return CCBPartsVothRoomOverlay::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsVothGreeting::onEnter() {
  CCBPartsVothRoomOverlay::onEnter();
  // The steps below add to the current position and height, so they may run only once: a header at
  // y 400 goes to 464, and a second entry without the flag would take it to 528.
  if (m_adjusted || !ScreenConst::isTallScreen()) return;
  m_adjusted = true;
  if (m_headerNode) m_headerNode->setPositionY(m_headerNode->getPosition().y + kTallGrowth);
  growHeight(m_greetingNode.get());
  growHeight(getBackground());
}

void CCBPartsVothGreeting::setData(bool isMessage) {
  if (!m_greetingNode) {
    engine::errorLine("CCBPartsVothGreeting: no greeting node");
    return;
  }
  // Keeps one list at a time; if the new one fails to load, the node stays empty.
  m_greetingNode->removeAllChildren();
  // The greeting panel's mode for the parts that read it when they start: 1 messages, 0 likes.
  Data::GameDataManager::sharedManager()->m_messageSceneMode = isMessage ? 1 : 0;
  auto* greeting = dynamic_cast<CCBPartsGreeting*>(
      Util::loadCustomParts(CCBPartsGreeting::kLayoutName, CCBPartsGreetingBuilderLoader::loader()));
  if (!greeting) {
    engine::errorLine("CCBPartsVothGreeting: the greeting list cannot be read");
    return;
  }
  greeting->setDelegate(this);
  greeting->setMode(isMessage ? CCBPartsGreeting::kModeMessage : CCBPartsGreeting::kModeLike);
  m_greetingNode->addChild(greeting);
}

void CCBPartsVothGreeting::changeHeaderTitle(bool isMessage) {
  if (m_headerTitle) m_headerTitle->setString(isMessage ? kMessageTitle : kLikeTitle);
}

// The amount is dropped: the delegate learns only that the coins changed, and without a delegate
// nothing happens.
void CCBPartsVothGreeting::updateHeaderCoin(int /*coin*/) {
  if (m_delegate) m_delegate->updateMiniCoin();
}
