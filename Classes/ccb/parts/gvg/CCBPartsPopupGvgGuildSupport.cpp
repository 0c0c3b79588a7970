// @file The circle member list of the guild battle.
#include "Classes/ccb/parts/gvg/CCBPartsPopupGvgGuildSupport.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBpMenu.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

namespace {

// Lists the members of the player's own circle or the enemy's in a popup table. makePanel builds
// the popup and setData fixes the side, sets the title and sends the first request;
// callbackGvgMemberList then fills the table. callGvgMemberListAPI asks for the list again without
// touching the title or m_enemyList. The chosen side and the support limits also go to the shared
// GvgManager.
constexpr const char* kOwnTitle = "サークルメンバー一覧";
constexpr const char* kEnemyTitle = "敵サークルメンバー一覧";

}  // namespace

CCBPartsPopupGvgGuildSupport::CCBPartsPopupGvgGuildSupport() : m_work(std::make_unique<Work::GvgWork>()) {
  m_work->setDelegate(this);
}

// Stops the request object from calling a popup that is being destroyed.
CCBPartsPopupGvgGuildSupport::~CCBPartsPopupGvgGuildSupport() { m_work->setDelegate(nullptr); }

CCBPartsPopupGvgGuildSupport* CCBPartsPopupGvgGuildSupport::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupGvgGuildSupport>(parent, reader);
}

// Gives null without a layout, or when the loaded node is not of this class.
CCNode* CCBPartsPopupGvgGuildSupport::makePanel(const PopupPanelArgs& args) {
  if (!args.layout) return nullptr;
  auto* popup = dynamic_cast<CCBPartsPopupGvgGuildSupport*>(
      Util::loadCustomParts("CCBPartsPopupMaster", args.layout, CCBPartsPopupGvgGuildSupportBuilderLoader::loader()));
  if (!popup) return nullptr;
  // Set before setData, because that call already sends the request, before the popup is in a
  // scene.
  popup->setSupportDelegate(args.gvgGuildSupportDelegate);
  // Any value other than the own-circle type counts as the enemy's.
  popup->setData(args.value == GvgCommon::kGvgGuildTypeMine ? GvgCommon::kGvgGuildTypeMine
                                                            : GvgCommon::kGvgGuildTypeEnemy);
  return popup;
}

void CCBPartsPopupGvgGuildSupport::onEnter() {
  CCBPartsPopupMaster::onEnter();
  setButtonQuantity(PopupMasterTypes::kQuantityNeutral);
  setNeutralButtonTitle(kClose);
  setTag(kPopupTag);
  m_work->setDelegate(this);
}

void CCBPartsPopupGvgGuildSupport::setData(GvgCommon::GvgGuildType type) {
  GvgManager::sharedManager()->setGvgGuildType(type);
  m_enemyList = type != GvgCommon::kGvgGuildTypeMine;
  setTitleVisible(true);
  setTitleText(m_enemyList ? kEnemyTitle : kOwnTitle);
  m_work->ApiRequestMemberList(type);
}

void CCBPartsPopupGvgGuildSupport::callGvgMemberListAPI(GvgCommon::GvgGuildType type) {
  // An open BP menu shows the BP the support left.
  CCScene* scene = RunningScene::scene();
  // The tag belongs to the surrounding popup and the menu is its container, hence two casts. If
  // either is absent, the refresh is skipped and the list is still requested.
  auto* menuPopup = scene ? dynamic_cast<CCBPartsPopupMaster*>(scene->getChildByTag(kBpMenuTag)) : nullptr;
  if (auto* menu = menuPopup ? dynamic_cast<CCBPartsContainerGvgBpMenu*>(menuPopup->getContainer()) : nullptr) {
    menu->updateBP(0);
  }
  m_work->ApiRequestMemberList(type);
}

void CCBPartsPopupGvgGuildSupport::callbackGvgMemberList(Work::APIGvgMemberParam param) {
  m_remainingSupportCount = param.remainingSupportCount;
  // Only the own list shows the supports left: a count of 3 gives "応援あと3回". The count itself is
  // stored for both sides.
  if (!m_enemyList) {
    char text[64];
    std::snprintf(text, sizeof text, "応援あと%d回", m_remainingSupportCount);
    setTitleRightText(text);
  }
  GvgManager* manager = GvgManager::sharedManager();
  manager->setSupportMaxLife(param.maxLife);
  manager->setSupportMaxBp(param.maxBp);
  // An empty list brings a notice and returns before m_members and the table are touched.
  if (param.guildMemberSupportDetailList.empty()) {
    CCBPartsPopupMaster* notice = PopupUtil::singleButtonPopup(kClose, kEmptyText, PopupUtil::kSmallPopup, nullptr);
    if (CCScene* scene = RunningScene::scene()) {
      if (notice) scene->addChild(notice);
    }
    return;
  }
  // The rows hold pointers into m_members, not copies. Assigning can move or destroy the old
  // elements, so the table must get its new rows in this same call, and the vector must not change
  // while they are in use.
  m_members = param.guildMemberSupportDetailList;
  CCArray* rows = CCArray::create();
  for (const Work::GuildMemberSupportDetail& member : m_members) {
    auto* box = new CCValueBox<const Work::GuildMemberSupportDetail*>(&member);
    // The array retains the box, so autorelease gives up the reference from new and the box lives
    // as long as its holders.
    box->autorelease();
    rows->addObject(box);
  }
  setTableData(rows, CCBPartsListPopupTableView::kTableCellGvgGuildSupport);
}

// Each failure, whatever its code, leaves the popup's scene for the event top with the server's
// message.
void CCBPartsPopupGvgGuildSupport::callbackGvgError(int /*resultCode*/, std::string message) {
  SceneManager::getInstance()->changeSceneForError(message, kSceneEventTop, "エラー");
}
