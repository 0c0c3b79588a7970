// @file The PvP top's row of three buttons: a layout part without code of its own.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpThreeButtons : public CCNode {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpThreeButtons";

  static CCBPartsPvpThreeButtons* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBPartsPvpThreeButtons>(parent, reader);
  }

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
};

class CCBPartsPvpThreeButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpThreeButtonsBuilderLoader, CCBPartsPvpThreeButtons,
                                                   CCNodeLoader> {};
