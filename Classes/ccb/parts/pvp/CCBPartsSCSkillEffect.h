// @file One line of a super-cooperation cut-in: a character with its words, lit and coloured
// by the line's types; it loops for the line's duration, then leaves once its voice has ended.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/common/CCBPartsClippingNode.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillColoredPart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"

class CCBPartsSCSkillEffectDelegate;

class CCBPartsSCSkillEffect : public CCBPartsSCSkillColoredPart {
 public:
  static constexpr const char* kLayout = "CCBPartsSCSkillEffect";
  static constexpr float kDefaultLoopDuration = 4.6f;
  // The loop ends this long before the line's play time.
  static constexpr float kLoopLead = 0.4f;
  static constexpr float kRetryDelay = 0.5f;
  static constexpr int kCostumeType = 11;

  static CCBPartsSCSkillEffect* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsSCSkillEffect<lightningType>" with a fresh reader and colours it with the
  // side's dictionary of `colorType`; null when the layout cannot be read.
  static CCBPartsSCSkillEffect* createFromCCB(int lightningType, int colorType, bool enemy);
  // seconds - 0.4 for a non-zero time (never below 0), else the default 4.6.
  static float loopDurationFor(float seconds);

  // Registers the clipping node's and the character's loaders.
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The four loop moves (floats).
  bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value) override;
  // Every call-function keyframe is recorded in order and changes the colours.
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  // Plays "se_super_cooperation_skill_battle_cutin.mp3".
  void onEnter() override;
  // After "in" the loop moves start; after "out" the delegate is told (or, without one, the
  // line removes itself).
  void completedAnimationSequenceNamed(const char* name) override;

  void initEffect(int colorType, int lightningType, bool enemy);
  void setCharacter(int characterId, int costumeType, int poseType, int faceType);
  void setText(const char* text);
  void setLoopDuration(float seconds) { m_loopDuration = loopDurationFor(seconds); }
  // Runs "out" once the delegate says the voice has ended, else asks again after 0.5 s.
  void endLoop(float dt = 0);
  void ccbCallbackParamChange(CCNode* sender = nullptr);

  void setDelegate(CCBPartsSCSkillEffectDelegate* delegate) { m_delegate = delegate; }
  void setNumber(int number) { m_number = number; }
  int getNumber() const { return m_number; }
  float getLoopDuration() const { return m_loopDuration; }
  float getCharaMoveX() const { return m_charaMoveX; }
  float getCharaMoveY() const { return m_charaMoveY; }
  float getLabelMoveX() const { return m_labelMoveX; }
  float getLabelMoveY() const { return m_labelMoveY; }
  const std::vector<std::string>& getKeyframeNames() const { return m_keyframeNames; }
  int getKeyframeCounter() const { return m_keyframeCounter; }
  CCBPartsSSCharaBase* getCharacter() const { return m_character.get(); }
  CCLabelBMFont* getSerifLabel() const { return m_serif.get(); }

 private:
  void endLoopAfterMove() { endLoop(0); }

  CCBPartsSCSkillEffectDelegate* m_delegate{ nullptr };
  int m_number{ 0 };
  int m_lightningType{ 0 };
  int m_colorType{ 0 };
  float m_loopDuration{ kDefaultLoopDuration };
  float m_charaMoveX{ 0 };
  float m_charaMoveY{ 0 };
  float m_labelMoveX{ 0 };
  float m_labelMoveY{ 0 };
  bool m_leaving{ false };
  engine::RetainPtr<CCDictionary> m_colors;
  std::vector<std::string> m_keyframeNames;
  int m_keyframeCounter{ 0 };
  engine::RetainPtr<CCNode> m_characterNode;
  engine::RetainPtr<CCLabelBMFont> m_serif;
  engine::RetainPtr<CCSprite> m_mask;
  engine::RetainPtr<CCBPartsClippingNode> m_clipping;
  engine::RetainPtr<CCBPartsSSCharaBase> m_character;
};

class CCBPartsSCSkillEffectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSCSkillEffectBuilderLoader, CCBPartsSCSkillEffect,
                                                   CCNodeLoader> {};
