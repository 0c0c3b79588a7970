// @file The small student icon of the school map.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapSmallIcon.h"

#include <string>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a list of students in one icon, one after the other. Callers add students with
// addCharacterData and then call startIconLoop; iconLoop shows the student at m_nowIndex, moves
// the index on and schedules itself again after a pause. The pending pause is an action with a
// fixed tag, which is how cancelIconLoop finds it. Fades and the up-and-down movement are
// timelines of the layout and run apart from this loop.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapSmallIcon";
// The action tag of the loop's pause, so that a cancel stops only it.
constexpr int kLoopActionTag = 7301;

// Lets callers pass a sprite that the layout has not bound.
void show(CCSprite* sprite, bool visible) {
  if (sprite) sprite->setVisible(visible);
}

}  // namespace

CCBPartsSchoolMapSmallIcon* CCBPartsSchoolMapSmallIcon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapSmallIcon>(parent, reader);
}

CCBPartsSchoolMapSmallIcon* CCBPartsSchoolMapSmallIcon::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapSmallIcon*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapSmallIconBuilderLoader::loader()));
}

void CCBPartsSchoolMapSmallIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The face is itself a custom part, so the reader needs its loader to build it from the layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsSSCharaIcon", CCBPartsSSCharaIconBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsSchoolMapSmallIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapSmallIcon::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolMapSmallIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsSSCharaIcon")) return bindMember(m_charaIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteChatIcon")) return bindMember(m_chatIcon, node, kSource);
  if (isMemberName(name, "ccbSpritePromiseIcon")) return bindMember(m_promiseIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteIconBG")) return bindMember(m_iconBg, node, kSource);
  if (isMemberName(name, "ccbSpriteMapBG")) return bindMember(m_mapBg, node, kSource);
  if (isMemberName(name, "ccbSpritePlaceBG")) return bindMember(m_placeBg, node, kSource);
  if (isMemberName(name, "ccbSpriteIconFrame")) return bindMember(m_iconFrame, node, kSource);
  return false;
}

// Only appends: the same id added twice is shown twice per round. A loop that has stopped on an
// empty list does not notice the new student until startIconLoop is called.
void CCBPartsSchoolMapSmallIcon::addCharacterData(unsigned int characterId, Data::eSCHOOL_MAP_CHARACTER_STATUS status) {
  m_characters.emplace_back(characterId, static_cast<int>(status));
}

void CCBPartsSchoolMapSmallIcon::setNowIndexCharacter() {
  // iconLoop leaves the index one past the shown student, so it can equal the count here. In that
  // case the icon stays as it is.
  if (m_nowIndex >= m_characters.size()) return;
  setCharacterId(m_characters[m_nowIndex].first);
  setIconType(m_characters[m_nowIndex].second);
}

void CCBPartsSchoolMapSmallIcon::setCharacterId(unsigned int characterId) {
  m_shownCharacterId = characterId;
  MCharacter character;
  // A character missing from the master data gets attribute 0, which still selects a background
  // but leaves the frame image unchanged.
  const int attribute = Data::CharacterDataWork().getMCharacter(&character, static_cast<int>(characterId))
                            ? character.attribute
                            : 0;
  const std::string background = CharacterAttributeUtil::getAttributeIconBgPath(attribute);
  if (m_iconBg) Zorvik::CCB::Parts::showLookedUpImage(m_iconBg.get(), background.c_str());
  if (m_iconFrame && attribute != 0) {
    Zorvik::CCB::Parts::showLookedUpImage(m_iconFrame.get(), CharacterAttributeUtil::getAttributeIconFramePath(attribute).c_str());
  }
  if (m_charaIcon) m_charaIcon->setIcon(static_cast<int>(characterId), 0, background.c_str(), 0, false);
}

void CCBPartsSchoolMapSmallIcon::setIconType(int status) {
  // Tests the upper end only, so an unknown higher status keeps the icons now on show, while lower
  // values go on and may hide both.
  if (status > Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE) return;
  const bool chat = status == Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT;
  // An offered and an accepted appointment share the promise icon. A finished one matches neither
  // test, so both icons are hidden.
  const bool promise = status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER ||
                       status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED;
  show(m_chatIcon.get(), chat);
  show(m_promiseIcon.get(), promise);
}

// The two backgrounds exclude each other; one call shows the one and hides the other.
void CCBPartsSchoolMapSmallIcon::setDispType(eDispType type) {
  show(m_mapBg.get(), type == kDispTypeMap);
  show(m_placeBg.get(), type == kDispTypePlace);
}

void CCBPartsSchoolMapSmallIcon::startIconLoop() {
  // Without the cancel, a second start would leave two chains running and students would change
  // too early. The index is not reset, so a restart goes on with the next student.
  cancelIconLoop();
  iconLoop();
}

// Stops the pending change but leaves the present student visible.
void CCBPartsSchoolMapSmallIcon::cancelIconLoop() { stopActionByTag(kLoopActionTag); }

void CCBPartsSchoolMapSmallIcon::iconLoop() {
  // With three students the index runs 0, 1, 2 and reaches 3 after the last is shown; the next
  // call sets it back to 0. The wrap comes before the empty check and before the index is used.
  if (m_nowIndex >= m_characters.size()) m_nowIndex = 0;
  if (m_characters.empty()) {
    // No new pause is scheduled here, so the loop ends with the icon hidden.
    setVisible(false);
    return;
  }
  setVisible(true);
  setNowIndexCharacter();
  // Advanced after showing, so the index names the student for the next call, not the one on
  // screen.
  ++m_nowIndex;
  const float pause = static_cast<float>(Util::createRand(kMinPauseSeconds, kMaxPauseSeconds));
  // The pause and the call form one sequence under one tag, so a cancel during the pause also
  // drops the call. With a single student the loop still runs and shows the same one again.
  CCAction* next = CCSequence::createWithTwoActions(
      CCDelayTime::create(pause), CCCallFunc::create(this, callfunc_selector(&CCBPartsSchoolMapSmallIcon::iconLoop)));
  next->setTag(kLoopActionTag);
  runAction(next);
}

void CCBPartsSchoolMapSmallIcon::fadeIn() { playAnimation(kAnimeFadeIn); }

void CCBPartsSchoolMapSmallIcon::fadeOut() { playAnimation(kAnimeFadeOut); }

void CCBPartsSchoolMapSmallIcon::playAnimation(eAnimeType type) {
  // Types other than the two fades fall through to "updown". A timeline that the layout lacks is
  // skipped.
  const char* name = type == kAnimeFadeIn ? "fadeIn" : type == kAnimeFadeOut ? "fadeOut" : "updown";
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}
