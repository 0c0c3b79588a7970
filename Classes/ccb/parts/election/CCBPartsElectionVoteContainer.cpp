// @file The vote popup's content.
#include "Classes/ccb/parts/election/CCBPartsElectionVoteContainer.h"

#include <cstdio>

#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/ccb/parts/election/ElectionCharaIcon.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacter.h"
#include "data/master/election/MElectionVotingSerif.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/ElectionDataWork.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a vote popup that swaps between a choosing view and a result view of one layout. m_count
// holds both the votes and the state of the press, and the labels and covers are redrawn from it.
// A touch accepted by ccTouchBegan starts the per-frame update, update and ccTouchEnded turn the
// press into count changes, and stepped gives them their sound and redraw. endPress stops the
// press and the update together, whether the finger lifts, the view switches or the node leaves
// the scene.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionVoteContainer";

// The sign in kCountFormat takes three bytes in UTF-8, so even the longest int needs 15 of the 32
// bytes with its end mark.
std::string votes(int count) {
  char text[32];
  std::snprintf(text, sizeof text, CCBPartsElectionVoteContainer::kCountFormat, count);
  return text;
}

// The left half of the button's box, in world space.
bool inPressArea(CCControlButton* button, const CCPoint& world) {
  if (!button || !button->isVisible() || !button->getParent()) return false;
  // boundingBox() is in the parent's coordinates, so the touch point must be converted with the
  // parent, not with the button itself.
  CCRect box = button->boundingBox();
  box.size.width /= 2;
  return box.containsPoint(button->getParent()->convertToNodeSpace(world));
}

}  // namespace

const ccColor3B CCBPartsElectionVoteContainer::kNoneHeldColor = { 240, 47, 84 };

CCBPartsElectionVoteContainer::~CCBPartsElectionVoteContainer() = default;

CCBPartsElectionVoteContainer* CCBPartsElectionVoteContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionVoteContainer>(parent, reader);
}

CCBPartsElectionVoteContainer* CCBPartsElectionVoteContainer::createFromCCB() {
  // Null when the layout can't be loaded as this class, so check the result before use.
  return dynamic_cast<CCBPartsElectionVoteContainer*>(
      Util::loadCustomParts("CCBPartsElectionVoteContainer", CCBPartsElectionVoteContainerBuilderLoader::loader()));
}

bool CCBPartsElectionVoteContainer::init() { return CCNode::init(); }

void CCBPartsElectionVoteContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

// A name that the layout doesn't supply leaves its member null, which is why the methods below
// test each member before using it.
bool CCBPartsElectionVoteContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBefore_")) return bindMember(m_nodeBefore, node, kSource);
  if (isMemberName(name, "ccbNodeAfter_")) return bindMember(m_nodeAfter, node, kSource);
  if (isMemberName(name, "ccbNodeIcon_")) return bindMember(m_nodeIcon, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelHeld_")) return bindMember(m_labelHeld, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_labelCount, node, kSource);
  if (isMemberName(name, "ccbLabelResult_")) return bindMember(m_labelResult, node, kSource);
  if (isMemberName(name, "ccbButtonMinus_")) return bindMember(m_buttonMinus, node, kSource);
  if (isMemberName(name, "ccbButtonPlus_")) return bindMember(m_buttonPlus, node, kSource);
  if (isMemberName(name, "ccbNodeMinusCover_")) return bindMember(m_minusCover, node, kSource);
  if (isMemberName(name, "ccbNodePlusCover_")) return bindMember(m_plusCover, node, kSource);
  return false;
}

// ---- the views ----

void CCBPartsElectionVoteContainer::showName(int characterId) {
  MCharacter character;
  if (!m_labelName) return;
  // Without a master row the label is emptied, so the name of the student shown before doesn't
  // stay.
  m_labelName->setString(Data::CharacterDataWork().getMCharacter(&character, characterId) ? character.name : "");
}

void CCBPartsElectionVoteContainer::createBeforeData(int characterId, int heldCount) {
  if (m_nodeBefore) m_nodeBefore->setVisible(true);
  if (m_nodeAfter) m_nodeAfter->setVisible(false);
  ElectionCharaIcon::placeIn(m_nodeIcon.get(), characterId);
  showName(characterId);
  // Must come before the labels, which read the counts back from m_count.
  m_count.reset(heldCount);
  if (m_labelHeld) {
    // The layout's colour is taken on the first call only. A call with 0 votes paints the label in
    // kNoneHeldColor, and reading the colour again on a later call with 5 votes would keep that
    // warning colour for good.
    if (!m_heldColorKept) m_heldColor = m_labelHeld->getColor();
    m_heldColorKept = true;
    m_labelHeld->setString(votes(m_count.held()).c_str());
    m_labelHeld->setColor(m_count.held() == 0 ? kNoneHeldColor : m_heldColor);
  }
  const int priority = Util::getPopupContainerButtonToucnPriority();
  if (m_buttonMinus) m_buttonMinus->setTouchPriority(priority);
  if (m_buttonPlus) m_buttonPlus->setTouchPriority(priority);
  showCount();
}

void CCBPartsElectionVoteContainer::createAfterData(int characterId, int beforeCount, int afterCount) {
  // Ends a press still under way, so that update can't go on stepping the count once the result is
  // shown.
  endPress();
  if (m_nodeBefore) m_nodeBefore->setVisible(false);
  if (m_nodeAfter) m_nodeAfter->setVisible(true);
  MElectionVotingSerif serif;
  const bool found = Data::ElectionDataWork().getMElectionVotingSerif(Work::ElectionWork::getElectionEventId(),
                                                                      characterId, kSerifTypeVoted, &serif);
  // serif is read only when a row was found; otherwise the default face is used.
  ElectionCharaIcon::placeIn(m_nodeIcon.get(), characterId, found ? serif.faceType : ElectionCharaIcon::kDefaultFace);
  showName(characterId);
  // From here getHeldCount() answers the count after the vote: with 12 before and 9 after, the
  // label shows 12 and 9 and the held count is 9.
  m_count.reset(afterCount);
  if (!m_labelResult) return;
  char text[96];
  std::snprintf(text, sizeof text, kResultFormat, beforeCount, afterCount);
  m_labelResult->setString(text);
}

void CCBPartsElectionVoteContainer::changeVoteCount(int wanted, bool sound) {
  const bool changed = m_count.change(wanted);
  if (changed && sound) SoundManager::sharedSoundManager()->playSe(kStepSound, false);
  // Redraws even when the count stayed the same, as only the sound depends on a change.
  showCount();
}

// Call after any change of m_count that the choosing view has to show. A cover is visible exactly
// while m_count reports its step as not available.
void CCBPartsElectionVoteContainer::showCount() {
  if (m_labelCount) m_labelCount->setString(votes(m_count.chosen()).c_str());
  if (m_minusCover) m_minusCover->setVisible(!m_count.minusEnabled());
  if (m_plusCover) m_plusCover->setVisible(!m_count.plusEnabled());
}

// The common end of a release and of a step made while the button is held down.
void CCBPartsElectionVoteContainer::stepped(bool changed) {
  if (changed) SoundManager::sharedSoundManager()->playSe(kStepSound, false);
  showCount();
}

// ---- touches ----

void CCBPartsElectionVoteContainer::onEnter() {
  CCNode::onEnter();
  // Keeps a repeated onEnter from registering the delegate twice; onExit clears the flag, so
  // entering again registers anew.
  if (m_touchRegistered) return;
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, Util::getPopupFrameTouchPriority(),
                                                                          false);
  m_touchRegistered = true;
}

void CCBPartsElectionVoteContainer::onExit() {
  endPress();
  if (m_touchRegistered) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_touchRegistered = false;
  CCNode::onExit();
}

ElectionVoteCount::Zone CCBPartsElectionVoteContainer::zoneAt(const CCPoint& world) const {
  // inPressArea looks only at the button's own visible flag, so a hidden choosing view has to be
  // ruled out here, or the result view would still take presses.
  if (m_nodeBefore && !m_nodeBefore->isVisible()) return ElectionVoteCount::kZoneNone;
  if (inPressArea(m_buttonMinus.get(), world)) return ElectionVoteCount::kZoneMinus;
  if (inPressArea(m_buttonPlus.get(), world)) return ElectionVoteCount::kZonePlus;
  return ElectionVoteCount::kZoneNone;
}

bool CCBPartsElectionVoteContainer::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!isVisible()) return false;
  const CCPoint at = touch->getLocation();
  // Refusing the touch here means that no move, end or cancel arrives for it.
  if (!m_count.press(zoneAt(at), at.x, at.y)) return false;
  // Scheduled only for an accepted press, so nothing runs per frame while no button is held.
  scheduleUpdate();
  return true;
}

void CCBPartsElectionVoteContainer::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  const CCPoint at = touch->getLocation();
  m_count.move(at.x, at.y);
}

void CCBPartsElectionVoteContainer::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  // Must run before endPress, whose cancel() drops the press that release() evaluates.
  const bool changed = m_count.release();
  endPress();
  stepped(changed);
}

// Skips release(), so a cancelled touch brings neither a sound nor a redraw.
void CCBPartsElectionVoteContainer::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) { endPress(); }

void CCBPartsElectionVoteContainer::update(float seconds) {
  // The press can end inside m_count without endPress being called; the update then takes itself
  // off the schedule.
  if (!m_count.isPressed()) {
    unscheduleUpdate();
    return;
  }
  if (m_count.advance(seconds)) stepped(true);
}

// Also called with no press under way, by onExit and createAfterData.
void CCBPartsElectionVoteContainer::endPress() {
  m_count.cancel();
  unscheduleUpdate();
}
