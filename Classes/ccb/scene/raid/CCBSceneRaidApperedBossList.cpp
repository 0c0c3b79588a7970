// @file The appeared-boss list (14006) and the rescue raid's (14506).
#include "Classes/ccb/scene/raid/CCBSceneRaidApperedBossList.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidAppearedBossItem.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidTopAndQuest.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/work/RaidDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace Rules = RaidAppearedBossRules;

namespace {

// Shows the raid bosses the player can go to, as a table under a header, for both the raid and the
// rescue raid. onEnter asks the server for the list; the answer is split into found and relief
// bosses, the row layout is worked out from their counts, and only then is the table built. The
// table calls back for the row count, heights and cells, and each of these reads the same
// m_sections, so a row has one meaning throughout. Texts, images and the scene to go back to come
// from m_variant.
const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidApperedBossList";

// Handed to the rules as a function, so they can look up a boss's full HP without touching the
// data layer. A level missing from the master data counts as 0 HP.
int maxHpOf(int bossId, int bossLevel) {
  MRaidBossLevel level {};
  return Data::RaidDataWork().getMRaidBossLevel(bossId, bossLevel, &level) ? level.hp : 0;
}

}  // namespace

const CCBSceneRaidApperedBossList::Variant CCBSceneRaidApperedBossList::kRaid = {
  "出現中レイドボス一覧",
  14000,
  "event_%03d_raid_header_bosslist.jpg",
  nullptr,
  "発見しているレイドボスはいません",
  CCBPartsRaidAppearedBossItem::kLayoutName,
  false,
};

const CCBSceneRaidApperedBossList::Variant CCBSceneRaidApperedBossList::kReverse = {
  "発生中アクシデント一覧",
  14500,
  "event_%03d_rescue_header_bosslist.jpg",
  "発生したアクシデント",
  "発生しているアクシデントはありません",
  CCBPartsRaidAppearedBossItem::kReverseLayoutName,
  true,
};

CCBSceneRaidApperedBossList* CCBSceneRaidApperedBossList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidApperedBossList>(parent, reader);
}

CCBSceneRaidApperedBossList::CCBSceneRaidApperedBossList(const Variant& variant) : m_variant(variant) {}

CCBSceneRaidApperedBossList::~CCBSceneRaidApperedBossList() {
  // The work object, the table and the header call back into this layer, so they are detached
  // before it goes. The header is left alone when someone else has become its delegate.
  if (m_work) m_work->setDelegate(nullptr);
  if (m_table) m_table->setDataSource(nullptr);
  if (ccbPartsInnerHeader_ && ccbPartsInnerHeader_->getDelegate() == this) ccbPartsInnerHeader_->setDelegate(nullptr);
}

void CCBSceneRaidApperedBossList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // Loaders have to be in the library before the reader meets a node of that class, or the header
  // in the layout could not be built as its own type.
  library->registerCCNodeLoader("CCBPartsInnerHeader", CCBPartsInnerHeaderBuilderLoader::loader());
}

bool CCBSceneRaidApperedBossList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(ccbNodeContainer_, node, kSource);
  return false;
}

void CCBSceneRaidApperedBossList::onEnter() {
  CCLayer::onEnter();
  // m_work doubles as the "already entered" mark. onEnter runs again whenever the layer returns to
  // a running scene, and a second pass would shift the nodes twice and repeat the request.
  if (m_work) return;
  if (ccbPartsInnerHeader_) {
    ccbPartsInnerHeader_->setHeaderTitle(m_variant.title);
    ccbPartsInnerHeader_->setDelegate(this);
  }
  fitTallScreen();
  m_eventId = Work::RaidWork::getRaidEventId();
  m_work = std::make_unique<Work::RaidWork>();
  // The delegate is set before the request, so the answer has a receiver however early it comes.
  m_work->setDelegate(this);
  m_work->ApiRequestBossList(m_eventId);
}

// On tall screens the header moves up, and the container moves down and grows by kTallGrowth. This
// has to happen before the answer arrives, because the table takes its size from the container.
void CCBSceneRaidApperedBossList::fitTallScreen() {
  if (!ScreenConst::isTallScreen()) return;
  if (ccbPartsInnerHeader_) {
    ccbPartsInnerHeader_->setPositionY(ccbPartsInnerHeader_->getPositionY() + ScreenConst::kTallScreenShift);
  }
  if (ccbNodeContainer_) {
    const CCSize size = ccbNodeContainer_->getContentSize();
    ccbNodeContainer_->setContentSize(CCSize(size.width, size.height + kTallGrowth));
    ccbNodeContainer_->setPositionY(ccbNodeContainer_->getPositionY() - ScreenConst::kTallScreenShift);
  }
}

void CCBSceneRaidApperedBossList::getRaidBossListApiCallback(Work::APIRaidBossListParam param) {
  // The time is read once, so the whole list is judged against the same moment.
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  m_lists = Rules::listsOf(param, now, &maxHpOf);
  // Lists and sections belong together: the sections are computed from the list sizes and must be
  // renewed whenever the lists are.
  m_sections = Rules::sectionsOf(static_cast<int>(m_lists.found.size()), static_cast<int>(m_lists.relief.size()));
  // Opens the table's row count, so it comes after the sections are filled and before the table is
  // created with this layer as its source.
  m_answered = true;
  if (!ccbNodeContainer_ || m_table) return;
  CCTableView* table = CCTableView::create(this, ccbNodeContainer_->getContentSize());
  if (!table) return;
  table->setDirection(kCCScrollViewDirectionVertical);
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setAnchorPoint(CCPoint(0, 0));
  table->setPosition(CCPoint(0, 0));
  // Kept as a member as well as a child, so the destructor can still reach the table to detach it.
  m_table.reset(table);
  ccbNodeContainer_->addChild(table);
  // Comes last, as it asks this layer for rows and heights and lays them out with the direction
  // and fill order set above.
  table->reloadData();
}

void CCBSceneRaidApperedBossList::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(m_variant.backSceneId, true);
}

unsigned int CCBSceneRaidApperedBossList::numberOfCellsInTableView(CCTableView* /*table*/) {
  // Before the answer there are no rows, whatever m_sections holds by default.
  return m_answered ? static_cast<unsigned int>(m_sections.totalRows) : 0;
}

CCSize CCBSceneRaidApperedBossList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // The width stays 0: the table scrolls vertically and stacks its rows by height.
  return CCSize(0, Rules::rowHeightOf(m_sections, static_cast<int>(idx)));
}

CCTableViewCell* CCBSceneRaidApperedBossList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // Cells that scrolled out are reused and still carry their old children, which is why both
  // update methods start by removing them.
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  const int row = static_cast<int>(idx);
  const Rules::RowKind kind = Rules::rowKindOf(m_sections, row);
  if (kind == Rules::kRowFound || kind == Rules::kRowRelief) {
    updateBossItem(cell, row);
  } else {
    updateOtherItem(cell, row);
  }
  return cell;
}

void CCBSceneRaidApperedBossList::addPlaceholder(CCTableViewCell* cell, const char* text) {
  CCLabelTTF* label = CCLabelTTF::create(text, kPlaceholderFont, kPlaceholderFontSize);
  if (!label) return;
  label->setAnchorPoint(CCPoint(0.5f, 0.5f));
  label->setPosition(CCPoint(kPlaceholderX, kPlaceholderY));
  label->setTag(kPlaceholderTag);
  cell->addChild(label);
}

void CCBSceneRaidApperedBossList::updateBossItem(CCTableViewCell* cell, int row) {
  cell->removeAllChildrenWithCleanup(true);
  const bool found = Rules::rowKindOf(m_sections, row) == Rules::kRowFound;
  const std::vector<TRaidBossItem>& items = found ? m_lists.found : m_lists.relief;
  const int index = found ? Rules::foundIndexOf(row) : Rules::reliefIndexOf(m_sections, row);
  // An empty list still gets a row when the sections reserve one. Index 0 is then not below size
  // 0, and the row shows a text in place of a boss.
  if (index < 0 || index >= static_cast<int>(items.size())) {
    addPlaceholder(cell, found ? m_variant.noFoundText : kNoReliefText);
    return;
  }
  CCBPartsRaidAppearedBossItem* item = CCBPartsRaidAppearedBossItem::createFromCCB(m_variant.itemLayout);
  if (!item) return;
  item->setReverse(m_variant.reverse);
  item->setPositionY(kItemY);
  item->setBossItem(items[static_cast<size_t>(index)], m_variant.reverse);
  // The button of a found boss is fixed, while that of a relief request depends on the entry's
  // newFlg.
  item->setButtonType(found ? Rules::kButtonTypeFound : Rules::reliefButtonType(items[static_cast<size_t>(index)].newFlg));
  cell->addChild(item);
}

void CCBSceneRaidApperedBossList::updateOtherItem(CCTableViewCell* cell, int row) {
  cell->removeAllChildrenWithCleanup(true);
  switch (Rules::rowKindOf(m_sections, row)) {
    case Rules::kRowHeader: {
      char name[128];
      // The format takes the event id, padded to three digits: event 7 in the raid variant gives
      // "event_007_raid_header_bosslist.jpg".
      std::snprintf(name, sizeof name, m_variant.headerImageFormat, m_eventId);
      CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
      CCSprite* sprite = texture ? CCSprite::createWithTexture(texture) : nullptr;
      // Without the image the row stays blank but keeps its height, as that comes from the
      // sections.
      if (!sprite) return;
      sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
      // With a centred anchor, half the size puts the lower left corner on the cell's origin: a
      // 600 by 200 image is centred at 300, 100.
      sprite->setPosition(CCPoint(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2));
      cell->addChild(sprite);
      return;
    }
    case Rules::kRowFirstBelt:
    case Rules::kRowSecondBelt: {
      auto* belt = dynamic_cast<CCBPartsCommonBelt*>(
          Util::loadCustomParts("CCBPartsCommonBelt", CCBPartsCommonBeltBuilderLoader::loader()));
      // A part that fails to load, or is of another type, leaves an empty row rather than stopping
      // the table.
      if (!belt) return;
      const bool second = Rules::rowKindOf(m_sections, row) == Rules::kRowSecondBelt;
      if (second) {
        belt->setBeltTitle(kSecondBeltTitle);
      } else if (m_variant.firstBeltTitle) {
        belt->setBeltTitle(m_variant.firstBeltTitle);
      }
      cell->addChild(belt);
      return;
    }
    case Rules::kRowBottomBar: {
      auto* bar = dynamic_cast<CCBPartsRaidTopAndQuest*>(
          Util::loadCustomParts("CCBPartsRaidTopAndQuest", CCBPartsRaidTopAndQuestBuilderLoader::loader()));
      if (!bar) return;
      bar->setReverse(m_variant.reverse);
      cell->addChild(bar);
      return;
    }
    // Boss rows go to updateBossItem, so a kind that ends up here leaves the cell empty.
    default: return;
  }
}
