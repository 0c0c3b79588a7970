// @file The player's own PvP status on the opponent choice.
#include "Classes/ccb/parts/pvp/CCBPartsPvpUserStatus.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/LibString.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a player's own PvP record in a panel whose labels and card thumbnail come from a layout.
// makeStatus gathers the numbers into a plain record without touching any node, and
// setMyPvpStatusData writes such a record into the bound members. Loading has to come first,
// because onAssignCCBMemberVariable fills the members that the setter writes to; one that the
// layout did not bind is passed over. The panel's button stores the player's id in the shared game
// data and then changes to the profile scene.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpUserStatus";

void write(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text);
}

template <size_t N>
void copyText(char (&field)[N], const char* text) {
  // A null text becomes an empty one, and a long text is cut to N - 1 bytes plus the terminator,
  // so name[64] holds at most 63 bytes of text.
  std::snprintf(field, N, "%s", text ? text : "");
}

}  // namespace

CCBPartsPvpUserStatus::MyPvpStatusData CCBPartsPvpUserStatus::makeStatus(const Work::PvpUser& user,
                                                                       const char* partnerUserCardId,
                                                                       const char* name, int level, int offense,
                                                                       int defense, bool eventOpen,
                                                                       std::pair<int, int> eventBonus) {
  MyPvpStatusData data;
  copyText(data.partnerUserCardId, partnerUserCardId);
  copyText(data.name, name);
  data.level = level;
  // The totals add attack and defence results: 12 attack wins and 5 defence wins give 17. The rank
  // counts below take the attack results alone.
  data.win = user.offenseWinCountSum + user.defenseWinCountSum;
  data.lose = user.offenseLoseCountSum + user.defenseLoseCountSum;
  data.offenseWinRankCount = user.offenseWinRankCount;
  data.offenseLoseRankCount = user.offenseLoseRankCount;
  data.remainingPromotionWinRankCount = user.remainingPromotionWinRankCount;
  data.nextPromotionHasPromotionBattle = user.nextPromotionHasPromotionBattle;
  int power = offense + defense;
  // While the event is closed the bonus passed in is ignored and both bonus fields stay 0. With
  // offence 9000, defence 7000 and a bonus of 500 and 300, the power is 16000 when closed and
  // 16800 when open.
  if (eventOpen) {
    data.eventBonusOffense = eventBonus.first;
    data.eventBonusDefense = eventBonus.second;
    power += eventBonus.first + eventBonus.second;
  }
  LibString::GetDigetString(data.deckPower, sizeof data.deckPower, power);
  return data;
}

CCBPartsPvpUserStatus* CCBPartsPvpUserStatus::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpUserStatus>(parent, reader);
}

CCBPartsPvpUserStatus* CCBPartsPvpUserStatus::createFromCCB() {
  // The cast gives null when nothing was loaded or the loaded root is of another class, so a
  // caller has to check the result.
  return dynamic_cast<CCBPartsPvpUserStatus*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpUserStatusBuilderLoader::loader()));
}

void CCBPartsPvpUserStatus::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The button and the thumbnail are custom classes that the reader looks up by name, so their
  // loaders have to be in its library before it meets them.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsPvpUserStatus::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedMyData:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpUserStatus::pressedMyData);
}

bool CCBPartsPvpUserStatus::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbLabelWinLose_")) return bindMember(m_winLose, node, kSource);
  if (isMemberName(name, "ccbLabelRankCount_")) return bindMember(m_rankCount, node, kSource);
  if (isMemberName(name, "ccbLabelPromotion_")) return bindMember(m_promotion, node, kSource);
  if (isMemberName(name, "ccbLabelPower_")) return bindMember(m_power, node, kSource);
  return false;
}

void CCBPartsPvpUserStatus::setMyPvpStatusData(const MyPvpStatusData& data) {
  char text[96];
  // An empty id leaves the thumbnail as it was.
  if (m_thumb && data.partnerUserCardId[0] != '\0') m_thumb->setUserCardId(data.partnerUserCardId);
  write(m_name.get(), data.name);
  // One buffer serves all the formatted texts, so each is handed to its label before the next
  // overwrites it.
  std::snprintf(text, sizeof text, "Lv.%d", data.level);
  write(m_level.get(), text);
  std::snprintf(text, sizeof text, "%d勝 %d敗", data.win, data.lose);
  write(m_winLose.get(), text);
  std::snprintf(text, sizeof text, "%d勝 %d敗", data.offenseWinRankCount, data.offenseLoseRankCount);
  write(m_rankCount.get(), text);
  if (m_promotion) {
    std::snprintf(text, sizeof text, "昇格まであと%d勝", data.remainingPromotionWinRankCount);
    m_promotion->setString(text);
    // Set in both directions, so a panel that is filled again can bring the line back: 3 wins left
    // shows it, 0 hides it although the text is still written.
    m_promotion->setVisible(data.remainingPromotionWinRankCount > 0);
  }
  write(m_power.get(), data.deckPower);
}

void CCBPartsPvpUserStatus::pressedMyData(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpGameDataKeepCount(1);
  const char* userId = OSPluginManager::getUserId();
  // atoi gives 0 for text that does not begin with a number, the same id that a null user id gets.
  data->setMyDataUserId(userId ? std::atoi(userId) : 0);
  SceneManager::getInstance()->changeScene(kProfileScene, false);
}

CCBPartsPvpUserStatus::~CCBPartsPvpUserStatus() = default;
