// @file The select-login student choice feature's registration.
#pragma once

class SelectLoginFeature {
 public:
  // Scene 120 opens as CCBSceneSelectLoginCharacter.
  static void registerFeature();
};
