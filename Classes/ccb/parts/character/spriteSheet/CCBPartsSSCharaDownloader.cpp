// @file Where a sprite-sheet character asks whether its sheet is present and has it downloaded.
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaDownloader.h"

#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/NovelWork.h"

// Answers whether a character's sheet is known and present, and fetches it through a NovelWork
// created on first use. A request stores its completion, and downloaded() hands the result over
// and drops the completion, so each is called at most once.
CCBPartsSSCharaDownloader::CCBPartsSSCharaDownloader() = default;

CCBPartsSSCharaDownloader::~CCBPartsSSCharaDownloader() {
  // The work holds a raw pointer to this object as its callback target.
  if (m_novelWork) m_novelWork->clearCallBack();
}

std::unique_ptr<CCBPartsSSCharaDownloader> CCBPartsSSCharaDownloader::create() {
  if (factory()) return factory()();
  return std::make_unique<CCBPartsSSCharaDownloader>();
}

void CCBPartsSSCharaDownloader::setFactory(Factory made) {
  // An empty factory brings back the default in create().
  factory() = std::move(made);
}

CCBPartsSSCharaDownloader::Factory& CCBPartsSSCharaDownloader::factory() {
  static Factory current;
  return current;
}

bool CCBPartsSSCharaDownloader::isStandImageExist(int characterId, int costumeType, int poseType) {
  return Work::CharacterWork::isStandImageExist(characterId, costumeType, poseType);
}

bool CCBPartsSSCharaDownloader::isResouceExist(int characterId, int costumeType, int poseType) {
  return Work::NovelWork::isResouceExist(static_cast<unsigned>(characterId), static_cast<unsigned>(costumeType),
                                         static_cast<unsigned>(poseType));
}

void CCBPartsSSCharaDownloader::requestCharaResouceDownload(CCArray* list, bool showIndicator, Completion completion) {
  m_completion = std::move(completion);
  if (!list) {
    // Without a list the completion runs before this call returns, with a default result.
    downloaded(Work::NovelWorkCBInfo {});
    return;
  }
  if (!m_novelWork) m_novelWork = std::make_unique<Work::NovelWork>();
  m_novelWork->setCallback(this, Work::novelwork_selector(&CCBPartsSSCharaDownloader::downloaded));
  m_novelWork->ApiRequestCharaResouceDownload(list, showIndicator);
}

void CCBPartsSSCharaDownloader::downloaded(Work::NovelWorkCBInfo info) {
  // Moved out before the call because the completion may start a new request here, whose own
  // completion must not be cleared afterwards.
  Completion completion = std::move(m_completion);
  m_completion = nullptr;
  if (completion) completion(Result { info.result, info.message });
}
