// @file The battle screen tests' fixture.
#include "tests/gvg/GvgBattleSceneKit.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCard.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleTerop.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgStatusNum.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattle.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupPanels.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/OSPluginManager.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace gvgtest {

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Seconds needed to regain one point. SetUp writes it to MConfig and setBp computes with it, so
// the stored recovery time and the configured pace agree.
constexpr long kBpInterval = 3600;
constexpr const char* kAnswerTime = "2024-05-01T12:00:00";

using Timelines = std::vector<std::pair<std::string, float>>;

// Builds one layout and stores it as a .ccbi in the given folder. Timelines are numbered in the
// order they are passed, and both callbacks and autoPlay refer to them by number, so reordering a
// list of names can move a callback to another timeline.
void write(const testsupport::TempDir& folder, const std::string& name, const LayoutNode& root,
           const Timelines& timelines, const std::vector<std::pair<int, std::pair<float, std::string>>>& callbacks = {},
           bool autoPlayFirst = false) {
  LayoutBuilder builder;
  if (autoPlayFirst) builder.autoPlay(0);
  for (const auto& timeline : timelines) builder.sequence(timeline.first, timeline.second);
  for (const auto& callback : callbacks) builder.callback(callback.first, callback.second.first, callback.second.second);
  builder.root(root);
  builder.writeTo(folder, name + ".ccbi");
}

// Makes a node that the loader hands to the document's root object under this name. The name has
// to match the one the root's class binds, trailing underscore included, or the class's pointer
// stays unset.
LayoutNode member(const std::string& className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// The selector is sent to the root object on touch-up inside the 30 by 30 area, so a test has to
// tap within that area. The tag tells apart buttons that share a selector, as the two
// pressedGuildName: buttons of the screen do.
LayoutNode button(const std::string& selector, float x, float y, int tag = 0) {
  LayoutNode made("CCControlButton");
  made.position(x, y)
      .tag(tag)
      .propSize("preferedSize", 30, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The reference ends in .ccb although write() stores .ccbi: the CocosBuilder reader swaps the
// extension when it loads a sub file. The layout is looked up by name at that time, so the order
// in which the files are written does not matter.
LayoutNode subFile(const std::string& name, const std::string& layout, float x = 0, float y = 0) {
  LayoutNode node = testsupport::documentSubFile(name, layout + ".ccb");
  node.position(x, y);
  return node;
}

// Gives all names the same length. Tests step frames until a part is done, so one shared length
// keeps the waiting time predictable.
Timelines named(const std::vector<std::string>& names, float length = kPartTimeline) {
  Timelines timelines;
  for (const std::string& name : names) timelines.emplace_back(name, length);
  return timelines;
}

// Adds the quotes but escapes nothing, so the text must not contain a quote, a backslash or a line
// break, or the reply is no longer valid JSON.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string partner(const Work::PartnerDetail& p) {
  return "{\"cardId\":" + std::to_string(p.cardId) + ",\"limitBreakCount\":" + std::to_string(p.limitBreakCount) + "}";
}

std::string base(const Work::GvgBattleBaseStatus& b) {
  return "{\"p\":" + partner(b.p) + ",\"gi\":" + quoted(b.gi) + ",\"gn\":" + quoted(b.gn) + ",\"un\":" + quoted(b.un) + "}";
}

std::string guild(const Work::GvgGuildStatus& g) {
  return "{\"p\":" + std::to_string(g.p) + ",\"j\":" + std::to_string(g.j) + ",\"f\":" + std::to_string(g.f) +
         ",\"w\":" + std::to_string(g.w) + ",\"c\":" + std::to_string(g.c) + ",\"cu\":" + std::to_string(g.cu) +
         ",\"cd\":" + quoted(g.cd) + "}";
}

// Writes one log entry under the field names of the struct. Only the heal, join and attack blocks
// are sent, and of the attack block only the names, el, pt and ep. A value set in ch, or in
// ah.sppt or ah.c, therefore does not reach a reply built from here.
std::string history(const Work::GvgBattleHistory& h) {
  return "{\"bd\":" + quoted(h.bd) + ",\"uf\":" + (h.uf ? "true" : "false") + ",\"p\":" + partner(h.p) +
         ",\"hat\":" + std::to_string(h.hat) + ",\"rh\":{\"un\":" + quoted(h.rh.un) + ",\"an\":" + quoted(h.rh.an) +
         ",\"l\":" + std::to_string(h.rh.l) + "},\"jh\":{\"jun\":" + quoted(h.jh.jun) + "},\"ah\":{\"un\":" +
         quoted(h.ah.un) + ",\"eun\":" + quoted(h.ah.eun) + ",\"el\":" + std::to_string(h.ah.el) +
         ",\"pt\":" + std::to_string(h.ah.pt) + ",\"ep\":" + partner(h.ah.ep) + "}}";
}

}  // namespace

// A status for a battle that ends secondsLeft from now on the game clock, so the clock must be set
// before this is called, as SetUp does. Every field given to both sides differs between them, for
// example card 11 against 12 and 600 against 500, so mixed-up sides show in a test. Tests change
// single fields before they pass it to store() or statusReply().
Work::APIGvgBattleStatus battleStatus(long secondsLeft) {
  Work::APIGvgBattleStatus status;
  status.bed = ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + secondsLeft);
  status.bhd = "2026-12-30T12:00:00";
  status.bp = 5;
  status.l = 80;
  status.ml = 100;
  status.gb.gn = "星の会";
  status.gb.un = "ミナ";
  status.gb.p.cardId = 11;
  status.egb.gn = "月の会";
  status.egb.un = "ソラ";
  status.egb.p.cardId = 12;
  status.ugs.p = 600;
  status.ugs.j = 5;
  status.ugs.f = 1;
  status.ugs.w = 4;
  status.egs.p = 500;
  status.egs.j = 4;
  status.fs.m = 10;
  status.fs.c = 3;
  return status;
}

// Turns a status into the reply text the loopback sends back, so it goes through the game's own
// parsing; store() takes the same struct without a request. A field that is not listed here is
// missing from the reply and keeps whatever the parser gives an absent value.
std::string statusReply(const Work::APIGvgBattleStatus& s) {
  std::string log;
  // The comma goes in front of each entry but the first, so an empty history gives a valid [] and
  // the list has no trailing comma.
  for (const Work::GvgBattleHistory& entry : s.ghl) log += (log.empty() ? "" : ",") + history(entry);
  const Work::CrystalBreakStatus& c = s.cbs;
  const Work::FeverStatus& f = s.fs;
  return apitest::okReply(
      "\"bed\":" + quoted(s.bed) + ",\"bp\":" + std::to_string(s.bp) + ",\"bpd\":" + quoted(s.bpd) +
      ",\"l\":" + std::to_string(s.l) + ",\"ml\":" + std::to_string(s.ml) + ",\"dpnr\":" + std::to_string(s.dpnr) +
      ",\"gb\":" + base(s.gb) + ",\"egb\":" + base(s.egb) + ",\"cbs\":{\"c\":" + std::to_string(c.c) +
      ",\"r\":" + std::to_string(c.r) + ",\"e\":" + quoted(c.e) + "},\"fs\":{\"c\":" + std::to_string(f.c) +
      ",\"m\":" + std::to_string(f.m) + ",\"f\":" + std::to_string(f.f) + ",\"e\":" + quoted(f.e) +
      ",\"w\":" + std::to_string(f.w) + ",\"we\":" + quoted(f.we) + "},\"ugs\":" + guild(s.ugs) +
      ",\"egs\":" + guild(s.egs) + ",\"bnf\":" + (s.bnf ? "true" : "false") + ",\"ghl\":[" + log +
      "],\"bhd\":" + quoted(s.bhd));
}

// The base SetUp comes first because the sandbox folder and the database are used by the steps
// after it. Tables are created before rows are inserted, and the layouts are on disk before a test
// calls enter().
void GvgBattleSceneTest::SetUp() {
  GvgScreenTest::SetUp();
  m_sound = std::make_unique<testsupport::SoundRecorder>();
  testsupport::createMasterTable<MConfig>();
  testsupport::createMasterTable<IUserConsumeItem>();
  testsupport::createMasterTable<IUserConsumeItemExpire>();
  // The maximum of 5 is also written into setBp() as a plain number, so the two have to change
  // together.
  testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_MAX_POINT" }, { "value", "5" } });
  testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_COUNT_RECOVERY_SECONDS" },
                                         { "value", std::to_string(kBpInterval) } });
  popupstest::writePopupFrames(m_sandbox.bundle());
  PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
  writeLayouts();
  // The loopback's answers set the game clock to their time: the tests start there.
  ZelvothTime::sharedTime()->setNowTimeServer(kAnswerTime);
  // setBp() computes from the current game time, so it must follow the clock change above. With
  // the old time, the recovery moment would not fit the points.
  setBp(5);
}

// Runs in reverse to SetUp. m_screen only borrows the screen, which the scene owns, so the pointer
// is cleared before the base takes things down. The sound recorder goes last and is still there
// for sounds played meanwhile.
void GvgBattleSceneTest::TearDown() {
  m_screen = nullptr;
  GvgScreenTest::TearDown();
  m_sound.reset();
}

// Stores the points together with the moment at which they would be full again, so that both tell
// the same story. With 2 points, three are missing and the time lies 3 * 3600 = 10800 seconds
// ahead; with 5 it is now.
void GvgBattleSceneTest::setBp(int bp) {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now + (5 - bp) * kBpInterval);
  Data::GameDataManager::sharedManager()->setPvpBp(bp);
}

// Expiring and lasting items live in different tables and have different ids, 5 and 4. The expiry
// is set 86400 seconds, one day, ahead on the game clock, so the item is still valid during a
// test.
void GvgBattleSceneTest::giveBpItems(int count, bool expiring) {
  const char* userId = OSPluginManager::getUserId();
  // A std::string must not be built from a null pointer, so a missing user id becomes "0".
  const std::string user = userId ? userId : "0";
  if (expiring) {
    const std::string until = ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + 86400);
    testsupport::insertMaster("IUserConsumeItemExpire", { { "userId", user }, { "itemId", "5" }, { "parentItemId", "5" },
                                                          { "count", std::to_string(count) }, { "expireDatetime", until } });
    return;
  }
  testsupport::insertMaster("IUserConsumeItem", { { "userId", user }, { "itemId", "4" }, { "count", std::to_string(count) } });
}

// Puts a status into the manager without any request. The base data of the two sides and the
// history date are set by their own calls before storeBattleStatus().
void GvgBattleSceneTest::store(const Work::APIGvgBattleStatus& status) {
  GvgManager* manager = GvgManager::sharedManager();
  manager->setGvgBattleBaseStatus(status.gb, status.egb);
  manager->setGvgBattleHistoryDate(status.bhd);
  manager->storeBattleStatus(status);
}

// Loads the screen from the layout written in SetUp and adds it to the scene, which then keeps it
// alive. A failed load or a root of another class gives null. EXPECT_NE does not stop the test, so
// the check before addChild is needed and a caller may receive null.
CCBSceneGvgBattle* GvgBattleSceneTest::enter() {
  m_screen = dynamic_cast<CCBSceneGvgBattle*>(
      Util::loadCustomParts(CCBSceneGvgBattle::kLayout, CCBSceneGvgBattleBuilderLoader::loader()));
  EXPECT_NE(nullptr, m_screen);
  if (m_screen) scene()->addChild(m_screen);
  return m_screen;
}

// Searches the direct children of the running scene and keeps overwriting the match, so with
// several popups open the last child, the one drawn on top, is returned. The result is null when
// there is none. The children array itself can be null for a node that has had no children, which
// the loop condition covers.
CCBPartsPopupMaster* GvgBattleSceneTest::popup() const {
  CCBPartsPopupMaster* found = nullptr;
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found = popup;
  }
  return found;
}

std::vector<std::string> GvgBattleSceneTest::sounds() const { return m_sound->effectFileNames(); }

size_t GvgBattleSceneTest::statusRequests() const { return sent(Work::GvgWork::kBattleStatus); }

size_t GvgBattleSceneTest::battleRequests() const { return sent(Work::GvgWork::kBattle); }

// A missing manager and a manager with nothing running both give an empty string, so tests can
// compare names without a null check.
std::string GvgBattleSceneTest::runningOn(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// The CocosBuilder reader stores a layout's animation manager as the user object of its root node.
// A null part, or a node without such an object, ends up as an empty string through runningOn().
std::string GvgBattleSceneTest::running(CCNode* part) {
  return runningOn(part ? dynamic_cast<CCBAnimationManager*>(part->getUserObject()) : nullptr);
}

// Writes small stand-alone layouts with just the nodes, buttons and timelines the battle screen
// and its parts look up by name. Each part gets its own file, and the screen at the end pulls them
// in as sub files. When a class binds a new member or plays a new timeline, it has to be added
// here too.
void GvgBattleSceneTest::writeLayouts() const {
  const testsupport::TempDir& dir = m_sandbox.bundle();
  LayoutNode card(CCBPartsGvgBattleCard::kLayout);
  card.child(member("CCSprite", "ccbSpriteCard_")).child(member("CCLabelTTF", "ccbLabelName_")).child(member("CCNode", "ccbNodeNeutral_"));
  Timelines actions;
  // Apart from { 5, 0 }, these are the card actions that replayStep() returns in the rules tests.
  // Only the first pair names its type, which fixes the list's element type; the bare braces after
  // it convert to that type. Cards use kCardTimeline where the other parts use kPartTimeline.
  for (auto pair : { std::pair<int, int> { 5, 0 }, { 5, 1 }, { 5, 2 }, { 5, 7 }, { 5, 8 }, { 5, 9 }, { 5, 10 }, { 3, 2 } }) {
    actions.emplace_back(CCBPartsGvgBattleCard::actionTimeline(pair.first, pair.second), kCardTimeline);
  }
  write(dir, CCBPartsGvgBattleCard::kLayout, card, actions);

  LayoutNode members("CCBPartsGvgBattleMember");
  // The two loops combine to six labels, from ccbLabelPlayerJ_ to ccbLabelEnemyW_.
  for (const char* side : { "Player", "Enemy" }) {
    for (const char* count : { "J", "F", "W" }) members.child(member("CCLabelTTF", std::string("ccbLabel") + side + count + "_"));
  }
  write(dir, "CCBPartsGvgBattleMember", members, {});

  for (const char* belt : { "CCBPartsGvgBattleHeadTerop", "CCBPartsGvgBattleFootTerop" }) {
    LayoutNode root(belt);
    root.child(member("CCLabelTTF", "ccbLabelEndTime_")).child(member("CCLabelTTF", "ccbLabelCount_")).child(member("CCLabelTTF", "ccbLabelCombo_"));
    write(dir, belt, root, named({ "resonance", "resonanceEnd", "combo", "comboOwn" }));
  }

  LayoutNode window("CCBPartsGvgBattleLogWindow");
  for (const char* side : { "Player_", "Enemy_" }) {
    window.child(member("CCLabelTTF", std::string("ccbLabelName") + side))
        .child(member("CCNode", std::string("ccbNodeLine1") + side))
        .child(member("CCNode", std::string("ccbNodeLine2") + side));
  }
  // Timelines are found by exact name, so the lower-case p next to the upper-case E has to stay as
  // it is.
  write(dir, "CCBPartsGvgBattleLogWindow", window, named({ "playerIn", "playerOut", "EnemyIn", "EnemyOut" }));

  LayoutNode number(CCBPartsGvgStatusNum::kLayout);
  for (int index = 0; index < CCBPartsGvgStatusNum::kDigits; ++index) number.child(member("CCSprite", "ccbSpriteNum" + std::to_string(index) + "_"));
  Timelines countUps;
  // The name carries one zero per digit, from CountUp_0 to CountUp_00000000, so a three-digit
  // count uses CountUp_000.
  for (int zeros = 1; zeros <= 8; ++zeros) countUps.emplace_back("CountUp_" + std::string(zeros, '0'), kPartTimeline);
  write(dir, CCBPartsGvgStatusNum::kLayout, number, countUps);

  Timelines texts;
  // One timeline for each text type from 0 to 7, named by the part's own function, so a change of
  // the naming scheme needs no change here.
  for (int type = 0; type <= 7; ++type) texts.emplace_back(CCBPartsGvgBattleTerop::textTimeline(type), kPartTimeline);
  write(dir, "CCBPartsGvgBattleTerop", LayoutNode("CCBPartsGvgBattleTerop"), texts);

  LayoutNode points("CCBPartsGvgBattleNumPoint");
  for (int index = 0; index < 3; ++index) points.child(member("CCSprite", "ccbSpriteNum" + std::to_string(index) + "_"));
  write(dir, "CCBPartsGvgBattleNumPoint", points, named({ "in" }));
  write(dir, "CCBPartsGvgBattleEffects", LayoutNode("CCBPartsGvgBattleEffects"), named({ "damage", "win", "lose" }));
  write(dir, "CCBPartsGvgBattleEffectsBg", LayoutNode("CCBPartsGvgBattleEffectsBg"),
        named({ "Player_resonance", "Enemy_resonance", "default" }));
  LayoutNode pointTerop("CCBPartsGvgBattlePointTerop");
  pointTerop.child(member("CCLabelTTF", "ccbLabelPoint_")).child(member("CCLabelTTF", "ccbLabelSpecialPoint_"));
  write(dir, "CCBPartsGvgBattlePointTerop", pointTerop, named({ "in" }));
  LayoutNode medal("CCBPartsGvgBattleMedal");
  for (const char* label : { "ccbLabelMedalName1_", "ccbLabelMedalCount1_", "ccbLabelMedalName2_", "ccbLabelMedalCount2_" }) {
    medal.child(member("CCLabelTTF", label));
  }
  write(dir, "CCBPartsGvgBattleMedal", medal, named({ "in" }));

  LayoutNode gauge("CCBPartsGvgFeverGauge");
  gauge.child(member("CCSprite", "ccbSpriteFeverOverGauge_"))
      .child(member("CCSprite", "ccbSpriteWaitTime_"))
      .child(member("CCLabelBMFont", "ccbLabelBMFontFeverRestTime_"))
      .child(member("CCLabelBMFont", "ccbLabelBMFontWaitRestTime_"));
  write(dir, "CCBPartsGvgFeverGauge", gauge, named({ "feverTime", "in", "attack_in", "attack_loop" }));

  LayoutNode heal("CCBPartsGvgHealBtn");
  heal.child(button("pressedHealLife:", 0, 0));
  write(dir, "CCBPartsGvgHealBtn", heal, named({ "on", "off" }));
  LayoutNode bpHeal("CCBPartsGvgBpHealMenuBtn");
  bpHeal.child(button("pressedHealBp:", 0, 0));
  write(dir, "CCBPartsGvgBpHealMenuBtn", bpHeal, named({ "on", "off" }));

  LayoutNode attacks("CCBPartsGvgBattleAttackButtons");
  attacks.child(member("CCNode", "ccbNodeHint_")).child(button("pressedAttack:", 0, 0)).child(button("pressedFullAttack:", 60, 0));
  write(dir, "CCBPartsGvgBattleAttackButtons", attacks, named({ "onAll", "onSingle", "off" }));

  LayoutNode chance("CCBPartsGvgBattleDoubleUpChance");
  // This button is also bound as a member, which the part needs to reach the node itself and not
  // just receive its press. Its place comes from kDoubleUpSkip, so a test can tap at the same
  // constant.
  LayoutNode skip = button("doubleChanceOutSkipClicked:", kDoubleUpSkip.x, kDoubleUpSkip.y);
  skip.member("ccbBtnDoubleChanceOutSkip_", kCCBTargetTypeDocumentRoot);
  chance.child(skip);
  write(dir, "CCBPartsGvgBattleDoubleUpChance", chance, named({ "in", "result", "out" }));
  LayoutNode next("CCBPartsGvgBattleDoubleUpNext");
  next.child(member("CCSprite", "ccbSpriteNextNumber_"));
  write(dir, "CCBPartsGvgBattleDoubleUpNext", next, named({ "showDouble", "outDouble" }));
  write(dir, "CCBPartsBasicAnim", LayoutNode("CCBPartsBasicAnim"), named({ "Default Timeline" }));
  // The versus part plays on its own and its end hands over.
  write(dir, "CCBPartsGvgPrepare", LayoutNode("CCBPartsGvgPrepare"), named({ "start" }), {}, true);
  // The root is a plain CCNode, not a class of its own, so its timelines are reached only through
  // the animation manager attached to the node.
  write(dir, "CCBGvgBattleAllHeal", LayoutNode("CCNode"), named({ "Enemy_AllHeal", "Player_AllHeal" }));

  LayoutNode screen(CCBSceneGvgBattle::kLayout);
  screen.child(member("CCLabelTTF", "ccbLabelEndTime_"))
      .child(member("CCBPartsGaugeBarSprite", "ccbLifeGage_"))
      .child(member("CCLabelTTF", "ccbLifeLabel_"))
      .child(member("CCLabelTTF", "ccbGuildNameRight_"))
      .child(member("CCLabelTTF", "ccbGuildNameLeft_"))
      .child(member("CCNode", "ccbBbsBadge_"))
      .child(member("CCSprite", "ccbSpriteDoubleUpMedal1_"))
      .child(member("CCSprite", "ccbSpriteDoubleUpMedal2_"))
      .child(member("CCSprite", "ccbSpriteNextNumber_"));
  // These sprites count from 1 to 5, unlike the digit sprites above, which start at 0.
  for (int index = 1; index <= 5; ++index) screen.child(member("CCSprite", "ccbBp" + std::to_string(index) + "_"));
  // Each sub file is bound to a member of the screen. Several layouts, such as the card and the
  // status number, are used twice, once per side, and the member name is what keeps the two
  // instances apart.
  screen.child(subFile("ccbPartsGvgBattleCardEnemy_", CCBPartsGvgBattleCard::kLayout, 160, 400))
      .child(subFile("ccbPartsGvgBattleCardPlayer_", CCBPartsGvgBattleCard::kLayout, 160, 150))
      .child(subFile("ccbPartsGvgBattleMember_", "CCBPartsGvgBattleMember", 0, 220))
      .child(subFile("ccbPartsGvgBattleHeadTerop_", "CCBPartsGvgBattleHeadTerop"))
      .child(subFile("ccbPartsGvgBattleFootTerop_", "CCBPartsGvgBattleFootTerop"))
      .child(subFile("ccbPartsGvgBattleLogWindow_", "CCBPartsGvgBattleLogWindow"))
      .child(subFile("ccbPartsGvgStatusNumEnemy_", CCBPartsGvgStatusNum::kLayout))
      .child(subFile("ccbPartsGvgStatusNumPlayer_", CCBPartsGvgStatusNum::kLayout))
      .child(subFile("ccbPartsGvgBattleTerop_", "CCBPartsGvgBattleTerop"))
      .child(subFile("ccbPartsGvgBattleTeropEnemy_", "CCBPartsGvgBattleTerop"))
      .child(subFile("ccbPartsGvgBattleNumPointLeft_", "CCBPartsGvgBattleNumPoint"))
      .child(subFile("ccbPartsGvgBattleNumPointRight_", "CCBPartsGvgBattleNumPoint"))
      .child(subFile("ccbPartsGvgBattleEffectsPlayer_", "CCBPartsGvgBattleEffects"))
      .child(subFile("ccbPartsGvgBattleEffectsEnemy_", "CCBPartsGvgBattleEffects"))
      .child(subFile("ccbPartsGvgBattleEffectsBg_", "CCBPartsGvgBattleEffectsBg"))
      .child(subFile("ccbPartsGvgBattlePointTerop_", "CCBPartsGvgBattlePointTerop"))
      .child(subFile("ccbPartsGvgFeverGauge_", "CCBPartsGvgFeverGauge", 0, 224))
      .child(subFile("ccbPartsGvgBpHealMenuBtn_", "CCBPartsGvgBpHealMenuBtn", 20, 60))
      .child(subFile("ccbPartsGvgHealBtn_", "CCBPartsGvgHealBtn", 60, 60))
      .child(subFile("ccbFileGvgBattleAllHeal_", "CCBGvgBattleAllHeal"))
      .child(subFile("ccbPartsGvgBattleDoubleUpChance_", "CCBPartsGvgBattleDoubleUpChance"))
      .child(subFile("ccbPartsGvgBattleDoubleUpNext_", "CCBPartsGvgBattleDoubleUpNext"))
      .child(subFile("ccbPartsGvgBattleAttackButtons_", "CCBPartsGvgBattleAttackButtons", 120, 20))
      .child(subFile("ccbPartsBasicAnimTop_", "CCBPartsBasicAnim"))
      .child(subFile("ccbPartsBasicAnimBottom_", "CCBPartsBasicAnim"))
      .child(subFile("ccbPartsBasicAnimFever_", "CCBPartsBasicAnim"))
      .child(subFile("ccbPartsGvgBattleMedal_", "CCBPartsGvgBattleMedal"))
      .child(button("pressedReload:", 280, 440, kReloadTag))
      .child(button("pressedMenu:", 280, 400, kMenuTag))
      .child(button("pressedBbs:", 280, 360, kBbsTag))
      .child(button("pressedBattleHistory:", 280, 320, kHistoryTag))
      .child(button("pressedGuildName:", 20, 100, CCBSceneGvgBattle::kOwnGuildNameTag))
      .child(button("pressedGuildName:", 20, 440, kEnemyGuildNameTag));
  // The callback belongs to timeline 4, which is dobulUp_in when the names are counted from zero,
  // and calls changeNext: 0.1 seconds into it. Inserting a name before it would attach the
  // callback to the wrong timeline.
  write(dir, CCBSceneGvgBattle::kLayout, screen,
        named({ "inFeverTime", "loopFeverTime", "endFeverTime", "idle", "dobulUp_in", "dobulUp_out" }),
        { { 4, { 0.1f, "changeNext:" } } });
}

}  // namespace gvgtest
