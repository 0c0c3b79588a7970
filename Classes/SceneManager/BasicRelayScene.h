// @file A plain relay scene that commits a pending scene change one frame after it starts.
#pragma once

#include "Classes/SceneManager/SceneConst.h"
#include "engine/scene/CCScene.h"

class BasicRelayScene : public CCScene {
 public:
  static BasicRelayScene* create(SceneConst::SceneId nextSceneId);

  bool initWithNextSceneId(SceneConst::SceneId nextSceneId);
  void update(float dt) override;
  void onEnter() override;

  SceneConst::SceneId getNextSceneId() const { return m_nextSceneId; }

 private:
  SceneConst::SceneId m_nextSceneId { SceneConst::kSceneIdNone };
  int m_frames { 0 };
};
