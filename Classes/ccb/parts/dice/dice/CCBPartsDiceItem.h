// @file One special die of the carousel: the fixed-value die with its number, or the
// special-effect die.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCSprite;

// Read from "CCBPartsDiceItem.ccbi".
class CCBPartsDiceItem : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceItem";

  CCBPartsDiceItem();
  ~CCBPartsDiceItem() override;
  static CCBPartsDiceItem* create(CCNode* parent, CCBReader* reader);
  // "ui_sugoroku_event_btn_dice_special_kanarazux_<value, 3 digits>.png" for a fixed-value die,
  // "ui_sugoroku_event_btn_dice_special_tokko_001.png" for a special-effect die, "" otherwise.
  static std::string diceImage(int diceType, int value);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The die's image from the resource database textures; an unknown type only logs.
  void showBelongCount(int diceType, int value);

  CCSprite* getSpriteDiceCube() const { return m_cube.get(); }

 private:
  engine::RetainPtr<CCSprite> m_cube;
};

class CCBPartsDiceItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceItemBuilderLoader, CCBPartsDiceItem, CCNodeLoader> {};
