// @file The sale summary: the coins a sale brings, the count of chosen cards and the warnings.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SellWarning.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsCardSellContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kWarningMarkImage = "ui_popup_mark_warning_001.png";
  // The mark's height: lower when the R line stands above the SR line.
  static constexpr float kMarkYWithRare = 59.0f;
  static constexpr float kMarkYAlone = 71.0f;

  ~CCBPartsCardSellContainer() override;
  static CCBPartsCardSellContainer* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setParameter(int coin, int count, const Work::SellWarning& warning);
  // The warning lines of the set flags, in a fixed order, each ending in a line break.
  static std::string warningText(const Work::SellWarning& warning);
  // The same lines without their breaks; the material confirmation shows them too.
  static std::vector<std::string> warningLines(const Work::SellWarning& warning);
  // The SR mark added to `parent` left of the warning label, lower when the R line stands above;
  // null when the picture is missing.
  static CCSprite* addWarningMark(CCNode* parent, CCLabelTTF* warning, bool rare);

  CCLabelTTF* getSelectMessage() const { return m_selectMessage.get(); }
  CCLabelTTF* getLabelCoin() const { return m_labelCoin.get(); }
  CCLabelTTF* getSelectWarning() const { return m_selectWarning.get(); }
  // The SR mark, null while none is shown.
  CCSprite* getWarningMark() const { return m_warningMark.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_selectMessage;
  engine::RetainPtr<CCLabelTTF> m_labelCoin;
  engine::RetainPtr<CCLabelTTF> m_selectWarning;
  engine::RetainPtr<CCSprite> m_warningMark;
};

class CCBPartsCardSellContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardSellContainerBuilderLoader, CCBPartsCardSellContainer,
                                                   CCNodeLoader> {};
