// @file The communications a mini character can be given.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunication.h"

#include <vector>

#include "Classes/ccb/parts/miniVoth/VothCommunicationRules.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothComConfirmContainer.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectComCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Lays out the communications a character can be given as a row of cells and takes a chosen one
// through confirmation to the start request. The layout read must bind the scroll view before
// setCommunicationData builds the cells. From there control moves by callbacks: a tap stores the
// id and opens a popup, its positive button sends the request through m_work, and the answer
// arrives in callbackApiCommunicationExec or callbackApiError. The character id and the selected
// id carry the choice between these steps.
const char* const kSource = "CCBPartsVothSelectCommunication";

// With no scene running the popup is not added anywhere.
void addToScene(CCNode* popup) {
  if (CCScene* scene = RunningScene::scene()) scene->addChild(popup);
}

}  // namespace

CCBPartsVothSelectCommunication::CCBPartsVothSelectCommunication() : m_work(std::make_unique<Work::MiniVothWork>()) {
  m_work->setDelegate(this);
}

CCBPartsVothSelectCommunication::~CCBPartsVothSelectCommunication() {
  // Undoes the registration made in the constructor, so that the work does not call back into a
  // list being destroyed.
  m_work->setDelegate(nullptr);
  // The manager is not owned and may have been given another delegate since the load, so only this
  // list's own registration is withdrawn.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsVothSelectCommunication* CCBPartsVothSelectCommunication::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothSelectCommunication>(parent, reader);
}

CCBPartsVothSelectCommunication* CCBPartsVothSelectCommunication::createFromCCB() {
  return dynamic_cast<CCBPartsVothSelectCommunication*>(
      Util::loadCustomParts(kLayout, CCBPartsVothSelectCommunicationBuilderLoader::loader()));
}

void CCBPartsVothSelectCommunication::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The reader can build a custom class in the layout only from a loader registered under its
  // name; the view bound to m_scrollView depends on this one.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsScrollTemplateView",
                                                         CCBPartsScrollTemplateViewBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothSelectCommunication::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothSelectCommunication::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                   const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothSelectCommunication::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBPartsVothSelectCommunication::completedAnimationSequenceNamed(const char* name) {
  // Taps are ignored until the first timeline ends; from then on the flag stays set.
  m_ready = true;
  // Removal from the parent may release the last reference to this list, so nothing may touch a
  // member after it. The null test must precede the std::string, which cannot be built from a null
  // pointer.
  if (name && std::string(name) == "out") removeFromParent();
}

void CCBPartsVothSelectCommunication::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

void CCBPartsVothSelectCommunication::playInAnime() { play("in"); }

void CCBPartsVothSelectCommunication::playOutAnime() { play("out"); }

// Builds a fresh container on each call and hands it to the scroll view, so cells of an earlier
// character are not mixed with the new ones. The id and character are stored before the view is
// checked, as the request and the start effect need them later.
void CCBPartsVothSelectCommunication::setCommunicationData(int minivothCharacterId, CCBPartsVothChara* chara) {
  if (!chara) {
    engine::assertFailed("charaNode is NULL");
    return;
  }
  m_minivothCharacterId = minivothCharacterId;
  m_chara = chara;
  if (!m_scrollView) return;
  const bool absent = MiniVothUtil::isAbsentCharacter(minivothCharacterId);
  const std::vector<Data::TVothCommunication> rows = MiniVothUtil::getCommunicationList(minivothCharacterId, absent);
  const int count = static_cast<int>(rows.size());
  const CCSize view = m_scrollView->getViewSize();
  m_container = engine::RetainPtr<CCNode>(CCNode::create());
  // The height equals the view's, so the content can exceed the view in width only.
  m_container->setContentSize(CCSize(VothCommunicationRules::containerWidth(count, view.width), view.height));
  const std::vector<float> xs = VothCommunicationRules::cellXs(count);
  for (int index = 0; index < count; ++index) {
    CCBPartsVothSelectComCell* cell = CCBPartsVothSelectComCell::createFromCCB();
    // A cell that cannot be created leaves a gap: positions go by row index, so the other cells
    // stay where they belong.
    if (!cell) continue;
    cell->setCommunication(rows[index]);
    cell->setDelegate(this);
    cell->setPosition(CCPoint(xs[index], VothCommunicationRules::kCellY));
    // Earlier cells get the higher z-order, so an earlier one is drawn over a later one where they
    // overlap. With three rows the orders are 3, 2 and 1.
    m_container->addChild(cell, count - index);
  }
  m_scrollView->setContainer(m_container.get());
  m_scrollView->setDirection(VothCommunicationRules::scrolls(count) ? kCCScrollViewDirectionHorizontal
                                                                      : kCCScrollViewDirectionNone);
  m_scrollView->setContentOffset(CCPoint(0, 0), false);
}

void CCBPartsVothSelectCommunication::pressedSelectComCell(int communicationId) {
  if (!m_ready) return;
  // The view's drag flag drops when the finger lifts, before the cell hears it; a touch that moved
  // past the threshold is a drag too.
  if (m_scrollView && (m_scrollView->isDragging() || m_scrollView->isMoved())) return;
  // The popup's callback carries no communication id, so the choice is kept here for
  // pressedPopupPositiveButton to send.
  m_selectedCommunicationId = communicationId;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsVothComConfirmContainer* body = CCBPartsVothComConfirmContainer::createFromCCB()) {
    body->setData(CCBPartsVothComConfirmContainer::kTypeStart, communicationId, m_minivothCharacterId,
                  MiniVothUtil::isAbsentCharacter(m_minivothCharacterId), 0);
    popup->setContainer(body);
  }
  addToScene(popup);
}

void CCBPartsVothSelectCommunication::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  m_work->ApiRequestCommunicationExec(m_minivothCharacterId, m_selectedCommunicationId);
}

void CCBPartsVothSelectCommunication::callbackApiCommunicationExec() {
  SoundManager::sharedSoundManager()->playSe(kStartSe, false);
  if (m_chara) {
    m_chara->startCommunicationEffect();
    // An absent character gets the start effect but no voice; for others an id of 0 or less means
    // there is nothing to play.
    if (!MiniVothUtil::isAbsentCharacter(m_minivothCharacterId)) {
      const int voice =
          MiniVothUtil::getCommunicationVothVoiceId(false, m_selectedCommunicationId, m_minivothCharacterId, false);
      if (voice > 0) m_chara->playVothVoiceAction(voice, CCBPartsVothCharaSerif::kTypeSmall);
    }
  }
  // Told last, after the sound and the character's effect have been started, and also when no
  // character is set.
  if (m_delegate) m_delegate->showVothDetail();
}

void CCBPartsVothSelectCommunication::callbackApiError(int /*code*/, std::string message) {
  // The popup gets no delegate, so closing it does not reach pressedPopupPositiveButton and cannot
  // send the request again. The list stays up, and another try starts with a new tap.
  if (CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr)) {
    addToScene(popup);
  }
}
