// @file The long-login info screen's panel of the next day's reward.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/stampcard/MStampcardReward.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsLoginStampItem;
class CCBReader;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsLongLoginStampNext.ccbi": the reward's picture and up to three lines of
// text; the lines that stay move down to keep the block centred.
class CCBPartsLongLoginStampNext : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsLongLoginStampNext";
  // How far the lines above an empty one move down.
  static constexpr float kLineShift = 8.0f;

  static CCBPartsLongLoginStampNext* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsLongLoginStampNext* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setContent(const MStampcardReward& row);

  CCLabelTTF* getItemText(int line) const;
  CCBPartsLoginStampItem* getItemImage() const { return m_itemImage.get(); }

 private:
  engine::RetainPtr<CCSprite> m_titleImage;
  engine::RetainPtr<CCLabelTTF> m_titleString;
  engine::RetainPtr<CCLabelTTF> m_itemText1;
  engine::RetainPtr<CCLabelTTF> m_itemText2;
  engine::RetainPtr<CCLabelTTF> m_itemText3;
  engine::RetainPtr<CCBPartsLoginStampItem> m_itemImage;
};

class CCBPartsLongLoginStampNextBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsLongLoginStampNextBuilderLoader, CCBPartsLongLoginStampNext,
                                                   CCNodeLoader> {};
