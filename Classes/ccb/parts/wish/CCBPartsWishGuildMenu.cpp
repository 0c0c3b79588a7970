// @file The circle's two-tab overlay of the wish screens.
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildBbs.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMember.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenuDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs an overlay whose two contents are loaded only when their tab is first opened. The tab
// buttons lead to loadNode, which records the mode, makes the missing content under its holder
// node and lets applyHeaderTab bring visibility, tab art and buttons into line. Neither binding
// nor onEnter opens a tab, so the holders stay unfilled until loadNode is called. Closing is left
// to the delegate.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishGuildMenu";
}  // namespace

CCBPartsWishGuildMenu* CCBPartsWishGuildMenu::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishGuildMenu>(parent, reader);
}

CCBPartsWishGuildMenu* CCBPartsWishGuildMenu::createFromCCB() {
  return dynamic_cast<CCBPartsWishGuildMenu*>(Util::loadCustomParts(kLayout, CCBPartsWishGuildMenuBuilderLoader::loader()));
}

CCBPartsWishGuildMenu::~CCBPartsWishGuildMenu() { m_delegate = nullptr; }

void CCBPartsWishGuildMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishGuildMenu::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The names are matched as text with those in the layout, so a handler renamed on one side only
  // leaves its button without an action.
  if (isMemberName(name, "pressedCloseButton:")) return cccontrol_selector(&CCBPartsWishGuildMenu::pressedCloseButton);
  if (isMemberName(name, "pressedBbs:")) return cccontrol_selector(&CCBPartsWishGuildMenu::pressedBbs);
  if (isMemberName(name, "pressedMember:")) return cccontrol_selector(&CCBPartsWishGuildMenu::pressedMember);
  return nullptr;
}

bool CCBPartsWishGuildMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteTabLeft_")) return bindMember(m_tabLeft, node, kSource);
  if (isMemberName(name, "ccbSpriteTabRight_")) return bindMember(m_tabRight, node, kSource);
  if (isMemberName(name, "ccbBtnBbs_")) return bindMember(m_bbsButton, node, kSource);
  if (isMemberName(name, "ccbBtnMember_")) return bindMember(m_memberButton, node, kSource);
  if (isMemberName(name, "ccbNodeBbs_")) return bindMember(m_bbsNode, node, kSource);
  if (isMemberName(name, "ccbNodeMember_")) return bindMember(m_memberNode, node, kSource);
  if (isMemberName(name, "ccbNodeHeader_")) return bindMember(m_headerNode, node, kSource);
  return false;
}

void CCBPartsWishGuildMenu::onEnter() {
  CCNode::onEnter();
  // onEnter runs again whenever the menu re-enters a running scene. The shift below adds to the
  // current position, so without this flag a second entry would move the header by twice
  // kTallScreenShift.
  if (m_entered) return;
  m_entered = true;
  if (ScreenConst::isTallScreen() && m_headerNode) {
    m_headerNode->setPositionY(m_headerNode->getPositionY() + ScreenConst::kTallScreenShift);
  }
}

void CCBPartsWishGuildMenu::loadNode(eWishGuildMenuMode mode) {
  m_mode = mode;
  if (mode == kModeBbs) {
    // The board is made once and kept. If loading fails the pointer stays null, and the next
    // switch to this tab tries again.
    if (!m_bbs && m_bbsNode) {
      m_bbs = CCBPartsWishGuildBbs::createFromCCB();
      if (m_bbs) m_bbsNode->addChild(m_bbs);
    }
    // Needed on every switch and not just after creation, because opening the other tab turned the
    // board off.
    if (m_bbs) m_bbs->setActive(true);
  } else {
    if (!m_member && m_memberNode) {
      m_member = CCBPartsWishGuildMember::createFromCCB();
      if (m_member) m_memberNode->addChild(m_member);
    }
    // The board stays a child while hidden, so it has to be told that it is no longer in use. The
    // log needs no such call, as its setActive does nothing.
    if (m_bbs) m_bbs->setActive(false);
  }
  applyHeaderTab();
}

void CCBPartsWishGuildMenu::applyHeaderTab() {
  // The cast holds because eWishGuildMenuMode takes its values from WishGuildMenuTabs.
  const WishGuildMenuTabs::Look look = WishGuildMenuTabs::lookFor(static_cast<WishGuildMenuTabs::Mode>(m_mode));
  if (m_bbsNode) m_bbsNode->setVisible(look.bbsVisible);
  if (m_memberNode) m_memberNode->setVisible(look.memberVisible);
  // The pairs hold addresses of textures inside look, which lives until the method ends, so they
  // stay valid throughout the loop.
  for (const auto& [sprite, texture] : { std::make_pair(m_tabLeft.get(), &look.leftTexture),
                                         std::make_pair(m_tabRight.get(), &look.rightTexture) }) {
    if (!sprite) continue;
    WishPartsSupport::setTexture(sprite, *texture);
    sprite->setScaleX(look.tabScaleX);
  }
  if (m_bbsButton) m_bbsButton->setEnabled(look.bbsButtonEnabled);
  if (m_memberButton) m_memberButton->setEnabled(look.memberButtonEnabled);
}

void CCBPartsWishGuildMenu::pressedCloseButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Keep this call last: the delegate removes the menu, so its members may be gone once the call
  // returns.
  if (m_delegate) m_delegate->pressedGuildMenuClose(this);
}

void CCBPartsWishGuildMenu::pressedBbs(CCObject* /*sender*/, CCControlEvent /*event*/) { loadNode(kModeBbs); }

void CCBPartsWishGuildMenu::pressedMember(CCObject* /*sender*/, CCControlEvent /*event*/) { loadNode(kModeMember); }
