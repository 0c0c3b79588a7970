// @file The number that rises over a card on the replay field: eight digit sprites in a row
// that is moved to centre the number. The damage and heal counters differ only by their sheet.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBReader;
#include "engine/scene/CCSprite.h"

class CCBPartsPvpNumberCount : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr int kPlaces = 8;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  CCNode* getDamageList() const { return m_damageList.get(); }
  // Place 1 is the ones.
  CCSprite* getDigitSprite(int place) const;
  // Runs the "Default Timeline".
  void playDefault();

 protected:
  explicit CCBPartsPvpNumberCount(const char* sheet) : m_sheet(sheet) {}
  // "Default Timeline", then the digits of the value centred.
  void showNumber(long long value);

 private:
  std::string m_sheet;
  CCBAnimationManager* m_animationManager{ nullptr };  // the reader's, not retained
  engine::RetainPtr<CCSprite> m_digits[kPlaces];
  engine::RetainPtr<CCNode> m_damageList;
};
