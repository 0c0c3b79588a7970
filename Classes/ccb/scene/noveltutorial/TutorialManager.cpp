// @file The tutorial manager: the step list, the progress reports, resuming, the step scenes, the partner and the tutorial gacha.
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/DataUpdateManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"

namespace {

// Walks the player through a sorted step list, one server report at a time. Resuming loads the
// list and finds the index that matches the server's progress; selectTutorial then turns the step
// at that index into a scene change, a partner request or the end. When a step is done, the index
// advances and its number is reported, and the reply selects the step now in place. The request
// state ties these together: it tells the reply handler which request it answers. The partner and
// gacha data are read from property lists on demand.
constexpr int kStepPartner = 41;
constexpr int kStepGacha = 71;
constexpr int kStepLoginCharacter = 131;
constexpr int kResumeAfterPartner = 40;
constexpr int kResumeStep = 111;
constexpr int kSceneTutorial = 102;
constexpr int kSceneLoginCharacter = 120;
constexpr int kSceneDownload = 300;
constexpr int kSceneGachaCardOpen = 4002;
constexpr int kPartnerRarityType = 11;
constexpr const char* kGachaEndScript = "tutoreal_07_gacha_end.spt";
const int kFallbackGachaCards[] = { 110010001, 310380007, 110120012, 210230004 };

// The property list's root array; null (logged) when the file is missing or unreadable.
CCArray* readList(const char* name) {
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
  if (!CCFileUtils::sharedFileUtils()->isFileExist(path)) {
    CCLog("TutorialManager: %s is missing", name);
    return nullptr;
  }
  return CCArray::createWithContentsOfFile(path.c_str());
}

// The entry must not be null. A missing key and a value that is not a string both give null, so
// callers can keep their defaults.
const CCString* textOf(CCDictionary* entry, const char* key) {
  return dynamic_cast<const CCString*>(entry->objectForKey(key));
}

std::string stringOf(CCDictionary* entry, const char* key) {
  const CCString* text = textOf(entry, key);
  return text ? text->getCString() : std::string();
}

}  // namespace

TutorialManager* TutorialManager::m_instancePtr = nullptr;

TutorialManager* TutorialManager::sharedManager() {
  if (!m_instancePtr) m_instancePtr = new TutorialManager();
  return m_instancePtr;
}

void TutorialManager::releaseManager() {
  delete m_instancePtr;
  m_instancePtr = nullptr;
}

// Replies of the work object arrive through this delegate in tutorialRequestComplete, which drives
// the next step.
TutorialManager::TutorialManager() { m_work.delegate = this; }

TutorialManager::~TutorialManager() { m_work.delegate = nullptr; }

void TutorialManager::changeScene(int sceneId) {
  if (SceneManager* manager = SceneManager::getInstance()) manager->changeScene(sceneId, true);
}

// An empty list puts any index outside, which selectTutorial treats as the end of the tutorial.
bool TutorialManager::isInsideList(int index) const {
  return index >= 0 && static_cast<size_t>(index) < m_sceneList.size();
}

// ---- steps ----

void TutorialManager::getSceneData() {
  m_sceneList.clear();
  CCArray* list = readList(kSceneDataFile);
  // A null list skips the loop and leaves the step list empty.
  for (unsigned i = 0; list && i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    if (!entry) continue;
    TutorialSceneData step;
    // A key the entry lacks leaves the default of TutorialSceneData in place.
    if (const CCString* order = textOf(entry, "SceneOrder")) step.sceneOrder = order->intValue();
    if (const CCString* number = textOf(entry, "NetWorkNum")) step.netWorkNum = number->intValue();
    step.sptFileName = stringOf(entry, "sptFileName");
    if (const CCString* skip = textOf(entry, "skipType")) step.skipType = skip->intValue();
    if (const CCString* hidden = textOf(entry, "DLImageInvisible")) step.dlImageInvisible = hidden->intValue() == 1;
    m_sceneList.push_back(step);
  }
  // Indexes into the list mean play order only after this sort. Being stable, it keeps steps of
  // equal order as they stand in the file: orders 2, 1, 1 become 1, 1, 2 with the two 1s
  // unswapped.
  std::stable_sort(m_sceneList.begin(), m_sceneList.end(),
                   [](const TutorialSceneData& a, const TutorialSceneData& b) { return a.sceneOrder < b.sceneOrder; });
}

void TutorialManager::resumeCurrentTutorial() {
  getSceneData();
  if (setProgressByServerProgress()) {
    selectTutorial();
    return;
  }
  if (!isInsideList(m_currentIndex)) {
    // No step to report (an empty list): the tutorial ends, as without its step file.
    selectTutorial();
    return;
  }
  m_requestState = kResuming;
  m_work.ApiRequestUpdate(static_cast<unsigned>(m_sceneList[m_currentIndex].netWorkNum));
}

// Returns true only on an exact match, where the server already knows the step. False makes the
// caller report the step at the current index first, even when the fallback below found one.
bool TutorialManager::setProgressByServerProgress() {
  m_serverProgress = Data::GameDataManager::sharedManager()->getTutorialStep();
  for (size_t i = 0; i < m_sceneList.size(); ++i) {
    // The first step with the number wins, so a later duplicate is not reached by resuming.
    if (m_sceneList[i].netWorkNum != m_serverProgress) continue;
    m_currentIndex = static_cast<int>(i);
    return true;
  }
  // A progress past the partner step that names no step resumes at the step after the gacha.
  if (m_currentIndex < 1 && m_serverProgress > kResumeAfterPartner) {
    // For example, progress 55 without a step 55 moves the index to step 111; the false below then
    // has 111 sent to the server before the step runs.
    m_serverProgress = kResumeStep;
    for (size_t i = 0; i < m_sceneList.size(); ++i) {
      if (m_sceneList[i].netWorkNum != kResumeStep) continue;
      m_currentIndex = static_cast<int>(i);
      break;
    }
  }
  return false;
}

void TutorialManager::selectTutorial() {
  if (!isInsideList(m_currentIndex)) {
    actAsEnd();
    return;
  }
  switch (m_sceneList[m_currentIndex].netWorkNum) {
    case kStepPartner:
      m_requestState = kPartnerInFlight;
      // This step asks the player nothing: the default character is kept locally and sent, and the
      // reply advances to the next step.
      m_characterId = kDefaultCharacterId;
      m_work.ApiRequestSelectPartner(kDefaultCharacterId);
      return;
    case kStepGacha:
      // This step bypasses changeSceneNovl, so the script name is set here. The gacha list is
      // filled before the scene change so that it is ready when the scene opens.
      m_scriptFileName = kGachaEndScript;
      setGachaGameData();
      changeScene(kSceneGachaCardOpen);
      return;
    case kStepLoginCharacter:
      changeScene(kSceneLoginCharacter);
      return;
    case kEndProgress:
      actAsEnd();
      return;
    default:
      changeSceneNovl();
      return;
  }
}

void TutorialManager::actAsEnd() {
  Data::DataUpdateManager::sharedDataUpdateManager()->setAfterTutorial(true);
  changeScene(kSceneDownload);
}

void TutorialManager::changeSceneNovl() {
  m_scriptFileName = isInsideList(m_currentIndex) ? m_sceneList[m_currentIndex].sptFileName : std::string();
  // A step without a script has nothing to show and is passed over at once. The index grows on
  // each pass, so a run of such steps ends at the list's end at the latest.
  if (m_scriptFileName.empty()) {
    updateProgressAndChangeScene();
    return;
  }
  // With a delegate set, the current scene stays and is told to show its button; the script name
  // is already updated by then.
  if (delegate) {
    delegate->showTutorialBtn();
    return;
  }
  changeScene(kSceneTutorial);
}

void TutorialManager::updateProgressAndChangeScene() {
  // The index moves before the report, so the reply selects the new step: from index 2, the number
  // of step 3 is sent and step 3 runs on completion.
  ++m_currentIndex;
  if (isInsideList(m_currentIndex)) {
    const int number = m_sceneList[m_currentIndex].netWorkNum;
    // Number 0 marks a step the server is not told about; it starts directly, without a request.
    if (number == 0) {
      selectTutorial();
      return;
    }
    // The partner reply calls this method with its state still set, so that state has to pass here
    // as well as idle.
    if (m_requestState != kIdle && m_requestState != kPartnerInFlight) return;
    m_requestState = kUpdating;
    m_work.ApiRequestUpdate(static_cast<unsigned>(number));
    return;
  }
  if (m_requestState != kIdle) return;
  m_requestState = kUpdating;
  // The index now lies past the list, so the reply leads selectTutorial to the end.
  m_work.ApiRequestUpdate(kEndProgress);
}

void TutorialManager::tutorialRequestComplete() {
  switch (m_requestState) {
    case kPartnerInFlight:
      updateProgressAndChangeScene();
      return;
    case kIdle:
    case kUpdating:
    case kResuming:
      // Reset before selecting: selectTutorial may start a request and set its own state, which a
      // later reset would wipe out.
      m_requestState = kIdle;
      selectTutorial();
      return;
    default:
      return;
  }
}

void TutorialManager::tutorialResourceDownLoadSuccess() { resumeCurrentTutorial(); }

TutorialManager::TutorialSceneData TutorialManager::getCurrentSceneData() const {
  return isInsideList(m_currentIndex) ? m_sceneList[m_currentIndex] : TutorialSceneData();
}

// ---- partner ----

CCDictionary* TutorialManager::partnerDictionary() {
  // The file is read again on each call, so a changed character id takes effect at the next
  // lookup.
  CCArray* list = readList(kCharacterDataFile);
  for (unsigned i = 0; list && i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    const CCString* id = entry ? textOf(entry, "characterId") : nullptr;
    if (id && id->intValue() == m_characterId) return entry;
  }
  return nullptr;
}

// On false the output is untouched; on true an offset missing from the entry keeps the value the
// caller passed in.
bool TutorialManager::getCharacterStandData(TutorialStandData& out) {
  CCDictionary* entry = partnerDictionary();
  if (!entry) return false;
  out.characterId = m_characterId;
  if (const CCString* x = textOf(entry, "headOffsetX")) out.headOffsetX = x->floatValue();
  if (const CCString* y = textOf(entry, "headOffsetY")) out.headOffsetY = y->floatValue();
  return true;
}

std::string TutorialManager::getCharacterImagePath() {
  CCDictionary* entry = partnerDictionary();
  return entry ? stringOf(entry, "cardImagePath") : std::string();
}

bool TutorialManager::getGachaGameDataYome(Work::TutorialGachaData* out) {
  CCDictionary* entry = partnerDictionary();
  if (!out || !entry) return false;
  out->rarityType = kPartnerRarityType;
  // The sizeof limits hold only while these fields are arrays inside the struct; as pointers they
  // would give the pointer's size.
  Work::copyTextField(out->cardImagePath, sizeof(out->cardImagePath), stringOf(entry, "cardImagePath").c_str());
  Work::copyTextField(out->name, sizeof(out->name), stringOf(entry, "name").c_str());
  Work::copyTextField(out->comment, sizeof(out->comment), stringOf(entry, "comment").c_str());
  Work::copyTextField(out->voicePath, sizeof(out->voicePath), stringOf(entry, "gachaVoice").c_str());
  return true;
}

void TutorialManager::setGachaGameData() {
  m_gachaList.clear();
  Data::GachaGameDataStruct handOver;
  handOver.tutorialDraw = true;
  Data::GameDataManager::sharedManager()->setGachaGameData(&handOver);
  std::vector<int> cardIds;
  if (CCArray* list = readList(kGachaDataFile)) {
    for (unsigned i = 0; i < list->count(); ++i) {
      if (auto* id = dynamic_cast<CCString*>(list->objectAtIndex(i))) cardIds.push_back(id->intValue());
    }
  } else {
    // The fallback serves only a list that could not be read; a readable but empty one yields no
    // cards here.
    cardIds.assign(std::begin(kFallbackGachaCards), std::end(kFallbackGachaCards));
  }
  for (int cardId : cardIds) {
    Work::TutorialGachaData record;
    // An id without card data is left out, so the list can be shorter than the ids.
    if (Work::TutorialWork::getGachaDataByCardId(&record, cardId, 0)) m_gachaList.push_back(record);
  }
  Work::TutorialGachaData partner;
  // The partner goes last: with the four fallback cards all found, it is the fifth record.
  if (getGachaGameDataYome(&partner)) m_gachaList.push_back(partner);
}
