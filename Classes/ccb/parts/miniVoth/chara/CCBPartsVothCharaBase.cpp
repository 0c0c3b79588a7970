// @file One pose of a mini character: fifteen body part sprites and a face placed from its parts list and drawn from its sprite sheets.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaBase.h"

#include <cstring>

#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/ccb/parts/miniVoth/chara/VothCharaImageNames.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/voice/MVoice.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBSequence.h"
#include "engine/layout/CCBValue.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;
using Names = VothCharaImageNames;

namespace {

// Draws one pose from master data rows and parts list files, and answers the callbacks that the
// layout's timelines fire. The layout reader binds the sprites, trigger values and animation
// manager first. setCharacter then stores the parameters, loads the head suffix, face rows and
// parts entry, and draws body parts, hats and face in that order. Later face and eye changes
// redraw just the face, from the state setCharacter left in m_parameter, the face rows and the
// head suffix. Timeline endings go on to the delegate, except for some endings of the sitting
// pose.
const char* const kSource = "CCBPartsVothCharaBase";

// The position in this table is the part index used for m_parts, for the points of a parts entry
// and for the Names part constants. Reordering it would put images and positions on the wrong
// sprites.
const char* const kPartMembers[CCBPartsVothCharaBase::kPartCount] = {
  "ccbSpriteHead_", "ccbSpriteBang_", "ccbSpriteBackHair_", "ccbSpriteFrontHut_", "ccbSpriteBackHut_",
  "ccbSpriteBody_", "ccbSpriteSkirt_", "ccbSpriteShoulderR_", "ccbSpriteShoulderL_", "ccbSpriteArmR_",
  "ccbSpriteArmL_", "ccbSpriteThighR_", "ccbSpriteThighL_", "ccbSpriteShinR_", "ccbSpriteShinL_",
};

// The sitting pose waits one of these before it stands up again.
const float kSittingDelays[] = { 1, 3, 5, 10, 20 };

// Turns "a.plist" into "a", because showFrame passes the image extension separately. A name that
// is just ".plist" has nothing before the suffix and comes back unchanged.
std::string withoutPlist(const std::string& sheet) {
  const std::string suffix = ".plist";
  if (sheet.size() > suffix.size() && sheet.compare(sheet.size() - suffix.size(), suffix.size(), suffix) == 0) {
    return sheet.substr(0, sheet.size() - suffix.size());
  }
  return sheet;
}

// Shows a whole texture. setTexture leaves the sprite's rectangle alone, so without the new
// rectangle a sprite that showed a sheet frame before would cut that old frame's area out of the
// new texture.
void showTexture(CCSprite* sprite, CCTexture2D* texture) {
  if (!sprite || !texture) return;
  sprite->setTexture(texture);
  const CCSize& size = texture->getContentSize();
  sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
}

void showPlaceholder(CCSprite* sprite) {
  showTexture(sprite, Data::ResourceManager::sharedResourceManager()->getDBTexture(
                          Data::ResourceManager::kPlaceholderImage, false));
}

// The image's frame of its sheet, else the placeholder; true when the frame was found.
bool showFrame(CCSprite* sprite, const std::string& sheet, const std::string& image) {
  if (!sprite) return false;
  CCSpriteFrame* frame = Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(
      withoutPlist(sheet), Names::frameName(image), "png");
  if (!frame) {
    // The placeholder replaces whatever the sprite showed before, so a missing frame can't leave a
    // piece of the previous costume or direction on screen.
    showPlaceholder(sprite);
    return false;
  }
  sprite->setDisplayFrame(frame);
  return true;
}

}  // namespace

CCBPartsVothCharaBase* CCBPartsVothCharaBase::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaBase>(parent, reader);
}

CCBPartsVothCharaBase* CCBPartsVothCharaBase::createFromCCB() {
  // The cast gives null both when loading fails and when the root node of the layout is of another
  // class, so callers have one failure to test.
  return dynamic_cast<CCBPartsVothCharaBase*>(
      Util::loadCustomParts(kLayout, CCBPartsVothCharaBaseBuilderLoader::loader()));
}

CCBPartsVothCharaBase* CCBPartsVothCharaBase::createFromCCB(const std::string& layoutName) {
  return dynamic_cast<CCBPartsVothCharaBase*>(
      Util::loadCustomParts(kLayout, layoutName.c_str(), CCBPartsVothCharaBaseBuilderLoader::loader()));
}

CCBPartsVothCharaBase::~CCBPartsVothCharaBase() {
  m_delegate = nullptr;
  // The manager is unlinked only while it still reports here. If another object has become its
  // delegate since, that link must stay.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

bool CCBPartsVothCharaBase::init() { return CCNode::init(); }

void CCBPartsVothCharaBase::onEnter() { CCNode::onEnter(); }

void CCBPartsVothCharaBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The manager is kept as a plain pointer without a retain. Becoming its delegate is what makes
  // completedAnimationSequenceNamed run when a timeline ends.
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
  refreshTimelineNames();
}

SEL_MenuHandler CCBPartsVothCharaBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaBase::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                         const char* /*name*/) {
  return nullptr;
}

SEL_CallFuncN CCBPartsVothCharaBase::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  // Callbacks meant for another target are refused, since the selectors below are member functions
  // of this class and would be called on the wrong object.
  if (target != this || !name) return nullptr;
  if (isMemberName(name, "openEyesTrigger:")) return callfuncN_selector(&CCBPartsVothCharaBase::openEyesTrigger);
  if (isMemberName(name, "closeEyesTrigger:")) return callfuncN_selector(&CCBPartsVothCharaBase::closeEyesTrigger);
  if (isMemberName(name, "CostumeChange:")) return callfuncN_selector(&CCBPartsVothCharaBase::costumeChange);
  // A callback receives just the sender node and no number, so the slot is fixed at compile time
  // as a template argument. A new slot needs a line here for both kinds as well as a higher
  // kTriggerCount.
  if (isMemberName(name, "faceTrigger1:")) return callfuncN_selector(&CCBPartsVothCharaBase::faceTrigger<1>);
  if (isMemberName(name, "faceTrigger2:")) return callfuncN_selector(&CCBPartsVothCharaBase::faceTrigger<2>);
  if (isMemberName(name, "faceTrigger3:")) return callfuncN_selector(&CCBPartsVothCharaBase::faceTrigger<3>);
  if (isMemberName(name, "faceTrigger4:")) return callfuncN_selector(&CCBPartsVothCharaBase::faceTrigger<4>);
  if (isMemberName(name, "faceTrigger5:")) return callfuncN_selector(&CCBPartsVothCharaBase::faceTrigger<5>);
  if (isMemberName(name, "voiceTrigger1:")) return callfuncN_selector(&CCBPartsVothCharaBase::voiceTrigger<1>);
  if (isMemberName(name, "voiceTrigger2:")) return callfuncN_selector(&CCBPartsVothCharaBase::voiceTrigger<2>);
  if (isMemberName(name, "voiceTrigger3:")) return callfuncN_selector(&CCBPartsVothCharaBase::voiceTrigger<3>);
  if (isMemberName(name, "voiceTrigger4:")) return callfuncN_selector(&CCBPartsVothCharaBase::voiceTrigger<4>);
  if (isMemberName(name, "voiceTrigger5:")) return callfuncN_selector(&CCBPartsVothCharaBase::voiceTrigger<5>);
  return nullptr;
}

bool CCBPartsVothCharaBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // A layout may bind any subset of the parts. Unbound entries of m_parts stay null, and the
  // drawing code skips them.
  for (int part = 0; part < kPartCount; ++part) {
    if (isMemberName(name, kPartMembers[part])) return bindMember(m_parts[part], node, kSource);
  }
  if (isMemberName(name, "ccbSpriteFace_")) return bindMember(m_face, node, kSource);
  return false;
}

bool CCBPartsVothCharaBase::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !name || !value) return false;
  for (int i = 0; i < kTriggerCount; ++i) {
    // Layout names count from 1 and the arrays from 0. For example "faceTriggerType3" fills
    // m_faceTriggerTypes[2], the value that the callback "faceTrigger3:" reads through
    // playFaceTrigger(2).
    const std::string number = std::to_string(i + 1);
    if (name == "faceTriggerType" + number) {
      m_faceTriggerTypes[i] = value->getIntValue();
      return true;
    }
    if (name == "voiceTriggerId" + number) {
      m_voiceTriggerIds[i] = value->getIntValue();
      return true;
    }
  }
  return false;
}

void CCBPartsVothCharaBase::completedAnimationSequenceNamed(const char* name) {
  // A null name becomes an empty string, so the delegate gets a valid C string in either case.
  const std::string ended = name ? name : "";
  // The sitting pose handles its first two timelines itself. With timelines A, B and C, the end of
  // A starts the random wait, the end of B is swallowed, and the end of C, which runs after the
  // wait, reaches the delegate.
  if (m_parameter.minivothGimmickId == kSittingGimmickId && !m_timelineNames.empty()) {
    if (ended == timelineAt(0)) {
      startSittingDelay();
      return;
    }
    if (ended == timelineAt(1)) return;
  }
  if (m_delegate) m_delegate->endAnimVothChara(ended.c_str());
}

// ---- showing

bool CCBPartsVothCharaBase::setCharacter(const ParameterData* parameter) {
  if (!parameter) return false;
  // The cached parts list belongs to one character and costume, so it is dropped when either
  // changes. This comparison must come before m_parameter is overwritten, or old and new would
  // always match. A change of pose, direction or face alone keeps the list.
  if (!m_shown || parameter->minivothCharacterId != m_parameter.minivothCharacterId ||
      parameter->costumeItemId != m_parameter.costumeItemId) {
    m_partsList.clear();
  }
  m_shown = true;
  // The parameters are stored before anything is looked up, because the loaders below read
  // m_parameter. They therefore stay changed even when the call returns false.
  m_parameter = *parameter;
  refreshTimelineNames();
  // This is the one place that releases the eyes after a timeline callback has taken hold of them.
  m_eyesHeld = false;
  // The suffix must be known before showParts and changeFace, since both build sheet and image
  // names from it.
  loadHeadSuffix();
  loadFaceRows();
  const CharaPartsData* entry = GetCharaPartsData();
  if (!entry) return false;
  showParts(*entry);
  showHats();
  if (m_face) {
    const bool costume = m_parameter.costumeItemId > 0;
    // The costume layout has its own face point, stored with the points of the other head parts.
    m_face->setPosition(costume ? entry->nonHat[CharaPartsData::kNonHatFace] : entry->face);
  }
  // The face comes last, when rows and suffix are loaded. Blinking is requested here regardless of
  // the blinkEnabled value passed in, so the face row's own flag decides.
  changeFace(m_parameter.faceType, true);
  return true;
}

// Reads the character list first and the costume list after it. Without a character list the
// costume list isn't read at all; without a costume list the character entries stay in use.
void CCBPartsVothCharaBase::readPartsDataPlist() {
  const std::string name = Names::characterPartsList(m_parameter.minivothCharacterId);
  CCDictionary* list = CCDictionary::createWithContentsOfFile(name.c_str());
  if (!list) {
    CCLogAssert("ミニヴォスキャラの部位データのplistがありません。 %s", name.c_str());
    return;
  }
  m_partsList.readCharacterList(list, m_parameter.costumeItemId);
  if (m_parameter.costumeItemId <= 0) return;
  const std::string costume = Names::costumePartsList(m_parameter.costumeItemId);
  CCDictionary* costumeList = CCDictionary::createWithContentsOfFile(costume.c_str());
  if (!costumeList) {
    CCLog("%s: no costume parts list %s", kSource, costume.c_str());
    return;
  }
  m_partsList.readCostumeList(costumeList, m_parameter.costumeItemId);
}

const CCBPartsVothCharaBase::CharaPartsData* CCBPartsVothCharaBase::GetCharaPartsData() {
  MMinivothGimmick gimmick;
  // The gimmick row serves purely as an existence check. Its contents aren't used, and the entry
  // is found from m_parameter.
  if (!Data::MiniVothDataWork().getMMinivothGimmick(m_parameter.minivothGimmickId, &gimmick)) {
    CCLog("%s: no gimmick %d", kSource, m_parameter.minivothGimmickId);
    return nullptr;
  }
  // The files are read once per character and costume, as setCharacter clears the list when either
  // changes. If the character list could not be read, the next call tries again.
  if (!m_partsList.hasCharacterEntries()) readPartsDataPlist();
  return m_partsList.find(m_parameter);
}

void CCBPartsVothCharaBase::loadHeadSuffix() {
  MMinivothCostumeOffset row;
  // The suffix counts only if the offset row exists and names an item. A row with item id 0 is
  // treated like no row, and the suffix is emptied so that none is left from the previous
  // character.
  m_hasHeadSuffix = Data::MiniVothDataWork().getMMinivothCostumeOffset(
                        m_parameter.minivothCharacterId, m_parameter.costumeItemId, kOffsetHeadSuffix, &row) &&
                    row.minivothItemId != 0;
  m_headSuffix = m_hasHeadSuffix ? row.partsImagePath : "";
}

void CCBPartsVothCharaBase::loadFaceRows() {
  Data::MiniVothDataWork room;
  const int chara = m_parameter.minivothCharacterId;
  m_faceRows = room.getMinivothCharacterFaceList(chara, m_parameter.costumeItemId);
  // A costume without face rows of its own falls back to the character's rows for costume 0.
  if (m_faceRows.empty()) m_faceRows = room.getMinivothCharacterFaceList(chara, 0);
  // The fallback face for getFaceData is always filled. If the master data has no such row, a face
  // of type 1 that may blink is made up, so an unknown face type still leads to a usable image
  // name.
  if (!room.getMMinivothCharacterFace(chara, 0, 1, &m_defaultFace)) {
    m_defaultFace = MMinivothCharacterFace();
    m_defaultFace.faceType = 1;
    m_defaultFace.minivothCharacterId = chara;
    m_defaultFace.blinkFlg = 1;
  }
}

void CCBPartsVothCharaBase::showParts(const CharaPartsData& entry) {
  const ParameterData& p = m_parameter;
  const bool costume = p.costumeItemId > 0;
  // Two sheets serve all the parts: the head sheet, which depends on the suffix, and the body
  // sheet, which the costume replaces as a whole.
  const std::string head = Names::headSheet(p.minivothCharacterId, p.direction, p.costumeItemId, m_hasHeadSuffix,
                                            m_headSuffix);
  const std::string body = costume ? Names::costumeSheet(p.costumeItemId, p.direction)
                                   : Names::bodySheet(p.minivothCharacterId, p.direction);
  for (int part = 0; part < kPartCount; ++part) {
    CCSprite* sprite = m_parts[part].get();
    if (!sprite) continue;
    // Parts up to kBackHair count as head parts. With a costume they take their points from
    // nonHat, while hats, body and limbs use the parts points either way.
    const bool headPart = part <= Names::kBackHair;
    sprite->setPosition(costume && headPart ? entry.nonHat[part] : entry.parts[part]);
    if (part == Names::kFrontHut || part == Names::kBackHut) showPlaceholder(sprite);
    const std::string image = Names::partImage(p.minivothCharacterId, p.direction, part, p.costumeItemId,
                                               m_hasHeadSuffix, m_headSuffix);
    showFrame(sprite, headPart ? head : body, image);
  }
}

// With a costume the hats come from its sheet, then from its offset rows as whole textures.
void CCBPartsVothCharaBase::showHats() {
  const ParameterData& p = m_parameter;
  if (p.costumeItemId <= 0) return;
  const int parts[] = { Names::kFrontHut, Names::kBackHut };
  const int offsetTypes[] = { kOffsetFrontHut, kOffsetBackHut };
  for (int i = 0; i < 2; ++i) {
    CCSprite* sprite = m_parts[parts[i]].get();
    if (!sprite) continue;
    // Hat images are named without the head suffix, unlike the names showParts builds. This call
    // runs after showParts and replaces what that put on the hat sprites.
    const std::string image = Names::partImage(p.minivothCharacterId, p.direction, parts[i], p.costumeItemId, false, "");
    showFrame(sprite, Names::costumeSheet(p.costumeItemId, p.direction), image);
    MMinivothCostumeOffset row;
    // An offset row has three outcomes. No row keeps the frame from the costume sheet, a row with
    // an empty path hides that frame behind the placeholder, and a row with a path replaces it
    // with that texture.
    if (!Data::MiniVothDataWork().getMMinivothCostumeOffset(p.minivothCharacterId, p.costumeItemId, offsetTypes[i],
                                                            &row)) {
      continue;
    }
    if (row.partsImagePath[0] == '\0') {
      showPlaceholder(sprite);
      continue;
    }
    // The texture store checks the name (absolute names and ".." give the placeholder).
    showTexture(sprite, Data::ResourceManager::sharedResourceManager()->getDBTexture(row.partsImagePath, true));
  }
}

// ---- faces and eyes

void CCBPartsVothCharaBase::changeFace(int faceType, bool blink) {
  // The requested type is kept even if no row has it. For example, type 7 without a row stays 7 in
  // m_parameter, while m_currentFace holds the default row, whose type names the drawn image.
  m_parameter.faceType = faceType;
  getFaceData(faceType, &m_currentFace);
  // Blinking needs both the caller's wish and the flag of the row found. The result is stored
  // because changeEyes checks it later. A new face always starts with open eyes.
  m_parameter.blinkEnabled = blink && m_currentFace.blinkFlg != 0;
  if (m_face) showFace(false);
}

void CCBPartsVothCharaBase::changeEyes(bool open) {
  if (!m_face) return;
  // Only closing depends on the blink setting. Opening is always allowed, so the eyes can't get
  // stuck closed when blinking is off.
  if (!open && !m_parameter.blinkEnabled) return;
  showFace(!open);
}

void CCBPartsVothCharaBase::showFace(bool closed) {
  const ParameterData& p = m_parameter;
  m_faceImage = Names::faceImage(p.minivothCharacterId, p.direction, m_currentFace.faceType, closed, p.costumeItemId,
                                 m_hasHeadSuffix, m_headSuffix);
  showFrame(m_face.get(),
            Names::headSheet(p.minivothCharacterId, p.direction, p.costumeItemId, m_hasHeadSuffix, m_headSuffix),
            m_faceImage);
}

void CCBPartsVothCharaBase::setFace(int faceType, bool blink) {
  // A timeline that holds the eyes wins over the owner's calls. The timeline callbacks go to
  // changeFace and changeEyes directly, and so pass this check.
  if (m_eyesHeld) return;
  changeFace(faceType, blink);
}

void CCBPartsVothCharaBase::openEyes() {
  if (m_eyesHeld) return;
  changeEyes(true);
}

void CCBPartsVothCharaBase::closeEyes() {
  if (m_eyesHeld) return;
  changeEyes(false);
}

CCPoint CCBPartsVothCharaBase::getFaceOffsetPosition() const {
  // The point is the face sprite's own position, without any scale set on this node. A caller that
  // scales the figure must multiply it, as the circle icon does.
  return m_face ? m_face->getPosition() : CCPoint(0, 0);
}

void CCBPartsVothCharaBase::getFaceData(int faceType, MMinivothCharacterFace* out) const {
  for (const MMinivothCharacterFace& row : m_faceRows) {
    if (row.faceType == faceType) {
      *out = row;
      return;
    }
  }
  *out = m_defaultFace;
}

CCSprite* CCBPartsVothCharaBase::getPartSprite(int partIndex) const {
  // Null means either an index outside 0 to 14 or a part the layout doesn't have.
  if (partIndex < 0 || partIndex >= kPartCount) return nullptr;
  return m_parts[partIndex].get();
}

// ---- timelines

void CCBPartsVothCharaBase::refreshTimelineNames() {
  // Rebuilds the names in the order of the manager's sequences. That order matters: the sitting
  // pose picks its timelines as first, second and last, not by name.
  m_timelineNames.clear();
  if (!m_animationManager || !m_animationManager->getSequences()) return;
  CCArray* sequences = m_animationManager->getSequences();
  for (unsigned int i = 0; i < sequences->count(); ++i) {
    if (auto* sequence = dynamic_cast<CCBSequence*>(sequences->objectAtIndex(i))) {
      m_timelineNames.emplace_back(sequence->getName());
    }
  }
}

std::string CCBPartsVothCharaBase::timelineAt(size_t index) const {
  return index < m_timelineNames.size() ? m_timelineNames[index] : std::string();
}

std::string CCBPartsVothCharaBase::lastTimeline() const {
  return m_timelineNames.empty() ? std::string() : m_timelineNames.back();
}

void CCBPartsVothCharaBase::playAnimation(const char* name) {
  if (!m_animationManager) return;
  if (name && m_animationManager->hasSequenceNamed(name)) {
    // The name is remembered only once the timeline is known to exist, so replayAnimation repeats
    // something that can run. The other branch clears it, and a replay then runs the default
    // timeline too.
    m_parameter.timelineName = name;
    m_animationManager->runAnimationsForSequenceNamed(name);
    return;
  }
  m_parameter.timelineName.clear();
  playDefaultAnimation();
}

void CCBPartsVothCharaBase::replayAnimation() { playAnimation(m_parameter.timelineName.c_str()); }

void CCBPartsVothCharaBase::playDefaultAnimation() {
  if (!m_animationManager) return;
  const int id = m_animationManager->getAutoPlaySequenceId();
  // A negative id means that the layout has no timeline set to play by itself.
  if (id >= 0) m_animationManager->runAnimationsForSequenceIdTweenDuration(id, 0);
}

void CCBPartsVothCharaBase::startSittingDelay() {
  // The wait runs on a child node of its own, so that stopping it below can't cancel other actions
  // of this node. The child is created once and reused.
  if (!m_delayNode) {
    m_delayNode.reset(CCNode::create());
    addChild(m_delayNode.get());
  }
  // The random range must match the five entries of the table. Index 3, for example, waits 10
  // seconds.
  const float delay = kSittingDelays[Util::createRand(0, 4)];
  // Stopping first leaves at most one wait pending, so the last timeline isn't started twice when
  // the first one ends again early.
  m_delayNode->stopAllActions();
  m_delayNode->runAction(CCSequence::create(
      CCDelayTime::create(delay), CCCallFunc::create(this, callfunc_selector(&CCBPartsVothCharaBase::runLastTimeline)),
      nullptr));
}

void CCBPartsVothCharaBase::runLastTimeline() {
  const std::string last = lastTimeline();
  if (!last.empty() && m_animationManager) m_animationManager->runAnimationsForSequenceNamed(last.c_str());
}

// ---- timeline callbacks

void CCBPartsVothCharaBase::openEyesTrigger(CCNode* /*sender*/) {
  // Both eye callbacks take the hold, opening as well as closing, and it lasts until the next
  // setCharacter.
  m_eyesHeld = true;
  changeEyes(true);
}

void CCBPartsVothCharaBase::closeEyesTrigger(CCNode* /*sender*/) {
  m_eyesHeld = true;
  changeEyes(false);
}

void CCBPartsVothCharaBase::costumeChange(CCNode* /*sender*/) {
  if (m_parameter.requestCostumeItemId == m_parameter.costumeItemId) return;
  // The change is made on a copy. Writing the new costume straight into m_parameter would make
  // setCharacter see no difference and keep the parts list of the old costume.
  ParameterData changed = m_parameter;
  changed.costumeItemId = m_parameter.requestCostumeItemId;
  // The delegate hears of the change after the new costume is drawn, and not at all if drawing
  // failed.
  if (setCharacter(&changed) && m_delegate) m_delegate->callbackChangeCostume();
}

template <int N>
void CCBPartsVothCharaBase::faceTrigger(CCNode* /*sender*/) {
  playFaceTrigger(N - 1);
}

template <int N>
void CCBPartsVothCharaBase::voiceTrigger(CCNode* /*sender*/) {
  playVoiceTrigger(N - 1);
}

void CCBPartsVothCharaBase::playFaceTrigger(int index) {
  // A slot the layout never set holds 0 and does nothing. The face changes even while the eyes are
  // held, and it starts with open eyes.
  if (m_faceTriggerTypes[index] > 0) changeFace(m_faceTriggerTypes[index], true);
}

void CCBPartsVothCharaBase::playVoiceTrigger(int index) {
  // Ids of 0 or less mean an unused slot and end quietly, while an id without a voice row is
  // logged.
  if (m_voiceTriggerIds[index] <= 0) return;
  MVoice voice;
  if (!Data::VoiceDataWork().getMVoice(&voice, m_voiceTriggerIds[index])) {
    CCLog("%s: no voice %d", kSource, m_voiceTriggerIds[index]);
    return;
  }
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAdx2(voice.voicePath);
}
