// @file The gain banners.
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutoku.h"

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutokuDelegate.h"
#include "Classes/ccb/parts/dice/DiceDigitSprites.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills the gain banner with a number or a card and runs the timeline that belongs to it. The two
// number banners share one path: the layout's places are taken once, the row is put back to them
// and drawn, then the timeline starts. The card banner skips the row and fills the card view
// instead. The kind of gain is remembered when a timeline starts and is handed to the delegate
// when a timeline ends, so one banner should finish before the next is played.
constexpr const char* kSource = "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutoku";
}

CCBPartsDiceMojiKakutoku::CCBPartsDiceMojiKakutoku() = default;
CCBPartsDiceMojiKakutoku::~CCBPartsDiceMojiKakutoku() = default;

CCBPartsDiceMojiKakutoku* CCBPartsDiceMojiKakutoku::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMojiKakutoku>(parent, reader);
}

CCBPartsDiceMojiKakutoku* CCBPartsDiceMojiKakutoku::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMojiKakutoku*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceMojiKakutokuBuilderLoader::loader()));
}

void CCBPartsDiceMojiKakutoku::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The card view is a custom class of the layout, and the reader finds the loader of such a class
  // by its registered name.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary())
    library->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
}

bool CCBPartsDiceMojiKakutoku::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names that belong to another target are refused, so this part binds only its own nodes.
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteRaisePlus_")) return bindMember(m_raisePlus, node, kSource);
  if (isMemberName(name, "ccbSpriteRaiseExp_")) return bindMember(m_raiseExp, node, kSource);
  if (isMemberName(name, "ccbSpriteRaiseNumber0001_")) return bindMember(m_raiseOnes, node, kSource);
  if (isMemberName(name, "ccbNodeRaisePoint_")) return bindMember(m_raiseNode, node, kSource);
  if (isMemberName(name, "ccbNodeRankingPt_")) return bindMember(m_rankingNode, node, kSource);
  if (isMemberName(name, "ccbSpriteRankingPlus_")) return bindMember(m_rankingPlus, node, kSource);
  if (isMemberName(name, "ccbSpriteRankingPtNumber0001_")) return bindMember(m_rankingOnes, node, kSource);
  if (isMemberName(name, "ccbSpriteRankingPt_")) return bindMember(m_rankingPt, node, kSource);
  if (isMemberName(name, "ccbPartsCardFull_")) return bindMember(m_card, node, kSource);
  return false;
}

void CCBPartsDiceMojiKakutoku::takeRests() {
  // Drawing may move these nodes. A second reading would take the moved places for the layout's,
  // and the banner would drift with each play.
  if (m_restsTaken) return;
  m_restsTaken = true;
  // A node that is absent from the layout gets a default point, which drawRow never uses because
  // it tests the pointer first.
  auto rest = [](CCNode* node) { return node ? node->getPosition() : CCPoint(); };
  // The row holds plain pointers; the retained members they come from keep the nodes alive.
  m_raise = Row { m_raiseNode.get(),       m_raisePlus.get(),       m_raiseOnes.get(),
                  rest(m_raiseNode.get()), rest(m_raisePlus.get()), rest(m_raiseOnes.get()) };
  m_ranking = Row { m_rankingNode.get(),       m_rankingPlus.get(),       m_rankingOnes.get(),
                    rest(m_rankingNode.get()), rest(m_rankingPlus.get()), rest(m_rankingOnes.get()) };
}

// Each number starts from the layout's places, and the digits of an earlier number are removed,
// so that the banner can be played again.
void CCBPartsDiceMojiKakutoku::drawRow(Row& row, const char* format, int maxDigits, int value) {
  if (row.node) row.node->setPosition(row.nodeRest);
  if (row.plus) row.plus->setPosition(row.plusRest);
  if (row.ones) row.ones->setPosition(row.onesRest);
  const DiceDigitSprites::Target target {
    row.ones, row.node, row.plus, kSheet, format, maxDigits, DiceMojiRules::kBannerDigitTag, false
  };
  DiceDigitSprites::draw(target, value);
}

void CCBPartsDiceMojiKakutoku::play(eKakutokuType type, const char* timeline) {
  // Stored before the timeline starts, because the end callback reports whatever type is held at
  // that moment.
  m_type = type;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

void CCBPartsDiceMojiKakutoku::playGainRaiseExp(int exp) {
  // Has to come before drawRow: until it has run, the row's pointers are null and there is nothing
  // to draw on.
  takeRests();
  drawRow(m_raise, "ikusei_%d", kRaiseDigits, exp);
  play(kKakutokuRaise, "ikuseikakutoku");
}

void CCBPartsDiceMojiKakutoku::playGainRankingPt(int points) {
  takeRests();
  drawRow(m_ranking, "rank_%d", kRankingDigits, points);
  play(kKakutokuRanking, "rankinngukakutoku");
}

void CCBPartsDiceMojiKakutoku::playCardGain(int cardId) {
  // Without a card view the timeline still runs, so the delegate is still told of the end.
  if (m_card) m_card->createCardWithCardIdToDetailCardData(cardId, 0, 0, 0);
  play(kKakutokuCard, "ikuseiLvTassei");
}

void CCBPartsDiceMojiKakutoku::completedAnimationSequenceNamed(const char* /*name*/) {
  // The name is not looked at: any timeline of this layout that ends is reported with the last
  // type played, or kKakutokuNone before the first play.
  if (m_delegate) m_delegate->endDiceMojiKakutokuAnimation(this, m_type);
}
