// @file The room's message panel.
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothMessage.h"

#include "Classes/ccb/parts/greeting/CCBSceneMessage.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

// Shows the conversation with one partner in a part that slides up over the room. setData hands
// the partner's id over through the shared game data, replaces whatever the message node held and
// starts the slide. The message node is bound while the layout is read and must exist before
// setData can show anything.
CCBPartsVothMessage* CCBPartsVothMessage::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothMessage>(parent, reader);
}

CCBPartsVothMessage* CCBPartsVothMessage::createFromCCB() {
  return dynamic_cast<CCBPartsVothMessage*>(Util::loadCustomParts(kLayout, CCBPartsVothMessageBuilderLoader::loader()));
}

bool CCBPartsVothMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeMessage_")) return bindMember(m_messageNode, node, source());
  return CCBPartsVothRoomOverlay::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsVothMessage::onEnter() {
  CCBPartsVothRoomOverlay::onEnter();
  // Re-entering the scene must not add the lift again, so the flag lets these relative changes
  // through once.
  if (m_adjusted || !ScreenConst::isTallScreen()) return;
  m_adjusted = true;
  if (m_messageNode) m_messageNode->setPositionY(m_messageNode->getPosition().y + kTallLift);
  growHeight(getBackground());
}

void CCBPartsVothMessage::setData(int partnerUserId) {
  // Stored before the part is loaded, and kept even when one of the checks below gives up.
  Data::GameDataManager::sharedManager()->setMessageTargetUserId(partnerUserId);
  if (!m_messageNode) {
    engine::errorLine("CCBPartsVothMessage: no message node");
    return;
  }
  m_messageNode->removeAllChildren();
  auto* message = dynamic_cast<CCBSceneMessage*>(
      Util::loadCustomParts(CCBSceneMessage::kLayoutName, CCBSceneMessageBuilderLoader::loader()));
  if (!message) {
    engine::errorLine("CCBPartsVothMessage: the message part cannot be read");
    return;
  }
  message->setDispMinivoth();
  // Starts one full height below its place: a part 500 high begins at y -500 and reaches 0 in 0.2
  // seconds.
  message->setPosition(CCPoint(0, -message->getContentSize().height));
  m_messageNode->addChild(message);
  message->runAction(CCMoveTo::create(kSlideSeconds, CCPoint(0, 0)));
}
