// @file The guild battle's story list (scene 16007): the running event's opening and ending stories.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStoryDelegate.h"
#include "Classes/ccb/parts/gvg/GvgEventStoryRules.h"
#include "Classes/ccb/scene/gvg/GvgScrollScene.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGvgEventStory;

// A chosen story plays in the story scene, which comes back here; back after a story leads to
// the event top rather than to the story again.
class CCBSceneGvgEventStory : public GvgScrollScene, public CCBPartsGvgEventStoryDelegate {
 public:
  static constexpr int kSceneId = GvgEventStoryRules::kSceneIdStoryList;
  static constexpr const char* kTitle = "イベントストーリー一覧";

  ~CCBSceneGvgEventStory() override;
  static CCBSceneGvgEventStory* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;

  void pressedOpening() override;
  void pressedEnding() override;

  CCBPartsGvgEventStory* getStoryPart() const { return m_storyPart; }
  int getEventId() const { return m_eventId; }

 protected:
  // After a story the event top, else the previous scene.
  int backScene() const override;

 private:
  void play(GvgEventStoryRules::eStory story);

  CCBPartsGvgEventStory* m_storyPart { nullptr };  // the scroll view's content, held by it
  int m_eventId { -1 };
};

class CCBSceneGvgEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgEventStoryBuilderLoader, CCBSceneGvgEventStory,
                                                   CCNodeLoader> {};
