// @file A player cell of the member search result and the guild's invitation lists.
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCell.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCellDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills and sizes one player cell and turns its touches into numbered actions for a delegate. The
// layout reader first binds named nodes to the members; the caller then picks a cell type, which
// sets the geometry, the buttons and their images, and sets the texts, card and user id. Button
// presses are told apart by tag and thumbnail taps arrive through the thumbnail's own delegate,
// and both end in confirmBtnClicked with the stored user id. The thumbnail is hooked up on
// entering the scene and released on leaving it, so its link to the cell lasts only while the cell
// is on stage.
constexpr const char* kSource = "CCBPartsGuildMemberStatusCell.cpp";
// The height at which a cell stands at y 0. setCellType moves other heights by the difference, so
// a cell 182 high would be placed at y 60.
constexpr float kBaseHeight = 122;

// The labels come from the layout, so one that was never bound is skipped instead of being
// dereferenced.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// The pattern must hold exactly one %d. The longest use here, the total power, needs 15 bytes of
// prefix, up to 11 for the number and the closing zero, 27 of the 64.
std::string format(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// A null value is printed as empty text, so a label such as the policy then shows its prefix
// alone.
std::string format(const char* pattern, const char* value) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, value ? value : "");
  return text;
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// A scale-9 background over the whole texture of a downloaded or bundled image.
CCScale9Sprite* wholeImage(const char* name) {
  // A texture that cannot be had gives null, and the caller then keeps the background it already
  // has.
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  if (!texture) return nullptr;
  const CCSize size = texture->getContentSize();
  CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
  return frame ? CCScale9Sprite::createWithSpriteFrame(frame) : nullptr;
}
}  // namespace

CCBPartsGuildMemberStatusCell* CCBPartsGuildMemberStatusCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildMemberStatusCell>(parent, reader);
}

CCBPartsGuildMemberStatusCell* CCBPartsGuildMemberStatusCell::createFromCCB() {
  // The cast gives null both for a failed load and for a root node of another class, so callers
  // have one case to check.
  return dynamic_cast<CCBPartsGuildMemberStatusCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildMemberStatusCellBuilderLoader::loader()));
}

// Static, so that a list can size its rows before any cell exists. It reads the same geometry as
// setCellType, which keeps row and cell in step.
CCSize CCBPartsGuildMemberStatusCell::calcContentSize(eCellType type) {
  return GuildMemberRules::statusCellGeometry(type).size;
}

void CCBPartsGuildMemberStatusCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The reader makes custom nodes through its loader library, so the thumbnail's class has to be
  // registered before the reader reaches such a node.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGuildMemberStatusCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another target are refused here, which leaves them to that target's own
  // assigner.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelUserName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelUserLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbLabelAtkPoint_")) return bindMember(m_power, node, kSource);
  if (isMemberName(name, "ccbLabelUserLike_")) return bindMember(m_like, node, kSource);
  if (isMemberName(name, "ccbLabelUserExp_")) return bindMember(m_experience, node, kSource);
  if (isMemberName(name, "ccbLabelUserComment_")) return bindMember(m_userComment, node, kSource);
  if (isMemberName(name, "ccbSpriteRookieImage_")) return bindMember(m_rookie, node, kSource);
  if (isMemberName(name, "ccbLabelConfirm_")) return bindMember(m_confirmLabel, node, kSource);
  if (isMemberName(name, "ccbBtnConfirm_")) return bindMember(m_confirm, node, kSource);
  if (isMemberName(name, "ccbLabelReject_")) return bindMember(m_rejectLabel, node, kSource);
  if (isMemberName(name, "ccbBtnReject_")) return bindMember(m_reject, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbNodeStatus_")) return bindMember(m_status, node, kSource);
  if (isMemberName(name, "ccbNodeComment_")) return bindMember(m_comment, node, kSource);
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_buttonNode, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildMemberStatusCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                            const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildMemberStatusCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Confirm and reject share this one selector; pressedButton tells them apart by tag.
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsGuildMemberStatusCell::pressedButton);
}

void CCBPartsGuildMemberStatusCell::onEnter() {
  // The base call enters the children first, so the thumbnail is already on stage when its
  // delegate and touch priority are set.
  CCNode::onEnter();
  auto* thumb = dynamic_cast<CCBPartsThumb*>(m_thumb.get());
  // The member is held as a plain node, so a layout with another kind of node there simply gets no
  // thumbnail handling.
  if (!thumb) return;
  thumb->setDelegate(this);
  thumb->setTouchPriority(Util::getPopupFrameTouchPriority());
}

void CCBPartsGuildMemberStatusCell::onExit() {
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_thumb.get())) {
    // Undoes onEnter: the thumbnail may be retained elsewhere, and it must not call back into a
    // cell that has left the stage.
    thumb->setDelegate(nullptr);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(thumb);
  }
  CCNode::onExit();
}

// Looks a label up by its layout name. Null means either an unknown name or a label the layout did
// not bind.
CCLabelTTF* CCBPartsGuildMemberStatusCell::getLabel(const char* member) const {
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbLabelUserName_", m_name.get() },       { "ccbLabelUserLevel_", m_level.get() },
    { "ccbLabelAtkPoint_", m_power.get() },      { "ccbLabelUserLike_", m_like.get() },
    { "ccbLabelUserExp_", m_experience.get() },  { "ccbLabelUserComment_", m_userComment.get() },
    { "ccbLabelConfirm_", m_confirmLabel.get() }, { "ccbLabelReject_", m_rejectLabel.get() },
  };
  for (const auto& [name, label] : labels) {
    if (isMemberName(member, name)) return label;
  }
  return nullptr;
}

// The same lookup for the nodes that are not labels; buttons and background are returned as their
// base class.
CCNode* CCBPartsGuildMemberStatusCell::getNode(const char* member) const {
  const std::pair<const char*, CCNode*> nodes[] = {
    { "ccbPartsThumb_", m_thumb.get() },      { "ccbSpriteRookieImage_", m_rookie.get() },
    { "ccbNodeStatus_", m_status.get() },     { "ccbNodeComment_", m_comment.get() },
    { "ccbNodeButton_", m_buttonNode.get() }, { "ccbBtnConfirm_", m_confirm.get() },
    { "ccbBtnReject_", m_reject.get() },      { "ccbSpriteBg_", m_background.get() },
  };
  for (const auto& [name, node] : nodes) {
    if (isMemberName(member, name)) return node;
  }
  return nullptr;
}

void CCBPartsGuildMemberStatusCell::setCellType(eCellType type) {
  const GuildMemberRules::StatusCellGeometry geometry = GuildMemberRules::statusCellGeometry(type);
  // An unknown type is reported and leaves the confirm position and the reject visibility as they
  // were; the size and position steps below still run with the geometry returned for it.
  if (!geometry.known) {
    engine::assertFailed("unexpected celltype");
  } else {
    if (m_confirmLabel) {
      // Label and button are separate nodes, so both take the same x to stay on top of each other.
      m_confirmLabel->setString(geometry.confirmLabel);
      m_confirmLabel->setPositionX(geometry.confirmX);
    }
    if (m_confirm) m_confirm->setPositionX(geometry.confirmX);
    // Shown or hidden explicitly for each known type, because a reused cell may come from a type
    // with the other setting.
    showNode(m_rejectLabel.get(), geometry.showReject);
    showNode(m_reject.get(), geometry.showReject);
  }
  setContentSize(geometry.size);
  // The background does not follow the cell's content size by itself and is stretched to it here.
  if (m_background) m_background->setContentSize(geometry.size);
  if (m_buttonNode) m_buttonNode->setPosition(geometry.buttonNodePosition);
  // Set, not added, so that a reused cell does not climb.
  setPositionY(geometry.size.height - kBaseHeight);
  // Status and comment nodes share one flag, so they appear and vanish together.
  showNode(m_status.get(), geometry.showStatus);
  showNode(m_comment.get(), geometry.showStatus);
  setConfirmImages(type);
}

void CCBPartsGuildMemberStatusCell::setConfirmImages(eCellType type) {
  if (!m_confirm) return;
  const GuildMemberRules::StatusCellGeometry geometry = GuildMemberRules::statusCellGeometry(type);
  // Each state gets a sprite of its own, since a node can have only one parent. If an image is
  // missing, that state keeps its former background.
  if (CCScale9Sprite* normal = wholeImage(geometry.confirmImage)) {
    m_confirm->setBackgroundSpriteForState(normal, CCControlStateNormal);
  }
  if (CCScale9Sprite* hover = wholeImage(geometry.confirmImageHover)) {
    m_confirm->setBackgroundSpriteForState(hover, CCControlStateHighlighted);
  }
}

// A null name clears the label; building a std::string from null would be undefined.
void CCBPartsGuildMemberStatusCell::setUserName(const char* name) { setText(m_name.get(), name ? name : ""); }

void CCBPartsGuildMemberStatusCell::setUserLevel(int level) { setText(m_level.get(), format("Lv.%d", level)); }

void CCBPartsGuildMemberStatusCell::setTotalAtkPoint(int power) {
  setText(m_power.get(), format("総戦闘力：%d", power));
}

void CCBPartsGuildMemberStatusCell::setLikeDirectionString(const char* policy) {
  setText(m_like.get(), format("希望活動方針：%s", policy));
}

void CCBPartsGuildMemberStatusCell::setExpString(const char* experience) {
  setText(m_experience.get(), format("経験：%s", experience));
}

// The last two values go to the thumbnail unchanged. Without a thumbnail the call does nothing.
void CCBPartsGuildMemberStatusCell::setCardIdAndLimitbreakcount(int cardId, int limitBreakCount, int arg2, int arg3) {
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_thumb.get())) {
    thumb->setCardId(static_cast<unsigned int>(cardId), limitBreakCount, arg2, arg3);
  }
}

void CCBPartsGuildMemberStatusCell::setRookie(bool rookie) { showNode(m_rookie.get(), rookie); }

void CCBPartsGuildMemberStatusCell::setButtonVisible(bool visible) { showNode(m_buttonNode.get(), visible); }

void CCBPartsGuildMemberStatusCell::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // The tag belongs to CCNode, so the sender has to be cast before it can be read.
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node || !m_delegate) return;
  // Tags and actions are different numbers: tag 2 is sent as action 1 (confirm) and tag 222 as
  // action 2 (reject). Any other tag is ignored.
  if (node->getTag() == kTagConfirm) return m_delegate->confirmBtnClicked(this, kActionConfirm, m_userId);
  if (node->getTag() == kTagReject) return m_delegate->confirmBtnClicked(this, kActionReject, m_userId);
}

void CCBPartsGuildMemberStatusCell::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->confirmBtnClicked(this, kActionThumb, m_userId);
}

// Sends the same action 0 as a single tap, so the delegate cannot tell the two apart.
void CCBPartsGuildMemberStatusCell::longTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->confirmBtnClicked(this, kActionThumb, m_userId);
}
