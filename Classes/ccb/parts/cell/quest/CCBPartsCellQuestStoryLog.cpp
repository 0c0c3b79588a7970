// @file A line of the story message log.
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestStoryLog.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsCellQuestStoryLogDeleagate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

namespace Zorvik::CCB::Parts::Cell {

namespace {

// Loads a log line from its layout, connects the play button to the row and passes a press on to
// the delegate. The reader asks the row for its handler and hands it the bound nodes; onEnter then
// adjusts the button and the message label, which needs both to be bound by that time. Text can be
// set before or after entering, since setData touches only the strings.
const char* const kSource = "Classes/ccb/parts/cell/quest/CCBPartsCellQuestStoryLog";

}  // namespace

CCBPartsCellQuestStoryLog::~CCBPartsCellQuestStoryLog() = default;

CCBPartsCellQuestStoryLog* CCBPartsCellQuestStoryLog::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellQuestStoryLog>(parent, reader);
}

CCBPartsCellQuestStoryLog* CCBPartsCellQuestStoryLog::createFromCCB() {
  return dynamic_cast<CCBPartsCellQuestStoryLog*>(
      Util::loadCustomParts("CCBPartsCellQuestStoryLog", CCBPartsCellQuestStoryLogBuilderLoader::loader()));
}

void CCBPartsCellQuestStoryLog::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) {
    // The reader builds a nested part through the loader registered under its class name, so this
    // name has to match the one used in the layout.
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                           CCBPartsButtonSoundTapBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsCellQuestStoryLog::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The selector is compared as text, colon included, so it must stay the same as in the layout.
  if (isMemberName(name, "pressedPlayButton:")) return cccontrol_selector(&CCBPartsCellQuestStoryLog::pressedPlayButton);
  return nullptr;
}

bool CCBPartsCellQuestStoryLog::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelMessage")) return bindMember(m_message, node, kSource);
  if (isMemberName(name, "ccbPlayButton")) return bindMember(m_playButton, node, kSource);
  return false;
}

void CCBPartsCellQuestStoryLog::onEnter() {
  CCLayer::onEnter();
  // In cocos2d-x the lower number gets the touch first: if the popup's priority were -200, the
  // button would take -201 and be asked before it.
  if (m_playButton) m_playButton->setTouchPriority(Util::getPopupToucnPriority() - 1);
  if (m_message) m_message->setFontSize(kMessageFontSize);
}

void CCBPartsCellQuestStoryLog::setData(const char* name, const char* message) {
  if (m_name) m_name->setString(name ? name : "");
  if (m_message) m_message->setString(message ? message : "");
}

void CCBPartsCellQuestStoryLog::pressedPlayButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The row itself is passed, so the delegate can read its index. Without a delegate the press is
  // dropped.
  if (m_delegate) m_delegate->storyLogPressedPlay(this);
}

}  // namespace Zorvik::CCB::Parts::Cell
