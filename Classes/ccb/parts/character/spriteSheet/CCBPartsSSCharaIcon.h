// @file The face icon of a character: its thumbnail face over a background image.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsSSCharaIcon : public CCNode {
 public:
  static CCBPartsSSCharaIcon* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // The face of the character's thumbnail row (costume and face type); a missing row is logged
  // with the ids and leaves the icon as it was. `flag` is a display option not read here.
  void setIcon(int characterId, int costumeType, const char* backgroundImage, int faceType, bool flag);

  const std::string& getFaceImage() const { return m_faceImage; }
  const std::string& getBackgroundImage() const { return m_backgroundImage; }
  CCSprite* getFace() const { return m_face; }
  CCSprite* getBackground() const { return m_background; }

 private:
  CCSprite* m_background { nullptr };  // children
  CCSprite* m_face { nullptr };
  std::string m_faceImage;
  std::string m_backgroundImage;
};

class CCBPartsSSCharaIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSSCharaIconBuilderLoader, CCBPartsSSCharaIcon, CCNodeLoader> {};
