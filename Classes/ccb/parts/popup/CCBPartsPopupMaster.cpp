// @file The modal popup every feature opens.
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"

#include <functional>

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupFrameSprite.h"
#include "Classes/ccb/parts/popup/PopupShownState.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "libs/webview/ZYWebView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using namespace PopupMasterTypes;

namespace {

// Runs a modal popup from its opening animation to its removal and reports to a delegate on the
// way. The layout's nodes are bound by name first; onEnter then registers for touches and
// createPopup wires up buttons and scroll view. A button press goes through its tag to a pressed
// method, which may start removePopup; that shrinks the frame, and endRemoveAnimation detaches the
// popup and tells the delegate. The content is whatever node the scroll view holds, and
// m_containerHistory is the stack of pages the back button walks down. Layouts need not bind each
// member, so most methods check for null and do nothing.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupMaster";
const char* const kOpenSound = "se_1002.mp3";
const char* const kCloseSound = "se_1003.mp3";
const char* const kButtonSound = "se_1000.mp3";
const char* const kButtonFont = "font_5_h_11px.fnt";
const char* const kCloseImage = "ui_guild_btn_close.png";
const char* const kWarningHeaderImage = "ui_popup_title_red_001.png";
const ccColor3B kPressedGrey { 166, 166, 166 };
const ccColor3B kWhite { 255, 255, 255 };
// The popup priority while no popup depth is taken.
constexpr int kNoPopupPriority = -129;

// The picture files of one colour, by button size. setButtonImage uses `pos` for the types from
// kPos0 up and `large` and `small` for the others.
struct ButtonImages {
  const char* large;
  const char* small;
  const char* pos;
};
constexpr ButtonImages kRed { "ui_popup_btn_l_red.png", "ui_popup_btn_m_red.png", "ui_popup_btn_s_red.png" };
constexpr ButtonImages kBlue { "ui_popup_btn_l_blue.png", "ui_popup_btn_m_blue.png", "ui_popup_btn_s_blue.png" };
constexpr ButtonImages kDisabled { "ui_popup_btn_l_desable.png", "ui_popup_btn_m_desable.png",
                                   "ui_popup_btn_s_desable.png" };

CCTexture2D* texture(const char* name) { return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true); }

// Accepts null so callers can pass members the layout did not bind.
void setShown(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

// Takes a popup touch priority on construction, before createPopup asks Util for the priorities of
// the buttons and the scroll view. onExit gives the front one up again.
CCBPartsPopupMaster::CCBPartsPopupMaster() { Util::addPopupTouchPriority(); }

CCBPartsPopupMaster::~CCBPartsPopupMaster() {
  // Still set only when the popup was not taken off the dispatcher in onExit. The dispatcher must
  // not be left with a pointer to a deleted delegate.
  if (m_touchRegistered) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  // The scroll view can be held elsewhere and outlive the popup, so its pointer back is cleared,
  // but not when another delegate has been put in since.
  if (m_scrollView && m_scrollView->getDelegate() == this) m_scrollView->setDelegate(nullptr);
  if (m_webView) {
    m_webView->removeWebView();
    // Balances the `new` in placeWebView; the pointer is a plain one and nothing else here gives
    // up that reference.
    m_webView->release();
  }
}

CCBPartsPopupMaster* CCBPartsPopupMaster::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupMaster>(parent, reader);
}

bool CCBPartsPopupMaster::init() {
  if (!CCLayer::init()) return false;
  // Made once here, so the container methods can use the history without a null check. They depend
  // on init having succeeded.
  m_containerHistory.reset(CCArray::create());
  return true;
}

// Registers the loaders for the custom classes nested in the popup's layout, so the reader can
// build them when it meets their names. A new kind of custom part in the layout needs its line
// here too.
void CCBPartsPopupMaster::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsPopupButton", CCBPartsPopupButtonBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPopupContainer", CCBPartsPopupContainerBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPopupFrameSprite", CCBPartsPopupFrameSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsPopupMaster::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Resolves the two control callbacks of the layout. The names carry a trailing colon, and a name
// without it has to be matched separately if a layout uses one.
SEL_CCControlHandler CCBPartsPopupMaster::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedHeaderButton:")) return cccontrol_selector(&CCBPartsPopupMaster::pressedHeaderButton);
  if (isMemberName(name, "pressedBackButton:")) return cccontrol_selector(&CCBPartsPopupMaster::pressedBackButton);
  return nullptr;
}

bool CCBPartsPopupMaster::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Nodes meant for another target are refused, so a nested part with equal member names cannot
  // overwrite the popup's own.
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbCustomContainer")) return bindMember(m_customContainer, node, kSource);
  if (isMemberName(name, "ccbSpriteBottomBG_")) return bindMember(m_bottomBackground, node, kSource);
  if (isMemberName(name, "ccbPositiveButton")) return bindMember(m_positiveButton, node, kSource);
  if (isMemberName(name, "ccbNegativeButton")) return bindMember(m_negativeButton, node, kSource);
  if (isMemberName(name, "ccbNeutralButton")) return bindMember(m_neutralButton, node, kSource);
  if (isMemberName(name, "ccbPositiveSmallButton")) return bindMember(m_positiveSmallButton, node, kSource);
  if (isMemberName(name, "ccbNegativeSmallButton")) return bindMember(m_negativeSmallButton, node, kSource);
  if (isMemberName(name, "ccbNeutralSmallButton")) return bindMember(m_neutralSmallButton, node, kSource);
  if (isMemberName(name, "ccbTitleLabel")) return bindMember(m_titleLabel, node, kSource);
  if (isMemberName(name, "ccbTitleLabelRight_")) return bindMember(m_titleLabelRight, node, kSource);
  if (isMemberName(name, "ccbFrameImage")) return bindMember(m_frameImage, node, kSource);
  if (isMemberName(name, "ccbBackColor")) return bindMember(m_backColor, node, kSource);
  if (isMemberName(name, "ccbNewText")) return bindMember(m_newMark, node, kSource);
  if (isMemberName(name, "fullSizePopupHeader")) return bindMember(m_fullSizeHeader, node, kSource);
  if (isMemberName(name, "ccbPos0Button")) return bindMember(m_pos0Button, node, kSource);
  if (isMemberName(name, "ccbPos1Button")) return bindMember(m_pos1Button, node, kSource);
  if (isMemberName(name, "ccbPos2Button")) return bindMember(m_pos2Button, node, kSource);
  if (isMemberName(name, "ccbPos3Button")) return bindMember(m_pos3Button, node, kSource);
  if (isMemberName(name, "ccbHeaderButton")) return bindMember(m_headerButton, node, kSource);
  if (isMemberName(name, "ccbBackButton")) return bindMember(m_backButton, node, kSource);
  return false;
}

// ---- buttons ----

CCBPartsPopupMaster::ButtonPair CCBPartsPopupMaster::buttonsOf(int type) const {
  // The single place that maps a type to its buttons. The kPos types have one size only, returned
  // as `large` with a null `small`; an unknown type gives two nulls. Callers therefore test each
  // pointer on its own.
  switch (type) {
    case kPositive: return { m_positiveButton.get(), m_positiveSmallButton.get() };
    case kNegative: return { m_negativeButton.get(), m_negativeSmallButton.get() };
    case kNeutral: return { m_neutralButton.get(), m_neutralSmallButton.get() };
    case kPos0: return { m_pos0Button.get(), nullptr };
    case kPos1: return { m_pos1Button.get(), nullptr };
    case kPos2: return { m_pos2Button.get(), nullptr };
    case kPos3: return { m_pos3Button.get(), nullptr };
    default: return { nullptr, nullptr };
  }
}

// Calls `action` for each bound button, hidden ones included, since visibility is not looked at.
void CCBPartsPopupMaster::forEachButton(const std::function<void(CCBPartsPopupButton*)>& action) const {
  for (int type : { kPositive, kNegative, kNeutral, kPos0, kPos1, kPos2, kPos3 }) {
    const ButtonPair pair = buttonsOf(type);
    if (pair.large) action(pair.large);
    if (pair.small) action(pair.small);
  }
}

CCBPartsPopupButton* CCBPartsPopupMaster::getButton(int type) const {
  const ButtonPair pair = buttonsOf(type);
  // The large button wins only while it is visible. With kQuantitySmallThree the large positive
  // button is hidden, so kPositive gives the small one. A type without a small button gives its
  // large one even when hidden, and null when that is not bound either.
  if (pair.large && pair.large->isVisible()) return pair.large;
  return pair.small ? pair.small : pair.large;
}

// Shows the set of buttons belonging to `quantity` and hides the rest, so it can switch from one
// set to another. Any value outside the four known ones means a popup without buttons.
void CCBPartsPopupMaster::setButtonQuantity(ButtonQuantity quantity) {
  m_buttonQuantity = quantity;
  const bool large = quantity == kQuantityNeutral || quantity == kQuantityPositiveNegative;
  const bool known = large || quantity == kQuantitySmallThree || quantity == kQuantityFour;
  setShown(m_neutralButton.get(), quantity == kQuantityNeutral);
  setShown(m_positiveButton.get(), quantity == kQuantityPositiveNegative);
  setShown(m_negativeButton.get(), quantity == kQuantityPositiveNegative);
  for (CCNode* small : { m_positiveSmallButton.get(), m_negativeSmallButton.get(), m_neutralSmallButton.get() }) {
    setShown(small, quantity == kQuantitySmallThree);
  }
  for (CCNode* pos : { m_pos0Button.get(), m_pos1Button.get(), m_pos2Button.get(), m_pos3Button.get() }) {
    setShown(pos, quantity == kQuantityFour);
  }
  if (known) return;
  // No buttons: their room at the bottom goes to the content.
  if (m_scrollView && m_bottomBackground) {
    // The view grows by the height of the hidden bar: a view 200 high over a bar 50 high becomes
    // 250, with the width unchanged.
    CCSize view = m_scrollView->getViewSize();
    view.height += m_bottomBackground->getContentSize().height;
    m_scrollView->setViewSize(view);
    if (ScreenConst::isTallScreen()) m_scrollView->setPositionY(m_scrollView->getPositionY() - kTallHeaderShift);
  }
  setShown(m_bottomBackground.get(), false);
}

// Both sizes get the title, so it does not matter whether setButtonQuantity is called before or
// after. The same holds for the negative and neutral titles.
void CCBPartsPopupMaster::setPositiveButtonTitle(const char* title) {
  if (m_positiveButton) m_positiveButton->setButtonTitle(title);
  if (m_positiveSmallButton) m_positiveSmallButton->setButtonTitle(title);
}

void CCBPartsPopupMaster::setNegativeButtonTitle(const char* title) {
  if (m_negativeButton) m_negativeButton->setButtonTitle(title);
  if (m_negativeSmallButton) m_negativeSmallButton->setButtonTitle(title);
}

void CCBPartsPopupMaster::setNeutralButtonTitle(const char* title) {
  if (m_neutralButton) m_neutralButton->setButtonTitle(title);
  if (m_neutralSmallButton) m_neutralSmallButton->setButtonTitle(title);
}

void CCBPartsPopupMaster::setPos0ButtonTitle(const char* title) {
  if (m_pos0Button) m_pos0Button->setButtonTitle(title);
}
void CCBPartsPopupMaster::setPos1ButtonTitle(const char* title) {
  if (m_pos1Button) m_pos1Button->setButtonTitle(title);
}
void CCBPartsPopupMaster::setPos2ButtonTitle(const char* title) {
  if (m_pos2Button) m_pos2Button->setButtonTitle(title);
}
void CCBPartsPopupMaster::setPos3ButtonTitle(const char* title) {
  if (m_pos3Button) m_pos3Button->setButtonTitle(title);
}

void CCBPartsPopupMaster::setNeutralButtonTitleWithCloseImage(const char* title) {
  if (!m_neutralButton) return;
  m_neutralButton->setButtonTexture(texture(kCloseImage));
  // The button's own title is blanked because the text is drawn by the separate label added below,
  // placed to suit the close picture.
  m_neutralButton->setButtonTitle("");
  CCLabelTTF* label = CCLabelTTF::create(title ? title : "", "Helvetica-Bold", 11);
  label->setPosition(CCPoint(19, 12));
  m_neutralButton->addChild(label);
}

// Gives the button of `type` its pictures and the popup button font, and remembers that a picture
// was chosen. Types from kPos0 up take `posImage`, though buttonsOf returns their button as
// `large`.
void CCBPartsPopupMaster::setButtonImage(int type, const char* largeImage, const char* smallImage, const char* posImage) {
  const ButtonPair pair = buttonsOf(type);
  const bool pos = type >= kPos0;
  if (pair.large) {
    pair.large->setButtonTexture(texture(pos ? posImage : largeImage));
    pair.large->setButtonFont(kButtonFont);
  }
  if (pair.small) {
    pair.small->setButtonTexture(texture(smallImage));
    pair.small->setButtonFont(kButtonFont);
  }
  // These flags keep createPopup from putting its default colour over a picture chosen before the
  // popup entered the scene. kPos1 and kPos2 need none, as createPopup has no default for them.
  switch (type) {
    case kPositive: m_colorSetPositive = true; break;
    case kNegative: m_colorSetNegative = true; break;
    case kNeutral: m_colorSetNeutral = true; break;
    case kPos0: m_colorSetPos0 = true; break;
    case kPos3: m_colorSetPos3 = true; break;
    default: break;
  }
}

// Takes effect for kPositive, kNegative, kNeutral, kPos0 and kPos3; kPos1, kPos2 and unknown types
// are ignored.
void CCBPartsPopupMaster::setButtonColorRed(int type) {
  if (type != kPositive && type != kNegative && type != kNeutral && type != kPos0 && type != kPos3) return;
  setButtonImage(type, kRed.large, kRed.small, kRed.pos);
}

// Accepts a wider range than the red variant: kPos1 and kPos2 can be blue as well.
void CCBPartsPopupMaster::setButtonColorBlue(int type) {
  if (type < kPositive || type == 3 || type == kNone || type > kPos3) return;
  setButtonImage(type, kBlue.large, kBlue.small, kBlue.pos);
}

// Changes the picture only. The button still reacts to touches until setButtonEnable or one of its
// relatives turns it off. kPos2 is ignored here.
void CCBPartsPopupMaster::setButtonColorDisable(int type) {
  if (type < kPositive || type == 3 || type == kNone || type == kPos2 || type > kPos3) return;
  setButtonImage(type, kDisabled.large, kDisabled.small, kDisabled.pos);
}

// Scales the label on both sizes, whichever is shown, but leaves kPos2 alone.
void CCBPartsPopupMaster::setButtonLabelScale(int type, float scale) {
  if (type == kPos2 || type == 3 || type == kNone) return;
  const ButtonPair pair = buttonsOf(type);
  if (pair.large) pair.large->setLabelScale(scale);
  if (pair.small) pair.small->setLabelScale(scale);
}

void CCBPartsPopupMaster::setButtonLabelOffsetPos(int type, const CCPoint& offset) {
  if (type == kPos2 || type == 3 || type == kNone) return;
  const ButtonPair pair = buttonsOf(type);
  if (pair.large) pair.large->setLabelOffsetPos(offset);
  if (pair.small) pair.small->setLabelOffsetPos(offset);
}

// Unlike setButtonLabelScale this changes just the one button getButton picks, and that depends on
// visibility. Call setButtonQuantity first; otherwise the setting can land on the size that is
// later hidden.
void CCBPartsPopupMaster::setLabelSetting(int type, float scale, CCTextAlignment alignment) {
  CCBPartsPopupButton* button = getButton(type);
  if (!button) return;
  button->setLabelScale(scale);
  button->setLabelAlign(alignment);
}

void CCBPartsPopupMaster::setButtonEnable(int type, bool enabled) {
  // kPos0, kPos1 and kPos2 are ignored here; kPos2 has its own setter, setPos2ButtonEnable.
  if (type != kPositive && type != kNegative && type != kNeutral && type != kPos3) return;
  const ButtonPair pair = buttonsOf(type);
  for (CCBPartsPopupButton* button : { pair.large, pair.small }) {
    if (!button) continue;
    button->setButtonEnable(enabled);
    // An enabled button is given the current popup button priority again, so it keeps receiving
    // touches ahead of the popup's own handler. Disabling needs no such step.
    if (enabled) button->setTouchPriority(Util::getPopupButtonToucnPriority());
  }
}

// Covers the large neutral button only; setNeutralButtonEnable switches the small one as well.
void CCBPartsPopupMaster::setCloseButtonEnable(bool enabled) {
  if (m_neutralButton) m_neutralButton->setButtonEnable(enabled);
}

void CCBPartsPopupMaster::setNeutralButtonEnable(bool enabled) {
  if (m_neutralButton) m_neutralButton->setButtonEnable(enabled);
  if (m_neutralSmallButton) m_neutralSmallButton->setButtonEnable(enabled);
}

void CCBPartsPopupMaster::setPos2ButtonEnable(bool enabled) {
  if (m_pos2Button) m_pos2Button->setButtonEnable(enabled);
}

void CCBPartsPopupMaster::setPos3ButtonEnable(bool enabled) {
  if (m_pos3Button) m_pos3Button->setButtonEnable(enabled);
}

// Mode 0 turns off all the buttons and the frame's touch handling, mode 2 only the large neutral
// button. Any other mode, 1 for instance, changes nothing.
void CCBPartsPopupMaster::setDisableTouch(int mode) {
  if (mode == 0) {
    forEachButton([](CCBPartsPopupButton* button) { button->setButtonEnable(false); });
    if (m_frameImage) m_frameImage->removeTouchHandler();
    return;
  }
  if (mode == 2) setCloseButtonEnable(false);
}

// ---- title and header ----

void CCBPartsPopupMaster::setTitleVisible(bool visible) { setShown(m_titleLabel.get(), visible); }

void CCBPartsPopupMaster::setTitleText(const char* text) {
  if (!m_titleLabel) return;
  // The title sits a little further left while there is no back button; once is enough, however
  // often the title changes.
  const bool backHidden = !m_backButton || !m_backButton->isVisible();
  // A layout without a back button counts as having a hidden one. The shift is relative to the
  // current position, which is why the flag has to stop it from adding up.
  if (backHidden && !m_titleShifted) {
    m_titleLabel->setPositionX(m_titleLabel->getPositionX() - kTitleBackShift);
    m_titleShifted = true;
  }
  m_titleLabel->setString(text ? text : "");
}

// Replaces the text without the left shift that setTitleText makes.
void CCBPartsPopupMaster::setTitle(const char* text) {
  if (m_titleLabel) m_titleLabel->setString(text ? text : "");
}

// The position is absolute, while setTitleText's one shift is relative. If the first setTitleText
// comes after this call with the back button hidden, the title ends up left of `position`; set the
// text first to avoid that.
void CCBPartsPopupMaster::setTitlePosition(const CCPoint& position) {
  if (m_titleLabel) m_titleLabel->setPosition(position);
}

void CCBPartsPopupMaster::setTitleRightText(const char* text) {
  if (!m_titleLabelRight) return;
  // Setting a text also reveals the label, so a layout can keep it hidden until it is needed.
  // Passing null shows it empty.
  m_titleLabelRight->setVisible(true);
  m_titleLabelRight->setString(text ? text : "");
}

// A hidden header button is disabled too, so it cannot be pressed unseen. A null title keeps the
// present one.
void CCBPartsPopupMaster::setHeaderButtonVisible(bool visible, const char* title) {
  if (!m_headerButton) return;
  m_headerButton->setVisible(visible);
  m_headerButton->setEnabled(visible);
  if (title) setHeaderButtonTitle(title);
}

void CCBPartsPopupMaster::setHeaderButtonTitle(const char* title) {
  if (!m_headerButton) return;
  // A control button keeps a title for each state, so all three are set; otherwise the old text
  // would come back while the button is pressed or disabled.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    m_headerButton->setTitleForState(title ? title : "", state);
  }
}

void CCBPartsPopupMaster::setHeaderButtonImage(const char* file) {
  if (!m_headerButton || !file) return;
  CCScale9Sprite* normal = Zorvik::CCB::Parts::createWholeTextureSprite(file);
  m_headerButton->setBackgroundSpriteForState(normal, CCControlStateNormal);
  // Each state needs a sprite of its own, because the button adds them as children and a node can
  // have only one parent.
  m_headerButton->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(file),
                                             CCControlStateHighlighted);
  m_headerButton->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(file),
                                             CCControlStateDisabled);
  // Sizes the button to the picture; without this the scalable background would be stretched to
  // the size from the layout.
  m_headerButton->setPreferredSize(normal->getContentSize());
}

void CCBPartsPopupMaster::setHeaderButtonSound(bool sound) {
  if (m_headerButton) m_headerButton->setSoundFlag(sound);
}

void CCBPartsPopupMaster::setHeaderNewVisible(bool visible) { setShown(m_newMark.get(), visible); }

// Lowers the header on tall screens only. Like the raise in onEnter it is relative, so the two can
// come in either order, and each further call moves the header down again.
void CCBPartsPopupMaster::setHeaderPositionDownForCommonBar() {
  if (!m_fullSizeHeader || !ScreenConst::isTallScreen()) return;
  m_fullSizeHeader->setPositionY(m_fullSizeHeader->getPositionY() - kCommonBarHeaderShift);
}

void CCBPartsPopupMaster::setWarningHeader() {
  if (!m_frameImage) return;
  // Without the red picture the popup keeps its ordinary header instead of getting an empty
  // sprite.
  if (!CCFileUtils::sharedFileUtils()->isFileExist(kWarningHeaderImage)) return;
  CCScale9Sprite* header = Zorvik::CCB::Parts::createWholeTextureSprite(kWarningHeaderImage);
  header->setPreferredSize(CCSize(278, 31));
  // With the anchor in the lower left corner the position below is that corner: the header covers
  // x 11 to 289 and y 262 to 293 of the frame.
  header->setAnchorPoint(CCPoint(0, 0));
  header->setPosition(CCPoint(11, 262));
  m_frameImage->addChild(header, 0);
  // Lifts the title over the new header, which is added at order 0 and would otherwise be drawn
  // after, and so over, a title of the same order.
  if (m_titleLabel) m_titleLabel->setZOrder(1);
}

// ---- entering and leaving ----

void CCBPartsPopupMaster::onEnter() {
  CCLayer::onEnter();
  PopupShownState::popupShown();
  if (m_fullSizeHeader && ScreenConst::isTallScreen()) {
    m_fullSizeHeader->setPositionY(m_fullSizeHeader->getPositionY() + kTallHeaderShift);
  }
  if (!m_touchRegistered) {
    // The last argument makes the dispatcher swallow the touches this popup claims. As
    // ccTouchBegan claims each one, handlers of a later priority get none, and this is what makes
    // the popup modal.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, Util::getPopupToucnPriority(), true);
    m_touchRegistered = true;
  }
  // Comes last, once the layer is running and has its touch priority, since it starts the opening
  // animation.
  createPopup();
}

void CCBPartsPopupMaster::onExit() {
  CCLayer::onExit();
  // The count and the priority are given back before the test below reads them, so it judges the
  // state without this popup. With another popup still open the platform web views stay as they
  // are.
  Util::minusCurrentShowPopupCount();
  Util::removeFrontPopupTouchPriority();
  if (m_touchRegistered) {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_touchRegistered = false;
  }
  removeOwnWebView();
  if (Util::getCurrentShowPopupCount() == 0 || Util::getPopupToucnPriority() == kNoPopupPriority) {
    PopupShownState::showPlatformWebViews(true);
  }
  PopupShownState::showPlatformBarsForCurrentScene();
}

void CCBPartsPopupMaster::createPopup() {
  // Starts the frame at kOpenScale, takes it past full size and lets it settle at 1, then calls
  // endPopup. A popup without a frame gets neither sound nor animation, and endPopup is not called
  // from here.
  if (m_frameImage) {
    m_frameImage->setScale(kOpenScale);
    SoundManager::sharedSoundManager()->playSe(kOpenSound, false);
    m_frameImage->runAction(CCSequence::create(CCScaleTo::create(kOpenOvershootTime, kOvershootScale),
                                               CCScaleTo::create(kOpenSettleTime, 1.0f),
                                               CCCallFunc::create(this, callfunc_selector(&CCBPartsPopupMaster::endPopup)),
                                               nullptr));
  }
  if (m_scrollView) {
    if (m_frameImage) {
      CCRect box = m_scrollView->boundingBox();
      CCNode* parent = m_scrollView->getParent();
      if (parent && parent != m_frameImage.get()) {
        // The inside rectangle is kept in the frame's own coordinates, at the frame's full size.
        const float scale = m_frameImage->getScale();
        // The frame has just been set to kOpenScale, and converting into its space would divide by
        // that. At a scale of 0.5, a box 100 wide under an unscaled parent would come out 200
        // wide. The scale is put back afterwards so the animation starts where it should.
        m_frameImage->setScale(1.0f);
        const CCPoint low = m_frameImage->convertToNodeSpace(parent->convertToWorldSpace(box.origin));
        // Both corners are converted, not just the origin, so the width and height are in the
        // frame's units as well.
        const CCPoint high = m_frameImage->convertToNodeSpace(
            parent->convertToWorldSpace(CCPoint(box.getMaxX(), box.getMaxY())));
        m_frameImage->setScale(scale);
        box = CCRect(low.x, low.y, high.x - low.x, high.y - low.y);
      }
      m_frameImage->setRect(box);
    }
    m_scrollView->setDelegate(this);
    m_scrollView->setTouchMode(kCCTouchesOneByOne);
    // The scroll view gets its own priority from Util, apart from that of the buttons and of the
    // popup layer itself.
    m_scrollView->setTouchPriority(Util::getPopupScrollViewToucnPriority());
    // The history restarts with the content now in the scroll view. A container set before the
    // popup entered is kept as the first page, but pages stacked below it by then are dropped.
    m_containerHistory->removeAllObjects();
    if (CCNode* content = m_scrollView->getContainer()) m_containerHistory->addObject(content);
  }
  if (m_backButton) m_backButton->setTouchPriority(Util::getPopupButtonToucnPriority());
  if (m_headerButton) m_headerButton->setTouchPriority(Util::getPopupButtonToucnPriority());
  for (int type : { kPositive, kNegative, kNeutral, kPos0, kPos1, kPos2, kPos3 }) {
    const ButtonPair pair = buttonsOf(type);
    for (CCBPartsPopupButton* button : { pair.large, pair.small }) {
      if (!button) continue;
      button->setDelegate(this);
      // pressedPopupButton reads the type back from this tag, so the tag of a popup button must
      // not be used for anything else.
      button->setTag(type);
    }
  }
  // Default colours, for types whose picture has not been chosen: blue for negative, neutral and
  // kPos0, red for kPos3. For neutral only the large button gets one. The positive button keeps
  // the picture from its layout.
  if (!m_colorSetNegative) setButtonColorBlue(kNegative);
  if (!m_colorSetNeutral && m_neutralButton) {
    m_neutralButton->setButtonTexture(texture(kBlue.large));
    m_neutralButton->setButtonFont(kButtonFont);
  }
  if (!m_colorSetPos0 && m_pos0Button) setButtonColorBlue(kPos0);
  if (!m_colorSetPos3 && m_pos3Button) setButtonColorRed(kPos3);
}

void CCBPartsPopupMaster::endPopup() {
  // The delegate is called before m_webView is read, so a web view it sets up during this call is
  // made visible by the next line too.
  if (m_delegate) m_delegate->endPopupAnimation(this);
  if (m_webView) m_webView->setVisible(true);
}

// ---- answers ----

void CCBPartsPopupMaster::pressedPopupButton(CCBPartsPopupButton* button) {
  // The sound plays before the checks, so even a button with an unknown tag is heard though
  // nothing else happens.
  SoundManager::sharedSoundManager()->playSe(kButtonSound, false);
  if (!button) return;
  switch (button->getTag()) {
    case kPositive: pressedPositiveButton(); break;
    case kNegative: pressedNegativeButton(); break;
    case kNeutral: pressedNeutralButton(); break;
    case kPos0: pressedPos0Button(); break;
    case kPos1: pressedPos1Button(); break;
    case kPos2: pressedPos2Button(); break;
    case kPos3: pressedPos3Button(); break;
    default: break;
  }
}

// Closing is started first and the delegate told second. removePopup only starts an animation, so
// the popup is still alive and attached during the delegate's call. With the close flag off the
// popup stays open until something else closes it.
void CCBPartsPopupMaster::pressedPositiveButton() {
  if (m_positiveCloseFlag) removePopup(kPositive);
  if (m_delegate) m_delegate->pressedPopupPositiveButton(this);
}

void CCBPartsPopupMaster::pressedNegativeButton() {
  if (m_negativeCloseFlag) removePopup(kNegative);
  if (m_delegate) m_delegate->pressedPopupNegativeButton(this);
}

void CCBPartsPopupMaster::pressedNeutralButton() {
  if (m_neutralCloseFlag) removePopup(kNeutral);
  if (m_delegate) m_delegate->pressedPopupNeutralButton(this);
}

// The kPos buttons have no close flag: a press on any of the four starts closing before the
// delegate hears of it.
void CCBPartsPopupMaster::pressedPos0Button() {
  removePopup(kPos0);
  if (m_delegate) m_delegate->pressedPopupPos0Button(this);
}

void CCBPartsPopupMaster::pressedPos1Button() {
  removePopup(kPos1);
  if (m_delegate) m_delegate->pressedPopupPos1Button(this);
}

void CCBPartsPopupMaster::pressedPos2Button() {
  removePopup(kPos2);
  if (m_delegate) m_delegate->pressedPopupPos2Button(this);
}

void CCBPartsPopupMaster::pressedPos3Button() {
  removePopup(kPos3);
  if (m_delegate) m_delegate->pressedPopupPos3Button(this);
}

bool CCBPartsPopupMaster::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) {
  // With m_screenClickEnable a touch that no earlier handler took closes the popup as kNeutral.
  // The delegate's neutral-button method is not called; it learns of this through
  // endRemovePopupAnimation alone.
  if (m_screenClickEnable) removePopup(kNeutral);
  // Claiming the touch, whether or not it closes the popup, keeps it from the screen below.
  return true;
}

// Table events are passed on with the popup itself as first argument, so a delegate serving
// several popups can tell which one they came from.
void CCBPartsPopupMaster::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
  if (m_delegate) m_delegate->getCellTouched(this, table, cell);
}

void CCBPartsPopupMaster::pressedCellButtonIdx(int index) {
  if (m_delegate) m_delegate->pressedPopupCellButtonIdx(this, index);
}

void CCBPartsPopupMaster::pressedPopupCellButtonUserGiftId(const std::string& userGiftId) {
  if (m_delegate) m_delegate->pressedPopupCellButtonUserGiftId(this, userGiftId);
}

void CCBPartsPopupMaster::moreLoadCellTouched(CCTableView* table, CCTableViewCell* cell) {
  if (m_delegate) m_delegate->pressedPopupMoreTableCellTouched(this, table, cell);
}

// Passes the tag of the page now shown, so a delegate can give the same header button a different
// meaning on each page.
void CCBPartsPopupMaster::pressedHeaderButton(CCObject* /*sender*/, unsigned int /*event*/) {
  if (m_delegate) m_delegate->pressedHeaderButton(this, getContainerTag());
}

void CCBPartsPopupMaster::pressedBackButton(CCObject* /*sender*/, unsigned int /*event*/) { backContainer(); }

// ---- closing ----

void CCBPartsPopupMaster::removePopup(PopupButtonType type) {
  // Lets one closing run at a time: a second press while the frame shrinks returns here, and the
  // type of the first press is kept.
  if (!m_readyToClose) return;
  // Stored because the end callback takes no arguments; endRemoveAnimation hands it to the
  // delegate.
  m_pressedButtonType = type;
  m_readyToClose = false;
  setScale(1.0f);
  // The web view is hidden at once, before the frame starts to shrink; onExit removes it later.
  if (m_webView) m_webView->setVisible(false);
  SoundManager::sharedSoundManager()->playSeWithDelay(kCloseSound, kCloseSoundDelay);
  if (m_customContentNode && m_customContainer) {
    m_customContainer->removeChild(m_customContentNode, true);
    // Cleared so the same node is not removed again by a later close.
    m_customContentNode = nullptr;
  }
  CCCallFunc* end = CCCallFunc::create(this, callfunc_selector(&CCBPartsPopupMaster::endRemoveAnimation));
  if (!m_frameImage) {
    // Run as an action even without a frame to animate, so the removal happens on a later step and
    // not inside the button press that asked for it.
    runAction(end);
    return;
  }
  m_frameImage->runAction(CCSequence::create(CCScaleTo::create(kCloseOvershootTime, kOvershootScale),
                                             CCScaleTo::create(kCloseShrinkTime, kOpenScale), end, nullptr));
}

void CCBPartsPopupMaster::endRemoveAnimation() {
  // Allows the next close, for a popup object that its owner keeps and shows again.
  m_readyToClose = true;
  // Kept alive until the delegate has heard of the end, whatever the parent held.
  retain();
  // A running popup gets its onExit within this call. The delegate hears of the end only after the
  // touch priority is given back, so it can open another popup from there.
  removeFromParentAndCleanup(true);
  if (m_delegate) m_delegate->endRemovePopupAnimation(this, m_pressedButtonType);
  // Balances the retain above but puts off the release, so the object is not deleted while its own
  // method is still running.
  autorelease();
}

// Closes the popup from code, looking like a press on the positive button: the visible one turns
// grey, and after kPressButtonDelay the closing starts. The delegate's pressed methods are not
// called, only endRemovePopupAnimation.
void CCBPartsPopupMaster::setPressButton(int type) {
  for (CCBPartsPopupButton* button : { m_positiveButton.get(), m_positiveSmallButton.get() }) {
    if (button && button->isVisible()) button->setColor(kPressedGrey);
  }
  // Zero or a negative value keeps the type stored earlier. closeByPressButton reads the member
  // when the delay is over.
  if (type > 0) m_pressedButtonType = static_cast<PopupButtonType>(type);
  runAction(CCSequence::create(CCDelayTime::create(kPressButtonDelay),
                               CCCallFunc::create(this, callfunc_selector(&CCBPartsPopupMaster::closeByPressButton)),
                               nullptr));
}

void CCBPartsPopupMaster::closeByPressButton() { removePopup(m_pressedButtonType); }

// ---- contents ----

void CCBPartsPopupMaster::showContainer(CCNode* node) {
  if (!m_scrollView || !node) return;
  // The scroll view lets go of the container it held. Pages that are to be shown again stay alive
  // because the history array retains them.
  m_scrollView->setContainer(node);
}

void CCBPartsPopupMaster::scrollToTop() {
  if (!m_scrollView || !m_scrollView->getContainer()) return;
  const float viewHeight = m_scrollView->getViewSize().height;
  const float contentHeight = m_scrollView->getContainer()->getContentSize().height;
  // The offset counts from the bottom, so the top is reached at view height minus content height.
  // A view of 300 with content of 500 gives -200; content of 200 gives 100, which puts short
  // content at the upper edge.
  m_scrollView->setContentOffset(CCPoint(0, viewHeight - contentHeight), false);
  // Content that fits, including one exactly as high as the view, cannot be dragged.
  m_scrollView->setTouchEnabled(viewHeight < contentHeight);
}

// Makes `node` the only page, so there is nothing to go back to. To stack a page on the present
// one use nextContainer. A null node leaves the content and the history untouched.
void CCBPartsPopupMaster::setContainer(CCNode* node) {
  if (!node) return;
  m_containerHistory->removeAllObjects();
  m_containerHistory->addObject(node);
  showContainer(node);
  scrollToTop();
}

// Moves the page to x 0 with an easing-out slide. A positive `fromX` brings it in from the right,
// as nextContainer does, a negative one from the left, as backContainer does.
void CCBPartsPopupMaster::slideIn(CCNode* node, float fromX) {
  node->setPosition(CCPoint(fromX, 0));
  node->runAction(CCSequence::create(
      CCEaseOut::create(CCMoveTo::create(kContainerSlideTime, CCPoint(0, 0)), kContainerSlideEaseRate),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPopupMaster::endNextAnimation)), nullptr));
}

void CCBPartsPopupMaster::nextContainer(CCNode* node, bool replaceLast) {
  if (!node || !m_scrollView) return;
  showContainer(node);
  slideIn(node, m_scrollView->getViewSize().width);
  // Decides whether the page being left can be returned to. With a history of A, B and a new page
  // C, replacing gives A, C and a later back leads to A; otherwise it is A, B, C and back leads to
  // B.
  if (replaceLast && m_containerHistory->count() > 0) m_containerHistory->removeLastObject();
  m_containerHistory->addObject(node);
}

void CCBPartsPopupMaster::endNextAnimation() {
  // Takes the page from the top of the history, not from the finished slide, so the newest page is
  // shown if another was pushed in the meantime.
  if (m_containerHistory->count() > 0) showContainer(static_cast<CCNode*>(m_containerHistory->lastObject()));
  updateBackButton();
}

void CCBPartsPopupMaster::updateBackButton() {
  if (!m_backButton) return;
  // The first page has nothing below it, so the button needs at least two entries. It is disabled
  // as well as hidden, so it cannot be pressed unseen.
  const bool more = m_containerHistory->count() > 1;
  m_backButton->setEnabled(more);
  m_backButton->setVisible(more);
}

void CCBPartsPopupMaster::backContainer() {
  if (m_containerHistory->count() < 2 || !m_scrollView) return;
  // The entry under the top one. With a history of A, B the index is 0 and A slides in; removing
  // the last entry below then leaves A alone.
  auto* below = static_cast<CCNode*>(m_containerHistory->objectAtIndex(m_containerHistory->count() - 2));
  // Held until the end of the method, because the delegate called below may itself change the
  // pages or the history.
  below->retain();
  showContainer(below);
  slideIn(below, -m_scrollView->getViewSize().width);
  m_containerHistory->removeLastObject();
  // Told after the history has been shortened, and with the tag of the page returned to, not of
  // the one left.
  if (m_delegate) m_delegate->pressedBackButton(this, below->getTag());
  updateBackButton();
  below->release();
}

CCNode* CCBPartsPopupMaster::getContainer() const { return m_scrollView ? m_scrollView->getContainer() : nullptr; }

void CCBPartsPopupMaster::setCustomContainer(CCNode* node) {
  if (!m_customContainer || !node) return;
  m_customContainer->addChild(node);
  // Remembered so removePopup can take it out before the frame starts to shrink.
  m_customContentNode = node;
}

// Shows a plain text page, either as the only page or, with `asNext`, slid in over the present
// one. `tag` and `replaceLast` count only with `asNext`. If the part cannot be loaded the content
// stays as it was.
void CCBPartsPopupMaster::setDefaultContainer(const char* text, bool asNext, bool replaceLast, int tag) {
  CCNode* container = Util::loadCustomParts("CCBPartsPopupContainer", CCBPartsPopupContainerBuilderLoader::loader());
  if (!container) return;
  if (asNext) {
    container->setTag(tag);
    nextContainer(container, replaceLast);
  } else {
    setContainer(container);
  }
  // Has to follow the container change, because setContainerString writes into whichever container
  // is shown.
  setContainerString(text);
}

void CCBPartsPopupMaster::setContainerString(const char* text) {
  setContainerString(text, kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter, kWhite);
}

void CCBPartsPopupMaster::setContainerString(const char* text, CCTextAlignment horizontal,
                                             CCVerticalTextAlignment vertical, const ccColor3B& color) {
  auto* container = dynamic_cast<CCBPartsPopupContainer*>(getContainer());
  // Does nothing when the page is a table or another node. The test also covers a missing scroll
  // view, for which getContainer gives null, so m_scrollView can be used below.
  if (!container) return;
  container->setContentSize(m_scrollView->getViewSize());
  container->setString(text ? text : "");
  container->setFontColor(color);
  container->setLabelAlignment(horizontal, vertical);
  // Works from the container's height, so it comes after the size and text have been set.
  scrollToTop();
  m_scrollView->setContentSize(m_scrollView->getContentSize());
}

void CCBPartsPopupMaster::setContainerFontColor(const ccColor3B& color) {
  if (auto* container = dynamic_cast<CCBPartsPopupContainer*>(getContainer())) container->setFontColor(color);
}

// Null unless a text page is shown. The label belongs to that page, so fetch it again after
// changing pages.
CCLabelTTF* CCBPartsPopupMaster::getContainerStringLabel() const {
  auto* container = dynamic_cast<CCBPartsPopupContainer*>(getContainer());
  return container ? container->getCenterText() : nullptr;
}

// The tag is how the delegate recognises this page in pressedHeaderButton and, when it is returned
// to, in pressedBackButton.
void CCBPartsPopupMaster::setContainerTag(int tag) {
  if (CCNode* container = getContainer()) container->setTag(tag);
}

int CCBPartsPopupMaster::getContainerTag() const {
  CCNode* container = getContainer();
  return container ? container->getTag() : kCCNodeTagInvalid;
}

void CCBPartsPopupMaster::addChildFrameImage(CCNode* node) {
  if (m_frameImage && node) m_frameImage->addChild(node);
}

// Takes the opposite sense of setTouchEnabled. scrollToTop sets the same switch from the content's
// height, so call this after the content or its text has been set.
void CCBPartsPopupMaster::disableScroll(bool disabled) {
  if (m_scrollView) m_scrollView->setTouchEnabled(!disabled);
}

// ---- tables ----

CCBPartsListPopupTableView* CCBPartsPopupMaster::shownTable() const {
  // Null when the page shown is not a table, which makes the table setters below do nothing on
  // other pages.
  return dynamic_cast<CCBPartsListPopupTableView*>(getContainer());
}

CCBPartsListPopupTableView* CCBPartsPopupMaster::makeTable(const char* noDataText) {
  CCBPartsListPopupTableView* table = CCBPartsListPopupTableView::create();
  // Reads m_scrollView unchecked; both callers return early when there is none.
  table->setContentSize(m_scrollView->getViewSize());
  // Cell touches come to the popup's own handlers, which pass them on to the delegate.
  table->setDelegate(this);
  if (noDataText) table->setNoDataText(noDataText);
  return table;
}

void CCBPartsPopupMaster::setTableData(CCArray* data, CCBPartsListPopupTableView::TableCellType type,
                                       const char* noDataText) {
  if (!m_scrollView) return;
  // A table already on show is refilled in place, and the page history stays as it is. Only when
  // another kind of page is shown is a new table made, which then becomes the only page.
  if (CCBPartsListPopupTableView* table = shownTable()) {
    if (noDataText) table->setNoDataText(noDataText);
    table->setTableData(data, type);
    return;
  }
  CCBPartsListPopupTableView* table = makeTable(noDataText);
  showContainer(table);
  // Turned off so the outer scroll view does not take drags meant for the table.
  m_scrollView->setTouchEnabled(false);
  table->setTableData(data, type);
  m_containerHistory->removeAllObjects();
  m_containerHistory->addObject(table);
}

void CCBPartsPopupMaster::nextTableData(CCArray* data, CCBPartsListPopupTableView::TableCellType type, int tag,
                                        bool replaceLast, const char* noDataText) {
  if (!m_scrollView) return;
  // A null text becomes an empty one here, so the table's own message is replaced; setTableData
  // leaves that message alone in the same case.
  CCBPartsListPopupTableView* table = makeTable(noDataText ? noDataText : "");
  table->setTag(tag);
  table->setTableData(data, type);
  nextContainer(table, replaceLast);
  m_scrollView->setTouchEnabled(false);
}

void CCBPartsPopupMaster::reloadTable() {
  if (CCBPartsListPopupTableView* table = shownTable()) table->reloadTable();
}

void CCBPartsPopupMaster::setTableMaxCount(int count) {
  CCBPartsListPopupTableView* table = shownTable();
  if (!table) return;
  table->setTotalCount(count);
  // The cells are built again so that the new total takes effect.
  table->reloadTable();
}

void CCBPartsPopupMaster::setAuteMoreCell(bool more) {
  CCBPartsListPopupTableView* table = shownTable();
  if (!table) return;
  table->setPagedMore(more);
  table->reloadTable();
}

// ---- web views ----

CCRect CCBPartsPopupMaster::getWebViewRect() {
  if (!m_scrollView) return CCRect(0, 0, 0, 0);
  // The position is converted to world coordinates, because the web view is placed on the screen
  // and not under the scroll view's parent.
  const CCPoint origin = m_scrollView->getParent()
                             ? m_scrollView->getParent()->convertToWorldSpace(m_scrollView->getPosition())
                             : m_scrollView->getPosition();
  const CCSize view = m_scrollView->getViewSize();
  return CCRect(origin.x, origin.y, view.width, view.height);
}

void CCBPartsPopupMaster::placeWebView(const char* url, ZYWebViewDelegate* delegate, bool fullScreen) {
  if (!m_scrollView) return;
  const CCSize view = m_scrollView->getViewSize();
  // A fully transparent layer takes the place of the former page, so nothing shows in the area the
  // web view covers. It is not put into the history.
  showContainer(CCLayerColor::create(ccc4(0, 0, 0, 0), view.width, view.height));
  if (m_webView) {
    // One web view object serves the popup's whole life: the old view is taken down and the same
    // object shows the new address.
    m_webView->removeWebView();
  } else {
    // Created with a reference that the popup owns until its destructor, so it is not
    // autoreleased.
    m_webView = new ZYWebView();
    m_webView->init(false);
  }
  const CCRect rect = getWebViewRect();
  if (fullScreen) {
    // Full screen changes only the position, to x 0 and a fixed y. Width and height still come
    // from the scroll view.
    m_webView->showWebView(url ? url : "", 0, kFullScreenWebViewY, rect.size.width, rect.size.height);
  } else {
    // Tall screens add the same shift that onEnter applies to the header: with an origin at y 80
    // the view is placed at 80 plus kTallHeaderShift.
    const float y = rect.origin.y + (ScreenConst::isTallScreen() ? kTallHeaderShift : 0);
    m_webView->showWebView(url ? url : "", rect.origin.x, y, rect.size.width, rect.size.height);
  }
  // Passing null keeps a delegate set by an earlier call.
  if (delegate) m_webView->setDelegate(delegate);
}

void CCBPartsPopupMaster::setWebView(const char* url, ZYWebViewDelegate* delegate) { placeWebView(url, delegate, false); }

void CCBPartsPopupMaster::setWebViewForFullScreen(const char* url, ZYWebViewDelegate* delegate) {
  placeWebView(url, delegate, true);
}

void CCBPartsPopupMaster::removeOwnWebView() {
  if (!m_webView) return;
  // Takes down the view but keeps the object, so placeWebView can use it again and the destructor
  // still has its reference to release.
  m_webView->removeWebView();
}
