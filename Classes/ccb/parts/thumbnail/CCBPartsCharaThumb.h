// @file The icon of a student: background and frame by the character's attribute, and its face.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsSSCharaIcon;
class CCSprite;

class CCBPartsCharaThumb : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCharaThumb* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  // Registers "CCBPartsSSCharaIcon" before the layout's children are read.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Attributes 1 rose, 2 lily, 3 sun; an unknown character changes nothing.
  void setCharacterId(unsigned int characterId);

  CCSprite* getSpriteBG() const { return m_spriteBG.get(); }
  CCNode* getNodeMask() const { return m_nodeMask.get(); }
  CCSprite* getSpriteIconFrame() const { return m_spriteIconFrame.get(); }
  CCBPartsSSCharaIcon* getCharaIcon() const { return m_charaIcon.get(); }

 private:
  engine::RetainPtr<CCSprite> m_spriteBG;
  engine::RetainPtr<CCNode> m_nodeMask;
  engine::RetainPtr<CCSprite> m_spriteIconFrame;
  engine::RetainPtr<CCBPartsSSCharaIcon> m_charaIcon;
};

class CCBPartsCharaThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCharaThumbBuilderLoader, CCBPartsCharaThumb, CCNodeLoader> {};
