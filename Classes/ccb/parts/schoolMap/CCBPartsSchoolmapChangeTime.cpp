// @file The school map's time-change presentation.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime.h"

#include <string>

#include "Classes/Work/SchoolWork/SchoolMapUtil.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTimeDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Plays a time-change timeline with a character's image in it. setAnimationByCharaId loads the
// character part and asks it for the image; downloadComplete starts the timeline, and the
// animation manager's end callback passes the finish on to the delegate. When the character part
// or the timeline is missing, the path is shortened, so the delegate still gets its call. Because
// that call can come before setAnimationByCharaId returns, the delegate has to be set first.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime";
const char* const kCharaLayout = "CCBPartsSSCharaBase";

}  // namespace

CCBPartsSchoolmapChangeTime* CCBPartsSchoolmapChangeTime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolmapChangeTime>(parent, reader);
}

CCBPartsSchoolmapChangeTime* CCBPartsSchoolmapChangeTime::createFromCCB(const char* layout) {
  // The class name and the layout name are passed apart, so different layouts can be read as this
  // one class.
  return dynamic_cast<CCBPartsSchoolmapChangeTime*>(
      Util::loadCustomParts(kClassName, layout, CCBPartsSchoolmapChangeTimeBuilderLoader::loader()));
}

CCBPartsSchoolmapChangeTime::~CCBPartsSchoolmapChangeTime() {
  m_delegate = nullptr;
  // The character part and the manager hold this object as their delegate and may be retained
  // elsewhere, so both are told to forget it.
  if (m_chara) m_chara->setDelegate(nullptr);
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsSchoolmapChangeTime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSchoolmapChangeTime::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                            const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolmapChangeTime::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolmapChangeTime::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeChara")) return bindMember(m_charaNode, node, kSource);
  return false;
}

void CCBPartsSchoolmapChangeTime::setAnimationByCharaId(int characterId, float headOffsetX, float headOffsetY) {
  if (m_chara) {
    // The old character is silenced first, so that its late image cannot start the timeline for
    // the new one.
    m_chara->setDelegate(nullptr);
    m_chara->removeFromParentAndCleanup(true);
  }
  m_started = false;
  m_chara.reset(dynamic_cast<CCBPartsSSCharaBase*>(
      Util::loadCustomParts(kCharaLayout, CCBPartsSSCharaBaseBuilderLoader::loader())));
  CCNode* holder = m_charaNode ? m_charaNode.get() : this;
  if (!m_chara) {
    downloadComplete(0);  // the presentation runs without the character
    return;
  }
  // Moving the image back by the head's offset puts the head on the holder's origin: offsets (10,
  // 120) give the position (-10, -120).
  m_chara->setPosition(CCPoint(-headOffsetX, -headOffsetY));
  // Set before the image is asked for, so a completion reported straight away is not lost.
  m_chara->setDelegate(this);
  holder->addChild(m_chara.get());
  m_chara->setCharacterMaskForAsync(characterId, kFace, true);
}

void CCBPartsSchoolmapChangeTime::setAnimetion(int characterId) {
  SoundManager::sharedSoundManager()->playJingle(Work::getSchoolMapJingleFileName(kSCHOOL_MAP_JINGLE_MAP_CHANGE));
  setAnimationByCharaId(characterId, 0, 0);
}

void CCBPartsSchoolmapChangeTime::downloadComplete(int /*result*/) {
  // One start per setAnimationByCharaId call: a second completion is ignored rather than
  // restarting the timeline.
  if (m_started) return;
  m_started = true;
  if (m_animationManager && m_animationManager->hasSequenceNamed(kTimeline)) {
    m_animationManager->runAnimationsForSequenceNamed(kTimeline);
    return;
  }
  // No timeline to wait for: the presentation is over at once.
  if (m_delegate) m_delegate->endChangeTimeAnimetion();
}

void CCBPartsSchoolmapChangeTime::completedAnimationSequenceNamed(const char* name) {
  if (!name || std::string(name) != kTimeline) return;
  if (m_delegate) m_delegate->endChangeTimeAnimetion();
}
