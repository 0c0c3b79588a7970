// @file What the PvP top and season top parts' tests share.
#include "tests/pvp/PvpTopPartsKit.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MConfig.h"
#include "data/master/event/MEvent.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/master/pvp/MPvpRankBonusEffect.h"
#include "engine/base/Autoreleased.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCScene.h"

namespace pvptest {

namespace {

// The fixture builds an isolated game around each test: clock, scene singletons, empty master
// tables and a stored record, all dropped again in TearDown. Tests then add rows, layouts and,
// where a part needs to scroll, a page. This layer is that page: it answers
// getScrollTemplateView() with the view that addPage() puts into m_view, and null until then.
class Page : public CCLayer, public CCBScrollViewInterface {
 public:
  CCBPartsScrollTemplateView* getScrollTemplateView() override { return m_view.get(); }
  engine::RetainPtr<CCBPartsScrollTemplateView> m_view;
};

std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

}  // namespace

// The scene manager is removed first, then the constants are created and the manager after them,
// so the manager is not left running on old constants. The time singleton is dropped before the
// server time is set, so no offset from an earlier test remains. The tables start empty; a test
// that needs rows inserts them.
void PvpTopPartsTest::SetUp() {
  PopupMasterTest::SetUp();
  writePopupLayouts();
  m_clock.setTimeZone("UTC");
  SceneManager::destroyInstance();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  ZelvothTime::destroyInstance();
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
  createTable(Data::MasterRowLayout<MPvpRank>::get());
  createTable(Data::MasterRowLayout<MPvpRankBonusEffect>::get());
  createTable(Data::MasterRowLayout<MBanner>::get());
  createTable(Data::MasterRowLayout<MEvent>::get());
  createTable(Data::MasterRowLayout<MConfig>::get());
}

// Undoes the set-up in reverse, with the base class last. Clearing the game data keeps one test's
// stored record from reaching the next.
void PvpTopPartsTest::TearDown() {
  Data::GameDataManager::clearAll();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  ZelvothTime::destroyInstance();
  PopupMasterTest::TearDown();
}

// Takes the layout name without extension, as the parts' kLayout constants give it.
void PvpTopPartsTest::writeLayout(const std::string& name, const testsupport::LayoutBuilder& layout) const {
  layout.writeTo(m_files.bundle(), name + ".ccbi");
}

Data::PvpGameData PvpTopPartsTest::storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}

void PvpTopPartsTest::store(const Data::PvpGameData& record) {
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
}

std::vector<int> PvpTopPartsTest::askedScenes() {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  return std::vector<int>(ids.begin(), ids.end());
}

// Bonuses are numbered from 1 in list order through dispNo, so two bonuses get 1 and 2. An empty
// list leaves the rank row without any effect rows.
void PvpTopPartsTest::addRank(int rank, const std::vector<Bonus>& bonuses) {
  insertRow("MPvpRank", { { "pvpRank", std::to_string(rank) } });
  int order = 0;
  for (const Bonus& bonus : bonuses) {
    insertRow("MPvpRankBonusEffect", { { "pvpRank", std::to_string(rank) }, { "dispNo", std::to_string(++order) },
                                       { "effectTargetType", std::to_string(bonus.kind) },
                                       { "effectCalcType", std::to_string(bonus.valueType) },
                                       { "effectValue", std::to_string(bonus.value) } });
  }
}

// The ends count from the current game time, not from the start. With the clock at 12:00 on 30
// December and a start of at(-3600), the event runs from 11:00 that day to 12:00 on 6 January and
// stays public one day longer. The container tests rely on id 31 and on this name.
void PvpTopPartsTest::addPvpEvent(const std::string& start) {
  insertRow("MEvent", { { "eventId", "31" }, { "eventType", "3" }, { "enableFlg", "1" }, { "eventName", "対抗戦イベント" },
                        { "startDatetime", start }, { "endDatetime", at(86400 * 7) },
                        { "publicStartDatetime", start }, { "publicEndDatetime", at(86400 * 8) } });
}

CCBPartsScrollTemplateView* PvpTopPartsTest::addPage() {
  Page* page = engine::createAutoreleased<Page>([](Page* made) { return made->init(); });
  CCNode* content = CCNode::create();
  // Content of 1000 in a view of 400 leaves 600 to scroll.
  content->setContentSize(CCSize(320, 1000));
  CCBPartsScrollTemplateView* view = CCBPartsScrollTemplateView::create(CCSize(320, 400), content);
  view->setDirection(kCCScrollViewDirectionVertical);
  view->setPosition(CCPoint(0, 50));
  // Both steps are needed: m_view lets parts find the view through the interface, and addChild
  // puts it into the node tree.
  page->m_view.reset(view);
  page->addChild(view);
  // The negative order sorts the page ahead of children added with the default order of 0.
  scene()->addChild(page, -10);
  return view;
}

testsupport::LayoutNode memberNode(const std::string& className, const std::string& name, float x, float y) {
  testsupport::LayoutNode made(className);
  made.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return made;
}

// An empty member name leaves the button unbound, yet its touch-up selector still goes to the
// document root.
testsupport::LayoutNode button(const std::string& member, const std::string& selector, float x, float y) {
  testsupport::LayoutNode made("CCControlButton");
  if (!member.empty()) made.member(member, kCCBTargetTypeDocumentRoot);
  made.position(x, y)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

testsupport::LayoutNode sizedLabel(const std::string& member, float fontSize, float x, float y) {
  testsupport::LayoutNode made("CCLabelTTF");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propFloatScale("fontSize", fontSize, 0);
  return made;
}

}  // namespace pvptest
