// @file Facade of the character voices and the conditions that release them.
#include "data/work/VoiceDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/voice/MVoiceData.h"
#include "data/master/RowFiller.h"
#include "data/work/FacadeQuery.h"

namespace Data {

// Looks up voices and their release conditions in the master voice tables, reached through the
// shared master data manager on each call. Voices and conditions are separate lists joined by
// voice id: the release query first gathers a character's voices, then looks up one condition for
// each and tests its threshold against a range.
MVoiceData* VoiceDataWork::holder() { return MDataManager::sharedManager()->getMVoiceData(); }

void VoiceDataWork::loadMasterData() { holder()->loadMasterData(); }

bool VoiceDataWork::getMVoice(MVoice* out, int voiceId) {
  return FacadeQuery::copyFirst(holder()->getMVoiceListAll(), out, [=](const MVoice& row) { return row.voiceId == voiceId; });
}

bool VoiceDataWork::getMVoiceCondition(MVoiceCondition* out, int voiceId, int voiceConditionType) {
  // Every condition row of the voice is looked at, not only its first one.
  return FacadeQuery::copyFirst(holder()->getMVoiceConditionListAll(), out, [=](const MVoiceCondition& row) {
    return row.voiceId == voiceId && row.voiceConditionType == voiceConditionType;
  });
}

// The matches go into a local list first, so the answer tells of this call alone: a caller's list
// of 3 voices with no match here stays at 3 and the answer is false.
bool VoiceDataWork::getMVoiceListAtCategory(std::vector<MVoice>* list, int characterId, int voiceCategoryType) {
  if (!list) return false;
  const std::vector<MVoice> voices = FacadeQuery::copies(holder()->getMVoiceListAll(), [=](const MVoice& row) {
    return row.characterId == characterId && row.voiceCategoryType == voiceCategoryType;
  });
  list->insert(list->end(), voices.begin(), voices.end());
  return !voices.empty();
}

bool VoiceDataWork::getMVoiceListAtCharacter(std::vector<MVoice>* list, int characterId) {
  if (!list) return false;
  const std::vector<MVoice> voices =
      FacadeQuery::copies(holder()->getMVoiceListAll(), [=](const MVoice& row) { return row.characterId == characterId; });
  list->insert(list->end(), voices.begin(), voices.end());
  return !voices.empty();
}

// Voices are tried in table order and the first hit ends the search, even if a later voice has a
// lower threshold. Both outputs are written together on a hit and left alone otherwise.
bool VoiceDataWork::getMVoiceWithConditionRelease(MVoice* voiceOut, MVoiceCondition* conditionOut, int characterId,
                                                  int voiceConditionType, unsigned int low, unsigned int high) {
  if (!voiceOut || !conditionOut) return false;
  std::vector<MVoice> voices;
  if (!getMVoiceListAtCharacter(&voices, characterId)) return false;
  for (const MVoice& voice : voices) {
    MVoiceCondition condition;
    // Only the first condition row of this type is tested for a voice; a voice without one is
    // skipped and the search goes on.
    if (!getMVoiceCondition(&condition, voice.voiceId, voiceConditionType)) continue;
    // The value is parsed from the row and made unsigned to compare with the bounds, so a negative
    // number would turn into a very large threshold.
    const unsigned int threshold = static_cast<unsigned int>(RowFiller::parseInt(condition.value));
    // The open lower end keeps adjoining ranges from sharing a hit: a threshold of 10 matches (5,
    // 10] but not (10, 15]. Equal bounds match nothing, and a threshold of 0 never matches.
    if (low < threshold && threshold <= high) {
      *voiceOut = voice;
      *conditionOut = condition;
      return true;
    }
  }
  return false;
}

std::vector<MVoice> VoiceDataWork::getMVoiceListAll() { return FacadeQuery::copies(holder()->getMVoiceListAll()); }

std::vector<MVoiceCondition> VoiceDataWork::getMVoiceConditionListAll() {
  return FacadeQuery::copies(holder()->getMVoiceConditionListAll());
}

}  // namespace Data
