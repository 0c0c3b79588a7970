// @file What the bond level-up animation's button form tells its owner.
#pragma once

class CCBPartsCardBelovedUpAnimeZvDelegate {
 public:
  virtual ~CCBPartsCardBelovedUpAnimeZvDelegate() = default;
  // The animation ended or was skipped with its button; told once per play.
  virtual void belovedAnimZvCallback() = 0;
};
