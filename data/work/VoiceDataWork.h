// @file Facade of the character voices and the conditions that release them.
#pragma once

#include <vector>

#include "data/master/voice/MVoiceData.h"

namespace Data {

// Built on the caller's stack; holds nothing. The output comes first.
class VoiceDataWork {
 public:
  VoiceDataWork() = default;
  virtual ~VoiceDataWork() = default;

  void loadMasterData();
  void clearMasterData() {}

  bool getMVoice(MVoice* out, int voiceId);
  // The first condition row of the voice with that condition type.
  bool getMVoiceCondition(MVoiceCondition* out, int voiceId, int voiceConditionType);
  // Append to the caller's list (not emptied first); true when any was appended.
  bool getMVoiceListAtCategory(std::vector<MVoice>* list, int characterId, int voiceCategoryType);
  bool getMVoiceListAtCharacter(std::vector<MVoice>* list, int characterId);
  // The first voice of the character whose condition threshold v lies in (low, high].
  bool getMVoiceWithConditionRelease(MVoice* voiceOut, MVoiceCondition* conditionOut, int characterId,
                                     int voiceConditionType, unsigned int low, unsigned int high);
  std::vector<MVoice> getMVoiceListAll();
  std::vector<MVoiceCondition> getMVoiceConditionListAll();

 private:
  static MVoiceData* holder();
};

}  // namespace Data
