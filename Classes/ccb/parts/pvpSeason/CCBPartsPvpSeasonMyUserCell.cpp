// @file The own row of the season opponent list.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonMyUserCell.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonMyUserCellDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCell.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/ccb/parts/pvpSeason/PvpSeasonTargetRows.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the player's own row and passes its touches on. A caller takes the values from currentUser
// and hands them to setData, which fills the parts bound while the layout loaded and makes the row
// the thumbnail's delegate. A long press then reports the stored user id to the list, and the deck
// button saves a resume mark before changing scene. Both touches are ignored while m_dragging is
// set.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonMyUserCell";

// Lets setData write each label without its own check; a label the layout did not bind is skipped.
void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}
}  // namespace

CCBPartsPvpSeasonMyUserCell* CCBPartsPvpSeasonMyUserCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonMyUserCell>(parent, reader);
}

CCBPartsPvpSeasonMyUserCell* CCBPartsPvpSeasonMyUserCell::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonMyUserCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonMyUserCellBuilderLoader::loader()));
}

// Collects the row's values from the user data, the active deck and the stored PvP record. It only
// reads, so the row changes only when the result is given to setData.
CCBPartsPvpSeasonMyUserCell::MyUserCell CCBPartsPvpSeasonMyUserCell::currentUser() {
  MyUserCell data;
  data.name = Work::MyUserWork::getName();
  data.userId = Work::MyUserWork::getUserId();
  data.partnerUserCardId = Work::MyUserWork::getPartnerUserCardId();
  data.level = Work::MyUserWork().getLevel();
  const Work::PvpDeck deck = Work::PvpDeckWork::getActivePvpDeck();
  // Total power is the plain sum, so an offense of 1200 and a defense of 800 give 2000.
  data.totalPower = deck.offense + deck.defense;
  Data::PvpGameData record;
  // With no stored record, the title, ranking and crowns keep their default of 0, while the name,
  // level and power are still filled in.
  if (Data::GameDataManager::sharedManager()->getPvpGameData(&record)) {
    // The season rank doubles as the title id, and setData passes it to the title part unchanged.
    data.titleId = record.topData.seasonPvpInfo.seasonPvpRank;
    data.seasonRanking = record.matchingData.rank;
    data.crownCount = record.matchingData.ratingCount;
  }
  return data;
}

CCBPartsPvpSeasonMyUserCell::~CCBPartsPvpSeasonMyUserCell() {
  // Something else may still hold the thumbnail after this row is gone. Clearing its delegate
  // keeps a later touch from calling into a destroyed row.
  if (m_thumb) m_thumb->setDelegate(nullptr);
}

void CCBPartsPvpSeasonMyUserCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Uses the opponent row's own registration, so a loader added there reaches this row as well.
  CCBPartsPvpSeasonTargetUserCell::registerRowLoaders(reader);
}

SEL_CCControlHandler CCBPartsPvpSeasonMyUserCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // The deck button is the row's only control; touches on the card arrive through the thumbnail
  // delegate instead.
  if (target != this || !isMemberName(name, "deckEditBtnClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpSeasonMyUserCell::deckEditBtnClicked);
}

bool CCBPartsPvpSeasonMyUserCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbPartsPvpSeasonUserBelongCrown_")) return bindMember(m_crown, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbLabelSeasonRanking_")) return bindMember(m_ranking, node, kSource);
  if (isMemberName(name, "ccbLabelTotalPower_")) return bindMember(m_power, node, kSource);
  if (isMemberName(name, "ccbPartsPvpTitleName_")) return bindMember(m_title, node, kSource);
  return false;
}

void CCBPartsPvpSeasonMyUserCell::setData(const MyUserCell& data) {
  // Kept because the long press arrives later and carries only the sender, not the user.
  m_userId = data.userId;
  write(m_name.get(), data.name);
  if (m_title) m_title->setTitleId(data.titleId, true);
  write(m_level.get(), "Lv." + std::to_string(data.level));
  write(m_ranking.get(), PvpSeasonTargetRows::rankingText(data.seasonRanking));
  if (m_crown) m_crown->setCrownCount(data.crownCount);
  write(m_power.get(), PvpSeasonTargetRows::powerText(data.totalPower));
  // The thumbnail comes last, so this early return cannot skip any of the labels.
  if (!m_thumb) return;
  // An empty id leaves the thumbnail's card as it was, so a reused row can keep the earlier
  // picture.
  if (!data.partnerUserCardId.empty()) m_thumb->setUserCardId(data.partnerUserCardId.c_str());
  m_thumb->setDelegate(this);
  // The list decides what a long press opens.
  m_thumb->openDetail = false;
}

void CCBPartsPvpSeasonMyUserCell::deckEditBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Keeps a drag that ends on the button from leaving the scene.
  if (m_dragging) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::PvpGameData record;
  // The whole record is read first and written back with one flag changed, so its other stored
  // answers survive the write.
  data->getPvpGameData(&record);
  record.seasonTopResumeFlg = true;
  data->setPvpGameData(&record);
  // The keep count and the edit flag live in the shared manager, and must be set before the scene
  // change so the next scene finds them.
  data->setPvpGameDataKeepCount(1);
  data->m_pvpSeasonDeckEdit = true;
  SceneManager::getInstance()->changeScene(kSeasonDeckScene, false);
}

void CCBPartsPvpSeasonMyUserCell::longTapFromThumb(CCObject* /*sender*/) {
  // A long press during a drag belongs to the scroll, and without a delegate there is nobody to
  // tell.
  if (m_dragging || !m_delegate) return;
  m_delegate->myThumbnailLongTaped(m_userId);
}
