// @file Whether a quest answer with the fever on plays the fever's opening, only its loop, or
// nothing: the opening plays once per fever, remembered across visits by its end time.
#pragma once

#include <string>

class WishFeverGate {
 public:
  static constexpr const char* kShowedEndKey = "wishFeverShowedEndDateTime";

  enum class Show {
    Off,            // no fever
    Loop,           // already shown in this scene: the effect loops
    LoopAndHeader,  // shown on an earlier visit: loop, and the header takes the end time
    Opening,        // first time: the opening plays, the end time is stored and the jingle plays
  };

  // `savedEnd` is the stored end time of the last opening shown (Japan time text), `now` game time.
  static Show decide(bool feverFlg, bool shownInScene, const std::string& savedEnd, long now);
};
