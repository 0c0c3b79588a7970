// @file What a story character tells its manager.
#pragma once

class CCNovelCharaDelegate {
 public:
  virtual ~CCNovelCharaDelegate() = default;
  // The character's fade-out has ended (or it asked to go after its motion).
  virtual void fadOutChara(int charaId) = 0;
};
