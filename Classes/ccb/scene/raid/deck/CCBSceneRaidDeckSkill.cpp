// @file The raid party's skill list (14009).
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSkill.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/card/CCBPartsCellDeckSkill.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a scrolling table with the battle skills of one raid party. Each onEnter reads the entries
// again through RaidWork into m_entries, and the table callbacks then answer from that vector by
// row index, so it has to be filled before reloadData runs. The table itself is built once, on the
// first entry that finds a bound container, and later entries only reload it.
constexpr const char* kSource = "CCBSceneRaidDeckSkill.cpp";
}  // namespace

CCBSceneRaidDeckSkill* CCBSceneRaidDeckSkill::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidDeckSkill>(parent, reader);
}

// The table was given this scene as data source and delegate, and the container holds it as a
// child besides m_table. Both links are cut here so that a table that lives longer cannot call
// back into a destroyed scene.
CCBSceneRaidDeckSkill::~CCBSceneRaidDeckSkill() {
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

void CCBSceneRaidDeckSkill::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (reader) {
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsCellDeckSkill::kLayout,
                                                           CCBPartsCellDeckSkillBuilderLoader::loader());
  }
}

bool CCBSceneRaidDeckSkill::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbNodeContainer_")) return bindMember(m_container, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

void CCBSceneRaidDeckSkill::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  if (CCBPartsInnerHeader* header = getInnerHeader()) header->setHeaderTitle(kTitle);
  // The shift is added to the current position, so it may run only once per scene: a second entry
  // without m_placed would move the header and container by kTallScreenShift again.
  if (!m_placed && ScreenConst::isTallScreen()) {
    if (CCBPartsInnerHeader* header = getInnerHeader()) {
      header->setPositionY(header->getPositionY() + ScreenConst::kTallScreenShift);
    }
    if (m_container) {
      m_container->setPositionY(m_container->getPositionY() + ScreenConst::kTallScreenShift);
      // The container has to grow before the table is created, because the table takes its view
      // size from it: a container 400 high gives a 464 high table on a tall screen.
      m_container->setContentSize(
          CCSize(m_container->getContentSize().width, m_container->getContentSize().height + kTallGrowth));
    }
  }
  m_placed = true;
  Work::RaidWork work;
  m_entries = work.getRaiCardSkillList(partyAttribute());
  // With a table already present only its rows are refreshed, since building another would stack
  // two in the container. Without a container nothing can be shown and the method just ends.
  if (!m_container || m_table) {
    if (m_table) m_table->reloadData();
    return;
  }
  m_table = engine::RetainPtr<CCTableView>(CCTableView::create(this, m_container->getContentSize()));
  if (!m_table) return;
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setDelegate(this);
  m_container->addChild(m_table.get());
  m_table->reloadData();
}

void CCBSceneRaidDeckSkill::backButtonClicked(CCObject* /*sender*/) {
  // The target is whatever scene id was last stored in the game data manager; the class party
  // form, for example, stores its own id 14508 when it is entered.
  if (SceneManager* scenes = SceneManager::getInstance()) {
    scenes->changeScene(Data::GameDataManager::sharedManager()->getRaidDeckReturnSceneId(), false);
  }
}

CCSize CCBSceneRaidDeckSkill::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, kRowHeight);
}

unsigned int CCBSceneRaidDeckSkill::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_entries.size());
}

CCTableViewCell* CCBSceneRaidDeckSkill::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // A scrolled-out cell is reused with its row still inside, so the row part is built only for a
  // new cell and is found again by kCellTag in both cases.
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) {
    cell = CCTableViewCell::create();
    if (CCBPartsCellDeckSkill* row = CCBPartsCellDeckSkill::createFromCCB()) {
      row->setTag(kCellTag);
      cell->addChild(row);
    }
  }
  auto* row = dynamic_cast<CCBPartsCellDeckSkill*>(cell->getChildByTag(kCellTag));
  // If the row part could not be created, or the index lies past the entries, the cell goes back
  // without being filled, as the table still needs a cell.
  if (!row || idx >= m_entries.size()) return cell;
  const Work::RaidCardSkill& entry = m_entries[idx];
  row->setName(entry.skillName);
  row->setLevel(RaidDeckRules::skillLevelText(entry.card.skillLevel).c_str());
  row->setContentText(RaidDeckRules::skillContentText(entry.firstEffectName, entry.secondEffectName).c_str());
  row->createCcbThumbnailCard(entry.card);
  return cell;
}
