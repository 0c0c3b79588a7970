// @file The two lines under a card's battle skill: the names of its effects, the effect that
// comes with awakening greyed until then.
#pragma once

#include "data/work/CompleteCardData.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

// Built in code (no layout file).
class CCBPartsCardSkillDetail : public CCNode {
 public:
  static constexpr const char* kNoSkillText = "スキルを所持していません";
  static constexpr const char* kBranchNote = "※ダブルスキルは覚醒後の生徒によって異なります。";
  static constexpr float kLineOffset = 7.0f;

  static CCBPartsCardSkillDetail* create();
  ~CCBPartsCardSkillDetail() override;

  bool init() override;
  // Copies the card and shows its lines (branch cards have their own).
  void setData(const Data::CompleteCardData* card);

  CCLabelTTF* getFirstLabel() const { return m_first.get(); }
  CCLabelTTF* getSecondLabel() const { return m_second.get(); }

 private:
  CCLabelTTF* createText(int index);
  void dispNormalCard();
  void dispEeveeCard();
  void showTwoLines(const char* first, const char* second, bool secondDark);
  void showOneLine(const char* text);

  engine::RetainPtr<CCLabelTTF> m_first;
  engine::RetainPtr<CCLabelTTF> m_second;
  Data::CompleteCardData m_card;
};
