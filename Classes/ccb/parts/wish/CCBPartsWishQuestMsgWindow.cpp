// @file The wish quest's message window.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindow.h"

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindowDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/voice/MVoice.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows a character's line with its voice and reports when the line has ended. playMessage stores
// the situation, runs "In", looks up the row, then starts the text and the voice. The end comes
// from the text part through endMessage or from messageAllDraw, and the stored situation makes
// sure it is passed on once. The window is also the delegate of its animation manager, text part
// and voice, so entering, leaving and destruction have to keep those links in step.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindow";
constexpr const char* kTimelines[] = { "Default Timeline", "In", "Out", "Idle" };
}  // namespace

CCBPartsWishQuestMsgWindow* CCBPartsWishQuestMsgWindow::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestMsgWindow>(parent, reader);
}

CCBPartsWishQuestMsgWindow::~CCBPartsWishQuestMsgWindow() {
  // The manager's delegate is cleared only while it is still this window, so a delegate set later
  // by someone else stays in place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  if (m_text) m_text->setDelegate(nullptr);
}

void CCBPartsWishQuestMsgWindow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (library) library->registerCCNodeLoader("CCBPartsMessageText", CCBPartsMessageTextBuilderLoader::loader());
}

bool CCBPartsWishQuestMsgWindow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsMessageText_")) return bindMember(m_text, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_nameLabel, node, kSource);
  return false;
}

bool CCBPartsWishQuestMsgWindow::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value || !isMemberName(name, "ccbPropMsgTextDuration_")) return false;
  // Only stored here; onEnter hands it to the text part, so a value assigned later takes effect at
  // the next onEnter.
  m_secondsPerCharacter = value->getFloatValue();
  return true;
}

void CCBPartsWishQuestMsgWindow::onEnter() {
  CCNode::onEnter();
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (!m_text) return;
  m_text->setDelegate(this);
  m_text->setUpdateTime(m_secondsPerCharacter);
}

void CCBPartsWishQuestMsgWindow::onExit() {
  // playVoice gives the sound manager this window as delegate, so that link is dropped before the
  // window leaves the scene.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->clearDelegate(this);
  CCNode::onExit();
}

void CCBPartsWishQuestMsgWindow::setCharacter(int characterId) {
  MCharacter character;
  const bool found = Data::CharacterDataWork().getMCharacter(&character, characterId);
  if (m_nameLabel) m_nameLabel->setString(found ? character.name : "");
}

void CCBPartsWishQuestMsgWindow::playMessage(WishCommon::eWishSituationType situation,
                                             WishCommon::eWishItemRarityType rarity) {
  setVisible(true);
  // Set before the text starts, because endMessage reports nothing while the situation is
  // kSituationNone. A new line begun before the old one ended replaces its situation, and the old
  // end is then never reported.
  m_situation = situation;
  playAnimation(kIn);
  MWishVoice line;
  const bool found = Data::WishDataWork().getMWishVoice(Work::WishWork::getWishEventId(), situation, rarity, &line);
  if (!found) CCLog(kNoLine, static_cast<int>(situation), static_cast<int>(rarity));
  if (!m_text) return;
  if (found) m_text->setMessage(line.serif);
  m_text->playMessage();
  // Reached only with a text part and a found row, so a missing row gives a log entry and no
  // voice.
  if (found) playVoice(line.voiceId);
}

void CCBPartsWishQuestMsgWindow::playVoice(int voiceId) {
  MVoice voice;
  if (!Data::VoiceDataWork().getMVoice(&voice, voiceId)) return;
  const std::string file = voice.voicePath;
  // The name comes from master data; a refused one is logged and never reaches the sound manager,
  // and the text goes on without a voice.
  if (!Data::ResourceManager::isSafeFileName(file)) {
    engine::errorLine("refused voice file name \"" + file + "\"");
    return;
  }
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagWithDurationAdx2(file.c_str(), 0, this);
}

void CCBPartsWishQuestMsgWindow::endMessage() {
  if (m_situation == WishCommon::kSituationNone) return;
  const WishCommon::eWishSituationType ended = m_situation;
  // Cleared before the delegate is called, so a delegate that starts the next line from
  // wishMsgEnded keeps the new situation.
  m_situation = WishCommon::kSituationNone;
  if (m_delegate) m_delegate->wishMsgEnded(ended);
}

void CCBPartsWishQuestMsgWindow::messageAllDraw() {
  if (m_text) m_text->messageAllDraw();
  // If the text part has already called endMessage while drawing the rest, the situation is none
  // by now and this second call does nothing.
  endMessage();
}

void CCBPartsWishQuestMsgWindow::playAnimation(eWishMsgWindowAnimType type) {
  if (type < kDefault || type > kIdle) return;
  m_playing = type;
  if (type == kOut && m_text) m_text->setMessage("");
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsWishQuestMsgWindow::completedAnimationSequenceNamed(const char* name) {
  // Hiding waits for the end of "Out" so that the animation can be seen; the end of the other
  // timelines changes nothing.
  if (WishPartsSupport::sameName(name, kTimelines[kOut])) setVisible(false);
}
