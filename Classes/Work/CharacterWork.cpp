// @file The character work: the stand-image check, the list downloads and the partner character.
#include "Classes/Work/CharacterWork.h"

#include "Classes/Work/NovelWork.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"

namespace Work {

// Downloads the characters of a list one by one and answers two lookups about character data.
// `downloadNext` starts one download and returns; `characterDownloaded` reports it and calls
// `downloadNext` again until the list is used up. The list, the index and the current id carry the
// progress between those calls.
CharacterWork::CharacterWork() = default;

CharacterWork::~CharacterWork() {
  delegate = nullptr;
  // Stops the novel work from calling back into an object that is being destroyed.
  if (m_novelWork) m_novelWork->clearCallBack();
}

bool CharacterWork::isStandImageExist(int characterId, int costumeType, int poseType) {
  MCharacterStandImage stand;
  if (!Data::CharacterDataWork().getMCharacterStandImage(&stand, characterId, costumeType, poseType)) return false;
  return CCFileUtils::sharedFileUtils()->isFileExist(std::string(stand.imagePath) + ".plist");
}

int CharacterWork::getPartnerCharacterId() {
  IUserPartnerCard* partner = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserPartnerCard();
  // An empty card id counts as no partner, just like a missing row.
  if (!partner || partner->userPartnerCardId[0] == '\0') return 0;
  Data::CardDataWork cards;
  IUserCard userCard;
  MCard card;
  if (!cards.getIUserCard(&userCard, partner->userPartnerCardId) || !cards.getMCard(&card, userCard.cardId)) return 0;
  return card.characterId;
}

void CharacterWork::ApiRequestDownloadCharacterList(CCArray* list) {
  // Keeps an array of its own, so entries the caller adds or removes later do not shift the index.
  // Null gives an empty list, which completes at once.
  m_list.reset(list ? CCArray::createWithArray(list) : CCArray::create());
  m_index = 0;
  if (!m_novelWork) m_novelWork = std::make_unique<NovelWork>();
  m_novelWork->setCallback(this, novelwork_selector(&CharacterWork::characterDownloaded));
  downloadNext();
}

void CharacterWork::downloadNext() {
  while (m_index < m_list->count()) {
    // The index moves on before the entry is checked, so an entry that is no dictionary is passed
    // over without a report.
    auto* entry = dynamic_cast<CCDictionary*>(m_list->objectAtIndex(m_index++));
    if (!entry) continue;
    auto* id = dynamic_cast<CCString*>(entry->objectForKey("characterId"));
    m_currentCharacterId = id ? id->intValue() : 0;
    CCArray* one = CCArray::create();
    one->addObject(entry);
    m_novelWork->ApiRequestCharaResouceDownload(one, true);
    return;
  }
  if (delegate) delegate->callBackDownloadCharacterListComplete();
}

void CharacterWork::characterDownloaded(NovelWorkCBInfo info) {
  // A failure is only logged; the delegate gets the same call as after a success.
  if (!info.result) CCLog("CharacterWork: character %d: %s", m_currentCharacterId, info.message.c_str());
  if (delegate) delegate->callBackDownloadCharacterList(m_currentCharacterId);
  downloadNext();
}

}  // namespace Work
