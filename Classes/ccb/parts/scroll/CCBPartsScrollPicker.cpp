// @file The modal drum-roll chooser.
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/list/CCBPartsListNodePicker.h"
#include "Classes/ccb/parts/list/CCBPartsListPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCScrollView.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Scroll {

namespace {

// Shows a modal drum of strings or of nodes with decide and cancel buttons, and hands the chosen
// row to a delegate. Loading the layout fills in the members; the owner then sets the delegate and
// calls createList or createNodeList, which fixes the mode that later calls go by. Entering the
// scene puts the picker's own touch priority just behind its drums and buttons. A button press
// notes a cancel if it was one and starts the SceneOut timeline; the end of that timeline calls
// closePicker, which reads the focused row, answers the delegate and removes the picker.
const char* const kSource = "Classes/ccb/parts/scroll/CCBPartsScrollPicker";
const char* const kSceneIn = "SceneIn";
const char* const kSceneOut = "SceneOut";

bool sameName(const char* name, const char* expected) { return isMemberName(name, expected); }

}  // namespace

// Defined here because the header only forward-declares the scroll, button and label classes that
// the retained members release.
CCBPartsScrollPicker::~CCBPartsScrollPicker() = default;

CCBPartsScrollPicker* CCBPartsScrollPicker::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsScrollPicker>(parent, reader);
}

CCBPartsScrollPicker* CCBPartsScrollPicker::createFromCCB() {
  return dynamic_cast<CCBPartsScrollPicker*>(
      Util::loadCustomParts("CCBPartsScrollPicker", CCBPartsScrollPickerBuilderLoader::loader()));
}

bool CCBPartsScrollPicker::init() { return CCLayer::init(); }

void CCBPartsScrollPicker::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout nests nodes of these custom classes, and the reader can build them only through
  // loaders found in its library.
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsListPicker", List::CCBPartsListPickerBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsListNodePicker", List::CCBPartsListNodePickerBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // Makes the end of each timeline arrive at completedAnimationSequenceNamed, on which both the
  // open report and the closing depend.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsScrollPicker::onEnter() {
  CCLayer::onEnter();
  // The parent is raised, not the picker, so that the whole branch draws above its siblings. Call
  // setRaiseParent(false) before entry to prevent it.
  if (getParent() && m_raiseParent) getParent()->setZOrder(kRaisedZOrder);
  const int front = Util::getPopupForegroundToucnPriority();
  if (m_drumRollScroll) m_drumRollScroll->setTouchPriority(front);
  if (m_drumRollNodeScroll) m_drumRollNodeScroll->setTouchPriority(front);
  if (m_cancelButton) m_cancelButton->setTouchPriority(front);
  if (m_decideButton) m_decideButton->setTouchPriority(front);
  m_entered = true;
  // A lower number is served earlier, so front + 1 lets the drums and buttons at front take a
  // touch first. The last argument makes the picker swallow what it claims, which keeps touches
  // from the page behind.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, front + 1, true);
}

void CCBPartsScrollPicker::onExit() {
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  CCLayer::onExit();
}

// Claiming each touch that gets this far is what makes the picker modal; returning false would let
// it pass through.
bool CCBPartsScrollPicker::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return true; }

SEL_MenuHandler CCBPartsScrollPicker::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsScrollPicker::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (sameName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsScrollPicker::pressedButton);
  return nullptr;
}

bool CCBPartsScrollPicker::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (sameName(name, "ccbDrumRollScroll")) return bindMember(m_drumRollScroll, node, kSource);
  if (sameName(name, "ccbDrumRollNodeScroll")) return bindMember(m_drumRollNodeScroll, node, kSource);
  if (sameName(name, "ccbDecideButton")) return bindMember(m_decideButton, node, kSource);
  if (sameName(name, "ccbCancelButton")) return bindMember(m_cancelButton, node, kSource);
  if (sameName(name, "ccbTitleLabel")) return bindMember(m_titleLabel, node, kSource);
  if (sameName(name, "ccbAnimationNode")) return bindMember(m_animationNode, node, kSource);
  return false;
}

void CCBPartsScrollPicker::completedAnimationSequenceNamed(const char* name) {
  if (sameName(name, kSceneIn)) {
    if (delegate) delegate->pickerOpen();
  } else if (sameName(name, kSceneOut)) {
    // The picker is removed only after the closing timeline has played out, so the exit stays
    // visible.
    closePicker();
  }
}

List::CCBPartsListPicker* CCBPartsScrollPicker::getStringDrum() const {
  return m_drumRollScroll ? dynamic_cast<List::CCBPartsListPicker*>(m_drumRollScroll->getContainer()) : nullptr;
}

List::CCBPartsListNodePicker* CCBPartsScrollPicker::getNodeDrum() const {
  return m_drumRollNodeScroll ? dynamic_cast<List::CCBPartsListNodePicker*>(m_drumRollNodeScroll->getContainer())
                              : nullptr;
}

// Takes the node scroll off the screen, but the member still retains it, so m_mode and not a null
// check tells which drum is in use. Neither list method puts a removed scroll back, so use one
// mode per picker.
void CCBPartsScrollPicker::createList(CCArray* texts, float rowHeight, float fontSize) {
  m_mode = kModeString;
  if (m_drumRollNodeScroll) m_drumRollNodeScroll->removeFromParent();
  if (List::CCBPartsListPicker* drum = getStringDrum()) drum->createList(texts, rowHeight, fontSize);
}

void CCBPartsScrollPicker::createNodeList(CCArray* nodes) {
  m_mode = kModeNode;
  if (m_drumRollScroll) m_drumRollScroll->removeFromParent();
  List::CCBPartsListNodePicker* drum = getNodeDrum();
  if (!drum) return;
  // Set before the rows are built, so that a focus change reported during building would also
  // reach nodePikerDidValueChanged.
  drum->setDelegate(this);
  drum->createList(nodes, kNodeRowHeight);
}

// Goes by the mode, which starts as string, so call it after createList or createNodeList; before
// createNodeList the index would go to the string drum.
void CCBPartsScrollPicker::setContentIndexOffset(int index) {
  if (m_mode == kModeNode) {
    if (List::CCBPartsListNodePicker* drum = getNodeDrum()) drum->setContentIndexOffset(index);
    return;
  }
  if (List::CCBPartsListPicker* drum = getStringDrum()) drum->setContentIndexOffset(index);
}

void CCBPartsScrollPicker::setButtonImage(CCControlButton* button, const char* imageName) {
  if (!button || !imageName) return;
  // Each state needs a sprite of its own, since a node can have only one parent. Disabled and
  // selected keep the images they had, and a sprite that cannot be created leaves its state
  // unchanged.
  CCScale9Sprite* highlighted = CCScale9Sprite::create(imageName);
  CCScale9Sprite* normal = CCScale9Sprite::create(imageName);
  if (highlighted) button->setBackgroundSpriteForState(highlighted, CCControlStateHighlighted);
  if (normal) button->setBackgroundSpriteForState(normal, CCControlStateNormal);
}

void CCBPartsScrollPicker::setButtonLabel(CCControlButton* button, const char* text) {
  if (!button || !text) return;
  for (CCControlState state : { CCControlStateNormal, CCControlStateDisabled, CCControlStateHighlighted,
                                CCControlStateSelected }) {
    button->setTitleForState(text, state);
  }
}

void CCBPartsScrollPicker::setDecideButtonImage(const char* imageName) { setButtonImage(m_decideButton.get(), imageName); }
void CCBPartsScrollPicker::setCancelButtonImage(const char* imageName) { setButtonImage(m_cancelButton.get(), imageName); }
void CCBPartsScrollPicker::setDecideButtonLabelName(const char* text) { setButtonLabel(m_decideButton.get(), text); }
void CCBPartsScrollPicker::setCancelButtonLabelName(const char* text) { setButtonLabel(m_cancelButton.get(), text); }

void CCBPartsScrollPicker::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  if (node->getTag() == kCancelTag) {
    // Kept in a flag because the delegate is told only when SceneOut ends; closePicker then reads
    // it to choose between cancel and decide.
    m_cancelled = true;
    closePickerAnim();
  } else if (node->getTag() == kDecideTag) {
    closePickerAnim();
  }
}

// Without an animation manager nothing plays and no end is reported, so the picker stays until
// closePicker is called directly.
void CCBPartsScrollPicker::closePickerAnim() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kSceneOut);
}

void CCBPartsScrollPicker::closePicker() {
  // The delegate may drop its last reference to the picker while it is told.
  engine::RetainPtr<CCBPartsScrollPicker> keep(this);
  if (m_mode == kModeNode) {
    List::CCBPartsListNodePicker* drum = getNodeDrum();
    CCNode* focused = drum ? drum->getFocusNode() : nullptr;
    if (delegate) {
      if (m_cancelled) {
        delegate->pickerPressedCancel(this);
      } else {
        // The focused node is null when there is no drum, and the index is then 0, so index 0
        // alone does not prove that a row was chosen.
        delegate->pickerCloseWithNode(focused, drum ? drum->getFocusIndex() : 0);
      }
    }
  } else {
    List::CCBPartsListPicker* drum = getStringDrum();
    // Has the drum settle its focus value before getFocusValue reads it below; this runs on cancel
    // too.
    if (drum) drum->setFocusValue();
    if (delegate) {
      if (m_cancelled) {
        delegate->pickerPressedCancel(this);
      } else {
        // The string is autoreleased, so a delegate that wants to keep it must retain it. A
        // missing drum gives an empty string and row 0.
        delegate->pickerClose(CCString::create(drum ? drum->getFocusValue() : ""), drum ? drum->getFocusIndex() : 0);
      }
    }
  }
  // Comes last, after the drum has been read and the delegate told; `keep` holds the picker alive
  // up to this point.
  removeFromParent();
}

void CCBPartsScrollPicker::nodePikerDidValueChanged(List::CCBPartsListNodePicker* picker, int index) {
  if (!delegate || !picker) return;
  // Looks the row up by tag, which relies on the drum tagging its row nodes with their indexes;
  // the delegate gets null when no child has that tag.
  delegate->pickerDidValueChanged(picker->getChildByTag(index), index);
}

}  // namespace Scroll
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
