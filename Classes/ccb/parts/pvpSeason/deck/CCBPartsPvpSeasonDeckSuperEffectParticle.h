// @file The holder a season deck layout names for a super-cooperation particle effect: a plain
// node with nothing of its own.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpSeasonDeckSuperEffectParticle : public CCNode {
 public:
  static CCBPartsPvpSeasonDeckSuperEffectParticle* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonDeckSuperEffectParticle>(parent, reader);
  }
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
};

class CCBPartsPvpSeasonDeckSuperEffectParticleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonDeckSuperEffectParticleBuilderLoader,
                                                   CCBPartsPvpSeasonDeckSuperEffectParticle, CCNodeLoader> {};
