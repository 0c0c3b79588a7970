// @file The profile card of a partner candidate.
#include "Classes/ccb/parts/noveltutorial/CCBPartsCharaSelect.h"

#include "Classes/ccb/parts/noveltutorial/CCBPartsCharaSelectDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/noveltutorial/CCBPartsCharaSelect";
const char* const kCloseHighlightImage = "ui_popup_btn_m_blue.png";
const char* const kSelectHighlightImage = "ui_tutorial_popup_btn_001.png";
constexpr float kNameScale = 0.9f;
constexpr float kCloseHighlightShift = 10;
constexpr float kSelectHighlightRise = 1;

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

// A press highlight over the button `buttonTag` of the node `holderTag`, hidden until pressed.
void addHighlight(CCNode* card, int holderTag, int buttonTag, int highlightTag, const char* image, float dx, float dy) {
  // The button is looked up by tag inside its holder; if the layout lacks either, no highlight is
  // made and pressedEdge finds none to show.
  CCNode* holder = card->getChildByTag(holderTag);
  CCNode* button = holder ? holder->getChildByTag(buttonTag) : nullptr;
  if (!button) return;
  CCSprite* highlight = CCSprite::create(image);
  // When the image cannot be read an empty sprite takes its place, so the tag still exists and
  // presses work without a visible highlight.
  if (!highlight) highlight = CCSprite::create();
  highlight->setTag(highlightTag);
  // The highlight becomes a sibling of the button, so the button's own position can be used with
  // just the shift added.
  highlight->setPosition(CCPoint(button->getPositionX() + dx, button->getPositionY() + dy));
  highlight->setOpacity(CCBPartsCharaSelect::kHighlightOpacity);
  highlight->setVisible(false);
  holder->addChild(highlight, 10);
}

}  // namespace

CCBPartsCharaSelect* CCBPartsCharaSelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCharaSelect>(parent, reader);
}

CCBPartsCharaSelect* CCBPartsCharaSelect::createFromCCB() {
  return dynamic_cast<CCBPartsCharaSelect*>(Util::loadCustomParts(kLayout, CCBPartsCharaSelectBuilderLoader::loader()));
}

CCBPartsCharaSelect::~CCBPartsCharaSelect() {
  m_delegate = nullptr;
  // The animation manager and the shared sound manager can outlive the card, so both are told to
  // forget it before it is gone.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->clearDelegate(this);
}

void CCBPartsCharaSelect::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The card listens to its own timelines; completedAnimationSequenceNamed closes it when one
  // other than the idle timeline ends.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCharaSelect::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCharaSelect::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only names addressed to the card itself are resolved; each one must match the handler name
  // written in the layout.
  if (target != this) return nullptr;
  if (isMemberName(name, "changeBtn")) return cccontrol_selector(&CCBPartsCharaSelect::changeBtn);
  if (isMemberName(name, "voiceBtn")) return cccontrol_selector(&CCBPartsCharaSelect::voiceBtn);
  if (isMemberName(name, "closeBtn")) return cccontrol_selector(&CCBPartsCharaSelect::closeBtn);
  if (isMemberName(name, "selectBtn")) return cccontrol_selector(&CCBPartsCharaSelect::selectBtn);
  return nullptr;
}

bool CCBPartsCharaSelect::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbChara")) return bindMember(m_chara, node, kSource);
  if (isMemberName(name, "ccbCharaNameSprite")) return bindMember(m_charaNameSprite, node, kSource);
  if (isMemberName(name, "ccbCharaName")) return bindMember(m_charaName, node, kSource);
  if (isMemberName(name, "ccbProfile")) return bindMember(m_profile, node, kSource);
  if (isMemberName(name, "ccbProfileSprite")) return bindMember(m_profileSprite, node, kSource);
  if (isMemberName(name, "ccbProfileTextNode")) return bindMember(m_profileTextNode, node, kSource);
  if (isMemberName(name, "ccbVoiceBtn")) return bindMember(m_voiceButton, node, kSource);
  // False tells the reader that the name is not one of this card's members.
  return false;
}

// Call this before the card enters the stage: onEnter fills the card from the data once, and data
// set after that does not redraw it.
void CCBPartsCharaSelect::setDelegate(CCBPartsCharaSelectDelegate* delegate, CCDictionary* candidate) {
  m_delegate = delegate;
  m_candidateData.reset(candidate);
}

std::string CCBPartsCharaSelect::text(const char* key) const {
  // Without candidate data every text is empty, which showPicture takes as nothing to change.
  return m_candidateData ? m_candidateData->valueForKey(key)->getCString() : "";
}

void CCBPartsCharaSelect::showPicture(CCSprite* sprite, const std::string& image) {
  // An empty name or an unreadable texture leaves the sprite with the picture it has.
  if (!sprite || image.empty()) return;
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(image.c_str());
  if (!texture) return;
  sprite->setTexture(texture);
  // Setting the texture does not change the area drawn from it, so the rectangle is widened or
  // narrowed to the whole new picture.
  sprite->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

void CCBPartsCharaSelect::onEnter() {
  CCNode::onEnter();
  // A node can enter the stage more than once; filling it again would add a second pair of
  // highlights. Entering without data does not count as filled, so a later entry can still do it.
  if (m_filled || !m_candidateData) return;
  m_filled = true;
  showPicture(m_chara.get(), text("charaSchoolSprite"));
  if (m_charaName) {
    // Whatever the layout put under the name node is cleared, so the candidate's name picture does
    // not overlap it.
    m_charaName->removeAllChildrenWithCleanup(true);
    if (CCSprite* name = CCSprite::create(text("charaNameSprite").c_str())) {
      name->setPosition(CCPoint(0, 0));
      name->setScale(kNameScale);
      m_charaName->addChild(name);
    }
  }
  showPicture(m_profile.get(), text("profileSprite"));
  // The line number serves as both label tag and key suffix: the label tagged 2 gets
  // "profileText2". Lines without a label are skipped.
  for (int line = 1; m_profileTextNode && line <= kProfileLines; ++line) {
    auto* label = dynamic_cast<CCLabelTTF*>(m_profileTextNode->getChildByTag(line));
    if (label) label->setString(text(("profileText" + std::to_string(line)).c_str()).c_str());
  }
  addHighlight(this, kTagCloseNode, kTagCloseButton, kTagCloseHighlight, kCloseHighlightImage, kCloseHighlightShift, 0);
  addHighlight(this, kTagSelectNode, kTagSelectButton, kTagSelectHighlight, kSelectHighlightImage, 0,
               kSelectHighlightRise);
}

void CCBPartsCharaSelect::changeBtn(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The flag flips even if the other picture cannot be loaded; the old one then stays and the next
  // press asks for the first again.
  m_combat = !m_combat;
  showPicture(m_chara.get(), text(m_combat ? "charaCombatSprite" : "charaSchoolSprite"));
}

void CCBPartsCharaSelect::voiceBtn(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SoundManagerForAdx2* sound = SoundManagerForAdx2::sharedSoundManagerForAdx2();
  // A press during playback only stops the voice; it takes another press to start the next one.
  if (m_voicePlaying) {
    sound->stopSoundAdx2();
    // The state is reset right here, without waiting for the sound manager to report the end; a
    // report that still comes just sets the same values again.
    voiceEnded();
    return;
  }
  auto* voices = m_candidateData ? dynamic_cast<CCArray*>(m_candidateData->objectForKey("voiceList")) : nullptr;
  if (!voices || voices->count() == 0) return;
  // The index is kept between presses, and a new candidate may have a shorter list, so it is
  // brought back into range before use.
  if (m_voiceIndex >= voices->count()) m_voiceIndex = 0;
  auto* name = dynamic_cast<CCString*>(voices->objectAtIndex(static_cast<unsigned>(m_voiceIndex)));
  // With three voices the presses play 0, 1, 2 and then 0 again. The index moves on before the
  // entry is checked, so one that is not a string costs a single press and does not block the
  // rest.
  m_voiceIndex = (m_voiceIndex + 1) % voices->count();
  if (!name) return;
  m_lastVoice = name->getCString();
  m_voicePlaying = true;
  // The button stays lit while the voice plays; voiceEnded turns it off.
  if (m_voiceButton) m_voiceButton->setHighlighted(true);
  sound->playVoiceAndStopFlagWithDurationAdx2(m_lastVoice.c_str(), 0, this);
}

// The card starts one voice at a time, so the id and the file name are not needed to tell which
// one ended.
void CCBPartsCharaSelect::finishSoundAdx2WithFileName(int /*soundId*/, std::string /*fileName*/) { voiceEnded(); }

void CCBPartsCharaSelect::voiceEnded() {
  m_voicePlaying = false;
  if (m_voiceButton) m_voiceButton->setHighlighted(false);
}

// Shared by the close and select buttons: `highlightTag` picks the holder and `report` is the
// value the delegate gets when the touch is released inside.
void CCBPartsCharaSelect::pressedEdge(int highlightTag, CCControlEvent event, int report) {
  CCNode* holder = getChildByTag(highlightTag == kTagCloseHighlight ? kTagCloseNode : kTagSelectNode);
  CCNode* highlight = holder ? holder->getChildByTag(highlightTag) : nullptr;
  if (event == CCControlEventTouchUpInside) {
    // The highlight is hidden before the report, because the delegate may take the card down in
    // closeWindow; nothing of the card is touched after that call.
    show(highlight, false);
    if (m_delegate) m_delegate->closeWindow(report);
    return;
  }
  // Dragging off the button hides the highlight, and dragging back onto it shows it again.
  show(highlight, event != CCControlEventTouchDragOutside);
}

void CCBPartsCharaSelect::closeBtn(CCObject* /*sender*/, CCControlEvent event) {
  // Reports 0, the same value as when a timeline's end closes the card.
  pressedEdge(kTagCloseHighlight, event, 0);
}

void CCBPartsCharaSelect::selectBtn(CCObject* /*sender*/, CCControlEvent event) {
  pressedEdge(kTagSelectHighlight, event, static_cast<int>(m_candidate));
}

void CCBPartsCharaSelect::playAnimetion(const char* name) {
  // The name is checked first, so an unknown timeline brings up a message box and leaves the
  // running one alone.
  if (!m_animationManager || !name || !m_animationManager->hasSequenceNamed(name)) {
    LogController::showMessageBox(kNoAnimationText, name ? name : "");
    return;
  }
  m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsCharaSelect::completedAnimationSequenceNamed(const char* name) {
  // The end of the idle timeline must not close the card, which is still waiting for a choice.
  if (name && std::string(name) == kIdleTimeline) return;
  if (m_delegate) {
    m_delegate->closeWindow(0);
    return;
  }
  // With no delegate to close it, the card removes itself. This may free it, so it has to be the
  // last step.
  removeFromParentAndCleanup(true);
}
