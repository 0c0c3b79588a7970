// @file Decoders of the gacha records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes gacha replies through readRecord, or readRecordList where the input is an array. Names
// ending in List do not settle which: several of those functions take one dictionary and fill one
// record. The two paths that can yield a sugoroku board also overwrite its presentation fields
// after the decode.
void WorkParameter::getAPIGachaMixerCardListFromCCDictionaryList(CCDictionary* source, APIGachaMixerCardList* out) {
  readRecord(source, out);
}

void WorkParameter::getGachaResultItemFromCCDictionary(CCDictionary* source, GachaResultItem* out) {
  readRecord(source, out);
}

void WorkParameter::getGachaUsedItemsFromCCDictionaryList(CCDictionary* source, GachaUsedItems* out) {
  readRecord(source, out);
}

void WorkParameter::getGachaPointRewardFromCCDictionary(CCDictionary* source, GachaPointReward* out) {
  readRecord(source, out);
}

void WorkParameter::getGachaSheetResultFromCCDictionary(CCDictionary* source, GachaSheetResult* out) {
  readRecord(source, out);
}

void WorkParameter::getGachaSheetReward(CCDictionary* source, GachaSheetReward* out) { readRecord(source, out); }

void WorkParameter::getMixerUserCard(CCDictionary* source, MixerUserCard* out) { readRecord(source, out); }

// A decoded board starts its presentation over, whatever the reply holds.
void WorkParameter::getAGachaDrawParamFromCCDictionary(CCDictionary* source, AGachaDrawParam* out) {
  if (!source || !out) return;
  readRecord(source, out);
  // Without a board there is nothing to restart, so its presentation fields stay as the decode
  // left them.
  if (!out->gachaSugorokuResult.present) return;
  // Set after readRecord so that decoded values cannot win.
  // getGachaSugorokuResultFromCCDictionaryList assigns the same pair, so change both together.
  out->gachaSugorokuResult.presentationFlag = false;
  out->gachaSugorokuResult.presentationState = 3;
}

void WorkParameter::getGachaSugorokuResultFromCCDictionaryList(CCDictionary* source, GachaSugorokuResult* out) {
  if (!source || !out) return;
  readRecord(source, out);
  // Being called with a dictionary is enough to mark the board present, even if that dictionary is
  // empty.
  out->present = true;
  out->presentationFlag = false;
  out->presentationState = 3;
}

void WorkParameter::getGachaDrawResultFromCCDictionaryList(CCArray* source, std::vector<GachaResultItem>* out) {
  readRecordList(source, out);
}

void WorkParameter::getGachaPointRewardFromCCDictionaryList(CCArray* source, std::vector<GachaPointReward>* out) {
  readRecordList(source, out);
}

void WorkParameter::getGachaSheetResultFromCCDictionaryList(CCArray* source, std::vector<GachaSheetResult>* out) {
  readRecordList(source, out);
}

}  // namespace Work
