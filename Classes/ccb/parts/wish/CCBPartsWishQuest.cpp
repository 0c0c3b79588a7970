// @file The middle of the wish quest scene.
#include "Classes/ccb/parts/wish/CCBPartsWishQuest.h"

#include <string>

#include "Classes/ccb/parts/wish/CCBPartsWishQuestBG.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestButton.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestDelegate.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs the stage of the wish quest: an event's background and character, and a button to tap. The
// owner calls questInit first, then starts steps such as the walk or the door. The parts report
// the ends of their animations here, and these are translated into one set of end types for the
// delegate. The order of the steps is left to the owner, as no step here starts the next.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuest";

// The button removes itself from inside its own press: it lives to the end of the frame.
void detach(CCNode* node) {
  // The extra reference is handed to the autorelease pool, so the node survives losing its
  // parent's reference until the pool is drained.
  node->retain();
  node->autorelease();
  node->removeFromParent();
}
}  // namespace

CCBPartsWishQuest* CCBPartsWishQuest::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuest>(parent, reader);
}

CCBPartsWishQuest::~CCBPartsWishQuest() {
  // The parts may be retained elsewhere and outlive this node, so their pointers back to it are
  // cleared.
  if (m_background) m_background->setDelegate(nullptr);
  if (m_character) m_character->setDelegate(nullptr);
}

void CCBPartsWishQuest::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsWishQuest::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeAddBG_")) return bindMember(m_backgroundNode, node, kSource);
  if (isMemberName(name, "ccbNodeAddCharacter_")) return bindMember(m_characterNode, node, kSource);
  if (isMemberName(name, "ccbNodeAddButton_")) return bindMember(m_buttonNode, node, kSource);
  return false;
}

void CCBPartsWishQuest::questInit(int eventId) {
  m_eventId = eventId;
  const std::string suffix = std::to_string(eventId);
  // The class name stays the same while the file depends on the event: for event 12 the file is
  // the layout name followed by 12.
  const std::string backgroundFile = std::string(CCBPartsWishQuestBG::kLayout) + suffix;
  // The cast gives null if loading failed or produced another type; the quest then goes on without
  // a background.
  m_background.reset(dynamic_cast<CCBPartsWishQuestBG*>(Util::loadCustomParts(
      CCBPartsWishQuestBG::kLayout, backgroundFile.c_str(), CCBPartsWishQuestBGBuilderLoader::loader())));
  if (m_background) {
    m_background->setDelegate(this);
    if (m_backgroundNode) m_backgroundNode->addChild(m_background.get());
  }
  const std::string characterFile = std::string(CCBPartsWishQuestCharacter::kLayout) + suffix;
  m_character.reset(dynamic_cast<CCBPartsWishQuestCharacter*>(Util::loadCustomParts(
      CCBPartsWishQuestCharacter::kLayout, characterFile.c_str(), CCBPartsWishQuestCharacterBuilderLoader::loader())));
  if (m_character) {
    m_character->setDelegate(this);
    if (m_characterNode) m_characterNode->addChild(m_character.get());
  }
}

void CCBPartsWishQuest::questExecute(WishCommon::eWishQuestResultType resultType) {
  if (m_background) m_background->playAnimation(CCBPartsWishQuestBG::kAdvance);
  if (m_character) m_character->playAnimation(CCBPartsWishQuestCharacter::kWalk);
  // Set on every run, so a door shown for an earlier item drop is hidden again when the next
  // result is a different one.
  if (m_background) m_background->setDoorVisible(resultType == WishCommon::kResultItemDrop);
}

void CCBPartsWishQuest::openDoor() {
  if (m_background) m_background->playAnimation(CCBPartsWishQuestBG::kZoomIn);
}

void CCBPartsWishQuest::showOpenButton(ePartsTag tag) {
  // The tag serves as the duplicate check: while a button with this tag is present, a second call
  // does nothing.
  if (!m_buttonNode || m_buttonNode->getChildByTag(tag)) return;
  auto* button = dynamic_cast<CCBPartsWishQuestButton*>(
      Util::loadCustomParts(CCBPartsWishQuestButton::kLayout, CCBPartsWishQuestButtonBuilderLoader::loader()));
  if (!button) return;
  button->setTag(tag);
  button->setDelegate(this);
  m_buttonNode->addChild(button);
}

void CCBPartsWishQuest::pressedDoorButton(CCBPartsWishQuestButton* button) {
  if (!button) return;
  // Read before the button is detached, while it is certain to be alive.
  const int tag = button->getTag();
  button->setDelegate(nullptr);
  detach(button);
  // Reported last, when the button has already left its node. The delegate can thus call
  // showOpenButton with the same tag from inside the report and get a new button.
  if (tag == kTagTapButton) report(kEndTapButton);
}

// Just the zoom out and the item effect are passed on; the ends of the advance and the zoom in
// stay silent.
void CCBPartsWishQuest::wishBGAnimationEnded(CCBPartsWishQuestBG* /*background*/, int animation) {
  if (animation == CCBPartsWishQuestBG::kZoomOut) report(kEndZoomOut);
  if (animation == CCBPartsWishQuestBG::kItemEffect) report(kEndItemShown);
}

// Entrance, walk and exit map to one end type each, and other character timelines are ignored. The
// walk's end, not the background's advance, marks the end of a step.
void CCBPartsWishQuest::wishCharacterAnimationEnded(CCBPartsWishQuestCharacter* /*character*/, int animation) {
  switch (animation) {
    case CCBPartsWishQuestCharacter::kIn: report(kEndEntrance); return;
    case CCBPartsWishQuestCharacter::kWalk: report(kEndWalk); return;
    case CCBPartsWishQuestCharacter::kOut: report(kEndExit); return;
    default: return;
  }
}

void CCBPartsWishQuest::report(eWishQuestAnimationEndType type) {
  // Without a delegate the event is dropped, not kept for later, so the delegate must be set
  // before the first animation ends.
  if (m_delegate) m_delegate->wishQuestAnimationEnded(type);
}
