// @file The serial-code screen (scene 10400).
#include "Classes/ccb/scene/serialCode/CCBSceneSerialCode.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CouponWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/CCBPartsCellSerialCode.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/IUserCoupon.h"
#include "data/work/CouponDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows coupon campaigns as a scrolling list and sends the code typed for one of them. One layout
// serves both views, and setMode switches between them by showing and hiding nodes. A tapped cell
// stores its campaign in m_selected, which the input view, the request's outcome and the finished
// state then read. The edit box callbacks trim the text and enable sending, and the send button
// passes the field's text to the coupon service. Success and known errors come back as popups.
const char* const kSource = "Classes/ccb/scene/serialCode/CCBSceneSerialCode";
const char* const kClose = "閉じる";
const char* const kFieldFont = "Helvetica-Bold";
constexpr int kFieldFontSize = 12;
const ccColor3B kFieldColor = { 54, 50, 41 };
// On a tall screen the title rises by 32 and the bottom button drops by 32, so the list gains 64
// in height and moves down 32. A list at y 100 with height 400 has its top at 500; afterwards it
// sits at 68 with height 464 and its top at 532, again 32 higher like the title.
constexpr float kTallShift = 32;
constexpr float kTallViewGrowth = 64;
constexpr float kListMargin = 10;

// This and the next two helpers accept null, so a node that the layout did not bind is skipped
// without a test at each call.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text);
}

void moveBy(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

// Takes the result of a popup factory directly: null is ignored, as is the absence of a running
// scene.
void addToRunningScene(CCNode* node) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (node && running) running->addChild(node);
}

}  // namespace

CCBSceneSerialCode* CCBSceneSerialCode::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneSerialCode>(parent, reader);
}

CCBSceneSerialCode::CCBSceneSerialCode() = default;

// The coupon service was given a pointer to m_answers and the edit box a pointer to this scene.
// Both are cleared so that a late answer or text event can't reach a destroyed object.
CCBSceneSerialCode::~CCBSceneSerialCode() {
  if (m_couponWork) m_couponWork->ClearCallBack();
  if (m_textField) m_textField->setDelegate(nullptr);
}

bool CCBSceneSerialCode::init() { return CCLayer::init(); }

// A layout reader can only build custom classes whose loaders are in its library, so the parts
// nested in this scene are registered here. Without a reader or library there is nothing to
// register with.
void CCBSceneSerialCode::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneSerialCode::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

// Buttons using this selector share one handler, which tells them apart by tag.
SEL_CCControlHandler CCBSceneSerialCode::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneSerialCode::pressedButton);
  return nullptr;
}

// The strings must match the member names in the layout letter for letter, including spellings
// such as "ccbPatrsHeader"; changing one here alone would leave that member unbound.
bool CCBSceneSerialCode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeTitle")) return bindMember(ccbNodeTitle, node, kSource);
  if (isMemberName(name, "ccbNodeUnderButton")) return bindMember(ccbNodeUnderButton, node, kSource);
  if (isMemberName(name, "ccbNodeTextForm")) return bindMember(ccbNodeTextForm, node, kSource);
  if (isMemberName(name, "ccbNodeTextFormBg")) return bindMember(ccbNodeTextFormBg, node, kSource);
  if (isMemberName(name, "ccbSpriteTextForm2")) return bindMember(ccbSpriteTextForm2, node, kSource);
  if (isMemberName(name, "ccbScale9SpriteTextForm")) return bindMember(ccbScale9SpriteTextForm, node, kSource);
  if (isMemberName(name, "ccbBMFontTitle")) return bindMember(ccbBMFontTitle, node, kSource);
  if (isMemberName(name, "ccbLabelCampaignName")) return bindMember(ccbLabelCampaignName, node, kSource);
  if (isMemberName(name, "ccbLabelInfoText1")) return bindMember(ccbLabelInfoText1, node, kSource);
  if (isMemberName(name, "ccbLabelInfoText2")) return bindMember(ccbLabelInfoText2, node, kSource);
  if (isMemberName(name, "ccbLabelFormText")) return bindMember(ccbLabelFormText, node, kSource);
  if (isMemberName(name, "ccbControlButtonBack")) return bindMember(ccbControlButtonBack, node, kSource);
  if (isMemberName(name, "ccbControlButtonUnder")) return bindMember(ccbControlButtonUnder, node, kSource);
  if (isMemberName(name, "ccbPatrsHeader")) return bindMember(ccbPatrsHeader, node, kSource);
  if (isMemberName(name, "ccbPatrsFooter")) return bindMember(ccbPatrsFooter, node, kSource);
  if (isMemberName(name, "ccbScrollView")) return bindMember(ccbScrollView, node, kSource);
  return false;
}

// The order matters: the view is resized before createList measures it, the campaigns are loaded
// before cells are made from them, and the text field exists before setMode touches it. The
// service and the field are kept if the scene is entered again.
void CCBSceneSerialCode::onEnter() {
  CCLayer::onEnter();
  CCLog("CCBSceneSerialCode: the serial codes open");
  if (!m_couponWork) m_couponWork = std::make_unique<Work::CouponWork>();
  if (ScreenConst::isTallScreen()) {
    moveBy(ccbNodeTitle.get(), kTallShift);
    moveBy(ccbNodeUnderButton.get(), -kTallShift);
    if (ccbScrollView) {
      CCSize view = ccbScrollView->getViewSize();
      view.height += kTallViewGrowth;
      ccbScrollView->setViewSize(view);
    }
    moveBy(ccbScrollView.get(), -kTallShift);
  }
  if (ccbScrollView) ccbScrollView->setDirection(kCCScrollViewDirectionVertical);
  m_campaigns = Data::CouponDataWork().getCouponCampaign();
  if (!m_textField) createTextField();
  createList();
  setMode(0);
}

// Needs the background node for its size and as its parent; without it the screen has no field,
// and the other methods check for that.
void CCBSceneSerialCode::createTextField() {
  if (!ccbNodeTextFormBg) return;
  // The layout's nine-slice sprite becomes the field's background.
  engine::RetainPtr<CCScale9Sprite> background(ccbScale9SpriteTextForm.get());
  // A node can have only one parent, so the sprite leaves the layout before the edit box takes it.
  // The local RetainPtr keeps it alive in between.
  if (background) background->removeFromParent();
  m_textField.reset(CCEditBox::create(ccbNodeTextFormBg->getContentSize(), background.get()));
  if (!m_textField) return;
  m_textField->setText("");
  m_textField->setAnchorPoint(ccp(0, 0));
  m_textField->setPosition(ccp(0, 0));
  m_textField->setFont(kFieldFont, kFieldFontSize);
  m_textField->setFontColor(kFieldColor);
  // From here on the begin and end callbacks below receive the editing events.
  m_textField->setDelegate(this);
  m_textField->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  m_textField->setInputMode(kEditBoxInputModeSingleLine);
  ccbNodeTextFormBg->addChild(m_textField.get());
}

// Builds a fresh container each time and hands it to the scroll view. A cell that can't be created
// is skipped and leaves no gap, since the height grows only for cells that were added.
void CCBSceneSerialCode::createList() {
  if (!ccbScrollView) return;
  const CCSize view = ccbScrollView->getViewSize();
  CCNode* container = CCNode::create();
  float stacked = 0;
  // Stacked upwards from the last campaign, so the first ends at the top.
  for (auto campaign = m_campaigns.rbegin(); campaign != m_campaigns.rend(); ++campaign) {
    CCBPartsCellSerialCode* cell = CCBPartsCellSerialCode::createFromCCB();
    if (!cell) continue;
    cell->setData(campaign->couponCampaignId, campaign->title);
    cell->setDelegate(this);
    cell->setPosition(ccp(kCellX, stacked));
    container->addChild(cell);
    stacked += cell->getContentSize().height + kCellGap;
  }
  container->setContentSize(CCSizeMake(view.width, stacked + kListMargin));
  ccbScrollView->setContainer(container);
  // Lines the top of the stack up with the top of the view. With a view 400 high and a stack of
  // 250, the container sits at 150; with a stack of 600 it sits at -200, and the first campaign is
  // visible in both cases.
  container->setPositionY(view.height - stacked);
  // Scrolling is on only when the stack is higher than the view, so a short or empty list stays
  // put.
  ccbScrollView->setTouchEnabled(stacked > view.height);
}

// True if the user has no record for this campaign, or if its type allows entering codes
// repeatedly even with one.
bool CCBSceneSerialCode::isSelectable(const MCouponCampaign& campaign) {
  IUserCoupon redeemed {};
  const bool done = Data::CouponDataWork().getIUserCoupon(&redeemed, Work::MyUserWork::getUserId(),
                                                           campaign.couponCampaignId);
  return !done || campaign.couponCodeType == kReenterableCodeType;
}

void CCBSceneSerialCode::setSendEnabled(bool enabled) {
  if (ccbControlButtonUnder) ccbControlButtonUnder->setEnabled(enabled);
}

// Mode 0 is the list and any other value the input form. The form is filled from m_selected, so
// that must be set before the call. m_listMode also tells the back button where to go.
void CCBSceneSerialCode::setMode(int mode) {
  m_listMode = mode == 0;
  if (ccbBMFontTitle) {
    ccbBMFontTitle->setPositionX(kTitleX);
    ccbBMFontTitle->setString(m_listMode ? "シリアルコード" : "シリアルコード入力");
  }
  show(ccbControlButtonBack.get(), true);
  show(ccbNodeUnderButton.get(), !m_listMode);
  show(ccbNodeTextForm.get(), !m_listMode);
  show(ccbScrollView.get(), m_listMode);
  // The rest prepares the input form, which the list doesn't show.
  if (m_listMode) return;
  show(ccbLabelFormText.get(), true);
  show(ccbSpriteTextForm2.get(), false);
  setText(ccbLabelCampaignName.get(), m_selected.title);
  setText(ccbLabelInfoText1.get(), "シリアルコードを入力してください");
  // The once-per-person notice would be untrue for campaigns that accept further codes, so their
  // second line is blank.
  setText(ccbLabelInfoText2.get(), m_selected.couponCodeType == kReenterableCodeType
                                       ? ""
                                       : "＊シリアルコードはお一人様につき一回のみ有効です");
  if (m_textField) {
    m_textField->setVisible(true);
    m_textField->setText("");
  }
  // The field has just been emptied, so there is nothing to send until editing ends with some
  // text.
  setSendEnabled(false);
}

// Turns the input form into its finished state: no field, no prompt, sending off. It must follow
// setMode(1), which shows the field and prompt and hides the sprite, and would undo this if called
// afterwards.
void CCBSceneSerialCode::changeInputEnd() {
  setText(ccbLabelInfoText1.get(), "シリアルコードの入力が完了しました");
  setSendEnabled(false);
  show(m_textField.get(), false);
  show(ccbSpriteTextForm2.get(), true);
  show(ccbLabelFormText.get(), false);
}

void CCBSceneSerialCode::pressedCellSerialCode(int couponCampaignId) {
  // A finger that dragged the list and lifted over a cell was scrolling, not choosing.
  if (ccbScrollView && ccbScrollView->isTouchMoved()) return;
  // Read again so that the id is looked up in the current campaigns. If it is no longer among
  // them, the loop ends without a match and the list stays open.
  m_campaigns = Data::CouponDataWork().getCouponCampaign();
  for (const MCouponCampaign& campaign : m_campaigns) {
    if (campaign.couponCampaignId != couponCampaignId) continue;
    m_selected = campaign;
    setMode(1);
    // An already redeemed one-time campaign still opens, but straight in its finished state.
    if (!isSelectable(campaign)) changeInputEnd();
    return;
  }
}

void CCBSceneSerialCode::editBoxEditingDidBegin(CCEditBox* editBox) {
  show(ccbLabelFormText.get(), false);
  if (editBox) editBox->setPosition(ccp(0, 0));
}

// Returns the text unchanged below the limit and otherwise its first kMaxCodeCharacters
// characters.
std::string CCBSceneSerialCode::limitCode(const std::string& text) {
  if (Util::wlen(text.c_str()) < kMaxCodeCharacters) return text;
  // substr counts bytes while the limit counts characters, so the limit is converted first. With a
  // limit of 4, five characters of three bytes each would be cut at byte 12; cutting at byte 4
  // would split the second one.
  return text.substr(0, static_cast<size_t>(Util::wlentobyte(text.c_str(), kMaxCodeCharacters)));
}

// Writes the shortened code back into the field, because the send button later reads the field
// itself. Empty text turns sending off again.
void CCBSceneSerialCode::editBoxEditingDidEnd(CCEditBox* editBox) {
  if (!editBox) return;
  const std::string code = limitCode(editBox->getText());
  setSendEnabled(!code.empty());
  editBox->setText(code.c_str());
}

void CCBSceneSerialCode::pressedButton(CCObject* sender, CCControlEvent) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  // The callbacks are set anew before each request. The screen doesn't change here; couponRedeemed
  // or couponError does that when the answer comes.
  if (node->getTag() == kButtonSend) {
    if (!m_couponWork || !m_textField) return;
    m_couponWork->SetCallback(&m_answers, nullptr, Work::couponworkdata_selector(&CouponAnswers::onData),
                              Work::couponworkerror_selector(&CouponAnswers::onError));
    m_couponWork->ApiRequestCouponInput(m_textField->getText());
    return;
  }
  if (node->getTag() != kButtonBack) return;
  // Back has two levels: from the input form it returns to the list, and from the list it leaves
  // for the previous scene.
  if (!m_listMode) return setMode(0);
  SceneManager::getInstance()->changeScene(SceneManager::getInstance()->getPreviousSceneId(), false);
}

// The popup has no delegate, so the form is updated at once and not when the popup closes. A
// one-time campaign goes to the finished state, while a repeatable one gets an empty field and
// waits for the next code.
void CCBSceneSerialCode::couponRedeemed(CCDictionary* /*answer*/) {
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, "入力完了しました。\nプレゼントはギフトに送りました。",
                                                 PopupUtil::kSmallPopup, nullptr));
  if (m_selected.couponCodeType != kReenterableCodeType) return changeInputEnd();
  if (m_textField) m_textField->setText("");
  setSendEnabled(false);
}

// Null means the code has no text of its own here, and couponError then shows no popup.
const char* CCBSceneSerialCode::errorText(int code) {
  switch (code) {
    case 22701: return "既に入力済みです。";
    case 22702: return "入力されたシリアルコードが\n正しくありません。";
    case 22703: return "既に他ユーザーが入力済みです。";
    case 22704: return "シリアルコードの有効期限が過ぎています。";
    default: return nullptr;
  }
}

// The field and the send button are left as they are, so a mistyped code can be corrected and sent
// again.
void CCBSceneSerialCode::couponError(int code, CCDictionary* /*answer*/) {
  const char* text = errorText(code);
  if (!text) return;
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, nullptr));
}
