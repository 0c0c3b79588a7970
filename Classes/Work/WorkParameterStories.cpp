// @file Decoders of the story, voice and home-page story records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Reads story and voice dictionaries into typed records, and also turns a whole array of raid
// stories into a vector. Single records go through readRecord, apart from APIEventStoryGetParam,
// which uses readFreshRecord; the array goes through readRecordList. The pointers are passed on
// untested.
void WorkParameter::getAPINovelGetParamFromCCDictionary(CCDictionary* source, APINovelGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiTutorialProgressGetParamFromCCDictionary(CCDictionary* source,
                                                                    ApiTutorialProgressGetParam* out) {
  readRecord(source, out);
}

// The only story record here that is read with readFreshRecord; keep that difference when editing
// the methods around it.
void WorkParameter::getAPIEventStoryGetParamFromCCDictionary(CCDictionary* source, APIEventStoryGetParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getApiResponseVoiceGet2FromCCDictionary(CCDictionary* source, ApiResponseVoiceGet2* out) {
  readRecord(source, out);
}

void WorkParameter::getRaidNovelFromCCDictionary(CCDictionary* source, RaidNovel* out) { readRecord(source, out); }

void WorkParameter::getCharacterVoiceResponseInfoFromCCDictionary(CCDictionary* source, CharacterVoiceResponse* out) {
  readRecord(source, out);
}

void WorkParameter::getCardVoiceResourceFromCCDictionary(CCDictionary* source, CardVoiceResource* out) {
  readRecord(source, out);
}

void WorkParameter::getPromotionFromCCDictionary(CCDictionary* source, Promotion* out) { readRecord(source, out); }

// Takes a CCArray in spite of the Dictionary in its name, and fills a vector of the same RaidNovel
// type that getRaidNovelFromCCDictionary fills one at a time.
void WorkParameter::getRaidNovelFromCCDictionaryList(CCArray* source, std::vector<RaidNovel>* out) {
  readRecordList(source, out);
}

}  // namespace Work
