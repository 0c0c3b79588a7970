// @file A standing character drawn from its sprite sheet: body, face, blinking eyes and front layer.
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBaseDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/work/CharacterDataWork.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/Renderer.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Draws a standing character from the layers of one sprite sheet and makes it blink. The direct
// entries lead to showSheet(), which sets the body, face, head offset and mask and then reports to
// the delegate. The asynchronous ones check for the sheet first and, when it has to be fetched,
// keep the request in m_pending until the callback shows it. Frame names are built from
// m_sheetName, so a face can be changed only after a sheet has been set. Blinking runs through
// update(), which watches two timing nodes and passes their changes to execTiming() to swap the
// eye layers.
const char* const kSource = "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase";
// Indexed by EAnimationType, so the order must match the enum: 0 is "eyeloop", 1 is "idle".
const char* const kAnimationNames[] = { "eyeloop", "idle" };
const char* const kNormalFace = "normal";
constexpr float kHalfClosedEyeScale = 0.75f;
constexpr int kRandomTimingSteps = 16;

// The value always comes first, so a format has to start with its integer. Arguments that a format
// does not use are ignored, which lets the mask sheets pass the number alone. Text beyond 511
// characters is cut.
std::string formatted(const char* format, int value, const char* first = "", const char* second = "") {
  char text[512];
  std::snprintf(text, sizeof text, format, value, first, second);
  return text;
}

// A message box of this build, with the same text in the log.
void showMessage(const std::string& text, const char* title) {
  CCLog("CCBPartsSSCharaBase: %s %s", title, text.c_str());
  LogController::showMessageBox(text.c_str(), title);
}

// Accepts null because a layout need not bind every node.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Retains the new frame before releasing the old one and leaves an unchanged slot alone, so a
// frame is not destroyed while it is being handed over. Passing nullptr just empties the slot.
void retainFrame(CCSpriteFrame*& slot, CCSpriteFrame* frame) {
  if (frame == slot) return;
  if (frame) frame->retain();
  if (slot) slot->release();
  slot = frame;
}

}  // namespace

CCBPartsSSCharaBase* CCBPartsSSCharaBase::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSSCharaBase>(parent, reader);
}

// The download works go first because their completion captures this part. The part's own frame
// references are released next, and then the sheets it recorded in showSheet() are taken out of
// the shared cache.
CCBPartsSSCharaBase::~CCBPartsSSCharaBase() {
  m_downloadWork.reset();
  m_retiredWork.reset();
  m_delegate = nullptr;
  retainFrame(m_bodyFrame, nullptr);
  retainFrame(m_faceFrame, nullptr);
  retainFrame(m_eyeFrame, nullptr);
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  for (const std::string& sheet : m_loadedSheets) cache->removeSpriteFramesFromFile(sheet.c_str());
}

bool CCBPartsSSCharaBase::init() {
  return CCNode::init();
}

// Registering as the manager's delegate is what brings timeline ends to
// completedAnimationSequenceNamed(). Without a reader there is no manager, and setAnimation() then
// only resets the eye layers.
void CCBPartsSSCharaBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsSSCharaBase::onEnter() {
  CCNode::onEnter();
  // update() is needed for blinking only while the node is on stage; onExit() stops it again.
  scheduleUpdate();
}

void CCBPartsSSCharaBase::onExit() {
  CCNode::onExit();
  unscheduleUpdate();
}

SEL_MenuHandler CCBPartsSSCharaBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSSCharaBase::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSSCharaBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCharaNode")) return bindMember(m_charaNode, node, kSource);
  if (isMemberName(name, "ccbTiming1Node")) return bindMember(m_timing1Node, node, kSource);
  if (isMemberName(name, "ccbTiming2Node")) return bindMember(m_timing2Node, node, kSource);
  if (isMemberName(name, "ccbNodeMask")) return bindMember(m_nodeMask, node, kSource);
  if (isMemberName(name, "ccbSpriteBody")) return bindMember(m_spriteBody, node, kSource);
  if (isMemberName(name, "ccbSpriteFace")) return bindMember(m_spriteFace, node, kSource);
  if (isMemberName(name, "ccbSpriteEye")) {
    bindMember(m_spriteEye, node, kSource);
    // Taken from the layout once, before any blink moves the eye, since setAnimation() and
    // execTiming() put the layer back to this position.
    if (m_spriteEye) m_eyeBasePosition = m_spriteEye->getPosition();
    return true;
  }
  if (isMemberName(name, "ccbSpriteEyeClose")) return bindMember(m_spriteEyeClose, node, kSource);
  if (isMemberName(name, "ccbSpriteFaceFront")) return bindMember(m_spriteFaceFront, node, kSource);
  return false;
}

void CCBPartsSSCharaBase::completedAnimationSequenceNamed(const char* name) {
  if (m_delegate) m_delegate->endCharaAnimation(name);
}

// ---- showing a character ----

void CCBPartsSSCharaBase::setCharacterFromMaster(int characterId, int costumeType, int poseType, const char* face,
                                                 bool animate) {
  // Removes only the sprite. m_maskName stays, so showSheet() lays the same mask over the new
  // character until resetMask() clears the name.
  removeMaskSprite();
  m_characterId = characterId;
  m_costumeType = costumeType;
  m_poseType = poseType;
  MCharacterStandImage record;
  if (!Data::CharacterDataWork().getMCharacterStandImage(&record, characterId, costumeType, poseType)) {
    engine::errorLine(engine::formatLine("CCBPartsSSCharaBase: no stand image for character %d, costume %d, pose %d", characterId,
               costumeType, poseType));
    if (m_delegate) {
      char text[256];
      std::snprintf(text, sizeof text, "キャラ画像がない。chara_id=%d, costume_type=%d, pause_type=%d", characterId,
                    costumeType, poseType);
      showMessage(text, "");
      report(0);
    }
    return;
  }
  showSheet(record.imagePath, &record, face, animate);
}

void CCBPartsSSCharaBase::setCharacterForNovel(int characterId, const char* costumeName, const char* poseName,
                                               const char* face, bool animate) {
  // Character 7 with costume "school" and pose "1" gives "charaid007_school_pose1_sprite". Null
  // names become empty text.
  std::string sheet = formatted("charaid%03d_%s_pose%s_sprite", characterId, costumeName ? costumeName : "",
                                poseName ? poseName : "");
  setCharacterForSheet(sheet.c_str(), face, animate);
}

void CCBPartsSSCharaBase::setCharacterForSheet(const char* sheet, const char* face, bool animate) {
  removeMaskSprite();
  const std::string name = sheet ? sheet : "";
  MCharacterStandImage record;
  // The row only supplies the ids and the head offset here. A sheet without a row is still shown,
  // with ids of 0 and no head offset.
  bool found = Data::CharacterDataWork().getMCharacterStandImageForPath(&record, name.c_str());
  m_characterId = found ? record.characterId : 0;
  m_costumeType = found ? record.costumeType : 0;
  m_poseType = found ? record.poseType : 0;
  showSheet(name, found ? &record : nullptr, face, animate);
}

void CCBPartsSSCharaBase::showSheet(const std::string& sheet, const MCharacterStandImage* record, const char* face,
                                    bool animate) {
  // Set before any lookup because frameName() builds on it. Names longer than kMaxSheetNameLength
  // are cut.
  m_sheetName = sheet.substr(0, kMaxSheetNameLength);
  const std::string plist = m_sheetName + ".plist";
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  // The body is fetched through the resource manager before setFaceData() runs, as that method
  // looks for its frames only in the sprite frame cache. A sheet without a body frame ends the
  // showing here with a report of 0.
  CCSpriteFrame* body = resources->getTextureFromTexturePacker(m_sheetName, frameName("stand"), "png");
  if (!body) {
    char text[512];
    std::snprintf(text, sizeof text, "charaId[%d]\n ファイル名[%s]", m_characterId, plist.c_str());
    engine::errorLine(engine::formatLine("CCBPartsSSCharaBase: no body frame %s_stand.png in %s", m_sheetName.c_str(), plist.c_str()));
    showMessage(text, "ファイルがない");
    report(0);
    return;
  }
  retainFrame(m_bodyFrame, body);
  if (m_spriteBody) m_spriteBody->setDisplayFrame(body);
  // Kept by the path it was read from, which its frames are removed by.
  const std::string loaded = resources->getSpriteSheetPath(m_sheetName);
  // Each path is recorded once, however often the sheet is shown again, so the destructor removes
  // it a single time.
  if (std::find(m_loadedSheets.begin(), m_loadedSheets.end(), loaded) == m_loadedSheets.end()) {
    m_loadedSheets.push_back(loaded);
  }
  setFaceData(face, animate);
  m_faceOffset = CCPointZero;
  if (record) {
    CCSize size = body->getOriginalSize();
    // The master holds the head position as a fraction of the untrimmed body frame, and this turns
    // it into a distance from the frame's centre, with y growing downwards in the master and
    // upwards here. For a 200 by 400 frame, fractions 0.4 and 0.25 give (20, 100); 0.5 and 0.5
    // give (0, 0).
    m_faceOffset = CCPoint(-(record->headOffsetX - 0.5f) * size.width, size.height * (0.5f - record->headOffsetY));
  }
  if (!m_maskName.empty()) applyMask();
  // Comes last so that a delegate asking for the sheet, face or offsets during the call gets the
  // values of the new character.
  report(m_characterId);
}

std::string CCBPartsSSCharaBase::frameName(const std::string& suffix) const {
  return m_sheetName + "_" + suffix + ".png";
}

CCSpriteFrame* CCBPartsSSCharaBase::frameOf(const std::string& suffix) const {
  return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName(suffix).c_str());
}

void CCBPartsSSCharaBase::report(int result) {
  if (m_delegate) m_delegate->downloadComplete(result);
}

// ---- faces and eyes ----

void CCBPartsSSCharaBase::setFaceData(const char* face, bool animate) {
  // The face and its eyes fall back separately, and either fallback turns blinking off. On sheet
  // S, "smile" looks for S_smile.png and S_smile_eye.png; if only the eye frame is missing, the
  // smile stays but gets the normal eyes and the idle timeline. An empty name also ends in the
  // normal face without blinking, whereas "normal" asked for by name can blink when its frames
  // exist.
  m_faceName = face ? face : "";
  CCSpriteFrame* faceFrame = m_faceName.empty() ? nullptr : frameOf(m_faceName);
  if (!faceFrame) {
    faceFrame = frameOf(kNormalFace);
    animate = false;
  }
  retainFrame(m_faceFrame, faceFrame);
  if (m_spriteFace && faceFrame) m_spriteFace->setDisplayFrame(faceFrame);

  CCSpriteFrame* eyeFrame = m_faceName.empty() ? nullptr : frameOf(m_faceName + "_eye");
  if (!eyeFrame) {
    eyeFrame = frameOf(std::string(kNormalFace) + "_eye");
    animate = false;
  }
  retainFrame(m_eyeFrame, eyeFrame);
  // Kept for execTiming(), which shifts the half-closed eye by a quarter of the vertical offset.
  m_eyeOffset = eyeFrame ? eyeFrame->getOffset() : CCPointZero;
  if (m_spriteEye && eyeFrame) m_spriteEye->setDisplayFrame(eyeFrame);

  CCSpriteFrame* closed = frameOf("close_eye");
  if (m_spriteEyeClose && closed) m_spriteEyeClose->setDisplayFrame(closed);

  // Tries the front layer of this face, such as S_front_smile.png, then the sheet's common
  // S_front.png. With neither, the layer is hidden, as it would otherwise go on showing the front
  // of the face before.
  CCSpriteFrame* front = m_faceName.empty() ? nullptr : frameOf("front_" + m_faceName);
  if (!front) front = frameOf("front");
  if (m_spriteFaceFront) {
    if (front) m_spriteFaceFront->setDisplayFrame(front);
    m_spriteFaceFront->setVisible(front != nullptr);
  }
  // Runs after the frames are set; it also shows the open eye and hides the closed one, so each
  // change of face reopens the eyes.
  setAnimation(animate ? kAnimationEyeLoop : kAnimationIdle);
}

void CCBPartsSSCharaBase::setFace(const char* face, bool animate) {
  // Before a sheet is set there is no prefix to build frame names from, so the call is ignored.
  if (m_sheetName.empty()) return;
  setFaceData(face, animate);
}

void CCBPartsSSCharaBase::setFace(int faceType, bool animate) {
  MCharacterFace row;
  bool found = Data::CharacterDataWork().getMCharacterFace(&row, m_characterId, m_costumeType, m_poseType, faceType);
  // A missing row passes an empty name, which gives the normal face without blinking.
  setFace(found ? row.facePath : "", animate);
}

void CCBPartsSSCharaBase::setFaceForNovel(const char* face, bool animate) {
  setFace(face, animate);
}

void CCBPartsSSCharaBase::setCloseEyes() {
  show(m_spriteEye.get(), false);
  show(m_spriteEyeClose.get(), true);
}

void CCBPartsSSCharaBase::setCloseEyes(int faceType) {
  // The face has to be set first because setFaceData() ends in setAnimation(), which opens the
  // eyes. Passing false selects the idle timeline instead of the blinking one.
  setFace(faceType, false);
  setCloseEyes();
}

void CCBPartsSSCharaBase::setCloseEyes(const char* face) {
  setFace(face, false);
  setCloseEyes();
}

// ---- timelines ----

float CCBPartsSSCharaBase::randomTiming() const {
  // The 16 steps leave 15 gaps over kRandomTimingMax, so delays are multiples of 0.1 seconds: step
  // 6 gives 6 / 15 * 1.5 = 0.6. The cast comes before the division, as integer division would turn
  // nearly every step into 0.
  if (!m_randomTiming) return 0;
  int step = Util::createRand(0, kRandomTimingSteps - 1);
  return static_cast<float>(step) / (kRandomTimingSteps - 1) * kRandomTimingMax;
}

void CCBPartsSSCharaBase::setAnimation(int type) {
  // Keeps the index into kAnimationNames within its two entries; the running timeline is left as
  // it is for other values.
  if (type != kAnimationEyeLoop && type != kAnimationIdle) return;
  // A set play delay wins over the random one, and 0 counts as not set.
  m_animationDelay = m_playDelay != 0 ? m_playDelay : randomTiming();
  if (m_animationManager) {
    m_animationManager->runAnimationsForSequenceNamedTweenDuration(kAnimationNames[type], m_animationDelay);
  }
  m_animationType = type;
  // A timeline can be replaced in the middle of a blink, so the scale, position and visibility
  // that execTiming() may have changed are all put back.
  if (m_spriteEye) {
    m_spriteEye->setScale(1.0f);
    m_spriteEye->setPosition(m_eyeBasePosition);
  }
  show(m_spriteEye.get(), true);
  show(m_spriteEyeClose.get(), false);
  show(m_timing1Node.get(), false);
  show(m_timing2Node.get(), false);
  // Hidden nodes and cleared flags have to agree. If a flag stayed true from the timeline before,
  // update() would see no change at the next visible key and the blink step would be lost.
  m_timingSeen[0] = m_timingSeen[1] = false;
}

// Turns the visibility of the timing nodes into events: execTiming() is called only on the frame
// where a node differs from its last seen state, not on every frame it stays visible.
void CCBPartsSSCharaBase::update(float /*delta*/) {
  CCNode* timings[2] = { m_timing1Node.get(), m_timing2Node.get() };
  for (int i = 0; i < 2; ++i) {
    if (!timings[i]) continue;
    bool visible = timings[i]->isVisible();
    if (visible == m_timingSeen[i]) continue;
    m_timingSeen[i] = visible;
    execTiming(i, visible);
  }
}

// A blink goes half closed (timing 0 on), closed (timing 1 on), open (timing 1 off). Timing 0
// going off has no branch, so the half-closed look lasts until timing 1 or setAnimation() changes
// it.
void CCBPartsSSCharaBase::execTiming(int timing, bool on) {
  if (timing == 0 && on) {
    if (m_spriteEye) {
      m_spriteEye->setScale(kHalfClosedEyeScale);
      // With an eye offset of 40 the layer sits 10 points below its base position while it is
      // scaled to 0.75.
      m_spriteEye->setPosition(CCPoint(m_eyeBasePosition.x, m_eyeBasePosition.y - m_eyeOffset.y / 4));
    }
    show(m_spriteEye.get(), true);
  } else if (timing == 1 && on) {
    if (m_spriteEye) {
      // Full size and position are restored while the eye is being hidden, so that opening it
      // later needs only a change of visibility.
      m_spriteEye->setScale(1.0f);
      m_spriteEye->setPosition(m_eyeBasePosition);
    }
    show(m_spriteEye.get(), false);
    show(m_spriteEyeClose.get(), true);
  } else if (timing == 1) {
    show(m_spriteEye.get(), true);
    show(m_spriteEyeClose.get(), false);
  }
}

// ---- downloads ----

void CCBPartsSSCharaBase::setCharacterForAsync(const TCharacterParam& param) {
  setCharacterForAsync(param.characterId, param.costumeType, param.poseType, param.face.c_str(), param.animate);
}

void CCBPartsSSCharaBase::setCharacterForAsync(int characterId, int costumeType, int poseType, const char* face,
                                               bool animate) {
  // A delegate may ask for another character from inside downloadComplete(), while the current
  // work is still running its completion. Moving that work aside keeps it alive until the call has
  // returned.
  m_retiredWork = std::move(m_downloadWork);
  m_downloadWork = CCBPartsSSCharaDownloader::create();
  if (!m_downloadWork) return;
  // Of the three cases, only a sheet that is known and present is shown at once. An unknown stand
  // image has its version reset and goes on to the download, as does a known one whose files are
  // missing.
  if (!m_downloadWork->isStandImageExist(characterId, costumeType, poseType)) {
    // An empty version makes the sheet count as not downloaded, so that it is fetched again.
    ODLCharacterVer version;
    version.characterId = characterId;
    version.costumeType = costumeType;
    version.poseType = poseType;
    Data::OtherDataManager::sharedManager()->getOResouceData()->setODLCharacterVer(version);
  } else if (m_downloadWork->isResouceExist(characterId, costumeType, poseType)) {
    setCharacterFromMaster(characterId, costumeType, poseType, face, animate);
    return;
  }
  // Without a registered and authorized user no download is requested. The character is shown from
  // what the device has, and if that fails the usual error report follows.
  if (Work::MyUserWork::needRegistUser() || Work::MyUserWork::needAuthorize()) {
    setCharacterFromMaster(characterId, costumeType, poseType, face, animate);
    return;
  }
  // The download result carries no ids, so the callback reads them from here. The face is copied
  // into a string because the caller's pointer need not outlive this call.
  m_pending = TCharacterParam { characterId, costumeType, poseType, face ? face : "", animate };
  CCDictionary* entry = CCDictionary::create();
  entry->setObject(CCString::createWithFormat("%d", characterId), "characterId");
  entry->setObject(CCString::createWithFormat("%d", costumeType), "costumeType");
  entry->setObject(CCString::createWithFormat("%d", poseType), "poseType");
  CCArray* list = CCArray::create();
  list->addObject(entry);
  // Shown before the request starts, so that a completion, however early, finds it up and hides
  // it.
  if (m_showIndicator) SceneManager::getInstance()->showLoadingIndicator(true, false);
  m_downloadWork->requestCharaResouceDownload(
      list, m_showIndicator,
      [this](const CCBPartsSSCharaDownloader::Result& result) { characterDownloadCallback(result); });
}

void CCBPartsSSCharaBase::characterDownloadCallback(const CCBPartsSSCharaDownloader::Result& result) {
  int characterId = m_pending.characterId;
  // The id must also lie between 1 and the highest known character, so a download that succeeded
  // for id 0 still counts as failed. Checking for at least 1 first keeps a negative id from
  // turning into a large unsigned one.
  bool success = result.success && characterId >= 1 &&
                 static_cast<unsigned int>(characterId) <= Data::CharacterDataWork::getMaxCharaId();
  SceneManager::getInstance()->hideLoadingIndicator();
  if (success) {
    // No report is made here, since setCharacterFromMaster() makes its own; a second one would
    // tell the delegate twice.
    setCharacterFromMaster(characterId, m_pending.costumeType, m_pending.poseType, m_pending.face.c_str(),
                           m_pending.animate);
    return;
  }
  showMessage(result.message, "エラー");
  report(0);
}

// ---- masks ----

void CCBPartsSSCharaBase::setCharacterMask(int characterId, const char* face, bool animate) {
  std::string sheet = formatted("charaid%03d_school_pose1_sprite", characterId);
  MCharacterStandImage record;
  bool found = Data::CharacterDataWork().getMCharacterStandImageForPath(&record, sheet.c_str());
  // Has to be set before showSheet(), which applies the mask named here once the body is up.
  m_maskName = kSchoolMaskImage;
  removeMaskSprite();
  // The id given by the caller is kept even without a stand-image row, unlike in
  // setCharacterForSheet(); only the costume and pose fall back to 0.
  m_characterId = characterId;
  m_costumeType = found ? record.costumeType : 0;
  m_poseType = found ? record.poseType : 0;
  showSheet(sheet, found ? &record : nullptr, face, animate);
}

void CCBPartsSSCharaBase::setCharacterMaskForAsync(int characterId, const char* face, bool animate) {
  std::string sheet = formatted("charaid%03d_school_pose1_sprite", characterId);
  MCharacterStandImage record;
  // The costume and pose ids that a download needs come from this row. Without it the sheet can
  // only be tried directly.
  if (!Data::CharacterDataWork().getMCharacterStandImageForPath(&record, sheet.c_str())) {
    setCharacterMask(characterId, face, animate);
    return;
  }
  m_maskName = kSchoolMaskImage;
  setCharacterForAsync(characterId, record.costumeType, record.poseType, face, animate);
}

void CCBPartsSSCharaBase::setMask(const char* name) {
  m_maskName = name ? name : "";
  // Before a body is shown only the name is kept, and showSheet() applies it later. An empty name
  // on a shown character just takes the current mask away.
  if (m_bodyFrame) applyMask();
}

void CCBPartsSSCharaBase::resetMask() {
  m_maskName.clear();
  removeMaskSprite();
}

void CCBPartsSSCharaBase::applyMask() {
  // Clearing first keeps at most one child under kMaskSpriteTag, since removal by tag takes only
  // one.
  removeMaskSprite();
  if (!m_nodeMask || m_maskName.empty()) return;
  CCSprite* mask = CCSprite::create(m_maskName.c_str());
  if (!mask) return;
  m_nodeMask->addChild(mask, 0, kMaskSpriteTag);
}

void CCBPartsSSCharaBase::removeMaskSprite() {
  if (m_nodeMask) m_nodeMask->removeChildByTag(kMaskSpriteTag, true);
}

// ---- looks ----

std::vector<CCSprite*> CCBPartsSSCharaBase::layers() const {
  // Lists the bound sprites from body to front. The mask sprite is not among them, so opacity and
  // colour changes made through this list are not applied to it.
  std::vector<CCSprite*> all;
  CCSprite* const sprites[] = { m_spriteBody.get(), m_spriteFace.get(), m_spriteEye.get(), m_spriteEyeClose.get(),
                                m_spriteFaceFront.get() };
  for (CCSprite* sprite : sprites) {
    if (sprite) all.push_back(sprite);
  }
  return all;
}

void CCBPartsSSCharaBase::setOpacity(GLubyte opacity) {
  for (CCSprite* sprite : layers()) sprite->setOpacity(opacity);
}

void CCBPartsSSCharaBase::setColor(const ccColor3B& color) {
  for (CCSprite* sprite : layers()) sprite->setColor(color);
}

void CCBPartsSSCharaBase::actionColor(float duration, const ccColor3B& color) {
  // Each layer gets an action of its own because a running action belongs to a single target.
  for (CCSprite* sprite : layers()) sprite->runAction(CCTintTo::create(duration, color.r, color.g, color.b));
}

void CCBPartsSSCharaBase::setVisibleBodySprite(bool visible) {
  show(m_spriteBody.get(), visible);
}

void CCBPartsSSCharaBase::visit() {
  CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
  // The forced-off flag overrides setScissor() without changing it, so clipping resumes when the
  // flag is cleared.
  bool clip = m_scissor && !m_scissorForcedOff && view;
  if (!clip) {
    CCNode::visit();
    return;
  }
  // Read before the test is enabled below; afterwards it could no longer tell whether a parent was
  // clipping.
  bool parentScissor = view->isScissorEnabled();
  CCRect parentRect = view->getScissorRect();
  if (engine::Renderer::current()) glEnable(GL_SCISSOR_TEST);
  view->setScissorInPoints(m_scissorRect.origin.x, m_scissorRect.origin.y, m_scissorRect.size.width,
                           m_scissorRect.size.height);
  CCNode::visit();
  // Gives a clipping parent its rectangle back, so that siblings drawn later are still cut to it.
  // Without one the test is switched off, or the rest of the scene would be clipped to this
  // character's rectangle.
  if (parentScissor) {
    view->setScissorInPoints(parentRect.origin.x, parentRect.origin.y, parentRect.size.width, parentRect.size.height);
  } else if (engine::Renderer::current()) {
    glDisable(GL_SCISSOR_TEST);
  }
}
