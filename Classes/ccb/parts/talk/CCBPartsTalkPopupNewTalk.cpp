// @file The popup of a talk room's newest talk.
#include "Classes/ccb/parts/talk/CCBPartsTalkPopupNewTalk.h"

#include "Classes/Work/TalkWork.h"
#include "Classes/ccb/parts/talk/CCBPartsTalkPopupNewTalkDelegate.h"
#include "Classes/core/Util.h"
#include "data/work/CharacterDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills a popup with the newest talk of a room and passes the press of its close button to a
// delegate. Loading the layout binds the labels and the button by name and resolves the button's
// handler; setTalkRoomId then writes into those labels. It has to run after loading, because
// binding a label later does not write the text again.
const char* const kSource = "Classes/ccb/parts/talk/CCBPartsTalkPopupNewTalk";
}  // namespace

CCBPartsTalkPopupNewTalk::~CCBPartsTalkPopupNewTalk() { m_delegate = nullptr; }

CCBPartsTalkPopupNewTalk* CCBPartsTalkPopupNewTalk::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsTalkPopupNewTalk>(parent, reader);
}

CCBPartsTalkPopupNewTalk* CCBPartsTalkPopupNewTalk::load() {
  // The cast gives null for a root node of another type as well, so test the result before use.
  return dynamic_cast<CCBPartsTalkPopupNewTalk*>(
      Util::loadCustomParts(kLayoutName, CCBPartsTalkPopupNewTalkBuilderLoader::loader()));
}

bool CCBPartsTalkPopupNewTalk::init() { return CCNode::init(); }

void CCBPartsTalkPopupNewTalk::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsTalkPopupNewTalk::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsTalkPopupNewTalk::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "closeButtonClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsTalkPopupNewTalk::closeButtonClicked);
}

bool CCBPartsTalkPopupNewTalk::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbLabelText_")) return bindMember(m_textLabel, node, kSource);
  if (isMemberName(name, "ccbBtnClose_")) return bindMember(m_closeButton, node, kSource);
  return false;
}

void CCBPartsTalkPopupNewTalk::setTalkRoomId(int talkRoomId) {
  m_talkRoomId = talkRoomId;
  OUserTalkCache newest;
  const bool found = Work::TalkWork::getNewestTalk(talkRoomId, &newest);
  MCharacter speaker;
  // The speaker is looked up only when a talk was found, as newest holds no usable character id
  // otherwise. A talk by an unknown character still shows its line, under an empty name.
  const bool named = found && Data::CharacterDataWork().getMCharacter(&speaker, newest.characterId);
  if (m_nameLabel) m_nameLabel->setString(named ? speaker.name : "");
  if (m_textLabel) m_textLabel->setString(found ? newest.talkValue : "");
}

void CCBPartsTalkPopupNewTalk::closeButtonClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The popup does not remove itself: without a delegate the press has no effect.
  if (m_delegate) m_delegate->closeNewTalkPopupDelegate();
}
