// @file The mini character as screens use it: a gimmick in one or two directions, blinking, automatic faces, the layout cache and the download of missing resources.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"

#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMoji.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DownloadVothCharaWork.h"
#include "Classes/Work/NovelWork.h"
#include "Classes/Work/VothCharacterWork.h"
#include "Classes/ccb/parts/miniVoth/chara/VothCharaDirectionSearch.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "data/master/minivoth/MMinivothCharacterVoice.h"
#include "data/master/voice/MVoice.h"
#include "data/work/VoiceDataWork.h"
#include "engine/scene/CCDirector.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBValue.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;
using Work::VothCharacterWork;

namespace {

const char* const kSource = "CCBPartsVothChara";
// Joined with the action to make the base name handed to the renderer: action "Walk" gives
// "CCBPartsMinivothCharaWalk".
constexpr const char* kLayoutPrefix = "CCBPartsMinivothChara";
// The category type of gimmicks that change faces on their own (categories 1001 to 2000).
constexpr int kAutoFaceCategoryType = 2;

CCFiniteTimeAction* call(CCObject* target, SEL_CallFunc selector) { return CCCallFunc::create(target, selector); }

}  // namespace

CCBPartsVothChara* CCBPartsVothChara::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothChara>(parent, reader);
}

CCBPartsVothChara* CCBPartsVothChara::createFromCCB() {
  return dynamic_cast<CCBPartsVothChara*>(Util::loadCustomParts(kLayout, CCBPartsVothCharaBuilderLoader::loader()));
}

// Renderers, download work, balloon and sound manager hold this object as a plain pointer, and a
// reference-counted one can outlive it, so each link is cut before the members go. The cached
// renderers need their own pass, because most of them are not the one in m_base.
CCBPartsVothChara::~CCBPartsVothChara() {
  if (m_base) m_base->setDelegate(nullptr);
  for (auto& cached : m_cache) {
    if (cached) cached->setDelegate(nullptr);
  }
  if (m_download) m_download->setDelegate(nullptr);
  if (m_serif) m_serif->setDelegate(nullptr);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->clearDelegate(this);
  m_delegate = nullptr;
}

bool CCBPartsVothChara::init() { return CCNode::init(); }

void CCBPartsVothChara::onEnter() {
  CCNode::onEnter();
  // Screens no taller than 1.7 widths keep the balloon 10 units lower.
  const CCSize size = CCDirector::sharedDirector()->getWinSize();
  // A 768 x 1024 screen has ratio 1.33 and moves the balloon; 640 x 1136 has 1.775 and does not.
  // The width test guards the division, and m_serifMoved keeps the shift from adding up, since
  // onEnter runs again each time the part returns to a running scene.
  if (!m_serifMoved && m_nodeSerif && size.width > 0 && size.height / size.width <= 1.7f) {
    m_serifMoved = true;
    m_nodeSerif->setPositionY(m_nodeSerif->getPositionY() - 10);
  }
}

void CCBPartsVothChara::onExit() {
  // The flag mirrors whether the check is scheduled. onEnter does not start it again, so a screen
  // that brings the part back must call setCommunicationStatusCheckTimer once more.
  if (m_communicationCheck) {
    unschedule(schedule_selector(&CCBPartsVothChara::communicationCheck));
    m_communicationCheck = false;
  }
  CCNode::onExit();
}

void CCBPartsVothChara::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsVothChara::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothChara::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothChara::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeChara_")) return bindMember(m_nodeChara, node, kSource);
  if (isMemberName(name, "ccbNodeSerif_")) return bindMember(m_nodeSerif, node, kSource);
  if (isMemberName(name, "ccbNodeEffect_")) return bindMember(m_nodeEffect, node, kSource);
  if (isMemberName(name, "ccbNodeAbsent_")) return bindMember(m_nodeAbsent, node, kSource);
  if (isMemberName(name, "ccbNodeMojiAnime_")) return bindMember(m_nodeMojiAnime, node, kSource);
  return false;
}

// Maps a property name to the member it fills; an unknown name leaves slot null and is reported as
// not handled. The eye waits are copied into actions when setEyesLoop builds its loop, so a later
// change has no effect on blinking, while the two face waits are read again at each step of the
// face loop.
bool CCBPartsVothChara::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !name || !value) return false;
  float* slot = nullptr;
  if (isMemberName(name, "eyesCloseWait1")) slot = &m_eyesCloseWait[0];
  if (isMemberName(name, "eyesCloseWait2")) slot = &m_eyesCloseWait[1];
  if (isMemberName(name, "eyesCloseWait3")) slot = &m_eyesCloseWait[2];
  if (isMemberName(name, "eyesOpenWait")) slot = &m_eyesOpenWait;
  if (isMemberName(name, "autoChangeFaceWait")) slot = &m_autoChangeFaceWait;
  if (isMemberName(name, "autoChangeFaceEndWait")) slot = &m_autoChangeFaceEndWait;
  if (!slot) return false;
  *slot = value->getFloatValue();
  return true;
}

// ---- showing a character

void CCBPartsVothChara::setCharacter(int minivothCharacterId, int gimmickId, bool absent) {
  // With resources missing, the call only parks its arguments and returns;
  // getResourceCharacterCallback repeats it once they have arrived. A second call that also has to
  // wait overwrites the parked values, so the last request wins.
  if (!Work::DownloadVothCharaWork::hasMinivothChara(minivothCharacterId)) {
    m_downloadCharacterId = minivothCharacterId;
    m_downloadGimmickId = gimmickId;
    m_downloadAbsent = absent;
    if (!m_download) m_download = std::make_unique<Work::DownloadVothCharaWork>();
    m_download->setDelegate(this);
    // Set before the request goes out, because the answer callbacks ignore anything that arrives
    // while this flag is false.
    m_waitingDownload = true;
    m_download->ApiRequestResourceCharacter(minivothCharacterId);
    return;
  }
  if (!m_base) createRenderer();
  // Compared before m_chara is overwritten below: another character starts with costume 0, while
  // the same one keeps the costume chosen earlier.
  if (minivothCharacterId != m_chara.minivothCharacterId) m_costumeItemId = 0;
  m_absent = absent;
  Data::MiniVothDataWork room;
  MMinivothCharacter chara;
  // On a missing row m_chara keeps its former value and the delegate is told through
  // errorSetChara, which also detaches it.
  if (!room.getMMinivothCharacter(minivothCharacterId, &chara)) {
    errorSetChara(minivothCharacterId);
    return;
  }
  m_chara = chara;
  m_gimmickId = gimmickId;
  MMinivothGimmick gimmick;
  if (room.getMMinivothGimmick(gimmickId, &gimmick)) m_gimmick = gimmick;
  // Works on a copy of the renderer's current parameters, so direction, face and timeline carry
  // over. This method does not choose a layout for the gimmick; that takes a following gimmick
  // call, as in getResourceCharacterCallback.
  CCBPartsVothCharaBase::ParameterData parameter = m_base->getParameterData();
  parameter.minivothCharacterId = minivothCharacterId;
  parameter.minivothGimmickId = gimmickId;
  parameter.costumeItemId = m_costumeItemId;
  if (!m_base->setCharacter(&parameter)) errorSetChara(minivothCharacterId);
  showAbsent(absent);
}

void CCBPartsVothChara::createRenderer() {
  // The random start, for example 7 / 100 = 0.07 s, keeps characters created together from
  // blinking in step. The timers are started here because this runs once, for the first renderer;
  // later swaps in changeCharaCcbi leave them running.
  startTimers(Util::createRand(0, 19) / 100.0f);
  m_base.reset(CCBPartsVothCharaBase::createFromCCB());
  if (!m_base) {
    CCLog("%s: cannot read the layout %s", kSource, CCBPartsVothCharaBase::kLayout);
    // Stands in for the unreadable layout, so that there is still an object to hold the parameters
    // and be replaced by changeCharaCcbi.
    m_base.reset(engine::createAutoreleased<CCBPartsVothCharaBase>([](CCBPartsVothCharaBase* b) { return b->init(); }));
  }
  m_base->setDelegate(this);
  if (m_nodeChara) m_nodeChara->addChild(m_base.get());
}

void CCBPartsVothChara::showAbsent(bool absent) {
  // Coming back also drops the absent picture; it is loaded again from m_chara the next time it is
  // needed.
  if (!absent) {
    if (m_nodeChara) m_nodeChara->setVisible(true);
    if (m_nodeAbsent) {
      m_nodeAbsent->setVisible(false);
      m_nodeAbsent->removeAllChildren();
    }
    return;
  }
  // Tested before the character is hidden: a layout without the absent node goes on showing the
  // character instead of nothing.
  if (!m_nodeAbsent) return;
  // Cleared first so that repeated absent calls do not stack pictures.
  m_nodeAbsent->removeAllChildren();
  if (m_nodeChara) m_nodeChara->setVisible(false);
  m_nodeAbsent->setVisible(true);
  const std::string layout = m_chara.absentImagePath;
  // At this point the character is already hidden, so a refused name or a picture that fails to
  // load leaves the place empty.
  if (!Work::NovelWork::isSafeRelativePath(layout)) {
    CCLogError("%s: refused absent layout name %s", kSource, layout.c_str());
    return;
  }
  if (CCNode* image = Util::loadParts(layout.c_str())) m_nodeAbsent->addChild(image);
}

// ---- download answers

void CCBPartsVothChara::getResourceCharacterCallback(int characterId) {
  if (!m_waitingDownload) return;
  // The work also reports a failed transfer here; asking again would loop, so it counts as failed.
  if (!Work::DownloadVothCharaWork::hasMinivothChara(m_downloadCharacterId)) {
    // The flag must still be set here, since the error handler returns at once when no download is
    // being waited for.
    getResourceCharacterCallbackError(characterId);
    return;
  }
  // Must come before the two calls below: setGimmickData and setGimmickId stop early while the
  // flag is set, and no layout would be loaded.
  m_waitingDownload = false;
  setCharacter(m_downloadCharacterId, m_downloadGimmickId, m_downloadAbsent);
  // Loads the layout that setCharacter does not choose. m_first holds the latest direction asked
  // for, including one given by setAnimVector during the wait.
  setGimmickIdForAnimVector(m_downloadGimmickId, m_first);
  // The check matters even if a delegate was set: an error raised by either call above detaches
  // it, and then no completion is reported.
  if (m_delegate) m_delegate->endVothCharaDL(m_downloadCharacterId);
}

void CCBPartsVothChara::getResourceCharacterCallbackError(int /*characterId*/) {
  if (!m_waitingDownload) return;
  m_waitingDownload = false;
  // Id 0 marks the failure for the delegate, which stays attached here, unlike in the error
  // functions at the end.
  if (m_delegate) m_delegate->endVothCharaDL(0);
  CCLogAssert("DL失敗 characterId = %d", m_downloadCharacterId);
}

void CCBPartsVothChara::callbackDownloadVothCharaWorkError(int /*code*/, std::string message) {
  // This kind of failure leaves the screen altogether, so the delegate gets no endVothCharaDL.
  m_waitingDownload = false;
  SceneManager::getInstance()->changeSceneForError(message, SceneConst::kSceneIdMypage);
}

// ---- gimmicks and layouts

void CCBPartsVothChara::setGimmickId(int gimmickId, int first, int second) {
  m_gimmickId = gimmickId;
  if (m_waitingDownload) return;
  MMinivothGimmick gimmick;
  if (!Data::MiniVothDataWork().getMMinivothGimmick(gimmickId, &gimmick)) {
    errorSetAnim(gimmickId);
    return;
  }
  setGimmickData(&gimmick, first, second);
}

void CCBPartsVothChara::setGimmickIdForAnimVector(int gimmickId, int direction) {
  // The direction is stored before setGimmickId can return early, so a turn requested during a
  // download is not lost.
  m_first = direction;
  setGimmickId(gimmickId, direction, VothCharacterWork::kVectorNone);
}

void CCBPartsVothChara::setGimmickData(const MMinivothGimmick* gimmick, int first, int second) {
  if (!gimmick) return;
  m_gimmickId = gimmick->minivothGimmickId;
  if (m_waitingDownload) return;
  // Copied, so the caller's row need not outlive the call. changeCharaCcbi reads the gimmick id
  // and the category from this copy, which is why it is filled first.
  m_gimmick = *gimmick;
  const std::string action = gimmick->ccbiName;
  // The layout name comes from the master data: it must stay inside the resource folders.
  if (!Work::NovelWork::isSafeRelativePath(action)) {
    CCLogError("%s: refused gimmick layout name %s", kSource, action.c_str());
    return;
  }
  // The empty timeline name means that no timeline is started by name after the swap.
  changeCharaCcbi(action, first, second, "");
}

void CCBPartsVothChara::setGimmickDataForAnimVector(const MMinivothGimmick* gimmick, int direction) {
  m_first = direction;
  setGimmickData(gimmick, direction, VothCharacterWork::kVectorNone);
}

void CCBPartsVothChara::setAnimVector(int direction) {
  m_first = direction;
  // m_action stays empty until a layout has been found for a gimmick. Before that only the
  // direction is remembered; afterwards the same action and timeline are shown in the new
  // direction.
  if (m_waitingDownload || m_action.empty()) return;
  changeCharaCcbi(m_action, direction, VothCharacterWork::kVectorNone, m_timeline);
}

int CCBPartsVothChara::getAnimVector() const {
  return m_base ? m_base->getParameterData().direction : VothCharacterWork::kVectorNone;
}

bool CCBPartsVothChara::changeCharaCcbi(const std::string& action, int first, int second,
                                        const std::string& timeline) {
  if (!m_base) return false;
  VothCharaDirectionSearch search(
      [](const std::string& file) { return CCFileUtils::sharedFileUtils()->isFileExist(file); });
  VothCharaDirectionSearch::Found found { VothCharacterWork::kVectorNone, VothCharacterWork::kVectorNone };
  // The search works on which files exist and may settle on other directions than those asked for,
  // so everything below uses found. A failure returns before any member changes, and the current
  // renderer stays on screen.
  if (!search.search(action, first, second, &found)) {
    errorCharaCcbiLoad(action, first, second);
    return false;
  }
  const std::string layout = VothCharaDirectionSearch::layoutName(action, found.first, found.second);
  CCBPartsVothCharaBase::ParameterData parameter = m_base->getParameterData();
  parameter.minivothCharacterId = m_chara.minivothCharacterId;
  parameter.minivothGimmickId = m_gimmick.minivothGimmickId;
  // When only the second direction has been found, it becomes the shown one, which getAnimVector
  // then returns.
  parameter.direction = found.first != VothCharacterWork::kVectorNone ? found.first : found.second;
  parameter.timelineName = timeline;
  parameter.layoutBaseName = kLayoutPrefix + action;
  m_action = action;
  m_timeline = timeline;
  m_first = found.first;
  m_second = found.second;
  // With equal parameters and layout the swap is skipped, so asking again for what is already
  // shown does not restart its animation. A new gimmick id is enough to pass the test even when
  // the layout is the same.
  if (parameter != m_base->getParameterData() || layout != m_layoutName) {
    CCBPartsVothCharaBase* renderer = rendererFor(action, found.first, layout);
    if (!renderer) {
      errorCharaCcbiLoad(layout, first, second);
      return false;
    }
    // Updated only once a renderer exists. After a failed read the old name remains, so the same
    // request differs from it and is tried again.
    m_layoutName = layout;
    // Must precede addChild: the cached renderer may be the very one on screen, and a node that
    // still has a parent cannot be added. The old renderer survives the removal because m_base
    // still holds it.
    if (m_nodeChara) m_nodeChara->removeAllChildren();
    // A replaced renderer may live on in the cache, so it is detached to stop it from reporting
    // timeline ends here. If the same one is used again, there is nothing to detach.
    if (m_base.get() != renderer) m_base->setDelegate(nullptr);
    m_base.reset(renderer);
    m_base->setDelegate(this);
    if (m_nodeChara) m_nodeChara->addChild(renderer);
    // The parameters were copied from the previous renderer, so costume and face move over to the
    // new one here.
    if (!renderer->setCharacter(&parameter)) CCLog("%s: %s shows no character", kSource, layout.c_str());
    if (!timeline.empty()) renderer->playAnimation(timeline.c_str());
  }
  m_autoChangeFace = MiniVothUtil::getGimmickCategoryType(m_gimmick.minivothGimmickCategoryId) == kAutoFaceCategoryType;
  // Refreshed with each change because endAnimVothChara compares against the last name to tell
  // whether the whole gimmick has ended.
  m_timelineNames = m_base->GetAnimationNameList();
  return true;
}

// Idle facing FR or FL and Walk in any of the four directions are read once and kept.
CCBPartsVothCharaBase* CCBPartsVothChara::rendererFor(const std::string& action, int first, const std::string& layout) {
  // Slot -1 means not cached. The layout relies on the four directions being numbered 0 to 3: Idle
  // takes slots 0 and 1, Walk takes 2 to 5, so Walk with direction 3 lands on 2 + 3 = 5, the last
  // of kCacheSlots. Another cached action needs more slots.
  int slot = -1;
  if (action == "Idle" && (first == VothCharacterWork::kVectorFR || first == VothCharacterWork::kVectorFL)) slot = first;
  if (action == "Walk" && first >= VothCharacterWork::kVectorFR && first <= VothCharacterWork::kVectorBL) {
    slot = 2 + first;
  }
  if (slot >= 0 && m_cache[slot]) {
    CCBPartsVothCharaBase* cached = m_cache[slot].get();
    // A kept renderer still stands where its last use left it, so its default timeline is started
    // again.
    cached->playDefaultAnimation();
    return cached;
  }
  CCBPartsVothCharaBase* made = CCBPartsVothCharaBase::createFromCCB(layout);
  // A failed read is not stored, so the next request tries the file again. Without a slot nothing
  // here holds the result; the caller must take it into m_base.
  if (made && slot >= 0) m_cache[slot].reset(made);
  return made;
}

// ---- costume, face, timelines

void CCBPartsVothChara::setCostume(int costumeItemId) {
  // Stored before the early return, because setCharacter hands m_costumeItemId to the renderer
  // later.
  m_costumeItemId = costumeItemId;
  if (m_waitingDownload || !m_base) return;
  CCBPartsVothCharaBase::ParameterData parameter = m_base->getParameterData();
  parameter.costumeItemId = costumeItemId;
  if (!m_base->setCharacter(&parameter)) errorSetCostume(costumeItemId);
}

void CCBPartsVothChara::setCostumeForDressRoom(int costumeItemId) {
  // Leaves m_costumeItemId alone; it follows in callbackChangeCostume, from the renderer's own
  // parameters.
  if (m_base) m_base->setRequestCostumeItemId(costumeItemId);
}

void CCBPartsVothChara::setFace(int faceType, bool blink) {
  // For the face already shown the whole call is dropped, the blink included.
  if (!m_base || m_base->getParameterData().faceType == faceType) return;
  m_base->setFace(faceType, blink);
}

int CCBPartsVothChara::getFaceType() const { return m_base ? m_base->getParameterData().faceType : 1; }

void CCBPartsVothChara::setEnableFaceCallback(bool enable) {
  if (m_base) m_base->editParameterData().faceCallbackEnabled = enable;
}

void CCBPartsVothChara::playAnimation(const char* name) {
  if (m_base) m_base->playAnimation(name);
}

void CCBPartsVothChara::replayAnimation() {
  if (m_base) m_base->replayAnimation();
}

std::vector<std::string> CCBPartsVothChara::GetAnimationNameList() const {
  return m_base ? m_base->GetAnimationNameList() : std::vector<std::string>();
}

CCPoint CCBPartsVothChara::getFacePosition() const {
  return m_base ? m_base->getFaceOffsetPosition() : CCPoint(0, 110);
}

CCBPartsCharaParamUpMoji* CCBPartsVothChara::getCharaMojiAnime() {
  if (!m_nodeMojiAnime) return nullptr;
  // Looked up by tag in the node instead of through a member, so that a new one is made if the
  // children of the node have been removed.
  if (auto* shown = dynamic_cast<CCBPartsCharaParamUpMoji*>(m_nodeMojiAnime->getChildByTag(kTagMojiAnime))) {
    return shown;
  }
  CCBPartsCharaParamUpMoji* made = CCBPartsCharaParamUpMoji::createFromCCB();
  if (!made) return nullptr;
  made->setDelegate(this);
  made->setTag(kTagMojiAnime);
  m_nodeMojiAnime->addChild(made);
  return made;
}

void CCBPartsVothChara::endAnimVothChara(const char* timelineName) {
  // While a voice action runs, timeline ends are swallowed; a pending return to Idle then waits
  // for the first end after it.
  if (m_voicePlaying) return;
  // Copied now, since switching to Idle replaces the renderer that the pointer may belong to.
  const std::string name = timelineName ? timelineName : "";
  if (m_returnToIdle) {
    // Cleared before the switch, so one request causes one return.
    m_returnToIdle = false;
    setGimmickIdForAnimVector(kIdleGimmickId, getAnimVector());
  }
  if (m_delegate) {
    // The last argument is true for the final name of the list: with "in" and "loop", the end of
    // "loop" gives true and that of "in" gives false.
    m_delegate->endAnimVothChara(name.c_str(), m_gimmickId, !m_timelineNames.empty() && name == m_timelineNames.back());
  }
}

void CCBPartsVothChara::callbackChangeCostume() {
  if (m_base) m_costumeItemId = m_base->getParameterData().costumeItemId;
}

// ---- voices and balloon

bool CCBPartsVothChara::playVothVoiceAction(int minivothCharacterVoiceId, CCBPartsVothCharaSerif::eType type) {
  // The character voice row supplies the face and the voice id; the voice row behind it supplies
  // the sound path and the balloon text. The checks come before any state changes, so a false
  // result leaves a running voice action untouched.
  if (minivothCharacterVoiceId == 0) return false;
  MMinivothCharacterVoice row;
  if (!Data::MiniVothDataWork().getMMinivothCharacterVoice(minivothCharacterVoiceId, &row)) return false;
  MVoice voice;
  if (!Data::VoiceDataWork().getMVoice(&voice, row.voiceId)) return false;
  m_voicePlaying = true;
  m_soundFinished = false;
  m_serifFinished = false;
  // The delayed end of an earlier voice may still be pending; left alone, it would close the new
  // balloon.
  stopActionByTag(kTagVoiceEnd);
  m_voiceFile = voice.voicePath;
  m_soundId = -1;
  if (!m_voiceFile.empty() && CCFileUtils::sharedFileUtils()->isFileExist(m_voiceFile)) {
    const CriAtomExPlaybackId id =
        SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(m_voiceFile.c_str(), 0, this);
    m_soundId = id == CRIATOMEX_INVALID_PLAYBACK_ID ? -1 : static_cast<int>(id);
  }
  // A missing file or a refused playback sends no end message, so the sound counts as finished and
  // the balloon alone decides when the action ends.
  if (m_soundId < 0) m_soundFinished = true;
  playMessage(type, voice.serif);
  // Read before the emotion face is set, so that checkVoiceEnd can restore it.
  m_faceBeforeVoice = getFaceType();
  if (m_base) m_base->setFace(row.emotionType, true);
  return true;
}

void CCBPartsVothChara::playRandomVoiceAction(CCBPartsVothCharaSerif::eType type) {
  if (m_voiceIds.empty()) {
    CCLogAssert("再生可能ボイスデータが０です。");
    return;
  }
  // Both bounds can be drawn: 3 ids give an index from 0 to 2. The empty list has to be ruled out
  // first, as it would make the upper bound -1.
  const int index = Util::createRand(0, static_cast<int>(m_voiceIds.size()) - 1);
  if (m_absent) return;
  playVothVoiceAction(m_voiceIds[index], type);
}

void CCBPartsVothChara::startVoiceAction() {
  // The character turns to the front in Idle even when no voice can follow. A failure in this call
  // detaches the delegate, which is why it is tested again below.
  setGimmickIdForAnimVector(kIdleGimmickId, VothCharacterWork::kVectorFR);
  if (m_voiceIds.empty()) {
    if (m_delegate) m_delegate->errorVoiceAction();
    return;
  }
  const int index = Util::createRand(0, static_cast<int>(m_voiceIds.size()) - 1);
  if (!playVothVoiceAction(m_voiceIds[index], CCBPartsVothCharaSerif::kTypeLarge) && m_delegate) {
    m_delegate->errorVoiceAction();
  }
}

void CCBPartsVothChara::playAbsentVoiceAciton() {
  if (m_voicePlaying) return;
  m_voicePlaying = true;
  m_soundId = -1;
  // There is no sound to wait for, so the end of the balloon is enough to finish the action.
  m_soundFinished = true;
  m_serifFinished = false;
  const std::string text = std::string(m_chara.name) + "は、\nいま居ないようだ・・・";
  playMessage(CCBPartsVothCharaSerif::kTypeSmall, text.c_str());
}

void CCBPartsVothChara::playMessage(CCBPartsVothCharaSerif::eType type, const char* text) {
  // The balloon is made on first use and then kept, with only its text and type changing from
  // message to message.
  if (!m_serif) {
    m_serif.reset(CCBPartsVothCharaSerif::createFromCCB());
    if (!m_serif) {
      CCLog("%s: cannot read the layout %s", kSource, CCBPartsVothCharaSerif::kLayout);
      return;
    }
    m_serif->setDelegate(this);
    if (m_nodeSerif) m_nodeSerif->addChild(m_serif.get());
  }
  m_serif->setText(text ? text : "", type);
  m_serif->playAnime(CCBPartsVothCharaSerif::kIn, false);
}

void CCBPartsVothChara::closeMessage() {
  if (m_serif) m_serif->playAnime(CCBPartsVothCharaSerif::kOut, true);
}

void CCBPartsVothChara::finishSoundAdx2WithFileName(int soundId, std::string fileName) {
  // Both id and file must match the current voice. If playback 7 was replaced by 9, the late end
  // of 7 must not mark 9 as finished.
  if (!m_voicePlaying || soundId != m_soundId || fileName != m_voiceFile) return;
  m_soundFinished = true;
  checkVoiceEnd();
}

void CCBPartsVothChara::endSerifMessage() {
  m_serifFinished = true;
  checkVoiceEnd();
}

void CCBPartsVothChara::checkVoiceEnd() {
  // Called after the end of the sound and of the balloon, in whichever order they come; the first
  // call stops here and the second goes on. With the sound ending at 2.0 s and the balloon at 3.5
  // s, the face is restored at 3.5 s and endVoiceAction runs at 4.5 s.
  if (!m_voicePlaying || !m_serifFinished || !m_soundFinished) return;
  // A repeated end message must not start a second delayed end.
  if (getActionByTag(kTagVoiceEnd)) return;
  CCAction* end = CCSequence::create(CCDelayTime::create(kVoiceEndDelay),
                                     call(this, callfunc_selector(&CCBPartsVothChara::endVoiceAction)), nullptr);
  end->setTag(kTagVoiceEnd);
  runAction(end);
  if (m_base) m_base->setFace(m_faceBeforeVoice, true);
}

void CCBPartsVothChara::endVoiceAction() {
  closeMessage();
  m_soundId = -1;
  // Cleared before the delegate is told, so that it may start the next voice from inside
  // endCharaVoice without having its state reset afterwards.
  m_voicePlaying = false;
  if (m_delegate) m_delegate->endCharaVoice();
}

// ---- communication effects

void CCBPartsVothChara::startCommunicationEffect() {
  Data::TVothCharaInfo info;
  if (!MiniVothUtil::getTVothCharaInfo(Work::MyUserWork::getUserId(), m_chara.minivothCharacterId, &info) ||
      info.iUserMinivothCharacter.communicationStatusType != kCommunicationRunning) {
    // Also reached when the lookup fails; info is read only after it has succeeded.
    if (m_nodeEffect) m_nodeEffect->removeAllChildren();
    return;
  }
  setCommunicationStartEffect(MiniVothUtil::getCommunicationCCBI(
      m_chara.minivothCharacterId, info.iUserMinivothCharacter.minivothCommunicationId));
}

void CCBPartsVothChara::setCommunicationStartEffect(std::string layoutName) {
  if (!m_nodeEffect) return;
  // The old effect goes before the name is checked, so a refused or unreadable layout leaves the
  // node empty instead of showing an outdated effect.
  m_nodeEffect->removeAllChildren();
  // The layout name comes from the master data: it must stay inside the resource folders.
  if (!Work::NovelWork::isSafeRelativePath(layoutName)) {
    CCLogError("%s: refused communication layout name %s", kSource, layoutName.c_str());
    return;
  }
  auto* effect = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", layoutName.c_str(), CCBPartsBasicAnimBuilderLoader::loader()));
  if (!effect) return;
  effect->setDelegate(this);
  m_nodeEffect->addChild(effect);
}

void CCBPartsVothChara::updateCommunicationEffect() {
  if (!m_nodeEffect) return;
  Data::TVothCharaInfo info;
  const bool running =
      MiniVothUtil::getTVothCharaInfo(Work::MyUserWork::getUserId(), m_chara.minivothCharacterId, &info) &&
      info.iUserMinivothCharacter.communicationStatusType == kCommunicationRunning;
  // The order of the test matters: isCommunicationClear gets info only after the lookup has filled
  // it.
  if (running && MiniVothUtil::isCommunicationClear(&info)) {
    setCommunicationClearEffect();
    return;
  }
  m_nodeEffect->removeAllChildren();
}

void CCBPartsVothChara::setCommunicationClearEffect() {
  if (!m_nodeEffect) return;
  m_nodeEffect->removeAllChildren();
  if (CCNode* effect = Util::loadParts("CCBPartsVothCommunicationClearEffect")) m_nodeEffect->addChild(effect);
}

void CCBPartsVothChara::setCommunicationStatusCheckTimer() {
  // Tells onExit that there is something to unschedule. The first check comes one interval after
  // this call, not at once.
  m_communicationCheck = true;
  schedule(schedule_selector(&CCBPartsVothChara::communicationCheck), kCommunicationCheckInterval);
}

void CCBPartsVothChara::communicationCheck(float /*dt*/) { updateCommunicationEffect(); }

void CCBPartsVothChara::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* /*anim*/, const char* /*name*/) {}

// ---- blinking and automatic faces

void CCBPartsVothChara::startTimers(float delay) {
  // Each loop runs on a child node of its own: setAutoChangeFace stops all actions of its holder,
  // which on a shared node would end the blinking or drop the delayed voice end. The loops reach
  // the renderer through m_base, so they survive its replacement.
  m_blinkHolder.reset(CCNode::create());
  m_faceHolder.reset(CCNode::create());
  addChild(m_blinkHolder.get());
  addChild(m_faceHolder.get());
  m_blinkHolder->runAction(CCSequence::create(
      CCDelayTime::create(delay), call(this, callfunc_selector(&CCBPartsVothChara::setEyesLoop)), nullptr));
  m_faceHolder->runAction(CCSequence::create(
      CCDelayTime::create(delay), call(this, callfunc_selector(&CCBPartsVothChara::autoChangeFaceEnd)), nullptr));
}

// One round holds three blinks, each with its own wait before closing. Despite its name,
// m_eyesOpenWait is the time the eyes stay shut. Waits of 2, 3 and 1 s with 0.1 s shut make a
// round of 6.3 s.
void CCBPartsVothChara::setEyesLoop() {
  CCArray* steps = CCArray::create();
  for (float closeWait : m_eyesCloseWait) {
    steps->addObject(CCDelayTime::create(closeWait));
    steps->addObject(call(this, callfunc_selector(&CCBPartsVothChara::closeEyes)));
    steps->addObject(CCDelayTime::create(m_eyesOpenWait));
    steps->addObject(call(this, callfunc_selector(&CCBPartsVothChara::openEyes)));
  }
  m_blinkHolder->runAction(CCRepeatForever::create(CCSequence::create(steps)));
}

void CCBPartsVothChara::closeEyes() {
  if (m_base) m_base->closeEyes();
}

void CCBPartsVothChara::openEyes() {
  if (m_base) m_base->openEyes();
}

// Waits autoChangeFaceWait before the change after face 1 (next = 1), autoChangeFaceEndWait
// before the change back.
void CCBPartsVothChara::setAutoChangeFace(int next) {
  const float wait = next == 1 ? m_autoChangeFaceWait : m_autoChangeFaceEndWait;
  // Drops any step still pending, so that a single face change is scheduled at a time.
  m_faceHolder->stopAllActions();
  m_faceHolder->runAction(CCSequence::create(
      CCDelayTime::create(wait), call(this, callfunc_selector(&CCBPartsVothChara::autoChangeFace)), nullptr));
}

// Starts the face loop with the shorter wait. With the default waits and a start delay of 0.07 s,
// an eligible character changes to face 2 at 1.57 s, back at 3.07 s and again at 8.07 s.
void CCBPartsVothChara::autoChangeFaceEnd() { setAutoChangeFace(2); }

void CCBPartsVothChara::autoChangeFace() {
  const int face = getFaceType();
  const int direction = getAnimVector();
  // Facing the front is required only for the change to face 2. The way back has no such
  // condition, so a character that turns around in between does not keep face 2.
  const bool front = direction == VothCharacterWork::kVectorFR || direction == VothCharacterWork::kVectorFL;
  if (m_autoChangeFace && m_base && face == 1 && front) {
    m_base->setFace(2, true);
    setAutoChangeFace(2);
    return;
  }
  // Faces other than 1 and 2, such as one set by a voice, are left as they are while the loop
  // keeps polling.
  if (m_autoChangeFace && m_base && face == 2) {
    m_base->setFace(1, true);
    setAutoChangeFace(1);
    return;
  }
  // Nothing to change now: look again after the usual wait so that the loop goes on.
  setAutoChangeFace(1);
}

// ---- errors: each clears the listener before it is told

CCBPartsVothCharaDelegate* CCBPartsVothChara::takeDelegate() {
  // Detaching first means that a delegate which reacts by calling back into this part cannot be
  // told of a second error. After such an error no further events reach it until setDelegate is
  // called again.
  CCBPartsVothCharaDelegate* delegate = m_delegate;
  m_delegate = nullptr;
  return delegate;
}

void CCBPartsVothChara::errorSetChara(int minivothCharacterId) {
  if (CCBPartsVothCharaDelegate* delegate = takeDelegate()) delegate->errorSetChara(minivothCharacterId);
}

void CCBPartsVothChara::errorSetAnim(int gimmickId) {
  if (CCBPartsVothCharaDelegate* delegate = takeDelegate()) delegate->errorSetAnim(gimmickId);
}

void CCBPartsVothChara::errorCharaCcbiLoad(const std::string& name, int first, int second) {
  if (CCBPartsVothCharaDelegate* delegate = takeDelegate()) {
    // The name is the bare action when no file was found and the full layout name when reading it
    // failed. The directions are the ones asked for, not the ones found.
    delegate->errorCharaCcbiLoad(name.c_str(), m_gimmickId, first, second);
  }
}

void CCBPartsVothChara::errorSetCostume(int costumeItemId) {
  if (CCBPartsVothCharaDelegate* delegate = takeDelegate()) delegate->errorSetCostume(costumeItemId);
}
