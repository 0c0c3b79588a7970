// @file The bond level-up animation with its skip button.
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeZv.h"

#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeZvDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/core/Util.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Adds a skip button and a one-call play to the plain animation. The object is its own base-class
// delegate: every end reaches endCardBelovedAnime here, which disables the button and passes the
// news to m_zvDelegate. Owners therefore listen through setZvDelegate, since calling setDelegate
// would replace that inner link.
const char* const kSource = "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeZv";
}  // namespace

CCBPartsCardBelovedUpAnimeZv* CCBPartsCardBelovedUpAnimeZv::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCardBelovedUpAnimeZv>(parent, reader);
}

CCBPartsCardBelovedUpAnimeZv* CCBPartsCardBelovedUpAnimeZv::createFromCCB() {
  // kLayout is inherited, so the same layout is read, but this loader makes the reader build the
  // button form.
  return dynamic_cast<CCBPartsCardBelovedUpAnimeZv*>(
      Util::loadCustomParts(kLayout, CCBPartsCardBelovedUpAnimeZvBuilderLoader::loader()));
}

// Drops the base's pointer to this object's delegate part, which is gone by the time the base
// destructor runs.
CCBPartsCardBelovedUpAnimeZv::~CCBPartsCardBelovedUpAnimeZv() { setDelegate(nullptr); }

bool CCBPartsCardBelovedUpAnimeZv::init() {
  if (!CCBPartsCardBelovedUpAnime::init()) return false;
  // The plain form's end comes here first, to be told in this form's own words.
  setDelegate(this);
  return true;
}

bool CCBPartsCardBelovedUpAnimeZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbCtlBtnSkip_")) return bindMember(m_skip, node, kSource);
  // Names other than the button's go to the base, which binds the card node and the gauge.
  return CCBPartsCardBelovedUpAnime::onAssignCCBMemberVariable(target, name, node);
}

SEL_CCControlHandler CCBPartsCardBelovedUpAnimeZv::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedSkip:")) return nullptr;
  return cccontrol_selector(&CCBPartsCardBelovedUpAnimeZv::pressedSkip);
}

void CCBPartsCardBelovedUpAnimeZv::setUserCardId(const char* userCardId) { createCard(userCardId); }

void CCBPartsCardBelovedUpAnimeZv::playBelovedUpAnim(int type) {
  // The result can be ignored: after a failure the timeline name is empty, so the next call
  // finishes at once and belovedAnimZvCallback arrives before this method returns. Points set with
  // setPoints must already be in place.
  initBelovedUpAnimation(type, true);
  playBelovedUpAnimation();
}

void CCBPartsCardBelovedUpAnimeZv::setButtonTouchPriority(int priority) {
  if (m_skip) m_skip->setTouchPriority(priority);
}

void CCBPartsCardBelovedUpAnimeZv::pressedSkip(CCObject* /*sender*/, CCControlEvent /*event*/) { skipAnimation(); }

void CCBPartsCardBelovedUpAnimeZv::endCardBelovedAnime() {
  if (m_skip) m_skip->setEnabled(false);
  if (m_zvDelegate) m_zvDelegate->belovedAnimZvCallback();
}
