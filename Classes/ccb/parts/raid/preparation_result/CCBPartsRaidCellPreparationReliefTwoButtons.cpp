// @file The raid preparation's relief row.
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationReliefTwoButtons.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidPreparationRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace R = RaidPreparationRules;

namespace {

// Asks for help with the raid boss through two buttons, a confirmation popup and a server request.
// Either button ends in press(), which weighs the stored relief flags, remembers the request type
// and closing message, and opens a notice or a confirmation. OK in the confirmation sends the
// request through a RaidWork, whose answer comes back to this node as the delegate. The answer
// shows the remembered message and feeds new flags to setButtonEnable(), which the next press
// reads. Both flags start false, so setButtonEnable() has to run before a press can reflect the
// server's state.
const char* const kSource = "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationReliefTwoButtons";
constexpr const char* kClose = "閉じる";

// The popup goes on the running scene, not under this row. A null delegate means closing it
// reports nothing back.
void showNotice(const char* text, CCBPartsPopupMasterDelegate* delegate) {
  RaidCellSupport::addToRunningScene(PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, delegate));
}

}  // namespace

CCBPartsRaidCellPreparationReliefTwoButtons* CCBPartsRaidCellPreparationReliefTwoButtons::create(CCNode* parent,
                                                                                                CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellPreparationReliefTwoButtons>(parent, reader);
}

CCBPartsRaidCellPreparationReliefTwoButtons* CCBPartsRaidCellPreparationReliefTwoButtons::createFromCCB() {
  // The cast gives null when the layout's root is of another class, so callers check the result.
  return dynamic_cast<CCBPartsRaidCellPreparationReliefTwoButtons*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaidCellPreparationReliefTwoButtonsBuilderLoader::loader()));
}

CCBPartsRaidCellPreparationReliefTwoButtons::~CCBPartsRaidCellPreparationReliefTwoButtons() {
  // The RaidWork holds a plain pointer to this row, so it is cut here, before the members are
  // destroyed.
  if (m_raidWork) m_raidWork->setDelegate(nullptr);
}

void CCBPartsRaidCellPreparationReliefTwoButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // Must happen before the reader reaches a node of this class name, or the layout's buttons would
  // not be built by this loader.
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsRaidCellPreparationReliefTwoButtons::onEnter() {
  CCNode::onEnter();
  // Runs on each entry, after CCNode::onEnter() has entered the children. A button the layout
  // lacks stays null and is skipped.
  if (ccbButtonLeft_) ccbButtonLeft_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
  if (ccbButtonRight_) ccbButtonRight_->setTouchPriority(RaidCellRules::kListButtonTouchPriority);
}

SEL_CCControlHandler CCBPartsRaidCellPreparationReliefTwoButtons::onResolveCCBCCControlSelector(CCObject* target,
                                                                                               const char* name) {
  // Names aimed at another owner are turned down, as are unknown ones below. The trailing colon is
  // part of the name in the layout.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButtonLeft:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationReliefTwoButtons::pressedButtonLeft);
  }
  if (isMemberName(name, "pressedButtonRight:")) {
    return cccontrol_selector(&CCBPartsRaidCellPreparationReliefTwoButtons::pressedButtonRight);
  }
  return nullptr;
}

bool CCBPartsRaidCellPreparationReliefTwoButtons::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                            CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButtonLeft_")) return bindMember(ccbButtonLeft_, node, kSource);
  if (isMemberName(name, "ccbButtonRight_")) return bindMember(ccbButtonRight_, node, kSource);
  return false;
}

void CCBPartsRaidCellPreparationReliefTwoButtons::pressedButtonLeft(CCObject* /*sender*/, CCControlEvent /*event*/) {
  press(false);
}

void CCBPartsRaidCellPreparationReliefTwoButtons::pressedButtonRight(CCObject* /*sender*/, CCControlEvent /*event*/) {
  press(true);
}

void CCBPartsRaidCellPreparationReliefTwoButtons::press(bool circle) {
  // A left press with flags true and false asks reliefPress(false, true, false); a right press
  // changes only the first argument.
  const R::ReliefPress press = R::reliefPress(circle, m_reliefPossible, m_guildReliefPossible);
  // Type and message go into members because the popup and the server answer after this method has
  // returned.
  m_reliefType = press.type;
  m_sentMessage = press.sentMessage;
  if (!press.confirm) {
    // With no delegate, closing this notice cannot reach pressedPopupPositiveButton(), so a
    // refused press sends nothing.
    showNotice(press.message, nullptr);
    return;
  }
  RaidCellSupport::addToRunningScene(
      PopupUtil::doubleButtonPopup("OK", "キャンセル", press.message, PopupUtil::kSmallPopup, this));
}

void CCBPartsRaidCellPreparationReliefTwoButtons::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  // Created on the first OK and reused by later ones; the delegate is set before any request goes
  // out so the answer finds this row.
  if (!m_raidWork) {
    m_raidWork = std::make_unique<Work::RaidWork>();
    m_raidWork->setDelegate(this);
  }
  // The event and battle ids are read at the moment of OK, while the type is the one stored by the
  // press.
  m_raidWork->ApiRequestReliefrequestSend(Work::RaidWork::getRaidEventId(),
                                          Data::GameDataManager::sharedManager()->raidGameData().raidBattleId,
                                          static_cast<Work::eRaidRelieType>(m_reliefType));
}

void CCBPartsRaidCellPreparationReliefTwoButtons::getRaidReliefrequestSendApiCallback(bool /*accepted*/,
                                                                                     bool reliefPossible,
                                                                                     bool reliefPossibleGuild) {
  showNotice(m_sentMessage.c_str(), this);
  // After an answer of false and true, for example, the next left press is judged with those
  // values, not the ones it was confirmed with.
  setButtonEnable(reliefPossible, reliefPossibleGuild);
}

void CCBPartsRaidCellPreparationReliefTwoButtons::RaidWorkRequestErrorCallback(int /*status*/,
                                                                              std::string /*errorMessage*/) {
  // The stored flags and button images stay as they were before the request.
  showNotice(kNobodyText, this);
}

// Each image depends on both flags, so the two are renewed together even when one flag changed.
// Nothing is disabled here, which is why press() needs its notice branch.
void CCBPartsRaidCellPreparationReliefTwoButtons::setButtonEnable(bool reliefPossible, bool guildReliefPossible) {
  m_reliefPossible = reliefPossible;
  m_guildReliefPossible = guildReliefPossible;
  RaidCellSupport::setButtonImage(ccbButtonLeft_.get(), R::reliefLeftImage(reliefPossible, guildReliefPossible),
                                  CCControlStateDisabled);
  RaidCellSupport::setButtonImage(ccbButtonRight_.get(), R::reliefRightImage(reliefPossible, guildReliefPossible),
                                  CCControlStateDisabled);
}
