// @file The long-login info screen's featured card panel.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsCardFull;
class CCBReader;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsLongLoginStampPickup.ccbi": the card's picture, its attribute belt, name,
// voice, rank, values and battle skill.
class CCBPartsLongLoginStampPickup : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsLongLoginStampPickup";
  static constexpr const char* kNoSkill = "スキルを所持していません";
  // The skill text keeps at most this many bytes.
  static constexpr size_t kSkillTextBytes = 511;

  static CCBPartsLongLoginStampPickup* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsLongLoginStampPickup* createFromCCB();
  // The belt picture of an attribute (1 rose, 2 lily, 3 sunflower); empty for any other.
  static const char* beltImage(int attribute);
  // The text cut to at most `bytes` bytes on a UTF-8 character boundary.
  static std::string cutOnCharacter(const std::string& text, size_t bytes);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setContent(int cardId, int evolutionStep);

  CCSprite* getAttributeBelt() const { return m_attributeBelt.get(); }
  CCBPartsCardFull* getCardFull() const { return m_cardFull.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelCv() const { return m_labelCv.get(); }
  CCLabelTTF* getLabelRank() const { return m_labelRank.get(); }
  CCLabelTTF* getLabelMaxAtk() const { return m_labelMaxAtk.get(); }
  CCLabelTTF* getLabelMaxDef() const { return m_labelMaxDef.get(); }
  CCLabelTTF* getLabelCost() const { return m_labelCost.get(); }
  CCLabelTTF* getLabelSkillName() const { return m_labelSkillName.get(); }
  CCLabelTTF* getLabelSkillInfo() const { return m_labelSkillInfo.get(); }

 private:
  engine::RetainPtr<CCSprite> m_attributeBelt;
  engine::RetainPtr<CCBPartsCardFull> m_cardFull;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelCv;
  engine::RetainPtr<CCLabelTTF> m_labelRank;
  engine::RetainPtr<CCLabelTTF> m_labelMaxAtk;
  engine::RetainPtr<CCLabelTTF> m_labelMaxDef;
  engine::RetainPtr<CCLabelTTF> m_labelCost;
  engine::RetainPtr<CCLabelTTF> m_labelSkillName;
  engine::RetainPtr<CCLabelTTF> m_labelSkillInfo;
};

class CCBPartsLongLoginStampPickupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsLongLoginStampPickupBuilderLoader,
                                                   CCBPartsLongLoginStampPickup, CCNodeLoader> {};
