// @file The settings screen's download: school resources, then characters, then cards.
#include <set>

#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/Work/DownloadCardWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCard.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/base/CCString.h"

namespace Work {

namespace {

// Runs the settings screen's download as a chain of steps, each of which starts the next when it
// ends. A step with nothing to fetch calls its successor directly; otherwise a callback from the
// school files, the character work or the card work carries the chain on. `m_settingRun` marks the
// chain as active and turns the end of a school download into the start of the character step. The
// progress target hears fixed marks out of 100, not file counts.
constexpr int kTotal = 100;
constexpr int kAfterSchool = 40;
constexpr int kAfterCharacters = 50;
// The voice step fetches nothing.
constexpr int kAfterVoices = 60;
// The announced versions' school entry.
constexpr size_t kSchoolVersionIndex = 4;
constexpr int kStandCostume = 1;
constexpr int kStandPose = 1;

// The stand images of the characters of the player's cards that the device lacks.
CCArray* missingCharacters() {
  Data::CardDataWork cards;
  // A set, because several held cards can share a character: three cards of two characters give at
  // most two entries.
  std::set<int> characters;
  for (const IUserCard& held : cards.getIUserCardListAll()) {
    // Cards without a master row, or whose row names no character, add nothing.
    MCard card;
    if (cards.getMCard(&card, held.cardId) && card.characterId > 0) characters.insert(card.characterId);
  }
  CCArray* missing = CCArray::create();
  for (int characterId : characters) {
    if (CharacterWork::isStandImageExist(characterId, kStandCostume, kStandPose)) continue;
    CCDictionary* entry = CCDictionary::create();
    entry->setObject(CCString::createWithFormat("%d", characterId), "characterId");
    entry->setObject(CCString::createWithFormat("%d", kStandCostume), "costumeType");
    entry->setObject(CCString::createWithFormat("%d", kStandPose), "poseType");
    missing->addObject(entry);
  }
  return missing;
}

// The player's cards whose images the device lacks.
CCArray* missingCards() {
  std::set<int> ids;
  for (const IUserCard& held : Data::CardDataWork().getIUserCardListAll()) {
    // isResouceExist answers true for ids below 1, so such ids never get into the request.
    if (!DownloadCardWork::isResouceExist(held.cardId)) ids.insert(held.cardId);
  }
  CCArray* missing = CCArray::create();
  for (int cardId : ids) missing->addObject(CCInteger::create(cardId));
  return missing;
}

}  // namespace

void DownLoadWork::ApiRequestDownLoadForSettingScene() {
  // Set before anything is started, since the end of the school download reads it to choose
  // between the next step and the plain closing report.
  m_settingRun = true;
  Data::DownLoadGameData announced;
  const bool known = Data::GameDataManager::sharedManager()->getDownLoadGameData(&announced);
  const int version = known ? announced.versions[kSchoolVersionIndex] : 0;
  // Only a newer version is fetched: announced 12 against stored 9 sends the request, 12 against
  // 12 goes straight to the next step.
  if (version > getCurrentResouceVer(kSchoolResourceGroup)) {
    ApiRequestSchoolDownLoad(version, 0);
    return;
  }
  settingSchoolDone();
}

void DownLoadWork::settingSchoolDone() {
  tellProgress(kAfterSchool, kTotal);
  CCArray* characters = missingCharacters();
  if (characters->count() == 0) {
    settingCharactersDone();
    return;
  }
  if (!m_characterWork) m_characterWork = std::make_unique<CharacterWork>();
  m_characterWork->delegate = this;
  m_characterWork->ApiRequestDownloadCharacterList(characters);
}

void DownLoadWork::callBackDownloadCharacterListComplete() {
  // An answer that arrives after the run has ended must not start the card step again.
  if (m_settingRun) settingCharactersDone();
}

void DownLoadWork::settingCharactersDone() {
  tellProgress(kAfterCharacters, kTotal);
  tellProgress(kAfterVoices, kTotal);
  CCArray* cards = missingCards();
  if (cards->count() == 0) {
    settingCardsDone(true);
    return;
  }
  if (!m_cardWork) m_cardWork = std::make_unique<DownloadCardWork>();
  // Must be set before the request, which can report failure from within the call when its retries
  // are used up.
  m_cardWork->setCallback(this, downloadcardwork_selector(&DownLoadWork::settingCardsDone));
  m_cardWork->ApiRequestCardResouceDownload(cards);
}

void DownLoadWork::settingCardsDone(bool /*ok*/) {
  // The quest step fetches nothing; the run ends here whatever the cards' outcome.
  m_settingRun = false;
  tellProgress(kTotal, kTotal);
}

}  // namespace Work
