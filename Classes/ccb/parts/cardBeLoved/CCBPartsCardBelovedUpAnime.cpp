// @file The bond level-up animation.
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime.h"

#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Plays one of the layout's bond-up timelines for a card and reports the end to a delegate.
// setPoints has to come before initBelovedUpAnimation, which passes the stored points to the gauge
// and keeps the chosen timeline's name in m_timeline for playBelovedUpAnimation. A completed
// timeline, a skip and a play without a timeline all meet in finish, which moves the gauge to its
// final points and tells the delegate.
const char* const kSource = "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime";

// Clamps before the cast, because a negative int would wrap to a huge unsigned value: points(-1)
// is 0, points(25) is 25.
unsigned int points(int value) { return value > 0 ? static_cast<unsigned int>(value) : 0; }
}  // namespace

CCBPartsCardBelovedUpAnime::~CCBPartsCardBelovedUpAnime() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsCardBelovedUpAnime* CCBPartsCardBelovedUpAnime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCardBelovedUpAnime>(parent, reader);
}

CCBPartsCardBelovedUpAnime* CCBPartsCardBelovedUpAnime::createFromCCB() {
  return dynamic_cast<CCBPartsCardBelovedUpAnime*>(
      Util::loadCustomParts(kLayout, CCBPartsCardBelovedUpAnimeBuilderLoader::loader()));
}

void CCBPartsCardBelovedUpAnime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (reader->getCCNodeLoaderLibrary()) {
    // The reader can build the nested gauge by its class name only once this loader is registered.
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGaugeCardBeloved",
                                                           CCBPartsGaugeCardBelovedBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsCardBelovedUpAnime::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCard_")) return bindMember(m_nodeCard, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeCardBeloved_")) return bindMember(m_gauge, node, kSource);
  return false;
}

std::string CCBPartsCardBelovedUpAnime::timelineName(int type) {
  // Type 3 gives "BelovedUp3", while 4 and -1 both fall back to "BelovedUp0".
  if (type < 0 || type >= kTypeCount) type = 0;
  return "BelovedUp" + std::to_string(type);
}

bool CCBPartsCardBelovedUpAnime::createCard(const char* userCardId) {
  if (!m_nodeCard) return engine::assertFailedReturn(false, "キズナアニメのカードノードが無い");
  // Clearing the node first lets a second call replace the card instead of stacking another on
  // top.
  m_nodeCard->removeAllChildren();
  CCBPartsCardThumbnail* card = CCBPartsCardThumbnail::create();
  if (!card) return false;
  card->createCardWithUserCardIdToDetailCardData(userCardId ? userCardId : "");
  m_nodeCard->addChild(card);
  return true;
}

void CCBPartsCardBelovedUpAnime::setPoints(int before, int after, int max) {
  m_before = before;
  m_after = after;
  // A limit of zero or less becomes 1, so the gauge is not given an empty range.
  m_max = max > 0 ? max : 1;
}

bool CCBPartsCardBelovedUpAnime::initBelovedUpAnimation(int type, bool showGauge) {
  m_timeline = timelineName(type);
  if (m_gauge) {
    m_gauge->setVisible(showGauge);
    m_gauge->setPoint(points(m_before), points(m_after), points(m_max));
  }
  if (!m_animationManager || !m_animationManager->hasSequenceNamed(m_timeline.c_str())) {
    engine::errorLine("CCBPartsCardBelovedUpAnime: no timeline " + m_timeline);
    // An empty name makes a later playBelovedUpAnimation go straight to finish, so the delegate
    // still hears an end.
    m_timeline.clear();
    return false;
  }
  return true;
}

void CCBPartsCardBelovedUpAnime::playBelovedUpAnimation() {
  if (m_timeline.empty() || !m_animationManager) return finish();
  m_playing = true;
  setVisible(true);
  m_animationManager->runAnimationsForSequenceNamed(m_timeline.c_str());
}

void CCBPartsCardBelovedUpAnime::skipAnimation() {
  if (!m_playing) return;
  stopAllActions();
  finish();
}

void CCBPartsCardBelovedUpAnime::completedAnimationSequenceNamed(const char* name) {
  // The manager reports any sequence by name; only the chosen one may end the play, and a report
  // arriving after a skip is dropped because m_playing is already false.
  if (!m_playing || !name || m_timeline != name) return;
  finish();
}

void CCBPartsCardBelovedUpAnime::finish() {
  // Cleared before the delegate is told, so a skipAnimation call from inside the callback returns
  // at once instead of finishing twice.
  m_playing = false;
  if (m_gauge) m_gauge->setPoint(points(m_after), points(m_after), points(m_max));
  if (m_delegate) m_delegate->endCardBelovedAnime();
}
