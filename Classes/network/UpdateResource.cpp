// @file The updater of the in-game resource sets.
#include "Classes/network/UpdateResource.h"

#include <algorithm>

#include "Classes/Work/DownloadCardWork.h"
#include "Classes/network/UpdateResourceDelegate.h"
#include "data/user/IUserCardData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"

namespace Data {

// Runs the resource sets in order, with m_set as the index of the running one. runSet() ends a set
// at once or starts the card work, whose answer returns through cardImagesDone(); both ways meet
// in setDone(), which alone moves m_set on. The constructor and destructor are defined here
// because the unique_ptr member needs the complete DownloadCardWork.
UpdateResource::UpdateResource() = default;

// The work holds a pointer to this object, so the callback is cleared before the object goes.
UpdateResource::~UpdateResource() {
  if (m_cardWork) m_cardWork->clearCallBack();
}

std::vector<int> UpdateResource::missingCardIds() {
  std::vector<int> ids;
  IUserCardData* cards = UserDataManager::sharedManager()->getUserCardData();
  if (!cards) return ids;
  for (const IUserCard* card : cards->getIUserCardListAll()) {
    // Held ids 5, 0, 5, 7 with no art stored give 5, 7.
    if (card->cardId < 1 || std::find(ids.begin(), ids.end(), card->cardId) != ids.end()) continue;
    if (!Work::DownloadCardWork::isResouceExist(card->cardId)) ids.push_back(card->cardId);
  }
  return ids;
}

void UpdateResource::startResourcesUpdate() {
  m_set = 0;
  m_running = true;
  runSet();
}

void UpdateResource::runSet() {
  if (static_cast<Set>(m_set) != Set::CardImages) {
    // No service of this set is part of the game yet: nothing to fetch.
    setDone();
    return;
  }
  const std::vector<int> ids = missingCardIds();
  if (ids.empty()) {
    setDone();
    return;
  }
  CCArray* list = CCArray::create();
  for (int id : ids) list->addObject(CCInteger::create(id));
  if (!m_cardWork) m_cardWork = std::make_unique<Work::DownloadCardWork>();
  m_cardWork->setCallback(this, Work::downloadcardwork_selector(&UpdateResource::cardImagesDone));
  m_cardWork->ApiRequestCardResouceDownload(list);
}

void UpdateResource::cardImagesDone(bool ok) {
  if (!ok) CCLog("UpdateResource: the card images were not all fetched; they are offered again next time");
  setDone();
}

void UpdateResource::setDone() {
  ++m_set;
  // The cast avoids integer division: after the first set the share is 1/6, not 0.
  if (m_delegate) m_delegate->updateProgressResource(static_cast<float>(m_set) / kSetCount);
  if (m_set < kSetCount) {
    runSet();
    return;
  }
  // Cleared before the delegate hears the end, so isRunning() is already false inside that call.
  m_running = false;
  if (m_delegate) m_delegate->updateResouceComplete();
}

}  // namespace Data
