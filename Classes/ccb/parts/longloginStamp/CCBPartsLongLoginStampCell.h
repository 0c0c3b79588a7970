// @file A row of the long-login reward lists: the top edge, one day's rewards or the bottom edge.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/stampcard/MStampcardRewardDetail.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsLongLoginStampCell.ccbi". A body row lists the day's reward icons, centred,
// and their names; the row grows with its text.
class CCBPartsLongLoginStampCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsLongLoginStampCell";
  enum TCellType { kTop = 0, kBody = 1, kBottom = 2 };
  // Where the icons sit in their row, and their scale (the single-precision value nearest 10/13).
  static constexpr float kIconStart = 25.0f;
  static constexpr float kIconStep = 55.0f;
  static constexpr float kIconScale = 0.7692308f;

  static CCBPartsLongLoginStampCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsLongLoginStampCell* createFromCCB();
  // The width of a row of n icons: 25 + 55 (n - 1) + 25.
  static float rowWidth(int icons) { return kIconStart + kIconStep * static_cast<float>(icons - 1) + kIconStart; }

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the variant of the type alone and takes its size.
  void setContent(int type);
  // A body row of one day's reward rows (by internalNo); then the variant of the type.
  void setContent(const std::vector<MStampcardRewardDetail>& details, int type, bool received);

  CCNode* getIconView() const { return m_iconView.get(); }
  CCNode* getAchievedImage() const { return m_achievedImage.get(); }
  CCLabelTTF* getTitleString() const { return m_titleString.get(); }
  CCLabelTTF* getTextString() const { return m_textString.get(); }
  CCNode* getVariant(int type) const;

 private:
  void fillBody(const std::vector<MStampcardRewardDetail>& details, bool received);

  engine::RetainPtr<CCNode> m_cellCenterView;
  engine::RetainPtr<CCNode> m_cellDownView;
  engine::RetainPtr<CCNode> m_cellUpView;
  engine::RetainPtr<CCNode> m_innerView;
  engine::RetainPtr<CCNode> m_background;
  engine::RetainPtr<CCLabelTTF> m_titleString;
  engine::RetainPtr<CCNode> m_achievedImage;
  engine::RetainPtr<CCNode> m_iconView;
  engine::RetainPtr<CCNode> m_textBackground;
  engine::RetainPtr<CCLabelTTF> m_textString;
};

class CCBPartsLongLoginStampCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsLongLoginStampCellBuilderLoader, CCBPartsLongLoginStampCell,
                                                   CCNodeLoader> {};
