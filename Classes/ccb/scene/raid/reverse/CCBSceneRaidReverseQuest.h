// @file The rescue raid's quest walk (14505): the raid's walk with the rescue parts, sounds and
// keys; a found boss stops further steps and brings its attribute to the scenery.
#pragma once

#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseQuestFeverTimeDelegate.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuest.h"

class CCBSceneRaidReverseQuest : public CCBSceneRaidQuest, public CCBPartsRaidReverseQuestFeverTimeDelegate {
 public:
  static CCBSceneRaidReverseQuest* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseQuest>(parent, reader);
  }
  CCBSceneRaidReverseQuest();
  ~CCBSceneRaidReverseQuest() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void endRaidQuestFeverTime() override { CCBSceneRaidQuest::endRaidQuestFeverTime(); }

 protected:
  CCBPartsRadeQuestBG* createBackground(int eventId) override;
  CCBPartsRaidQuestFeverTime* createFeverDisplay() override;
  void startRaidIn() override;
  // From the boss on no step is sent.
  bool requestBlocked() const override { return isLeaving() || isBossFound(); }
};

class CCBSceneRaidReverseQuestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseQuestBuilderLoader, CCBSceneRaidReverseQuest,
                                                   CCLayerLoader> {};
