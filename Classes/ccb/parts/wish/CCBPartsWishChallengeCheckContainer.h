// @file The confirmation popup's content: the materials a create challenge will use, one line each.
#pragma once

#include <vector>

#include "Classes/core/GameDataRecords.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
class CCScale9Sprite;

class CCBPartsWishChallengeCheckContainer : public CCNode {
 public:
  static constexpr float kBaseHeight = 60;
  static constexpr float kBackgroundHeight = 22;
  static constexpr float kTitleY = 48;
  static constexpr float kLineX = 16;
  static constexpr float kLineY = 20;
  static constexpr float kLinePitch = 13;
  static constexpr const char* kTitle = "以下の素材を使用してクリエイトします。";

  static CCBPartsWishChallengeCheckContainer* create();
  ~CCBPartsWishChallengeCheckContainer() override;

  // Items with a count above 0 and a consume-item row, the first of the list as the top line.
  void setData(const std::vector<Data::TWishChallengeSelectItem>* items);

  CCScale9Sprite* getBackground() const { return m_background.get(); }
  CCLabelTTF* getTitle() const { return m_title.get(); }
  // Shown lines from the bottom up.
  const std::vector<engine::RetainPtr<CCLabelTTF>>& getLines() const { return m_lines; }

 private:
  engine::RetainPtr<CCScale9Sprite> m_background;
  engine::RetainPtr<CCLabelTTF> m_title;
  std::vector<engine::RetainPtr<CCLabelTTF>> m_lines;
};
