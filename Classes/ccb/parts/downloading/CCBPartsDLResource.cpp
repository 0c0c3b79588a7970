// @file A character card of the download slideshow.
#include "Classes/ccb/parts/downloading/CCBPartsDLResource.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLEnhanceBaseInfo.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLResourceDelegate.h"
#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

namespace {

// Plays one slideshow slot as a character card. setCharaAnimetion stores the slot, sets and places
// the character and starts a timeline; from then on completedAnimationSequenceNamed moves the card
// along as each timeline ends, while draw watches the word nodes. Placement, info panel and later
// face all depend on m_slot, so it is set before any of them runs. The delegate is optional and
// tells cards apart by their tag.
const char* const kSource = "jni/../../Classes/ccb/parts/downloading/CCBPartsDLResource";
constexpr const char* kCostume = "school";
constexpr const char* kPose = "1";

// Slot 0 holds character 18, so its sheet is "charaid018_school_pose1_sprite": the id is padded to
// three digits.
std::string sheetOf(int slot) {
  char sheet[64];
  std::snprintf(sheet, sizeof sheet, "charaid%03d_%s_pose%s_sprite", DLSlideshow::slot(slot).characterId, kCostume, kPose);
  return sheet;
}

}  // namespace

CCBPartsDLResource* CCBPartsDLResource::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDLResource>(parent, reader);
}

void CCBPartsDLResource::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBPartsDLAnimatedPart::onLoadCCB(parent, reader);
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The two nested parts are registered by class name so that the reader can build them when it
  // meets them in this card's layout.
  library->registerCCNodeLoader("CCBPartsDLEnhanceBaseInfo", CCBPartsDLEnhanceBaseInfoBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSSCharaBase", CCBPartsSSCharaBaseBuilderLoader::loader());
}

bool CCBPartsDLResource::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbImageNode")) return bindMember(m_imageNode, node, kSource);
  if (isMemberName(name, "ccbCharacter")) return bindMember(m_character, node, kSource);
  if (isMemberName(name, "ccbDrowWordNode1")) return bindMember(m_wordNode1, node, kSource);
  if (isMemberName(name, "ccbDrowWordNode2")) return bindMember(m_wordNode2, node, kSource);
  if (isMemberName(name, "ccbCharaBase")) {
    bindMember(m_charaBase, node, kSource);
    // This link lets downloadComplete reach the card when the character's sheet arrives later.
    if (m_charaBase) m_charaBase->setDelegate(this);
    return true;
  }
  if (isMemberName(name, "ccbPartsDLEnhanceBaseInfo")) return bindMember(m_info, node, kSource);
  return false;
}

void CCBPartsDLResource::onEnter() {
  CCBPartsDLAnimatedPart::onEnter();
  hideWords();
}

// Puts the image point at the anchor fractions on (54, 130) for a node positioned by its centre.
// For a 200 x 400 sprite at scale 1 in slot 0, x is 54 - 0.068465 * 200 = 40.3 and y is 130 -
// 0.25814 * 400 = 26.7. A zero size gives the base point itself.
CCPoint CCBPartsDLResource::characterPosition(float width, float height, float scale, float anchorX, float anchorY) {
  return CCPoint(kBaseX - scale * (anchorX - 0.5f) * width, kBaseY + scale * (0.5f - anchorY) * height);
}

CCSpriteFrame* CCBPartsDLResource::createCharaTexture(int slot) {
  const std::string sheet = sheetOf(slot);
  return Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(sheet, sheet + "_stand.png", "png");
}

void CCBPartsDLResource::createAllCharaTexture() {
  // The returned frames are dropped on purpose: the call is made for the loading it does.
  for (int slot = 0; slot < DLSlideshow::kSlotCount; ++slot) createCharaTexture(slot);
}

void CCBPartsDLResource::setCharaAnimetion(int slot, bool leaving) {
  m_slot = slot;
  const DLSlideshowSlot& row = DLSlideshow::slot(slot);
  if (m_charaBase) {
    m_charaBase->setCharacterForNovel(row.characterId, kCostume, kPose, row.entryFace, true);
    m_charaBase->setFace(row.entryFace, true);
  }
  // Must follow setCharacterForNovel, because the position is worked out from the new body's size.
  placeCharacter();
  if (m_info) m_info->setAnimetion(slot);
  if (leaving) {
    runTimeline(kOutTimeline);
    if (m_imageNode) m_imageNode->setVisible(false);
    if (m_delegate) m_delegate->requestNext(getTag());
  } else {
    runTimeline(kInTimeline);
    if (m_imageNode) m_imageNode->setVisible(true);
  }
  hideWords();
  // Clears reports still due from an earlier idle run; they are armed again when the entry
  // timeline ends.
  m_wordPending1 = false;
  m_wordPending2 = false;
}

void CCBPartsDLResource::placeCharacter() {
  if (!m_character) return;
  CCSprite* body = m_charaBase ? m_charaBase->getSpriteBody() : nullptr;
  // Without a body the size is zero, and the character waits on the base point until
  // downloadComplete places it again.
  const CCSize size = body ? body->getContentSize() : CCSize();
  const DLSlideshowSlot& row = DLSlideshow::slot(m_slot);
  m_character->setPosition(characterPosition(size.width, size.height, m_character->getScale(), row.anchorX, row.anchorY));
}

void CCBPartsDLResource::downloadComplete(int /*result*/) { placeCharacter(); }

void CCBPartsDLResource::hideWords() {
  if (m_wordNode1) m_wordNode1->setVisible(false);
  if (m_wordNode2) m_wordNode2->setVisible(false);
}

void CCBPartsDLResource::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, kInTimeline) == 0) {
    runTimeline(kIdleTimeline);
    m_wordPending1 = true;
    m_wordPending2 = true;
    // The words are hidden as they are armed, so draw reports them only once the idle timeline has
    // made them visible.
    hideWords();
    if (m_info) m_info->setAnimetion(m_slot);
    scheduleOnce(schedule_selector(&CCBPartsDLResource::changeToLaterFace), kLaterFaceSeconds);
    return;
  }
  if (std::strcmp(name, kIdleTimeline) == 0) {
    runTimeline(kOutTimeline);
    // Asked at the start of the exit, not its end, so the next card can come in while this one
    // still leaves.
    if (m_delegate) m_delegate->requestNext(getTag());
    return;
  }
  if (std::strcmp(name, kOutTimeline) == 0 && m_delegate) m_delegate->endResourceAnimation(getTag());
}

void CCBPartsDLResource::changeToLaterFace(float /*dt*/) {
  if (m_charaBase) m_charaBase->setFace(DLSlideshow::slot(m_slot).laterFace, false);
}

void CCBPartsDLResource::draw() {
  CCBPartsDLAnimatedPart::draw();
  if (m_wordPending1 && m_wordNode1 && m_wordNode1->isVisible()) {
    // The flag drops before the delegate is called, so a word that stays visible is not reported
    // again on the next frame.
    m_wordPending1 = false;
    if (m_delegate) m_delegate->requestCharaWord1();
  }
  if (m_wordPending2 && m_wordNode2 && m_wordNode2->isVisible()) {
    m_wordPending2 = false;
    if (m_delegate) m_delegate->requestCharaWord2();
  }
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
