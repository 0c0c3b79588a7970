// @file The resources of one mini character.
#include "Classes/Work/DownloadVothCharaWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/DownloadResouce.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

// Takes one mini character's resources from the request through the file transfer to the stored
// version. The id and the request kind are kept in members, so a connection failure sends the same
// request again from them. An answer yields file addresses and version records; the records wait
// in m_pendingCharacters until the transfer reports its end, and only a successful end writes
// them. A further request replaces the stored id, so one object serves one character at a time.
Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }

}  // namespace

DownloadVothCharaWork::DownloadVothCharaWork() : ApiRequestWork(MiniVothWork::miniRoomRoad("DownloadVothCharaWork")) {}

DownloadVothCharaWork::~DownloadVothCharaWork() {
  m_delegate = nullptr;
  // The downloader is destroyed only after this body has run; without a delegate it has no way
  // back into an object that is being torn down.
  if (m_downloader) m_downloader->setDelegate(nullptr);
}

bool DownloadVothCharaWork::hasMinivothChara(int characterId) {
  // A stored record of whatever version counts, so true does not mean that the files are current.
  return versions()->getODLVothCharacterVer(characterId) != nullptr;
}

bool DownloadVothCharaWork::ApiRequestResourceCharacter(int characterId) {
  m_characterId = characterId;
  m_requestKind = kApiCharacter;
  return sendStored();
}

bool DownloadVothCharaWork::sendStored() {
  if (m_requestKind != kApiCharacter) {
    CCLog("Assert failed: 想定してないレスポンスです。 requestType_ = %d", m_requestKind);
    return false;
  }
  return sendWithoutIndicator(kApiCharacter,
                              Network::ApiRequestGenerator::sharedApiGenerator()
                                  ->createRequestDictionaryForVothResourceCharacterGet({ m_characterId }));
}

void DownloadVothCharaWork::onConnectionFailed(int /*code*/) { sendStored(); }

// 23605: the server has nothing for the character; any other code goes to the delegate with
// the server's message (the character would otherwise wait for ever).
void DownloadVothCharaWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  if (lastAnswerTakenOver()) return;
  if (common.status == MiniVothDownloadWork::kNoResources) {
    if (m_delegate) m_delegate->getResourceCharacterCallbackError(m_characterId);
    return;
  }
  if (m_delegate) m_delegate->callbackDownloadVothCharaWorkError(common.status, common.errorMessage);
}

void DownloadVothCharaWork::onAnswer(CCDictionary* answer) {
  if (m_requestKind != kApiCharacter) {
    CCLog("Assert failed: 想定してないレスポンスです。 requestType_ = %d", m_requestKind);
    return;
  }
  std::vector<std::string> urls;
  // Set before the transfer starts, so the records are in place when its end callback reads them.
  m_pendingCharacters = MiniVothDownloadWork::takeNewerCharacters(answer, &urls);
  if (!m_downloader) m_downloader = std::make_unique<Data::DownloadResouce>();
  m_downloader->setDelegate(this);
  m_downloader->runDownloadAndSave(urls, false);
}

void DownloadVothCharaWork::callbackDownloadAndSave(bool ok) {
  // Copied out because the member is cleared before the delegate is told. The pending records are
  // cleared by then too, so a new request made inside the delegate's callback keeps its own id.
  const int characterId = m_characterId;
  m_characterId = 0;
  if (ok) {
    const int now = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
    for (const MinivothVersionRecord& record : m_pendingCharacters) {
      versions()->setODLVothCharacterVer({ record.id, record.version, now });
    }
  } else {
    CCLog("Assert failed: ミニキャラリソースのDL失敗");
  }
  m_pendingCharacters.clear();
  if (m_delegate) m_delegate->getResourceCharacterCallback(characterId);
}

}  // namespace Work
