// @file What the character grid tells the character list around it.
#pragma once

class CCBPartsVothCharaListContainerDelegate {
 public:
  virtual ~CCBPartsVothCharaListContainerDelegate() = default;
  virtual void singleTap(int /*minivothCharacterId*/) {}
};
