// @file The event character of the create-challenge screens: made once in its holder from the
// event's character row and a voice of the situation, and its line spoken in the message window.
#pragma once

#include "data/master/wish/MWishChallengeVoice.h"
#include "data/master/wish/MWishCharacter.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsCommonChara;
class CCBPartsCommonCharaDelegate;
class CCBPartsNovelMsgWindow;
class CCNode;

class WishChallengeCharacter {
 public:
  static constexpr const char* kLayout = "CCBPartsCommonChara";
  static constexpr const char* kIdle = "idle";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kTextSpeed = 2;

  // Reads the event's character and the voices of the situation for the number; without either,
  // false and nothing is shown. Otherwise picks a voice, makes the figure once in the holder, shows
  // it with the voice's face, plays "idle" and fades it in.
  bool create(CCNode* holder, CCBPartsCommonCharaDelegate* delegate, int eventId, int situation, int number);
  // The picked voice's line in the window (character name, text speed 2), its face, emotion and
  // action, and its voice file.
  void speak(CCBPartsNovelMsgWindow* window) const;
  void fade(float from, float to) const;
  void playIdle() const;

  CCBPartsCommonChara* figure() const { return m_figure.get(); }
  int characterId() const { return m_character.characterId; }
  const MWishChallengeVoice& voice() const { return m_voice; }

 private:
  engine::RetainPtr<CCBPartsCommonChara> m_figure;
  MWishCharacter m_character {};
  MWishChallengeVoice m_voice {};
};
