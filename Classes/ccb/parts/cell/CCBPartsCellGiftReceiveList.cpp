// @file One received gift in the result list of an opening.
#include "Classes/ccb/parts/cell/CCBPartsCellGiftReceiveList.h"

#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/GiftDisplay.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

namespace {

// Fills one row for a gift that has been opened. setGiftData reads the gift's dictionary, lets
// GiftDisplay turn it into a name and a picture, and stores in m_target the screen the gift leads
// to. showTransitionButton derives the button's visibility and title from that target, and
// pressedButton hands over the same target on a tap. The label, image node and button are bound by
// name while the layout loads, so the data has to be set after loading.
const char* const kSource = "Classes/ccb/parts/cell/CCBPartsCellGiftReceiveList";
constexpr float kCardHeight = 46;

// Whether the mini room is open to the player: its tutorial is complete.
bool minivothReady() { return Work::VothTutorialWork::isVothTutorialComplete(); }

}  // namespace

CCBPartsCellGiftReceiveList::~CCBPartsCellGiftReceiveList() = default;

CCBPartsCellGiftReceiveList* CCBPartsCellGiftReceiveList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellGiftReceiveList>(parent, reader);
}

CCBPartsCellGiftReceiveList* CCBPartsCellGiftReceiveList::createFromCCB() {
  return dynamic_cast<CCBPartsCellGiftReceiveList*>(
      Util::loadCustomParts(kLayout, CCBPartsCellGiftReceiveListBuilderLoader::loader()));
}

bool CCBPartsCellGiftReceiveList::init() { return CCNode::init(); }

void CCBPartsCellGiftReceiveList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The reader finds the loader of a custom class by its name in this library, so the button class
  // has to be registered here for the layout's nodes of that class to be built.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsCellGiftReceiveList::onEnter() {
  CCNode::onEnter();
  // Set on entry rather than in init, because the button is bound by the layout reader and may
  // still be null when init runs.
  if (m_transitionButton) m_transitionButton->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
}

SEL_CCControlHandler CCBPartsCellGiftReceiveList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors aimed at another object stay unresolved, so the cell's handler is bound just to
  // controls that target the cell itself.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsCellGiftReceiveList::pressedButton);
  return nullptr;
}

bool CCBPartsCellGiftReceiveList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGiftImage")) return bindMember(m_giftImage, node, kSource);
  if (isMemberName(name, "ccbGiftName")) return bindMember(m_giftName, node, kSource);
  if (isMemberName(name, "ccbTransitionButton")) return bindMember(m_transitionButton, node, kSource);
  return false;
}

void CCBPartsCellGiftReceiveList::setGiftData(CCDictionary* data) {
  if (!data) return;
  const int kind = GiftDisplay::numberOf(data, "giftDivision");
  const int giftId = GiftDisplay::numberOf(data, "giftId");
  const int count = GiftDisplay::numberOf(data, "giftCount");
  const GiftDisplay::Shown shown = GiftDisplay::of(kind, giftId, count, GiftDisplay::Cell::kReceived);
  // An unknown kind is logged and the method goes on: the name label keeps its earlier text, while
  // the picture and the button are still updated.
  if (!shown.known) CCLog("Assert failed: error type.");
  if (shown.known && m_giftName) m_giftName->setString(shown.name.c_str());
  // The target has to be stored before showTransitionButton runs at the end, since that method
  // reads m_target and takes no argument.
  m_target = Work::GiftWork::getGiftReceivedTransitionTarget(static_cast<unsigned>(kind), static_cast<unsigned>(giftId));
  // A card is drawn from its id at kCardHeight, 46; other gifts are drawn from an image name,
  // which is empty for an unknown kind.
  if (shown.card) {
    GiftDisplay::showCard(m_giftImage.get(), giftId, kCardHeight, true);
  } else {
    GiftDisplay::showImage(m_giftImage.get(), shown.known ? shown.image : "", GiftDisplay::Fit::kHeight);
  }
  showTransitionButton();
}

void CCBPartsCellGiftReceiveList::showTransitionButton() {
  if (!m_transitionButton) return;
  // With kNone the button is hidden. With kMinivoth it shows once the tutorial is complete. For
  // another target minivothReady is not even asked.
  const bool shown = m_target != Work::GiftWork::kNone && (m_target != Work::GiftWork::kMinivoth || minivothReady());
  // Both properties are written for true and for false, so filling the cell again undoes the
  // result of the previous gift.
  m_transitionButton->setEnabled(shown);
  m_transitionButton->setVisible(shown);
  if (!shown) return;
  const std::string title = Work::GiftWork::getGiftReceivedSceneButtonTitle(m_target);
  m_transitionButton->setTitleForState(title.c_str(), CCControlStateNormal);
  // The highlighted state gets the same title, so the text does not change while the button is
  // held down.
  m_transitionButton->setTitleForState(title.c_str(), CCControlStateHighlighted);
}

void CCBPartsCellGiftReceiveList::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // The sender is compared by tag, not by pointer. A null sender or one that is not a node fails
  // the cast and is ignored.
  if (!button || !m_transitionButton || button->getTag() != m_transitionButton->getTag()) return;
  Work::GiftWork::changeGiftReceivedSceneButton(m_target);
}

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
