// @file The school map's appointment list button with its badge.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"

#include <cstdio>

#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapAppointmentCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows how many appointments are due and opens the list of them on a press. Reading the layout
// binds the button, badge and label and connects the animation manager; initBadge then copies the
// appointments from the game data and counts the due ones. A press goes through pressedButton to
// createAppointmentStudentsPopUp, which runs initBadge again, so the rows and the badge come from
// the same fresh copy. The owner has to call initBadge once for the first count, since loading
// does not.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon";
// Indexed by eAnimeType, so the order must follow the enum; the null entry stands for kAnimeNone
// and must not reach the animation manager.
const char* const kAnimeNames[] = { nullptr, "ScaleIn", "FadeIn", "FadeOut" };

}  // namespace

CCBPartsSchoolMapAppointmentListIcon* CCBPartsSchoolMapAppointmentListIcon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapAppointmentListIcon>(parent, reader);
}

CCBPartsSchoolMapAppointmentListIcon* CCBPartsSchoolMapAppointmentListIcon::createFromCCB(const char* layout) {
  return dynamic_cast<CCBPartsSchoolMapAppointmentListIcon*>(
      Util::loadCustomParts(kLayout, layout, CCBPartsSchoolMapAppointmentListIconBuilderLoader::loader()));
}

CCBPartsSchoolMapAppointmentListIcon::~CCBPartsSchoolMapAppointmentListIcon() {
  // The manager was given this object as its delegate in onLoadCCB; without the reset it could
  // call back into a destroyed object.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsSchoolMapAppointmentListIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader m_animationManager stays null, and playAnimation then does nothing.
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // Registers the row's class with this reader's library, so a layout read with that library can
  // contain appointment cells.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsSchoolMapAppointmentCell",
                                                         CCBPartsSchoolMapAppointmentCellBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsSchoolMapAppointmentListIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapAppointmentListIcon::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Answers only for selectors aimed at this object; null leaves others unresolved.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsSchoolMapAppointmentListIcon::pressedButton);
  return nullptr;
}

bool CCBPartsSchoolMapAppointmentListIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbControlButtonBadge")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbNodeAppointmentBadge")) return bindMember(m_badge, node, kSource);
  if (isMemberName(name, "ccbLabelAppointmentComplete")) return bindMember(m_badgeLabel, node, kSource);
  return false;
}

void CCBPartsSchoolMapAppointmentListIcon::setTouchEnabled(bool enabled) {
  if (!m_button) return;
  m_button->setTouchEnabled(enabled);
  m_button->setEnabled(enabled);
}

void CCBPartsSchoolMapAppointmentListIcon::initBadge() {
  m_maxCount = Data::CommonDataWork::getMConfigValueInt("APPOINTMENT_ACCEPT_MAX_COUNT");
  const Data::SchoolMapGameData* record = Data::GameDataManager::sharedManager()->getSchoolMapGameData();
  // A missing record counts as no appointments, which hides the badge.
  m_appointments = record ? record->appointmentList : std::vector<Work::MapAppointment>();
  m_dueCount = Work::SchoolPlaceRules::countDueAppointments(m_appointments, ZelvothTime::sharedTime()->getNowTimeJST());
  if (m_badge) m_badge->setVisible(m_dueCount > 0);
  // With nothing due the label keeps its earlier text, as the badge has just been hidden.
  if (m_dueCount < 1 || !m_badgeLabel) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", m_dueCount);
  m_badgeLabel->setString(text);
}

void CCBPartsSchoolMapAppointmentListIcon::playAnimation(eAnimeType type) {
  // Checked before the table is indexed: valid values are 1 to 3, so both the null entry and
  // values past the end are refused.
  if (type <= kAnimeNone || type > kAnimeFadeOut || !m_animationManager) return;
  m_animationManager->runAnimationsForSequenceNamed(kAnimeNames[type]);
}

void CCBPartsSchoolMapAppointmentListIcon::createAppointmentStudentsPopUp() {
  // Must come before the row count, because it refills m_appointments.
  initBadge();
  const int rows = static_cast<int>(m_appointments.size());
  CCNode* container = CCNode::create();
  // Three appointments give 15 + 70 * 3 = 225. An empty list still opens, with a container 15
  // high.
  container->setContentSize(CCSizeMake(kListWidth, kListMargin + kRowHeight * rows));
  for (int i = 0; i < rows; ++i) {
    CCBPartsSchoolMapAppointmentCell* cell = CCBPartsSchoolMapAppointmentCell::createFromCCB();
    // A cell that fails to load leaves its place blank, since height and positions depend on the
    // index and not on the cells made.
    if (!cell) continue;
    cell->initAppointment(m_appointments[i]);
    // y grows upwards, so the first appointment gets the highest place: with three rows the cells
    // stand at 140, 70 and 0, and the margin of 15 remains above the top one.
    cell->setPosition(ccp(0, (rows - 1 - i) * kRowHeight));
    container->addChild(cell);
  }
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup("閉じる", kListTitle, "", PopupUtil::kLargeHeaderPopup, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  // The container is autoreleased, so leaving here without attaching it needs no cleanup.
  if (!popup || !running) return;
  popup->setContainer(container);
  running->addChild(popup);
}

void CCBPartsSchoolMapAppointmentListIcon::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  createAppointmentStudentsPopUp();
}
