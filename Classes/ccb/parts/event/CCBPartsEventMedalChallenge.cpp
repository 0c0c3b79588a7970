// @file A medal challenge row.
#include "Classes/ccb/parts/event/CCBPartsEventMedalChallenge.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/event/CCBPartsEventDelegate.h"
#include "Classes/ccb/parts/event/CCBPartsEventMedal.h"
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Builds a row of medals under a holder node and reports taps on the row's button together with an
// event id. The holder and title are bound while the layout loads, so the list and title are set
// after that. A tap reaches the page only once a delegate is set, and it carries whatever id
// setEventId stored last, or 0 if none was stored.
const char* const kSource = "jni/../../Classes/ccb/parts/event/CCBPartsEventMedalChallenge";
}  // namespace

CCBPartsEventMedalChallenge* CCBPartsEventMedalChallenge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventMedalChallenge>(parent, reader);
}

CCBPartsEventMedalChallenge* CCBPartsEventMedalChallenge::createFromCCB() {
  return dynamic_cast<CCBPartsEventMedalChallenge*>(
      Util::loadCustomParts(kLayout, CCBPartsEventMedalChallengeBuilderLoader::loader()));
}

void CCBPartsEventMedalChallenge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The button part's loader goes into the reader's own library, so the reader can build that part
  // when a layout names it. Without a reader or library there is nowhere to register it.
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsEventMedalChallenge::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedMedalChallenge:")) return nullptr;
  return cccontrol_selector(&CCBPartsEventMedalChallenge::pressedMedalChallenge);
}

bool CCBPartsEventMedalChallenge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeAddTarget_")) return bindMember(m_addTarget, node, kSource);
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_title, node, kSource);
  return false;
}

void CCBPartsEventMedalChallenge::setEventTopBoxInfoList(const std::vector<Work::EventTopBoxInfo>& list) {
  // Leaving here on an empty list also keeps the holder where it is.
  if (!m_addTarget || list.empty()) return;
  int width = 0;
  int placed = 0;
  for (const Work::EventTopBoxInfo& info : list) {
    CCBPartsEventMedal* medal = CCBPartsEventMedal::createFromCCB();
    // A medal that fails to load leaves no gap, because placed advances only for medals that were
    // added.
    if (!medal) continue;
    // The width is cut to a whole number before it is multiplied: at 50.6 the medals stand at 0,
    // 50 and 100.
    width = static_cast<int>(medal->getContentSize().width);
    medal->setPositionX(static_cast<float>(width * placed));
    medal->setEventTopBoxInfo(info);
    m_addTarget->addChild(medal);
    ++placed;
  }
  // Three medals 50 wide move the holder left by 75. The halving is done in integers, so three
  // medals 51 wide give 153 / 2 = 76. The move starts from the holder's current position and
  // earlier medals stay in it, so a row is meant to be filled once.
  m_addTarget->setPositionX(m_addTarget->getPositionX() - static_cast<float>(width * placed / 2));
}

void CCBPartsEventMedalChallenge::setTitle(const std::string& title) {
  if (m_title) m_title->setString(title.c_str());
}

void CCBPartsEventMedalChallenge::pressedMedalChallenge(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A drag that passes over the button must not open the medal page, so taps are dropped while the
  // page is dragged.
  if (!m_delegate || CCBPartsEventRankingInfo::isScrolled()) return;
  m_delegate->pressedEventMedalChallenge(m_eventId);
}

CCBPartsEventMedalChallenge::~CCBPartsEventMedalChallenge() = default;
