// @file A mini character's thumbnail in the character list and the item targets.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumb.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows a character's portrait, name and one chosen value, and reports taps by character id. The
// stored record feeds both the value text and the tap, so setMinivothCharaInfo has to come before
// setDisplayType. Whether the character is in the deck sets the timeline and the tappable flag
// together. inRow lets a list row keep its thumbnails and refill them instead of loading the
// layout again.
const char* const kSource = "CCBPartsVothCharaThumb";

}  // namespace

CCBPartsVothCharaThumb* CCBPartsVothCharaThumb::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaThumb>(parent, reader);
}

// Null when loading gives no node or a root of another class; inRow passes that null on to its
// caller.
CCBPartsVothCharaThumb* CCBPartsVothCharaThumb::createFromCCB() {
  return dynamic_cast<CCBPartsVothCharaThumb*>(
      Util::loadCustomParts(kLayout, CCBPartsVothCharaThumbBuilderLoader::loader()));
}

// Uses the position as the child tag, so asking for position 2 twice on one row returns the same
// thumbnail. A reused one keeps its old place and contents: the place argument counts only on
// creation, and the caller has to fill in the character again.
CCBPartsVothCharaThumb* CCBPartsVothCharaThumb::inRow(CCNode* row, int position, const CCPoint& place) {
  if (!row) return nullptr;
  if (auto* shown = dynamic_cast<CCBPartsVothCharaThumb*>(row->getChildByTag(position))) return shown;
  CCBPartsVothCharaThumb* made = createFromCCB();
  if (!made) return nullptr;
  made->setTag(position);
  made->setPosition(place);
  row->addChild(made);
  return made;
}

CCBPartsVothCharaThumb::~CCBPartsVothCharaThumb() { m_delegate = nullptr; }

bool CCBPartsVothCharaThumb::init() { return CCNode::init(); }

void CCBPartsVothCharaThumb::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Kept because play needs it later to run the layout's named timelines. Until it is set, play
  // does nothing.
  m_animationManager = reader->getAnimationManager();
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothCharaThumb::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaThumb::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsVothCharaThumb::pressed);
  return nullptr;
}

// A layout name that is not listed returns false and binds nothing. The setters check each member,
// so the parts can be left out of a layout.
bool CCBPartsVothCharaThumb::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCharaSprite_")) return bindMember(m_charaSprite, node, kSource);
  if (isMemberName(name, "ccbCharaNameLabel_")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbParamNode_")) return bindMember(m_paramNode, node, kSource);
  if (isMemberName(name, "ccbDisplayLabel_")) return bindMember(m_displayLabel, node, kSource);
  if (isMemberName(name, "ccbParameterLabel_")) return bindMember(m_parameterLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteThumbBG_")) return bindMember(m_background, node, kSource);
  return false;
}

void CCBPartsVothCharaThumb::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

// Stores the record and redraws from it. The disabled flag picks the portrait and background
// images only; whether a tap is accepted depends on info.isInDeck. A texture that cannot be loaded
// leaves the previous one showing.
void CCBPartsVothCharaThumb::setMinivothCharaInfo(const Data::TVothCharaInfo& info, bool disabled) {
  m_info = info;
  if (m_nameLabel) m_nameLabel->setString(VothCharaParamRules::nameText(info.mMinivothCharacter.name).c_str());
  if (m_charaSprite) {
    const std::string thumb = MiniVothUtil::getMinivothCharacterThumb(info.mMinivothCharacter.minivothCharacterId, disabled);
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(thumb, true);
    if (texture) m_charaSprite->setTexture(texture);
  }
  setInDeckChara(info.isInDeck);
  if (m_background) {
    const char* image = disabled ? "ui_minivoth_chara_bg_desable.png" : "ui_minivoth_chara_bg_001.png";
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
    if (texture) m_background->setTexture(texture);
  }
}

// Looks up the current player's character by id. If there is none, the failure is reported and the
// thumbnail keeps what it showed before.
void CCBPartsVothCharaThumb::setMinivothCharaInfo(int minivothCharacterId, bool disabled) {
  Data::TVothCharaInfo info;
  if (!MiniVothUtil::getTVothCharaInfo(Work::MyUserWork::getUserId(), minivothCharacterId, &info)) {
    engine::assertFailed(engine::formatLine("no own mini character %d", minivothCharacterId));
    return;
  }
  setMinivothCharaInfo(info, disabled);
}

// Shows one value of the stored character. kDisplayNone hides the value node, and a later valid
// type brings it back. A type that displayText rejects returns before anything is touched, so the
// earlier text and visibility remain.
void CCBPartsVothCharaThumb::setDisplayType(int displayType) {
  if (displayType == kDisplayNone) {
    if (m_paramNode) m_paramNode->setVisible(false);
    return;
  }
  VothCharaParamRules::DisplayText text;
  if (!VothCharaParamRules::displayText(displayType, m_info, &text)) return;
  if (m_paramNode) m_paramNode->setVisible(true);
  if (m_displayLabel) m_displayLabel->setString(text.title.c_str());
  if (m_parameterLabel) m_parameterLabel->setString(text.value.c_str());
}

// Changes the look and the tap rule in one place so they cannot drift apart: a character in the
// deck plays "editing" and ignores taps, any other plays "none" and accepts them.
void CCBPartsVothCharaThumb::setInDeckChara(bool inDeck) {
  play(inDeck ? "editing" : "none");
  m_tappable = !inDeck;
}

// Blanks the three texts and returns to the tappable state. The portrait, the background and the
// stored record stay until the next setMinivothCharaInfo.
void CCBPartsVothCharaThumb::initView() {
  for (CCLabelTTF* label : { m_nameLabel.get(), m_displayLabel.get(), m_parameterLabel.get() }) {
    if (label) label->setString("");
  }
  setInDeckChara(false);
}

void CCBPartsVothCharaThumb::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The button itself is not disabled for a character in the deck, so the tap still arrives and is
  // dropped here.
  if (!m_tappable || !m_delegate) return;
  m_delegate->pressedVothCharaThumb(m_info.mMinivothCharacter.minivothCharacterId);
}
