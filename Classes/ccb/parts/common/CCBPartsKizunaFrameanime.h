// @file The animated bond-burst frame laid over a card picture: sized to the picture it frames, shown or hidden by its owner.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

// Its frame animation is the layout's auto-play timeline.
class CCBPartsKizunaFrameanime : public CCNode {
 public:
  static CCBPartsKizunaFrameanime* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsKizunaFrameanime"; null when it cannot be read.
  static CCBPartsKizunaFrameanime* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

  // The frame covers a picture of this size.
  void setSize(const CCSize& size);
};

class CCBPartsKizunaFrameanimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsKizunaFrameanimeBuilderLoader, CCBPartsKizunaFrameanime,
                                                   CCNodeLoader> {};
