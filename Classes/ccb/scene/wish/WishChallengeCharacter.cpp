// @file The event character of the create-challenge screens.
#include "Classes/ccb/scene/wish/WishChallengeCharacter.h"

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "Classes/ccb/scene/wish/WishChallengeVoiceLine.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "data/master/character/MCharacter.h"
#include "data/master/voice/MVoice.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"

// Prepares one figure and one voice line, which speak later plays together. create looks up the
// character row and picks the voice before it touches the figure, and keeps both rows in members,
// so speak, fade and playIdle need no further arguments. They skip the figure when there is none,
// so calling them before a successful create does no harm to it.
bool WishChallengeCharacter::create(CCNode* holder, CCBPartsCommonCharaDelegate* delegate, int eventId, int situation,
                                    int number) {
  MWishCharacter character {};
  if (!Data::WishDataWork().getMWishCharacter(eventId, &character)) {
    CCLog("WishChallengeCharacter: no character of event %d", eventId);
    return false;
  }
  const std::vector<MWishChallengeVoice> voices = WishUtil::getMWishChallengeVoiceList(eventId, situation, number);
  // A failed pick returns before m_character is replaced and before the figure is changed.
  if (!WishChallengeVoiceLine::pick(voices, &m_voice)) return false;
  m_character = character;
  // A second call reuses the figure and just gives it the new character and face. Adding it to a
  // holder again would break cocos2d's rule that a node has one parent.
  if (!m_figure) {
    m_figure.reset(dynamic_cast<CCBPartsCommonChara*>(
        Util::loadCustomParts(kLayout, CCBPartsCommonCharaBuilderLoader::loader())));
    if (!m_figure) return false;
    if (holder) holder->addChild(m_figure.get());
  }
  m_figure->setDelegate(delegate);
  m_figure->setCharacter(character.characterId, character.costumeType, character.poseType, m_voice.faceType, true, true);
  playIdle();
  fade(0, 1);
  return true;
}

void WishChallengeCharacter::speak(CCBPartsNovelMsgWindow* window) const {
  if (m_figure) {
    m_figure->setFace(m_voice.faceType);
    // An empty name means there is nothing to play. If both names are set, the emotion is started
    // first and the action second.
    if (m_voice.emotionType[0] != '\0') m_figure->playActionAnime(m_voice.emotionType);
    if (m_voice.actionType[0] != '\0') m_figure->playActionAnime(m_voice.actionType);
  }
  if (window) {
    MCharacter character;
    const bool named = Data::CharacterDataWork().getMCharacter(&character, m_character.characterId);
    window->setTextSpeed(kTextSpeed, false);
    // Without a character row the line still runs, with an empty name. The row is read only when
    // the lookup succeeded, because it is not initialised before.
    window->start(named ? character.name : "", WishChallengeVoiceLine::text(m_voice.serif).c_str());
  }
  MVoice voice;
  // The order of the tests matters: id 0 skips the lookup, and voicePath is read only after
  // getMVoice has filled the row.
  if (m_voice.voiceId != 0 && Data::VoiceDataWork().getMVoice(&voice, m_voice.voiceId) && voice.voicePath[0] != '\0') {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(voice.voicePath, 0, nullptr);
  }
}

void WishChallengeCharacter::fade(float from, float to) const {
  if (m_figure) m_figure->startFade(from, to, kFadeSeconds);
}

void WishChallengeCharacter::playIdle() const {
  if (m_figure) m_figure->playActionAnime(kIdle);
}
