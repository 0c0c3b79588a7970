// @file The guild battle's record list (scene 16003): the circle's finished matches, three a page.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/scene/gvg/GvgScrollScene.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGvgCampaignsList;

// The scroll view's container is the list part; the empty notice (tag 333) is a node of this
// layout. Back leads to the hub.
class CCBSceneGvgCampaignsList : public GvgScrollScene {
 public:
  static constexpr int kSceneId = 16003;
  static constexpr int kSceneIdEventTop = 16000;
  static constexpr const char* kTitle = "戦歴一覧";

  static CCBSceneGvgCampaignsList* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;

  CCBPartsGvgCampaignsList* getList() const;

 protected:
  int backScene() const override { return kSceneIdEventTop; }
};

class CCBSceneGvgCampaignsListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgCampaignsListBuilderLoader, CCBSceneGvgCampaignsList,
                                                   CCNodeLoader> {};
