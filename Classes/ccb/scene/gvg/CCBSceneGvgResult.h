// @file The guild battle's match result (scene 16002): one finished match of the circle and its ranking.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/scene/gvg/GvgScrollScene.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGvgResult;

// The scroll view's container is the result part. Back leads to the record list.
class CCBSceneGvgResult : public GvgScrollScene {
 public:
  static constexpr int kSceneId = 16002;
  static constexpr int kSceneIdRecordList = 16003;
  static constexpr const char* kTitle = "代表選抜戦結果";

  static CCBSceneGvgResult* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;

  CCBPartsGvgResult* getResult() const;

 protected:
  int backScene() const override { return kSceneIdRecordList; }
};

class CCBSceneGvgResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgResultBuilderLoader, CCBSceneGvgResult, CCNodeLoader> {};
