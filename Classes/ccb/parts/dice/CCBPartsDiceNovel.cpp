// @file A novel square's short scene.
#include "Classes/ccb/parts/dice/CCBPartsDiceNovel.h"

#include <cstdio>
#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoices.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelDelegate.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/character/MCharacter.h"
#include "data/user/UserDataManager.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/DicegameDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCTexture2D.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Plays a short scene with one character, from its lines through a choice and its answer to the
// closing fade. Setting the challenge loads the lines, the picture and the background; reading
// starts once the character is ready or its download has failed. From there a status drives
// everything: the fade in shows the first line, taps move on, and the choices wait for the result
// from outside. Both fades end in one callback, told apart by a marker. At the end the node
// removes itself and then tells the delegate the result.
const char* const kSource = "Classes/ccb/parts/dice/CCBPartsDiceNovel";
constexpr int kDefaultFace = 1;
constexpr int kPose = 0;
constexpr float kCharaScale = 0.6f;
constexpr float kBackgroundScale = 2.0f;
constexpr float kFadeInSeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.5f;
// The character part reports both fades through endCharaFade, and this marker says which one was
// running; 0 means none.
constexpr int kFadeIn = 1;
constexpr int kFadeOut = 2;
}  // namespace

CCBPartsDiceNovel* CCBPartsDiceNovel::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceNovel>(parent, reader);
}

CCBPartsDiceNovel* CCBPartsDiceNovel::createFromCCB() {
  return dynamic_cast<CCBPartsDiceNovel*>(Util::loadCustomParts(kLayout, CCBPartsDiceNovelBuilderLoader::loader()));
}

std::string CCBPartsDiceNovel::storyMessage(int next, int successCount, bool afterAnswer) {
  // Tested first, because -1 is a special answer and not a count to subtract from.
  if (next == -1) return kStoryAlreadyOpened;
  if (next != 0 || !afterAnswer) {
    char text[96];
    // The number shown is what is still needed: a condition of 5 with 3 successes gives 2.
    std::snprintf(text, sizeof text, kStoryRest, next - successCount);
    return text;
  }
  return kStoryOpened;
}

void CCBPartsDiceNovel::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The layout holds these parts as custom classes, so their loaders must be known to the reader
    // by name.
    library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsDiceNovelChoices", CCBPartsDiceNovelChoicesBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  }
}

void CCBPartsDiceNovel::onEnter() {
  CCNode::onEnter();
  // onEnter can run again when the node is put back on a scene; the flag keeps the shift from
  // being added twice.
  if (ScreenConst::isTallScreen() && !m_tallShifted) {
    m_tallShifted = true;
    if (m_up) m_up->setPositionY(m_up->getPositionY() + ScreenConst::kTallScreenShift);
    if (m_down) m_down->setPositionY(m_down->getPositionY() - ScreenConst::kTallScreenShift);
  }
  // Set on entering, when the layout's members are already bound. The choices report the selection
  // through this, and the stamp reports its end.
  if (m_choices) m_choices->setDelegate(this);
  if (m_stamp) m_stamp->setDelegate(this);
}

bool CCBPartsDiceNovel::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeUp_")) return bindMember(m_up, node, kSource);
  if (isMemberName(name, "ccbLabelGoodChoiceCount_")) return bindMember(m_labelCount, node, kSource);
  if (isMemberName(name, "ccbLabelStoryMsg_")) return bindMember(m_labelStory, node, kSource);
  if (isMemberName(name, "ccbNodeDown_")) return bindMember(m_down, node, kSource);
  if (isMemberName(name, "ccbNodeCahracter_")) return bindMember(m_charaHolder, node, kSource);
  if (isMemberName(name, "ccbPartsNovelMsgWindow_")) return bindMember(m_window, node, kSource);
  if (isMemberName(name, "ccbPartsDiceNovelChoices_")) return bindMember(m_choices, node, kSource);
  if (isMemberName(name, "ccbPartsDiceMojiNovel_")) return bindMember(m_stamp, node, kSource);
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_background, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsDiceNovel::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "screenTapped:")) return nullptr;
  return cccontrol_selector(&CCBPartsDiceNovel::screenTapped);
}

// ---------------------------------------------------------------- set-up

void CCBPartsDiceNovel::setMDicegameChallenge(const MDicegameNovelChallenge* row) {
  if (!row) return;
  // Copied, so the caller's row need not outlive this call; later steps read the ids from the
  // copy.
  m_challenge = *row;
  m_lines = Data::DicegameDataWork().getMDicegameNovelChallengeAnimationListFromMDicegameNovelChallenge(m_challenge);
  m_nextLine = 0;
  // A scene without lines is reported here. If it still gets to novelStart, it goes straight to
  // closing.
  if (m_lines.empty()) {
    engine::assertFailed(engine::formatLine("セリフデータがありません。 novelChallengeId = %d", m_challenge.novelChallengeId));
  }
  createGoodChoiceView(m_challenge.characterId, m_challenge.eventId, false);
  createCharacter(m_challenge.characterId, m_challenge.costumeType);
  createBackground(m_challenge.bgImagePath);
}

void CCBPartsDiceNovel::createGoodChoiceView(int characterId, int eventId, bool afterAnswer) {
  IUserDicegameCharacterNovel held {};
  const bool has = Data::DicegameDataWork().getIUserDicegameCharacterNovel(Data::UserDataManager::getMyUserId(), eventId,
                                                                          characterId, &held);
  // A player with no stored row for this character and event counts as zero successes.
  m_successCount = has ? held.successCount : 0;
  if (m_labelCount) m_labelCount->setString(std::to_string(m_successCount).c_str());
  const int next = Data::DicegameDataWork().getNextNovelSuccessCountCondition(eventId, characterId, m_successCount,
                                                                              afterAnswer);
  if (m_labelStory) m_labelStory->setString(storyMessage(next, m_successCount, afterAnswer).c_str());
}

void CCBPartsDiceNovel::createCharacter(int characterId, int costumeType) {
  MCharacter character {};
  // The name is kept for every line of the scene, since novelExec passes it to the window each
  // time.
  if (Data::CharacterDataWork().getMCharacter(&character, characterId)) m_charaName = character.name;
  if (m_window) m_window->changeCharaName(m_charaName.c_str());
  if (!m_charaHolder) return;
  auto* chara = dynamic_cast<CCBPartsCommonChara*>(
      Util::loadCustomParts("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader()));
  if (!chara) {
    CCLogError("%s: the character part cannot be read", kSource);
    return;
  }
  m_chara.reset(chara);
  m_charaHolder->addChild(chara);
  chara->setDelegate(this);
  chara->setScale(kCharaScale);
  // Starts invisible, so the picture does not flash up before the fade in.
  chara->setOpacity(0);
  // Kept because a download finishes later, in a callback that carries no arguments.
  m_charaId = characterId;
  m_charaCostume = costumeType;
  // With the image at hand the character is set at once; otherwise a one-entry download is
  // requested and the scene waits for its callback.
  if (Work::CharacterWork::isStandImageExist(characterId, costumeType, kPose)) {
    showCharacter();
    return;
  }
  CCDictionary* entry = CCDictionary::create();
  // The request takes its numbers as strings under these keys.
  entry->setObject(CCString::createWithFormat("%d", characterId), "characterId");
  entry->setObject(CCString::createWithFormat("%d", costumeType), "costumeType");
  entry->setObject(CCString::createWithFormat("%d", kPose), "poseType");
  CCArray* missing = CCArray::create();
  missing->addObject(entry);
  // Set before the request, so that its completion finds someone to call.
  m_characterWork.delegate = this;
  m_characterWork.ApiRequestDownloadCharacterList(missing);
}

void CCBPartsDiceNovel::callBackDownloadCharacterListComplete() {
  m_characterWork.delegate = nullptr;
  // Completion does not say whether the image arrived, so its presence is tested again. If it is
  // still absent, reading starts without a picture and fade() returns false.
  if (Work::CharacterWork::isStandImageExist(m_charaId, m_charaCostume, kPose)) {
    showCharacter();
    return;
  }
  CCLogError("%s: the stand image of character %d could not be fetched; the novel goes on without it", kSource,
             m_charaId);
  startReading();
}

void CCBPartsDiceNovel::showCharacter() {
  // Does not start reading itself; that waits for endCharaDL, once the character is ready.
  if (m_chara) m_chara->setCharacter(m_charaId, m_charaCostume, kPose, kDefaultFace, false, false);
}

void CCBPartsDiceNovel::createBackground(const char* path) {
  // With no path the sprite keeps the picture from the layout.
  if (!m_background || !path || !*path) return;
  if (!Data::ResourceManager::isSafeFileName(path)) {
    CCLogError("%s: unsafe background name \"%s\" skipped", kSource, path);
    return;
  }
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
  if (!texture) return;
  m_background->setTexture(texture);
  // Changing a sprite's texture leaves its old rectangle, so without this the new picture would be
  // cropped or stretched to the former size.
  m_background->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
  m_background->setScale(kBackgroundScale);
}

// ---------------------------------------------------------------- the flow

void CCBPartsDiceNovel::endCharaDL(bool success) {
  if (!success) return;
  startReading();
}

void CCBPartsDiceNovel::startReading() {
  novelStart();
  // With no lines, novelStart has already begun the closing and set the fade out marker. Going on
  // would overwrite it with the fade in.
  if (m_status != kStatusLoaded) return;
  // Set before fade(), because a missing picture makes endCharaFade run at once and it reads the
  // marker.
  m_fadeMarker = kFadeIn;
  if (!fade(0.0f, 1.0f, kFadeInSeconds)) endCharaFade();
}

// A character without its picture has nothing to fade: false, and the caller goes on at once.
bool CCBPartsDiceNovel::fade(float from, float to, float seconds) {
  if (!m_chara || !m_chara->getBody()) return false;
  m_chara->startFade(from, to, seconds);
  return true;
}

void CCBPartsDiceNovel::novelStart() {
  // Off for the length of the scene; novelEnd turns it on again, so each way out has to pass
  // through there.
  OSPluginManager::multipleTouchEnable(false);
  if (m_lines.empty()) {
    m_status = kStatusFinished;
    novelEnd();
    return;
  }
  // The window's callbacks are only wanted once there are lines to read.
  if (m_window) m_window->setDelegate(this);
}

void CCBPartsDiceNovel::endCharaFade() {
  if (m_fadeMarker == kFadeIn) {
    m_fadeMarker = 0;
    if (m_status != kStatusLoaded) return;
    // There is at least one line here, as novelStart has turned away an empty list. So this shows
    // the first line and cannot reach the choices, whose status the next statement would
    // overwrite.
    novelNext();
    m_status = kStatusReading;
    return;
  }
  // A fade end that nobody is waiting for changes nothing.
  if (m_fadeMarker != kFadeOut) return;
  m_fadeMarker = 0;
  if (m_window) {
    m_window->playAnimation(0);
    m_window->initialize();
  }
  // A layout without this timeline would never report its end, so the handler is called directly
  // below and the node is still removed.
  if (m_animationManager && m_animationManager->hasSequenceNamed("FadeOutMask")) {
    m_animationManager->runAnimationsForSequenceNamed("FadeOutMask");
    return;
  }
  completedAnimationSequenceNamed("FadeOutMask");
}

void CCBPartsDiceNovel::novelNext() {
  // The index is the next line to show. With three lines, the fade in shows the first, two
  // advances show the others, and the third opens the choices.
  if (m_nextLine >= m_lines.size()) {
    showChoices();
    return;
  }
  const MDicegameNovelChallengeAnimation& line = m_lines[m_nextLine++];
  novelExec(line.serif, line.faceType, line.emotionType, line.actionType);
}

void CCBPartsDiceNovel::novelExec(const char* text, int face, const char* emotion, const char* action) {
  // Rows may hold a null text, which is shown as an empty one.
  if (m_window) m_window->start(m_charaName.c_str(), text ? text : "");
  if (!m_chara) return;
  m_chara->setFace(face);
  // Emotion and action are played through the same call, emotion first; null and empty names are
  // skipped.
  if (emotion && *emotion) m_chara->playActionAnime(emotion);
  if (action && *action) m_chara->playActionAnime(action);
}

void CCBPartsDiceNovel::showChoices() {
  // Set even without a choices part. In this status taps on the screen do nothing, so the scene
  // moves on only through showNovelResult.
  m_status = kStatusChoices;
  if (!m_choices) return;
  m_choices->createChoices(
      Data::DicegameDataWork().getMDicegameChoiceAnimationListFrom(m_challenge.eventId, m_challenge.novelChallengeId));
}

void CCBPartsDiceNovel::hideChoices(int selectNo) {
  if (m_choices) m_choices->hideChoices(selectNo);
}

void CCBPartsDiceNovel::sendSelectNo(int selectNo) {
  // Only passes the choice on. The buttons stay until showNovelResult hides them.
  if (m_delegate) m_delegate->sendNovelChioce(selectNo);
}

void CCBPartsDiceNovel::updateUserNovelData(const Work::UserDicegameCharacterNovel& row, bool write) {
  // A false flag leaves the stored row alone. The count shown after a good answer is read back
  // from storage, so a new row has to be written before the tap that brings up the stamp.
  if (!write) return;
  IUserDicegameCharacterNovel stored {};
  stored.userId = row.userId;
  stored.eventId = row.eventId;
  stored.characterId = row.characterId;
  stored.successCount = row.successCount;
  Data::DicegameDataWork().setIUserDicegameCharacterNovel(stored);
}

void CCBPartsDiceNovel::showNovelResult(int successType, int selectNo) {
  m_status = kStatusAnswer;
  // Used twice: for the stamp on the next tap, and for the delegate when the scene has closed.
  m_success = successType;
  hideChoices(selectNo);
  MDicegameNovelChoiceAnimation answer {};
  // Without an answer row the window keeps its text, and the status still lets a tap go on to the
  // stamp.
  if (Data::DicegameDataWork().getMDicegameNovelChoiceAnimation(m_challenge.eventId, m_challenge.novelChallengeId,
                                                                selectNo, &answer)) {
    novelExec(answer.resultSerif, answer.faceType, answer.emotionType, answer.actionType);
  }
}

void CCBPartsDiceNovel::screenTapped(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The first tap on a line still being written completes it; only the next tap moves on. Other
  // statuses skip this test.
  if (m_window && !m_window->isComplete() && (m_status == kStatusReading || m_status == kStatusAnswer)) {
    m_window->messageAllDraw();
    return;
  }
  switch (m_status) {
    case kStatusReading: novelNext(); return;
    case kStatusAnswer:
      // Changed before the stamp plays, so that more taps are ignored and the sound and stamp come
      // once. stampEnded then moves the status on.
      m_status = kStatusAcknowledged;
      if (m_success == kSuccessGood) {
        if (m_stamp) m_stamp->playAnimation("goodChoice");
        SoundManager::sharedSoundManager()->playSe(kGoodSound, false);
        // Reads the stored count again, this time as after an answer, so that reaching the
        // condition can give the opened message.
        createGoodChoiceView(m_challenge.characterId, m_challenge.eventId, true);
        // With no stamp there is no timeline to report an end, so the step is made here.
        if (!m_stamp) stampEnded();
        return;
      }
      if (m_success == kSuccessBad) {
        if (m_stamp) m_stamp->playAnimation("badChoice");
        SoundManager::sharedSoundManager()->playSe(kBadSound, false);
        if (!m_stamp) stampEnded();
        return;
      }
      // Any other result has no stamp or sound; the next tap closes the scene.
      stampEnded();
      return;
    case kStatusFinished:
      novelEnd();
      m_status = kStatusClosing;
      return;
    // The choices, acknowledged and closing statuses end here, so a tap during the fade out cannot
    // start the closing again.
    default: return;
  }
}

void CCBPartsDiceNovel::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* /*name*/) {
  // Ends of other animation parts are ignored; only the stamp moves the scene on.
  if (anim == m_stamp.get()) stampEnded();
}

void CCBPartsDiceNovel::stampEnded() { m_status = kStatusFinished; }

void CCBPartsDiceNovel::novelEnd() {
  OSPluginManager::multipleTouchEnable(true);
  // As in startReading, the marker comes before the fade, which may fall through to endCharaFade
  // within this call.
  m_fadeMarker = kFadeOut;
  if (!fade(1.0f, 0.0f, kFadeOutSeconds)) endCharaFade();
}

void CCBPartsDiceNovel::endAnimation(const char* name) {
  if (name && std::strcmp(name, "In") == 0 && m_window) m_window->messageAllDraw();
}

void CCBPartsDiceNovel::completedAnimationSequenceNamed(const char* name) {
  // Only the last mask timeline closes the scene; others of this layout may end without effect.
  if (!name || std::strcmp(name, "FadeOutMask") != 0) return;
  // The delegate and the result are copied before the node leaves its parent, and the extra
  // reference keeps the object alive until this method returns. The delegate is told last, so it
  // finds the scene already gone from the tree.
  CCBPartsDiceNovelDelegate* delegate = m_delegate;
  const auto success = static_cast<eSuccessType>(m_success);
  engine::RetainPtr<CCBPartsDiceNovel> keep(this);
  removeFromParentAndCleanup(true);
  if (delegate) delegate->endDiceNovel(success);
}
