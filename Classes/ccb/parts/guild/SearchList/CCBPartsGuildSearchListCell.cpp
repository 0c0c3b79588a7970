// @file A guild cell of the search, ranking and invitation lists.
#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCell.h"

#include <cmath>
#include <cstdio>

#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCellDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
#include "Classes/ccb/scene/guild/GuildSearchRules.h"
#include "Classes/core/Util.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows one guild as a list row and passes taps on it to a delegate. The layout reader binds the
// nodes by name; setDataGuild then copies the guild, and layout writes the texts, places the nodes
// and rebuilds the buttons for the row's kind, so one cell can be filled again with another guild.
// While the cell is on stage it also follows touches: ccTouchBegan and ccTouchEnded keep
// m_touchMoved, which pressedButton reads before it turns a button's tag into an index for the
// delegate. Nodes the layout lacks are skipped.
constexpr const char* kSource = "CCBPartsGuildSearchListCell.cpp";
constexpr const char* kButtonFont = "font_5_h_11px.fnt";
constexpr const char* kApplyImage = "ui_pvp_btn_004.png";
constexpr const char* kApplyHover = "ui_pvp_btn_004_hover.png";
constexpr const char* kCancelImage = "ui_pvp_btn_005.png";
constexpr const char* kCancelHover = "ui_pvp_btn_005_hover.png";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// The pattern must hold exactly one %d. Longer results are cut to 63 bytes, which could split a
// Japanese character, so keep new patterns short.
std::string format(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}
}  // namespace

CCBPartsGuildSearchListCell* CCBPartsGuildSearchListCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildSearchListCell>(parent, reader);
}

CCBPartsGuildSearchListCell* CCBPartsGuildSearchListCell::createFromCCB() {
  // The cast also gives null when the layout's root is of another class.
  return dynamic_cast<CCBPartsGuildSearchListCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildSearchListCellBuilderLoader::loader()));
}

// No rank is known here, so -1 is passed, while layout passes the row's own. The size must
// therefore not depend on the rank, or a list spaced by this value would not match its cells.
CCSize CCBPartsGuildSearchListCell::calcContentSize(eTYPE type) { return GuildSearchRules::cellGeometry(type, -1).size; }

void CCBPartsGuildSearchListCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The reader makes nodes by class name, so this loader has to be registered before it reaches
  // the owner's card in the layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGuildSearchListCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The card is kept as a plain node and cast to CCBPartsThumb at each use, so a node of another
  // class is ignored there.
  if (isMemberName(name, "ccbChar_")) return bindMember(m_chara, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbGuildOwnerUserName_")) return bindMember(m_owner, node, kSource);
  if (isMemberName(name, "ccbRegistrationNumber_")) return bindMember(m_members, node, kSource);
  if (isMemberName(name, "ccbPolicy_")) return bindMember(m_policy, node, kSource);
  if (isMemberName(name, "ccbComment_")) return bindMember(m_comment, node, kSource);
  if (isMemberName(name, "ccbCellBtn_")) return bindMember(m_cellButton, node, kSource);
  if (isMemberName(name, "ccbNodeTitle_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbNodeRank_")) return bindMember(m_rankNode, node, kSource);
  if (isMemberName(name, "ccbNodePower_")) return bindMember(m_powerNode, node, kSource);
  if (isMemberName(name, "ccbNodeComment_")) return bindMember(m_commentNode, node, kSource);
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_buttonNode, node, kSource);
  if (isMemberName(name, "ccbNodeButtonCenter_")) return bindMember(m_buttonCentre, node, kSource);
  if (isMemberName(name, "ccbNodeButtonLeft_")) return bindMember(m_buttonLeft, node, kSource);
  if (isMemberName(name, "ccbNodeButtonRight_")) return bindMember(m_buttonRight, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbLabelLv_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbLabelRank_")) return bindMember(m_rankLabel, node, kSource);
  if (isMemberName(name, "ccbLabelPower_")) return bindMember(m_power, node, kSource);
  return false;
}

void CCBPartsGuildSearchListCell::onEnter() {
  CCNode::onEnter();
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_chara.get())) thumb->setDelegate(this);
  // A second registration would need a second removal, so the flag allows one until onExit clears
  // it.
  if (m_listening) return;
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, Util::getPopupFrameTouchPriority(), false);
  m_listening = true;
}

// Undoes onEnter: the dispatcher and the card both stop pointing at this cell once it leaves the
// stage. Clearing m_listening lets a later onEnter register again.
void CCBPartsGuildSearchListCell::onExit() {
  if (m_listening) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_listening = false;
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_chara.get())) thumb->setDelegate(nullptr);
  CCNode::onExit();
}

// Looks a label up by its layout name. Null means either an unknown name or a label that the
// layout did not bind.
CCLabelTTF* CCBPartsGuildSearchListCell::getLabel(const char* member) const {
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbLabelName_", m_name.get() },   { "ccbGuildOwnerUserName_", m_owner.get() },
    { "ccbRegistrationNumber_", m_members.get() }, { "ccbPolicy_", m_policy.get() },
    { "ccbComment_", m_comment.get() },  { "ccbLabelLv_", m_level.get() },
    { "ccbLabelRank_", m_rankLabel.get() }, { "ccbLabelPower_", m_power.get() },
  };
  for (const auto& [name, label] : labels) {
    if (isMemberName(member, name)) return label;
  }
  return nullptr;
}

// Covers the nodes that layout moves, shows or fills, but not the background, the cell button or
// the three button holders, which give null.
CCNode* CCBPartsGuildSearchListCell::getNode(const char* member) const {
  const std::pair<const char*, CCNode*> nodes[] = {
    { "ccbNodeTitle_", m_title.get() },   { "ccbNodeRank_", m_rankNode.get() },
    { "ccbNodePower_", m_powerNode.get() }, { "ccbNodeComment_", m_commentNode.get() },
    { "ccbNodeButton_", m_buttonNode.get() }, { "ccbChar_", m_chara.get() },
  };
  for (const auto& [name, node] : nodes) {
    if (isMemberName(member, name)) return node;
  }
  return nullptr;
}

void CCBPartsGuildSearchListCell::setDataGuild(eTYPE type, const Work::GuildInfo& guild, int rank, int avgPower) {
  // The fields are set before layout, which reads them instead of taking arguments. The guild is
  // copied, so the caller's record may go away afterwards.
  m_guild = guild;
  // A rank counts only in the ranking; for the other kinds it is forced to -1, whatever the caller
  // passed.
  m_rank = type == kTypeRanking ? rank : -1;
  m_avgPower = avgPower;
  layout(type);
}

void CCBPartsGuildSearchListCell::layout(eTYPE type) {
  const GuildSearchRules::CellGeometry geometry = GuildSearchRules::cellGeometry(type, m_rank);
  setContentSize(geometry.size);
  if (m_background) m_background->setContentSize(geometry.size);
  if (m_title) m_title->setPosition(geometry.titlePosition);
  if (m_commentNode) m_commentNode->setPosition(geometry.commentPosition);
  if (m_buttonNode) m_buttonNode->setPosition(geometry.buttonPosition);
  // Visibility is set on each fill, so nothing is left over from the cell's previous guild.
  if (m_powerNode) m_powerNode->setVisible(true);
  if (m_buttonNode) m_buttonNode->setVisible(true);
  if (m_rankNode) m_rankNode->setVisible(geometry.showRank);

  const IGuild& row = m_guild.guild;
  const Work::UserDetail& owner = m_guild.guildOwnerUserDetail;
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_chara.get())) {
    thumb->setCardId(static_cast<unsigned int>(owner.partner.cardId), owner.partner.limitBreakCount, 0, 0);
  }
  setText(m_name.get(), row.name);
  setText(m_level.get(), format("サークルレベルLv.%d", row.level));
  setText(m_owner.get(), owner.name);
  char members[32];
  // Two ints of up to 11 characters, the slash and the terminator need 24 bytes at most, so 32 are
  // enough.
  std::snprintf(members, sizeof members, "%d/%d", row.memberCount, row.maxMemberCount);
  setText(m_members.get(), members);
  setText(m_policy.get(), GuildFormRules::policyName(row.policyType));
  setText(m_comment.get(), row.comment);
  // Outside the ranking this writes "-1位"; whether the rank node is seen is decided by showRank
  // above.
  setText(m_rankLabel.get(), format("%d位", m_rank));
  // An average of 0 stands for "still being measured" and is not shown as a number.
  setText(m_power.get(), m_avgPower == 0 ? std::string("平均総戦闘力: 測定中") : format("平均総戦闘力: %d", m_avgPower));

  // m_buttons holds plain pointers to buttons that the holder nodes keep alive, so both are
  // emptied together. Without this, a refilled cell would stack new buttons on the old ones.
  m_buttons.clear();
  for (CCNode* holder : { m_buttonCentre.get(), m_buttonLeft.get(), m_buttonRight.get() }) {
    if (holder) holder->removeAllChildrenWithCleanup(true);
  }
  if (type == kTypeSearch || type == kTypeRanking) {
    // Joining at once and applying differ only in the title. Both use the centre tag and reach the
    // delegate as index 0, so a listener that must tell them apart needs the guild's own flag.
    addButton(m_buttonCentre.get(), row.autoApproveFlg == 1 ? "加入する" : "加入申請", true, kTagCentre);
  } else if (type == kTypeApplication) {
    addButton(m_buttonCentre.get(), "取り消し", false, kTagCentre);
  } else if (type == kTypeInvitation) {
    addButton(m_buttonLeft.get(), "拒否", false, kTagRefuse);
    addButton(m_buttonRight.get(), "承認", true, kTagApprove);
  }
  // Set, not added, so that a reused cell does not climb.
  setPositionY(geometry.lift);
}

void CCBPartsGuildSearchListCell::addButton(CCNode* parent, const char* title, bool approveImages, int tag) {
  if (!parent) return;
  const char* normal = approveImages ? kApplyImage : kCancelImage;
  const char* hover = approveImages ? kApplyHover : kCancelHover;
  CCNode* label = CCLabelBMFont::create(title, kButtonFont);
  // Falls back to a system font when the bitmap font cannot be loaded, so the button keeps its
  // title.
  if (!label) label = CCLabelTTF::create(title, "Helvetica", 11);
  CCScale9Sprite* background = CCScale9Sprite::create(normal);
  // The size is read from this sprite below, so a missing image is replaced by an empty one.
  if (!background) background = CCScale9Sprite::create();
  CCControlButton* button = CCControlButton::create(label, background);
  if (!button) return;
  // The highlight is optional: without its image the button is still made, with the normal
  // background alone.
  if (CCScale9Sprite* highlighted = CCScale9Sprite::create(hover)) {
    button->setBackgroundSpriteForState(highlighted, CCControlStateHighlighted);
  }
  const CCSize size = background->getOriginalSize();
  // An empty sprite may have no size; the button then keeps the one it was created with.
  if (size.width > 0 && size.height > 0) button->setPreferredSize(size);
  button->setTag(tag);
  button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsGuildSearchListCell::pressedButton),
                                              CCControlEventTouchUpInside);
  parent->addChild(button);
  // Recorded only after addChild, because the holder is what keeps the button alive for this plain
  // pointer.
  m_buttons.emplace_back(button, title);
}

bool CCBPartsGuildSearchListCell::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  m_touchMoved = false;
  m_touchStart = touch ? touch->getLocation() : CCPoint();
  // Claiming the touch is what makes the dispatcher deliver its end here. As the cell registered
  // without swallowing, buttons and the list below still get the same touch.
  return true;
}

void CCBPartsGuildSearchListCell::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  if (!touch) return;
  const CCPoint end = touch->getLocation();
  // Each axis is tested by itself. From (100, 50) to (100.5, 51.5) the y distance of 1.5 is over
  // the tolerance of 1, so the cell counts as moved; a distance of exactly 1 does not. Only the
  // end point matters, not the path between.
  if (std::fabs(end.x - m_touchStart.x) > kMoveTolerance || std::fabs(end.y - m_touchStart.y) > kMoveTolerance) {
    m_touchMoved = true;
  }
}

void CCBPartsGuildSearchListCell::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // The flag is read when the button fires, so it stops a press only if ccTouchEnded has run
  // before that.
  if (!node || m_touchMoved || !m_delegate) return;
  const int tag = node->getTag();
  // The three tags must stay consecutive, in the order centre, refuse, approve: the subtraction
  // below turns 2, 3 and 4 into the delegate's 0, 1 and 2. Another tag is dropped.
  if (tag < kTagCentre || tag > kTagApprove) return;
  m_delegate->pressedGuildCellButton(tag - kTagCentre, m_guild.guild.guildId);
}

// Card taps do not look at m_touchMoved; that flag holds back the buttons only. A long tap reports
// the same event as a short one.
void CCBPartsGuildSearchListCell::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->pressedGuildNode(m_guild.guild.guildId);
}

void CCBPartsGuildSearchListCell::longTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->pressedGuildNode(m_guild.guild.guildId);
}
