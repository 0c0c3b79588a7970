// @file The interior edit bar: its control types, trial mode, tap guard, commit and stock requests and their answers.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControl.h"

#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorInfo.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScale9Sprite.h"
#include "platform/RunningScene.h"

using namespace Zorvik::CCB::Parts;
using Delegate = CCBPartsVothInteriorControlDelegate;

namespace {

// Drives the button bar for one interior, from a tap to the server request and its answer. The
// owner supplies m_data and a control type; setControlType then shows the matching buttons, and
// pressedButton either opens a popup, tells the delegate or sends an edit. Commit and stock both
// go through sendRoomEdit, which remembers the request kind so that the answer can be reported
// with it. Trial mode changes the commit button: a press is then reported to the delegate but
// sends nothing until requesTrialInteriorId supplies an owned item.
const char* const kSource = "CCBPartsVothInteriorControl";

// Turns the bar's data into the request's record; the mirror state travels as reverseFlg.
Work::MinivothInterior placementOf(const TInteriorData& data) {
  Work::MinivothInterior interior;
  interior.positionX = data.positionX;
  interior.positionY = data.positionY;
  interior.userMinivothInteriorId = data.userMinivothInteriorId;
  interior.minivothInteriorId = data.minivothInteriorId;
  interior.positionType = data.positionType;
  interior.reverseFlg = data.mirror;
  return interior;
}

void addToScene(CCNode* popup) {
  // Between scenes there may be no running scene, and the popup is then not shown.
  if (CCScene* scene = RunningScene::scene()) scene->addChild(popup);
}

}  // namespace

CCBPartsVothInteriorControl* CCBPartsVothInteriorControl::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorControl>(parent, reader);
}

CCBPartsVothInteriorControl* CCBPartsVothInteriorControl::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorControl*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorControlBuilderLoader::loader()));
}

CCBPartsVothInteriorControl::CCBPartsVothInteriorControl() : m_work(std::make_unique<Work::MiniVothWork>()) {
  // The work object reports through a plain pointer to this bar, which the destructor has to
  // clear.
  m_work->setDelegate(this);
}

CCBPartsVothInteriorControl::~CCBPartsVothInteriorControl() {
  // The delegate slot is cleared just when it still points here, so another object that has taken
  // it over keeps it.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  m_work->setDelegate(nullptr);
}

bool CCBPartsVothInteriorControl::init() { return CCNode::init(); }

void CCBPartsVothInteriorControl::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Kept for the "in" and "out" timelines; becoming its delegate is what lets the bar remove
  // itself when "out" ends.
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsVothInteriorControl::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsVothInteriorControl::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors meant for another target are left to that target.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothInteriorControl::pressedButton);
  if (isMemberName(name, "touchGuardBtnClicked:")) {
    return cccontrol_selector(&CCBPartsVothInteriorControl::touchGuardBtnClicked);
  }
  if (isMemberName(name, "touchGuard2BtnClicked:")) {
    return cccontrol_selector(&CCBPartsVothInteriorControl::touchGuard2BtnClicked);
  }
  return nullptr;
}

bool CCBPartsVothInteriorControl::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Binding goes by the layout's names, so renaming a node there without changing this table
  // leaves its member empty. The rest of the class therefore checks members for null.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeSelect_")) return bindMember(m_selectNode, node, kSource);
  if (isMemberName(name, "ccbNodeMove_")) return bindMember(m_moveNode, node, kSource);
  if (isMemberName(name, "ccbBtnMove_")) return bindMember(m_move, node, kSource);
  if (isMemberName(name, "ccbBtnInfo_")) return bindMember(m_info, node, kSource);
  if (isMemberName(name, "ccbBtnStock_")) return bindMember(m_stock, node, kSource);
  if (isMemberName(name, "ccbBtnCancel_")) return bindMember(m_cancel, node, kSource);
  if (isMemberName(name, "ccbBtnReverse_")) return bindMember(m_reverse, node, kSource);
  if (isMemberName(name, "ccbBtnCommit_")) return bindMember(m_commit, node, kSource);
  if (isMemberName(name, "ccbSpriteReverse_")) return bindMember(m_reverseSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteCommit_")) return bindMember(m_commitSprite, node, kSource);
  if (isMemberName(name, "ccbBtnInteriorControlTouchGuard_")) return bindMember(m_guard, node, kSource);
  if (isMemberName(name, "ccbBtnInteriorControlTouchGuard2_")) return bindMember(m_guard2, node, kSource);
  return false;
}

void CCBPartsVothInteriorControl::onEnter() {
  CCNode::onEnter();
  const CCSize window = CCDirector::sharedDirector()->getWinSize();
  // Compares height to width: 1136 by 640 gives 1.775 and moves the bar down by 32, while 960 by
  // 640 gives 1.5 and leaves it in place.
  if (window.width > 0 && window.height / window.width > kTallScreenRatio) {
    setPositionY(getPosition().y - kTallScreenShift);
  }
  if (m_guard) m_guard->setTouchPriority(kGuardPriority);
  // Lower values get touches first, so one above the popup priority puts this guard directly
  // behind the popup's own controls and ahead of what lies further back.
  if (m_guard2) m_guard2->setTouchPriority(Util::getPopupToucnPriority() + 1);
}

void CCBPartsVothInteriorControl::completedAnimationSequenceNamed(const char* name) {
  // The null check must come first, as a std::string cannot be built from null. Removal may
  // release the last reference to the bar, so nothing may follow it here.
  if (name && std::string(name) == "out") removeFromParent();
}

// Null for a type outside the list and for a button the layout did not bind.
CCControlButton* CCBPartsVothInteriorControl::getButton(eBtnType type) const {
  switch (type) {
    case Delegate::kBtnMove: return m_move.get();
    case Delegate::kBtnInfo: return m_info.get();
    case Delegate::kBtnStock: return m_stock.get();
    case Delegate::kBtnCancel: return m_cancel.get();
    case Delegate::kBtnReverse: return m_reverse.get();
    case Delegate::kBtnCommit: return m_commit.get();
  }
  return nullptr;
}

// ---- control types

void CCBPartsVothInteriorControl::showCommitPicture(const char* normal, const char* disabled) {
  // The separate sprite lies outside the button's state handling, so it gets the normal picture
  // here and is shown or hidden by updateInteriorCommitBtn.
  if (m_commitSprite) showLookedUpImage(m_commitSprite.get(), normal);
  if (!m_commit) return;
  const struct {
    const char* image;
    CCControlState state;
  } looks[] = { { normal, CCControlStateNormal }, { normal, CCControlStateHighlighted }, { disabled, CCControlStateDisabled } };
  for (const auto& look : looks) {
    // A node can have one parent, so each state gets a sprite of its own even where the picture is
    // the same. A picture that cannot be created leaves that state's look as it was.
    if (CCScale9Sprite* sprite = CCScale9Sprite::create(look.image)) m_commit->setBackgroundSpriteForState(sprite, look.state);
  }
}

void CCBPartsVothInteriorControl::setControlType(int type) {
  // "in" plays on a change of type, not on a repeat. The bar starts as kControlSelect, so a first
  // call with that type plays nothing; after playOutAnime the type is kControlOut and the next
  // call with another type plays it.
  if (type != m_controlType && m_animationManager) m_animationManager->runAnimationsForSequenceNamed("in");
  m_controlType = type;
  auto show = [](CCNode* node, bool visible) {
    if (node) node->setVisible(visible);
  };
  if (type == kControlMoveMirror) {
    show(m_moveNode.get(), true);
    show(m_selectNode.get(), false);
    show(m_guard.get(), false);
    show(m_reverse.get(), true);
    show(m_reverseSprite.get(), true);
    // The choices below read m_data, so setInteriorData has to come before this call.
    if (m_data.isWall()) {
      show(m_reverse.get(), false);
      show(m_reverseSprite.get(), false);
    } else if (m_data.isFloor()) {
      MMinivothInterior master;
      // Floor items can forbid mirroring in their master record. If that record is not found, bad
      // stays false and mirroring is offered.
      const bool bad = Data::MiniVothDataWork().getMMinivothInterior(m_data.minivothInteriorId, &master) &&
                       master.reverseBadFlg != 0;
      if (m_reverse) m_reverse->setEnabled(!bad);
      show(m_reverseSprite.get(), !bad);
    }
    // Outside trial mode a fresh placement starts as committable. In trial mode both the
    // permission and the trial picture are kept as they are.
    if (!m_trialMode) {
      m_commitAllowed = true;
      showCommitPicture(kCommitImage, kCommitDisabledImage);
    }
    return;
  }
  if (type == kControlMove) {
    show(m_moveNode.get(), true);
    show(m_selectNode.get(), false);
    show(m_reverse.get(), false);
    show(m_reverseSprite.get(), false);
    return;
  }
  if (type == kControlSelect) {
    show(m_selectNode.get(), true);
    // The guard catches taps beside the buttons while selecting, and touchGuardBtnClicked turns
    // them into a cancel.
    show(m_guard.get(), true);
    show(m_moveNode.get(), false);
  }
}

void CCBPartsVothInteriorControl::setTrialMode() {
  m_trialMode = true;
  // Using the same picture for the disabled state keeps the trial look whatever state the button
  // is in.
  showCommitPicture(kTrialImage, kTrialImage);
}

void CCBPartsVothInteriorControl::updateInteriorCommitBtn(bool enabled) {
  // The switch has to come first: outside trial mode setControlType sets m_commitAllowed to true,
  // which would overwrite the value stored at the end.
  if (m_controlType != kControlMoveMirror) setControlType(kControlMoveMirror);
  // In trial mode the button stays as it is and the result is just recorded, to be read through
  // canInteriorCommit.
  if (!m_trialMode) {
    if (m_commit) m_commit->setEnabled(enabled);
    if (m_commitSprite) m_commitSprite->setVisible(enabled);
  }
  m_commitAllowed = enabled;
}

void CCBPartsVothInteriorControl::playOutAnime() {
  // Set directly rather than through setControlType, which would start "in". From here on
  // touchGuardBtnClicked ignores taps.
  m_controlType = kControlOut;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("out");
}

// ---- buttons

void CCBPartsVothInteriorControl::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // Drops a second press within 0.075 seconds, on whichever button of the bar, so a quick double
  // tap does not open two popups or send two edits.
  if (m_tapGuard) return;
  m_tapGuard = true;
  scheduleOnce(schedule_selector(&CCBPartsVothInteriorControl::clearTapGuard), kTapGuardSeconds);
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  // The layout's button tags must equal the eBtnType values; an unknown tag does nothing.
  const int tag = button->getTag();
  switch (tag) {
    case Delegate::kBtnStock:
      openStockConfirm();
      return;
    case Delegate::kBtnInfo:
      openInformation();
      return;
    case Delegate::kBtnCommit:
      // The delegate hears of the commit before m_data is read for the request, so data it sets
      // during this call is what gets sent.
      if (m_delegate) m_delegate->interiorControlBtnClickedCallback(Delegate::kBtnCommit);
      // In trial mode the request waits for requesTrialInteriorId, because the item on trial has
      // to be given an owned id first.
      if (!m_trialMode && m_commit && m_commit->isEnabled()) requestInteriorCommit(m_data);
      return;
    case Delegate::kBtnMove:
    case Delegate::kBtnCancel:
    case Delegate::kBtnReverse:
      if (m_delegate) m_delegate->interiorControlBtnClickedCallback(static_cast<eBtnType>(tag));
      return;
    default:
      return;
  }
}

void CCBPartsVothInteriorControl::clearTapGuard(float /*dt*/) { m_tapGuard = false; }

void CCBPartsVothInteriorControl::touchGuardBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The type is checked because kControlMove does not hide the guard, and a tap on it must not
  // cancel a move.
  if (m_controlType == kControlSelect && m_delegate) m_delegate->interiorControlBtnClickedCallback(Delegate::kBtnCancel);
}

// Swallows the touches under a popup; nothing of its own.
void CCBPartsVothInteriorControl::touchGuard2BtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {}

void CCBPartsVothInteriorControl::openStockConfirm() {
  // Passing this bar as delegate leads the confirmation to pressedPopupPositiveButton, which sends
  // the stock request.
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("片付ける", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // If the body's layout cannot be read, the popup is still shown, without a body.
  if (CCBPartsVothInteriorStockConfirm* body = CCBPartsVothInteriorStockConfirm::createFromCCB()) {
    body->setInteriorData(m_data.minivothInteriorId);
    popup->setContainer(body);
  }
  addToScene(popup);
}

void CCBPartsVothInteriorControl::openInformation() {
  // No delegate is passed, so this popup's buttons cannot reach pressedPopupPositiveButton and
  // stock the item.
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, nullptr);
  if (!popup) return;
  if (CCBPartsVothInteriorInfo* body = CCBPartsVothInteriorInfo::createFromCCB()) {
    body->setInteriorData(m_data.minivothInteriorId);
    popup->setContainer(body);
  }
  addToScene(popup);
}

void CCBPartsVothInteriorControl::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  Work::MinivothInterior stocked = placementOf(m_data);
  // Position 0, 0 means in stock; requestInteriorCommit likewise skips owned items whose positionX
  // is 0. The ids, position type and mirror state are sent unchanged.
  stocked.positionX = 0;
  stocked.positionY = 0;
  sendRoomEdit({ stocked }, Delegate::kRequestStock);
}

// ---- requests

void CCBPartsVothInteriorControl::sendRoomEdit(const std::vector<Work::MinivothInterior>& interiors,
                                               eInteriorControlRequestType kind) {
  m_work->ApiRequestRoomEdit(interiors);
  // The success and error answers do not say which edit they belong to, so the kind is kept here
  // for them.
  m_requestKind = kind;
}

void CCBPartsVothInteriorControl::requestInteriorCommit(const TInteriorData& data) {
  std::vector<Work::MinivothInterior> interiors { placementOf(data) };
  // A position of 1 or more is checked with the delegate, and a refusal sends nothing and leaves
  // trial mode on. With positionX 0 or without a delegate the check is skipped.
  if (data.positionX >= 1 && m_delegate && !m_delegate->checkInteriorCommit()) return;
  if (!data.isWall() && !data.isFloor()) {
    // A single-slot decoration: the one placed before goes back to stock in the same request.
    Data::MiniVothDataWork work;
    for (const IUserMinivothInterior& owned : work.getIUserMinivothInteriorList(Work::MyUserWork::getUserId())) {
      MMinivothInterior master;
      // Items in stock take up no slot, and without a master record the slot type cannot be
      // compared.
      if (owned.positionX == 0 || !work.getMMinivothInterior(owned.minivothInteriorId, &master)) continue;
      if (master.interiorPositionType != data.positionType) continue;
      Work::MinivothInterior previous;
      previous.userMinivothInteriorId = owned.userMinivothInteriorId;
      previous.minivothInteriorId = owned.minivothInteriorId;
      previous.positionType = data.positionType;
      interiors.push_back(previous);
      // One item per slot is enough. If the new lamp has position type 5 and an owned item of type
      // 5 has positionX 1, the request holds two records: the new one, then the old one.
      break;
    }
  }
  sendRoomEdit(interiors, Delegate::kRequestCommit);
  // Cleared after sending, so the next setControlType with kControlMoveMirror brings back the
  // normal commit picture.
  m_trialMode = false;
}

void CCBPartsVothInteriorControl::requesTrialInteriorId(const std::string& userMinivothInteriorId) {
  IUserMinivothInterior owned {};
  // The id must belong to an item the user owns; otherwise the failure is logged and nothing is
  // sent.
  if (!Data::MiniVothDataWork().getIUserMinivothInterior(userMinivothInteriorId.c_str(), &owned)) {
    engine::assertFailed(engine::formatLine("getIUserMinivothInterior fail minivothInteriroId.c_str() = %s ",
                                            userMinivothInteriorId.c_str()));
    return;
  }
  // Stored in m_data, not just in the request, so a later stock or commit refers to the owned item
  // too.
  m_data.userMinivothInteriorId = userMinivothInteriorId;
  requestInteriorCommit(m_data);
}

void CCBPartsVothInteriorControl::callbackApiRoomEdit() {
  const eInteriorControlRequestType kind = m_requestKind;
  // Reset before the delegate is told, so a new request started inside the callback keeps its own
  // kind.
  m_requestKind = Delegate::kRequestNone;
  if (m_delegate) m_delegate->interiorEditEndCallback(kind, false);
}

void CCBPartsVothInteriorControl::callbackApiError(int /*code*/, std::string message) {
  // The popup has no delegate: closing an error message must not count as confirming a stock
  // request.
  if (CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr)) {
    addToScene(popup);
  }
  // The second argument marks failure, so the delegate can tell this from the success answer.
  if (m_delegate) m_delegate->interiorEditEndCallback(m_requestKind, true);
}
