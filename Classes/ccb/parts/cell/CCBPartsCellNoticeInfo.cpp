// @file One row of the what's-new list.
#include "Classes/ccb/parts/cell/CCBPartsCellNoticeInfo.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Cell {

namespace {

// Turns a notice dictionary into a row with an icon and one line of text. setData looks up the
// "division" key in a fixed table with findKind, puts the count into the text through textOf, and
// fetches the icon from the resource store. The lookup comes before any change to the row, so an
// unknown notice changes nothing. When the icon cannot be found, the sprite is hidden and the
// title is placed at its position for rows without an icon.
const char* const kSource = "Classes/ccb/parts/cell/CCBPartsCellNoticeInfo";

// Each entry holds the notice key, the text and the icon file. Keys have to be unique, as the
// search stops at the first match. A text may hold at most one "%d", since textOf replaces just
// the first. Several kinds may share an icon.
constexpr CCBPartsCellNoticeInfo::Kind kKinds[] = {
  { "NEW_TALK_VOICE", "生徒から電話がきています", "ui_popup_icon_talk_002.png" },
  { "NEW_TALK", "生徒からトークがきています", "ui_popup_icon_talk_001.png" },
  { "GREET", "挨拶が%d件あります", "ui_popup_icon_aisatsu_001.png" },
  { "GIFT", "プレゼントが%d件あります", "ui_popup_icon_present_001.png" },
  { "EPISODE", "未読のエピソードがあります", "ui_popup_icon_episode_001.png" },
  { "GUILD_JOIN_APPLICATION_COUNT", "サークル加入申請が%d件あります", "ui_popup_icon_circle_001.png" },
  { "GUILD_INVITE_COUNT", "サークル勧誘が%d件あります", "ui_popup_icon_circle_001.png" },
  { "GUILD_BBS_UNREAD_FLG", "サークルに書き込みがあります！", "ui_popup_icon_circle_001.png" },
  { "BADGE_UNREAD_COUNT", "称号を獲得しました！", "ui_popup_icon_title_001.png" },
  { "LIKE_UNREAD_COUNT", "%d人にイイネ! されました。", "ui_popup_icon_aisatsu_001.png" },
  { "MESSAGE_UNREAD_COUNT", "%d件の新着メッセージがあります。", "ui_popup_icon_talk_001.png" },
  { "DRAW_BEGINNER_FREE_GACHA", "SR50%ガチャが無料で引けます！", "ui_popup_icon_present_001.png" },
  { "GUILD_ROLE_APPOINTED", "新しい役職に任命されました。", "ui_popup_icon_circle_001.png" },
  { "CARD_DICTIONARY_REWARD_COUNT", "ギャラリーボーナスが受け取れます", "ui_popup_icon_gallery_001.png" },
  { "CARD_BELOVED_MAX_REWARD_COUNT", "親愛度MAXボーナスが受け取れます", "ui_popup_icon_gallery_001.png" },
  { "CHARACTER_MISSION_CLEAR_COUNT", "キャラミッションが解放されました", "ui_popup_icon_episode_001.png" },
  { "MAIN_MISSION_CLEAR", "後編開放! 報酬が受け取れます", "ui_popup_icon_present_001.png" },
};

int countOf(CCDictionary* data) {
  CCObject* value = data->objectForKey("count");
  // The count may arrive as a number object or as a string, so both 12 and "12" give 12. A missing
  // value or one of another type gives 0.
  if (auto* number = dynamic_cast<CCInteger*>(value)) return number->getValue();
  if (auto* text = dynamic_cast<CCString*>(value)) return text->intValue();
  return 0;
}

}  // namespace

const CCBPartsCellNoticeInfo::Kind* CCBPartsCellNoticeInfo::findKind(const std::string& division) {
  for (const Kind& kind : kKinds) {
    // The whole key has to match, so "NEW_TALK" does not hit "NEW_TALK_VOICE" and the order of the
    // two does not matter. The pointer refers to the static table, so it stays valid and must not
    // be freed.
    if (division == kind.division) return &kind;
  }
  return nullptr;
}

std::string CCBPartsCellNoticeInfo::textOf(const Kind& kind, int count) {
  // Only the one "%d" is a placeholder; "SR50%" and the like stay as they are.
  std::string text = kind.text;
  const size_t mark = text.find("%d");
  // The 2 is the length of "%d". With a count of 3, "挨拶が%d件あります" becomes "挨拶が3件あります". A text
  // without the mark is returned unchanged and the count is not used.
  if (mark != std::string::npos) text.replace(mark, 2, std::to_string(count));
  return text;
}

CCBPartsCellNoticeInfo::~CCBPartsCellNoticeInfo() = default;

CCBPartsCellNoticeInfo* CCBPartsCellNoticeInfo::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellNoticeInfo>(parent, reader);
}

CCBPartsCellNoticeInfo* CCBPartsCellNoticeInfo::create() {
  return dynamic_cast<CCBPartsCellNoticeInfo*>(
      Util::loadCustomParts("CCBPartsCellNoticeInfo", CCBPartsCellNoticeInfoBuilderLoader::loader()));
}

bool CCBPartsCellNoticeInfo::init() { return CCNode::init(); }
void CCBPartsCellNoticeInfo::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsCellNoticeInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTitleLabel")) return bindMember(m_titleLabel, node, kSource);
  if (isMemberName(name, "ccbDateLabel")) return bindMember(m_dateLabel, node, kSource);
  if (isMemberName(name, "ccbBadgeIcon_")) return bindMember(m_badgeIcon, node, kSource);
  return false;
}

void CCBPartsCellNoticeInfo::setData(CCDictionary* data) {
  if (!data) return;
  // A missing division, or one that is not a string, is treated like an unknown one: the row keeps
  // what it showed before.
  auto* division = dynamic_cast<CCString*>(data->objectForKey("division"));
  const Kind* kind = division ? findKind(division->getCString()) : nullptr;
  if (!kind) return;
  if (m_titleLabel) m_titleLabel->setString(textOf(*kind, countOf(data)).c_str());
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(kind->icon, true);
  // The store answers its placeholder picture for a missing image.
  CCTexture2D* placeholder = CCTextureCache::sharedTextureCache()->addImage(Data::ResourceManager::kPlaceholderImage);
  // The texture cache hands out the same object for the same file, so comparing pointers is enough
  // to recognise the placeholder. A null texture also counts as not found.
  const bool found = texture && texture != placeholder;
  if (m_badgeIcon) {
    // The sprite's texture is replaced only by a real icon. Otherwise the old texture stays in
    // place and is hidden by the next line, so the placeholder is never shown.
    if (found) setWholeTexture(m_badgeIcon.get(), texture);
    m_badgeIcon->setVisible(found);
  }
  if (!found && m_titleLabel) m_titleLabel->setPositionX(kTitleXWithoutIcon);
}

}  // namespace Cell
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
