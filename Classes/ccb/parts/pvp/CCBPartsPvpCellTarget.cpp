// @file An opponent row of the opponent choice.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellTarget.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellTargetDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives one opponent row. The layout binds the labels, sprites and card tile, the setters fill
// them, and a flag chosen in setNpc decides both what is visible and where the tile's taps lead.
// The button reports the row's index to the delegate, while the tile's taps change the scene
// directly, passing their data through the shared game data manager. Setters skip parts that are
// not bound, so they have to run after the layout is loaded.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpCellTarget";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The format must take exactly one int. The buffer holds 31 characters, and longer text would be
// cut rather than overrun.
void write(CCLabelTTF* label, const char* format, int value) {
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  label->setString(text);
}

}  // namespace

CCBPartsPvpCellTarget* CCBPartsPvpCellTarget::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpCellTarget>(parent, reader);
}

CCBPartsPvpCellTarget* CCBPartsPvpCellTarget::createFromCCB() {
  return dynamic_cast<CCBPartsPvpCellTarget*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpCellTargetBuilderLoader::loader()));
}

std::string CCBPartsPvpCellTarget::npcPlateImage(int npcType) {
  if (npcType == 1) return "ui_pvp_list_001.png";
  if (npcType == 2) return "ui_pvp_list_002.png";
  return std::string();
}

void CCBPartsPvpCellTarget::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The reader looks nested custom nodes up by class name in this library, so the button and the
  // tile can be built only once their loaders are registered in it.
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsPvpCellTarget::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // The trailing colon is part of the name the layout uses; any other selector resolves to null.
  if (target != this || !isMemberName(name, "pressedBattle:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpCellTarget::pressedBattle);
}

bool CCBPartsPvpCellTarget::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteTargetBackground_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbLabelTargetName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelTargetLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbTargetDefenseWinCount_")) return bindMember(m_win, node, kSource);
  if (isMemberName(name, "ccbTargetDefenseLoseCount_")) return bindMember(m_lose, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelDefenseBaseText_")) return bindMember(m_caption, node, kSource);
  if (isMemberName(name, "ccbSpriteRank_")) return bindMember(m_rank, node, kSource);
  if (isMemberName(name, "ccbSpriteNpc_")) return bindMember(m_npcPlate, node, kSource);
  return false;
}

void CCBPartsPvpCellTarget::setWinAndLose(int win, int lose) {
  write(m_win.get(), "%d", win);
  write(m_lose.get(), "%d", lose);
}

void CCBPartsPvpCellTarget::setTargetName(const char* name) {
  if (m_name) m_name->setString(name ? name : "");
}

void CCBPartsPvpCellTarget::setCardIdAndLimitbreakCount(int cardId, int limitBreakCount, int belovedPoint,
                                                        int maxBelovedPoint) {
  if (m_thumb) m_thumb->setCardId(static_cast<unsigned>(cardId), limitBreakCount, belovedPoint, maxBelovedPoint);
}

void CCBPartsPvpCellTarget::setLevel(int level) { write(m_level.get(), "Lv.%d", level); }

// Connects the tile's taps to this row, so a computer opponent's row needs this call too, or its
// long press never arrives here. The id itself is used only when the profile opens.
void CCBPartsPvpCellTarget::setUserId(int userId) {
  m_userId = userId;
  if (!m_thumb) return;
  m_thumb->setDelegate(this);
  // The row decides what a long press opens.
  m_thumb->openDetail = false;
}

void CCBPartsPvpCellTarget::setNpc(bool npc, int npcType) {
  m_npc = npc;
  // These six parts describe a player, so they go dark for a computer opponent. The name and the
  // card tile are left out because both kinds of row show them. Visibility is set in both
  // directions, so a row reused for a player gets its parts back.
  for (CCNode* node : { static_cast<CCNode*>(m_background.get()), static_cast<CCNode*>(m_level.get()),
                        static_cast<CCNode*>(m_win.get()), static_cast<CCNode*>(m_lose.get()),
                        static_cast<CCNode*>(m_caption.get()), static_cast<CCNode*>(m_rank.get()) }) {
    show(node, !npc);
  }
  show(m_npcPlate.get(), npc);
  // The tile stays touchable for a computer opponent too: its long press opens the card, and
  // its single tap is ignored by the row.
  if (!npc || !m_npcPlate) return;
  const std::string plate = npcPlateImage(npcType);
  if (plate.empty()) return;
  // A texture that cannot be loaded leaves the plate as it was, just like an unknown kind.
  if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(plate.c_str())) {
    m_npcPlate->setTexture(texture);
  }
}

void CCBPartsPvpCellTarget::setPvpRank(int rank) {
  if (!m_rank) return;
  // A rank without an image name, or an image without a texture, keeps the emblem already shown.
  // Visibility is left to setNpc, so the two calls may come in either order.
  const std::string image = Zorvik::CCBPartsPvpTitleName::imageNameForRank(rank, false);
  if (image.empty()) return;
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true)) {
    m_rank->setTexture(texture);
  }
}

void CCBPartsPvpCellTarget::pressedBattle(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The index is whatever setIndex last stored, 0 until then.
  if (m_delegate) m_delegate->pressedBattleTarget(m_index);
}

void CCBPartsPvpCellTarget::openProfile() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The shared values are written before the scene change, because changeScene itself receives
  // only a scene number and a flag.
  data->setPvpGameDataKeepCount(1);
  data->setMyDataUserId(m_userId);
  SceneManager::getInstance()->changeScene(kProfileScene, false);
}

void CCBPartsPvpCellTarget::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_npc) return;
  openProfile();
}

void CCBPartsPvpCellTarget::longTapFromThumb(CCObject* /*sender*/) {
  // For a player, a long press and a single tap lead to the same profile.
  if (!m_npc) {
    openProfile();
    return;
  }
  if (!m_thumb) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpGameDataKeepCount(1);
  // The ids are read from the tile at the moment of the press, because this row keeps no card ids
  // of its own.
  data->setCardDetailData(m_thumb->getUserCardId(), m_thumb->getCardId());
  SceneManager::getInstance()->changeScene(kCardDetailScene, false);
}

CCBPartsPvpCellTarget::~CCBPartsPvpCellTarget() {
  // The tile is reference-counted and may outlive the row if something else holds it; clearing the
  // delegate stops it from calling a destroyed row.
  if (m_thumb) m_thumb->setDelegate(nullptr);
}
