// @file An opponent row of the season opponent list.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCell.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCellDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one opponent, or the not-found label when the data is marked empty. The list turns a
// Work::PvpTargetUser into the cell's own data with copyTargetUserParam and passes it to setData
// together with the opponent's index. setData keeps both, because the button and the thumbnail's
// long press answer from them later: a press reports the index, a long press reports a user id or,
// for a computer opponent, its card.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCell";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

CCBPartsPvpSeasonTargetUserCell* CCBPartsPvpSeasonTargetUserCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonTargetUserCell>(parent, reader);
}

CCBPartsPvpSeasonTargetUserCell* CCBPartsPvpSeasonTargetUserCell::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonTargetUserCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonTargetUserCellBuilderLoader::loader()));
}

// The first card of the main list stands for the opponent in the thumbnail. With an empty list the
// three card fields keep their defaults, while the name, level and rating are still shown.
// Clearing the empty flag is what makes setData show the row.
CCBPartsPvpSeasonTargetUserCell::TargetUserCell CCBPartsPvpSeasonTargetUserCell::copyTargetUserParam(
    const Work::PvpTargetUser& user) {
  TargetUserCell data;
  data.name = user.name;
  if (!user.mainPvpCardList.empty()) {
    data.userCardId = user.mainPvpCardList.front().userCardId;
    data.cardId = user.mainPvpCardList.front().cardId;
    data.limitBreakCount = user.mainPvpCardList.front().limitBreakCount;
  }
  data.level = user.level;
  data.pvpRank = user.pvpRank;
  data.ratingCount = user.ratingCount;
  data.empty = false;
  data.userId = user.userId;
  data.npc = user.npc;
  return data;
}

CCBPartsPvpSeasonTargetUserCell::~CCBPartsPvpSeasonTargetUserCell() {
  // The thumbnail is retained and holds this cell as its delegate, so the link is cut in case the
  // thumbnail lives longer.
  if (m_thumb) m_thumb->setDelegate(nullptr);
}

// The layout reader looks up loaders by these names, so they must be registered before it meets
// such a node, and each must match the class name written in the layout.
void CCBPartsPvpSeasonTargetUserCell::registerRowLoaders(CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPvpTitleName", Zorvik::CCBPartsPvpTitleNameBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPvpSeasonUserBelongCrown",
                                CCBPartsPvpSeasonUserBelongCrownBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsPvpSeasonTargetUserCell::onResolveCCBCCControlSelector(CCObject* target,
                                                                                   const char* name) {
  // Only a selector aimed at this cell is answered; for others null lets the reader go on looking.
  if (target != this || !isMemberName(name, "pressedBattle:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpSeasonTargetUserCell::pressedBattle);
}

bool CCBPartsPvpSeasonTargetUserCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCell_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbPartsPvpSeasonUserBelongCrown_")) return bindMember(m_crown, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbPartsPvpTitleName_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbLabelNotFound_")) return bindMember(m_notFound, node, kSource);
  if (isMemberName(name, "ccbPartsNPCBack_")) return bindMember(m_npcBack, node, kSource);
  if (isMemberName(name, "ccbPartsRankNode_")) return bindMember(m_rankNode, node, kSource);
  if (isMemberName(name, "ccbPartsNPCNode_")) return bindMember(m_npcNode, node, kSource);
  return false;
}

// The table reuses cells, so this may follow data of another opponent. Each visibility is
// therefore set both ways and not only switched on. The layout's nodes are optional, and a missing
// one is skipped.
void CCBPartsPvpSeasonTargetUserCell::setData(const TargetUserCell& data, int index) {
  m_data = data;
  m_index = index;
  show(m_cellNode.get(), !data.empty);
  show(m_notFound.get(), data.empty);
  // An empty row stops here, with the cell node hidden and the not-found label shown.
  if (data.empty) return;
  if (m_name) m_name->setString(data.name.c_str());
  if (m_level) m_level->setString(("Lv." + std::to_string(data.level)).c_str());
  if (m_crown) m_crown->setCrownCount(data.ratingCount);
  // A computer opponent shows its own back and node in place of the rank node and crown; the title
  // is set only for a player, from pvpRank.
  show(m_npcBack.get(), data.npc);
  show(m_npcNode.get(), data.npc);
  show(m_rankNode.get(), !data.npc);
  show(m_crown.get(), !data.npc);
  if (!data.npc && m_title) m_title->setTitleId(data.pvpRank, true);
  if (!m_thumb) return;
  m_thumb->setCardId(static_cast<unsigned>(data.cardId), data.limitBreakCount, 0, 0);
  if (data.npc) m_thumb->setPositionY(kNpcThumbY);
  m_thumb->setDelegate(this);
  // The list decides what a long press opens.
  m_thumb->openDetail = false;
}

void CCBPartsPvpSeasonTargetUserCell::pressedBattle(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // An empty row has no opponent to pick, so its press is dropped before the index is used.
  if (m_data.empty || !m_delegate) return;
  m_delegate->targetUserClickCallback(m_index);
}

void CCBPartsPvpSeasonTargetUserCell::longTapFromThumb(CCObject* /*sender*/) {
  if (m_data.empty || !m_delegate) return;
  // Only a player has a profile to open by user id; a computer opponent is passed on by its card's
  // ids instead.
  if (!m_data.npc) {
    m_delegate->userThumbnailLongTaped(m_data.userId);
    return;
  }
  m_delegate->npcThumbnailLongTaped(m_data.userCardId, m_data.cardId);
}
