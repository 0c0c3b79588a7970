// @file Decoders of the reward, gift-box and home-page records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCDictionary.h"

namespace Work {

void WorkParameter::getRewardFromCCDictionary(CCDictionary* source, Reward* out) { readRecord(source, out); }

void WorkParameter::getAGiftUnreceivedParamFromCCDictionary(CCDictionary* source, AGiftUnreceivedParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAGiftReceivedHistoryParamFromCCDictionary(CCDictionary* source, AGiftReceivedHistoryParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAGiftReceiveParamFromCCDictionary(CCDictionary* source, AGiftReceiveParam* out) {
  readFreshRecord(source, out);
}

// The home page also tells the game-data manager whether a guild-battle event runs: it does
// while the reply carries the event.
void WorkParameter::getAPIMyPageParamFromCCDictionary(CCDictionary* source, APIMyPageParam* out) {
  if (!source || !out) return;
  const bool gvgRunning = dynamic_cast<CCDictionary*>(source->objectForKey("gvgEventInfo")) != nullptr;
  Data::GameDataManager::sharedManager()->setGvgEventRunning(gvgRunning);
  readRecord(source, out);
}

}  // namespace Work
