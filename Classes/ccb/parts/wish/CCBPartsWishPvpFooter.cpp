// @file The rival panel's footer.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooter.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooterDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lets the player attack, escape or go to the deck from the rival panel, and shows the battle
// points left. The layout loader binds the named buttons and the gauge and resolves the button
// selectors to the press handlers. On entering the scene the bindings are checked and the gauge is
// filled from the user's current points. Attack and escape are only passed on to the delegate, so
// they do nothing until one is set, while the deck press changes the scene by itself.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpFooter";

}  // namespace

CCBPartsWishPvpFooter* CCBPartsWishPvpFooter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpFooter>(parent, reader);
}

CCBPartsWishPvpFooter::~CCBPartsWishPvpFooter() = default;

void CCBPartsWishPvpFooter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Taken before the library check, so the "in" and "out" timelines have their manager even when
  // the reader has no loader library.
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  // Both part classes have to be known to the library before the layout's nodes of these classes
  // are built.
  library->registerCCNodeLoader("CCBPartsGaugePvp", CCBPartsGaugePvpBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsWishPvpFooter::onEnter() {
  CCNode::onEnter();
  // Pairs each bound member with the layout name that onAssignCCBMemberVariable matches, so one
  // loop can report every gap by name. A renamed node has to be changed in both places.
  const struct {
    const void* member;
    const char* name;
  } required[] = { { m_battle.get(), "ccbCtlBtnBattle_" },
                   { m_battleFull.get(), "ccbCtlBtnBattleFull_" },
                   { m_battleFullTriple.get(), "ccbCtlBtnBattleFullTriple_" },
                   { m_escape.get(), "ccbCtlBtnEscape_" },
                   { m_gauge.get(), "ccbPartsGaugePvp_" } };
  for (const auto& entry : required) {
    if (!entry.member) CCLogAssert("%s: %s is missing", kSource, entry.name);
  }
  const int points = Work::MyUserWork().getNowPvpPoint();
  // A negative count is shown as zero. Without the check the conversion would wrap around: -1
  // would become 4294967295 with a 32-bit unsigned int.
  if (m_gauge) m_gauge->setPoint(points > 0 ? static_cast<unsigned int>(points) : 0u);
}

SEL_MenuHandler CCBPartsWishPvpFooter::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsWishPvpFooter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors aimed at another object are left to that object. The names carry the trailing colon
  // that the layout uses.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedAttack:")) return cccontrol_selector(&CCBPartsWishPvpFooter::pressedAttack);
  if (isMemberName(name, "pressedEscape:")) return cccontrol_selector(&CCBPartsWishPvpFooter::pressedEscape);
  if (isMemberName(name, "pressedDeck:")) return cccontrol_selector(&CCBPartsWishPvpFooter::pressedDeck);
  return nullptr;
}

bool CCBPartsWishPvpFooter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCtlBtnBattle_")) return bindMember(m_battle, node, kSource);
  if (isMemberName(name, "ccbCtlBtnBattleFull_")) return bindMember(m_battleFull, node, kSource);
  if (isMemberName(name, "ccbCtlBtnBattleFullTriple_")) return bindMember(m_battleFullTriple, node, kSource);
  if (isMemberName(name, "ccbCtlBtnEscape_")) return bindMember(m_escape, node, kSource);
  if (isMemberName(name, "ccbPartsGaugePvp_")) return bindMember(m_gauge, node, kSource);
  return false;
}

void CCBPartsWishPvpFooter::playAnimation(bool in) { WishPartsSupport::runTimeline(m_animationManager, in ? "in" : "out"); }

void CCBPartsWishPvpFooter::pressedAttack(CCObject* sender, CCControlEvent /*event*/) {
  // The tag can only be read from a node, so any other sender is ignored. The layout's tags are
  // the numeric values of eWishPvpExecuteType, and the two have to be changed together.
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button || !m_delegate) return;
  m_delegate->pressedAttack(static_cast<WishCommon::eWishPvpExecuteType>(button->getTag()));
}

void CCBPartsWishPvpFooter::pressedEscape(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedEscape();
}

void CCBPartsWishPvpFooter::pressedDeck(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kSceneDeck, false);
}
