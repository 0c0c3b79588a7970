// @file The mini-character bonus cut-in: a centred row of up to five mini-room characters.
#pragma once

#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPvpCutinMiniVothBonus : public CCBPartsPvpTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpCutinMiniVothBonus";
  static constexpr int kMaxCharacters = 5;
  static constexpr float kCharacterScale = 0.6f;
  static constexpr float kCharacterStep = 50;
  static constexpr float kCharacterY = -50;

  static CCBPartsPvpCutinMiniVothBonus* create(CCNode* parent, CCBReader* reader);
  // Registers its loader and reads its layout; null when it cannot be read.
  static CCBPartsPvpCutinMiniVothBonus* createFromCCB();
  // Where the character `index` of a row of `count` stands: 50 apart, centred, at y -50.
  static CCPoint characterPosition(int index, int count);

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Stores the ids, runs the side's timeline and places the first five characters. Without a
  // mini-room character maker the row stays empty.
  void playAnimation(const std::vector<int>& characterIds, bool enemy);

  const std::vector<int>& getCharacterIds() const { return m_characterIds; }
  CCNode* getCharacterNode() const { return m_characterNode.get(); }

 private:
  std::vector<int> m_characterIds;
  std::vector<engine::RetainPtr<CCNode>> m_characters;
  engine::RetainPtr<CCNode> m_characterNode;
};

class CCBPartsPvpCutinMiniVothBonusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCutinMiniVothBonusBuilderLoader,
                                                   CCBPartsPvpCutinMiniVothBonus, CCNodeLoader> {};
