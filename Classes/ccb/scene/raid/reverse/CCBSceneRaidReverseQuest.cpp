// @file The rescue raid's quest walk (14505).
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuest.h"

#include "Classes/ccb/parts/raid/reverse/CCBPartsRadeReverseQuestBG.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseQuestFeverTime.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseUserParameter.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

// Runs the shared raid walk in its reverse variant and swaps in the rescue parts. onLoadCCB
// registers their loaders, while createBackground and createFeverDisplay return the rescue
// versions under the base types.
CCBSceneRaidReverseQuest::CCBSceneRaidReverseQuest() : CCBSceneRaidQuest(kReverse) {}

CCBSceneRaidReverseQuest::~CCBSceneRaidReverseQuest() = default;

void CCBSceneRaidReverseQuest::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneRaidQuest::onLoadCCB(parent, reader);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsRadeReverseQuestBG", CCBPartsRadeReverseQuestBGBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRaidReverseUserParameter",
                                CCBPartsRaidReverseUserParameterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRaidReverseQuestFeverTime",
                                CCBPartsRaidReverseQuestFeverTimeBuilderLoader::loader());
}

CCBPartsRadeQuestBG* CCBSceneRaidReverseQuest::createBackground(int eventId) {
  return CCBPartsRadeReverseQuestBG::createFromCCB(eventId);
}

CCBPartsRaidQuestFeverTime* CCBSceneRaidReverseQuest::createFeverDisplay() {
  CCBPartsRaidReverseQuestFeverTime* display = CCBPartsRaidReverseQuestFeverTime::createFromCCB();
  // The cast picks the rescue delegate interface among this class's bases; its
  // endRaidQuestFeverTime is overridden to pass on to the raid walk's own.
  if (display) display->setDelegate(static_cast<CCBPartsRaidReverseQuestFeverTimeDelegate*>(this));
  return display;
}

void CCBSceneRaidReverseQuest::startRaidIn() {
  // The effect exists on the rescue background alone, so the base pointer is cast back. A missing
  // background or one of another type gives null, and no effect starts.
  if (auto* background = dynamic_cast<CCBPartsRadeReverseQuestBG*>(getBackground())) {
    background->startRaidInEffect(getResult().bossId, getBossAttribute());
  }
}
