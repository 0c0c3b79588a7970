// @file The guild top's upper card.
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTop.h"

#include <cstdio>
#include <cstring>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "Classes/core/LibString.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBPartsGuildTopTop.cpp";
constexpr float kLimitLower = 20.0f;
constexpr float kCentreLower = 10.0f;

template <size_t N>
int indexOf(const char* const (&names)[N], const char* name) {
  for (size_t i = 0; i < N; ++i) {
    if (isMemberName(name, names[i])) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

CCBPartsGuildTopTop* CCBPartsGuildTopTop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildTopTop>(parent, reader);
}

CCBPartsGuildTopTop* CCBPartsGuildTopTop::createFromCCB() {
  return dynamic_cast<CCBPartsGuildTopTop*>(Util::loadCustomParts(kLayout, CCBPartsGuildTopTopBuilderLoader::loader()));
}

bool CCBPartsGuildTopTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (const int label = indexOf(kLabelNames, name); label >= 0) return bindMember(m_labels[label], node, kSource);
  if (const int button = indexOf(kButtonNames, name); button >= 0) return bindMember(m_buttons[button], node, kSource);
  if (isMemberName(name, "ccbPartsSSCharaBase_")) return bindMember(m_chara, node, kSource);
  return false;
}

CCLabelTTF* CCBPartsGuildTopTop::getLabel(const char* member) const {
  const int i = indexOf(kLabelNames, member);
  return i < 0 ? nullptr : m_labels[i].get();
}

CCControlButton* CCBPartsGuildTopTop::getButton(const char* member) const {
  const int i = indexOf(kButtonNames, member);
  return i < 0 ? nullptr : m_buttons[i].get();
}

CCNode* CCBPartsGuildTopTop::node(const char* member) const {
  if (CCLabelTTF* label = getLabel(member)) return label;
  return getButton(member);
}

void CCBPartsGuildTopTop::setText(const char* member, const char* text) {
  if (CCLabelTTF* label = getLabel(member)) label->setString(text);
}

void CCBPartsGuildTopTop::show(const char* member, bool visible) {
  if (CCNode* found = node(member)) found->setVisible(visible);
}

void CCBPartsGuildTopTop::setData(const Work::ApiGuildTopParam& top, int state) {
  m_record = top;
  m_state = state;
  const IGuild& guild = top.guild;
  setText("ccbLabelName_", guild.name);
  setText("ccbLabelLeaderName_", top.guildOwnerUserDetail.name);
  setText("ccbLabelLeaderComment_", guild.comment);
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d", guild.memberCount, guild.maxMemberCount);
  setText("ccbLabelMemberNum_", text);
  setText("ccbLabelPolicy_", GuildTopRules::policyText(guild.policyType));
  std::snprintf(text, sizeof text, "%d", guild.level);
  setText("ccbLabelLevel_", text);
  char digits[32];
  LibString::GetDigetString(digits, sizeof digits, guild.fund);
  setText("ccbLabelHoldings_", digits);
  if (state == GuildManager::kStateTopApplied) GuildManager::sharedManager()->setGuildId(guild.guildId);
  showControls(GuildManager::sharedManager()->isMaster());
}

void CCBPartsGuildTopTop::showLimit(const char* text, float lower) {
  CCLabelTTF* limit = getLabel("ccbLabelLimit_");
  if (!limit) return;
  limit->setVisible(text != nullptr);
  if (!text) return;
  limit->setString(text);
  limit->setPositionY(limit->getPositionY() - lower);
}

void CCBPartsGuildTopTop::showCentre(const char* caption, bool red, float lower) {
  CCControlButton* centre = getButton("ccbButtonNeutral_");
  CCLabelTTF* label = getLabel("ccbLabelNeutral_");
  const bool shown = caption != nullptr;
  if (centre) centre->setVisible(shown);
  if (label) label->setVisible(shown);
  if (!shown) return;
  if (label) {
    label->setString(caption);
    label->setPositionY(label->getPositionY() - lower);
  }
  if (!centre) return;
  centre->setPositionY(centre->getPositionY() - lower);
  if (red) centre->setBackgroundSpriteForState(CCScale9Sprite::create(kRedButtonImage), CCControlStateNormal);
}

void CCBPartsGuildTopTop::showSides(const char* left, const char* right) {
  for (const char* member : { "ccbButtonLeft_", "ccbLabelLeft_", "ccbButtonRight_", "ccbLabelRight_" }) show(member, true);
  if (left) setText("ccbLabelLeft_", left);
  if (right) setText("ccbLabelRight_", right);
}

void CCBPartsGuildTopTop::showGuildButtons(bool settings, bool others) {
  show("ccbButtonChangeSetting_", settings);
  for (const char* member : { "ccbButtonMember_", "ccbLabelMember_", "ccbButtonBbs_", "ccbLabelBbs_" }) show(member, others);
}

void CCBPartsGuildTopTop::showControls(bool playerIsMaster) {
  m_joinsAtOnce = false;
  switch (m_state) {
    case GuildManager::kStateTopOwn:
      showLimit(nullptr, 0);
      showCentre(nullptr, false, 0);
      showGuildButtons(playerIsMaster, true);
      return;
    case GuildManager::kStateTopMaster:
      showLimit(kMasterCannotApply, kLimitLower);
      showCentre(nullptr, false, 0);
      break;
    case GuildManager::kStateTopApplied:
      showLimit(nullptr, 0);
      showCentre("申請取り消し", false, 0);
      break;
    case GuildManager::kStateTopInvitedFull:
      showLimit(kGuildFull, 0);
      showCentre("勧誘を断る", false, kCentreLower);
      break;
    case GuildManager::kStateTopFull:
      showLimit(kGuildFull, kLimitLower);
      showCentre(nullptr, false, 0);
      break;
    case GuildManager::kStateTopInvitedApproval:
      showLimit(nullptr, 0);
      showCentre(nullptr, false, 0);
      showSides(nullptr, "加入申請");
      break;
    case GuildManager::kStateTopApproval:
      showLimit(nullptr, 0);
      showCentre("加入申請", true, 0);
      break;
    case GuildManager::kStateTopInvitedJoin:
      showLimit(nullptr, 0);
      showCentre(nullptr, false, 0);
      showSides("勧誘を断る", "加入する");
      m_joinsAtOnce = true;
      break;
    case GuildManager::kStateTopJoin:
      showLimit(nullptr, 0);
      showCentre("加入する", true, 0);
      m_joinsAtOnce = true;
      break;
    default:
      break;
  }
  showGuildButtons(false, false);
}
