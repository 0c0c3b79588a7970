// @file Tests of the touch dispatcher: priorities, claiming, swallowing, standard sets, changes mid-dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/input/CCTouchDispatcher.h"
#include "input/RecordingTouchDelegate.h"

namespace {

using engine::TouchPhase;
using testing_input::RecordingTouchDelegate;
using Log = std::vector<std::string>;

// Drives a CCTouchDispatcher with hand-made touches and compares the exact sequence of delegate
// calls. The delegates write lines such as "popup.began#1" into one shared log, m_log, so the
// order across delegates shows as well as the calls themselves. A test registers delegates, sends
// phases through began, moved, ended or gesture, then takes the log, which also empties it for the
// next step. Retain counts and destroyed flags show who holds a delegate while it is registered
// and after its removal. The dispatcher is created with the fixture object and released in
// TearDown before the delegates the test still owns.
class TouchDispatcherTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The dispatcher goes first and gives up its references, so the loop below drops the last one
    // of each delegate in the list.
    m_dispatcher->release();
    for (auto* delegate : m_delegates) delegate->release();
  }

  // A delegate owned by the test until TearDown.
  RecordingTouchDelegate* make(const std::string& name, bool claims = true) {
    // The reference from new belongs to the list until TearDown. Indexes follow the order of the
    // make calls, so m_delegates[1] is the second delegate a test made.
    auto* delegate = new RecordingTouchDelegate(&m_log, name, claims);
    m_delegates.push_back(delegate);
    return delegate;
  }

  void began(int id = 1, CCPoint point = CCPoint(10, 10)) {
    m_dispatcher->dispatchTouch(TouchPhase::Began, id, point);
  }
  void moved(int id = 1, CCPoint point = CCPoint(12, 14)) {
    m_dispatcher->dispatchTouch(TouchPhase::Moved, id, point);
  }
  void ended(int id = 1, CCPoint point = CCPoint(12, 14)) {
    m_dispatcher->dispatchTouch(TouchPhase::Ended, id, point);
  }
  void gesture(int id = 1) {
    began(id);
    moved(id);
    ended(id);
  }
  // Swapping with an empty vector hands over the lines and clears m_log in one step, so an
  // expectation sees only the calls since the previous takeLog.
  Log takeLog() {
    Log log;
    log.swap(m_log);
    return log;
  }

  CCTouchDispatcher* m_dispatcher { new CCTouchDispatcher() };
  std::vector<RecordingTouchDelegate*> m_delegates;
  Log m_log;
};

// The lower number goes first, so the popup at -129 is asked before the scene at 0, claims the
// touch and swallows it. The standard delegate has the lowest number of all, -200, and still gets
// nothing: targeted delegates are served before standard ones whatever their priorities.
TEST_F(TouchDispatcherTest, SwallowingDelegateInFrontTakesTheWholeTouch) {
  // Registered behind first, so that only the priority can put the popup in front.
  m_dispatcher->addTargetedDelegate(make("scene"), 0, true);
  m_dispatcher->addStandardDelegate(make("standard"), -200);
  m_dispatcher->addTargetedDelegate(make("popup"), -129, true);

  gesture();
  EXPECT_EQ(takeLog(), (Log { "popup.began#1", "popup.moved#1", "popup.ended#1" }));
}

// Among the three delegates at 5 the newest goes first, while -1 comes before them although it was
// added in between. They all decline, so the touch travels through the whole list and the log
// shows the full order.
TEST_F(TouchDispatcherTest, EqualPrioritiesGoLastAddedFirst) {
  m_dispatcher->addTargetedDelegate(make("first", false), 5, false);
  m_dispatcher->addTargetedDelegate(make("later", false), -1, false);
  m_dispatcher->addTargetedDelegate(make("second", false), 5, false);
  m_dispatcher->addTargetedDelegate(make("third", false), 5, false);

  began();
  EXPECT_EQ(takeLog(), (Log { "later.began#1", "third.began#1", "second.began#1", "first.began#1" }));
}

// A delegate that returns false for began hears nothing more of that touch. Cancelled ends a claim
// just as ended does, so the claimed count is back at 0.
TEST_F(TouchDispatcherTest, OnlyClaimersGetTheLaterPhases) {
  m_dispatcher->addTargetedDelegate(make("declines", false), -10, false);
  m_dispatcher->addTargetedDelegate(make("claims"), 0, false);

  began();
  moved();
  m_dispatcher->dispatchTouch(TouchPhase::Cancelled, 1, CCPoint(12, 14));
  EXPECT_EQ(takeLog(), (Log { "declines.began#1", "claims.began#1", "claims.moved#1",
                              "claims.cancelled#1" }));
  EXPECT_EQ(m_dispatcher->findHandler(m_delegates[1])->getClaimedTouchCount(), 0u);
}

// The watcher claims without swallowing, so the owner is asked too and both follow the touch to
// its end. The owner swallows, which keeps the touch from the standard delegate.
TEST_F(TouchDispatcherTest, NonSwallowingClaimLetsTheTouchGoOn) {
  m_dispatcher->addTargetedDelegate(make("watcher"), -10, false);
  m_dispatcher->addTargetedDelegate(make("owner"), 0, true);
  m_dispatcher->addStandardDelegate(make("standard"), -100);

  gesture();
  EXPECT_EQ(takeLog(), (Log { "watcher.began#1", "owner.began#1", "watcher.moved#1", "owner.moved#1",
                              "watcher.ended#1", "owner.ended#1" }));

  // Without a swallowing claimer the standard delegate gets the touch too, after the targeted ones.
  m_dispatcher->removeDelegate(m_delegates[1]);
  gesture();
  EXPECT_EQ(takeLog(), (Log { "watcher.began#1", "standard.touchesBegan#1", "watcher.moved#1",
                              "standard.touchesMoved#1", "watcher.ended#1", "standard.touchesEnded#1" }));
}

TEST_F(TouchDispatcherTest, StandardDelegatesGetTheUnswallowedTouchesAsOneSet) {
  auto* picky = make("picky");
  // Finger 2 alone is claimed and swallowed. Fingers 1 and 3 go on to the standard delegates in a
  // single call per phase, which the log writes with joined ids, "#1,3".
  picky->m_claimsTouch = [](CCTouch* touch) { return touch->getID() == 2; };
  m_dispatcher->addTargetedDelegate(picky, 0, true);
  m_dispatcher->addStandardDelegate(make("back"), 10);
  m_dispatcher->addStandardDelegate(make("front"), -10);

  const std::vector<engine::TouchPoint> fingers { { 1, CCPoint(1, 1) }, { 2, CCPoint(2, 2) },
                                                  { 3, CCPoint(3, 3) } };
  m_dispatcher->dispatchTouches(TouchPhase::Began, fingers);
  m_dispatcher->dispatchTouches(TouchPhase::Moved, fingers);
  EXPECT_EQ(takeLog(), (Log { "picky.began#1", "picky.began#2", "picky.began#3",
                              "front.touchesBegan#1,3", "back.touchesBegan#1,3",
                              "picky.moved#2", "front.touchesMoved#1,3", "back.touchesMoved#1,3" }));
  // Swallowed and unswallowed fingers both count as active until their ended phase.
  EXPECT_EQ(m_dispatcher->getActiveTouchCount(), 3u);

  m_dispatcher->dispatchTouches(TouchPhase::Ended, fingers);
  EXPECT_EQ(takeLog(), (Log { "picky.ended#2", "front.touchesEnded#1,3", "back.touchesEnded#1,3" }));
  EXPECT_EQ(m_dispatcher->getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, DelegateThatRemovesItselfGetsNoFurtherCalls) {
  auto* once = make("once");
  // The removal runs inside the began call, while the dispatcher is working through its delegates.
  // The delegate claims the touch by default, yet moved and ended must no longer reach it.
  once->m_onCall = [&] { m_dispatcher->removeDelegate(once); };
  m_dispatcher->addTargetedDelegate(once, -10, false);
  m_dispatcher->addStandardDelegate(make("standard"), 0);

  gesture();
  EXPECT_EQ(takeLog(), (Log { "once.began#1", "standard.touchesBegan#1", "standard.touchesMoved#1",
                              "standard.touchesEnded#1" }));
  EXPECT_EQ(m_dispatcher->findHandler(once), nullptr);
  // What remains is the test's own reference; the one the dispatcher held is gone.
  EXPECT_EQ(once->retainCount(), 1u);
}

TEST_F(TouchDispatcherTest, DelegateRemovedByAnEarlierOneIsNotCalledEvenWhenThatFreesIt) {
  bool destroyed = false;
  auto* doomed = new RecordingTouchDelegate(&m_log, "doomed", true, &destroyed);
  m_dispatcher->addTargetedDelegate(doomed, 0, true);
  m_dispatcher->addStandardDelegate(make("standard"), 0);
  doomed->release();  // the dispatcher holds the last reference

  auto* remover = make("remover", false);
  // Starts as true so that the check below also fails if the callback never runs.
  bool destroyedDuringDispatch = true;
  remover->m_onCall = [&] {
    // The delegate is still alive right after its removal and destroyed once began has returned:
    // the dispatcher holds its reference until the dispatch is over.
    m_dispatcher->removeDelegate(doomed);
    destroyedDuringDispatch = destroyed;
  };
  // Added last but placed at -10, so it is asked before doomed at 0.
  m_dispatcher->addTargetedDelegate(remover, -10, false);

  began();
  // The standard delegate gets the touch because doomed, which would have claimed and swallowed
  // it, is skipped.
  EXPECT_EQ(takeLog(), (Log { "remover.began#1", "standard.touchesBegan#1" }));
  EXPECT_FALSE(destroyedDuringDispatch);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(m_dispatcher->findHandler(doomed), nullptr);
}

TEST_F(TouchDispatcherTest, RemovingEveryDelegateMidDispatchStopsTheRest) {
  auto* first = make("first", false);
  // Clears targeted and standard delegates alike. The first one declines, so without the removal
  // the second would be asked next.
  first->m_onCall = [&] { m_dispatcher->removeAllDelegates(); };
  m_dispatcher->addTargetedDelegate(first, -10, false);
  m_dispatcher->addTargetedDelegate(make("second"), 0, true);
  m_dispatcher->addStandardDelegate(make("standard"), 0);

  gesture();
  EXPECT_EQ(takeLog(), (Log { "first.began#1" }));
  for (auto* delegate : m_delegates) EXPECT_EQ(delegate->retainCount(), 1u);
}

TEST_F(TouchDispatcherTest, PriorityChangeDuringDispatchAppliesAfterIt) {
  auto* front = make("front", false);
  auto* back = make("back", false);
  // The change comes while touch 1 is being handed round. That touch keeps the order 0, 10, so
  // back is still called, and called once; touch 2 uses the new order, -100 before 0.
  front->m_onCall = [&] { m_dispatcher->setPriority(-100, back); };
  m_dispatcher->addTargetedDelegate(front, 0, false);
  m_dispatcher->addTargetedDelegate(back, 10, false);

  began(1);
  EXPECT_EQ(takeLog(), (Log { "front.began#1", "back.began#1" }));
  front->m_onCall = nullptr;
  began(2);
  EXPECT_EQ(takeLog(), (Log { "back.began#2", "front.began#2" }));
  EXPECT_EQ(m_dispatcher->findHandler(back)->getPriority(), -100);
}

TEST_F(TouchDispatcherTest, DelegateAddedDuringDispatchHearsOnlyLaterTouches) {
  auto* opener = make("opener", false);
  auto* popup = make("popup");
  // The popup would stand ahead of the opener at -129, but touch 1 is already under way and is not
  // offered to it.
  opener->m_onCall = [&] { m_dispatcher->addTargetedDelegate(popup, -129, true); };
  m_dispatcher->addTargetedDelegate(opener, 0, false);

  began(1);
  EXPECT_EQ(takeLog(), (Log { "opener.began#1" }));
  opener->m_onCall = nullptr;
  // The popup now comes first and swallows the touch, so the opener is not called.
  began(2);
  EXPECT_EQ(takeLog(), (Log { "popup.began#2" }));
}

TEST_F(TouchDispatcherTest, RemoveAndAddAgainDuringDispatchKeepsTheDelegateAlive) {
  bool destroyed = false;
  auto* layer = new RecordingTouchDelegate(&m_log, "layer", true, &destroyed);
  m_dispatcher->addTargetedDelegate(layer, 0, true);
  // Leaves the dispatcher with the last reference. The removal inside the callback would destroy
  // the layer before it could be added again if the reference were dropped at once.
  layer->release();
  // Switching from targeted to standard while handling a touch, as a layer changing its mode does.
  layer->m_onCall = [&] {
    layer->m_onCall = nullptr;
    m_dispatcher->removeDelegate(layer);
    m_dispatcher->addStandardDelegate(layer, 0);
  };

  began(1);
  EXPECT_FALSE(destroyed);
  ASSERT_NE(m_dispatcher->findHandler(layer), nullptr);
  EXPECT_FALSE(m_dispatcher->findHandler(layer)->isTargeted());
  // Just the new standard registration holds the layer; the hold of the targeted one has ended
  // with the dispatch.
  EXPECT_EQ(layer->retainCount(), 1u);
  began(2);
  // Touch 1 is not delivered a second time to the new registration. Touch 2 arrives through the
  // standard call.
  EXPECT_EQ(takeLog(), (Log { "layer.began#1", "layer.touchesBegan#2" }));
  m_dispatcher->removeDelegate(layer);
  EXPECT_TRUE(destroyed);
}

TEST_F(TouchDispatcherTest, SwitchedOffDispatcherDropsTouches) {
  m_dispatcher->addTargetedDelegate(make("targeted"), 0, false);
  m_dispatcher->addStandardDelegate(make("standard"), 0);

  m_dispatcher->setDispatchEvents(false);
  EXPECT_FALSE(m_dispatcher->isDispatchEvents());
  // Touches sent while the dispatcher is off are not tracked either, so no finger is left down
  // when it is switched on again.
  gesture(1);
  EXPECT_TRUE(takeLog().empty());
  EXPECT_EQ(m_dispatcher->getActiveTouchCount(), 0u);

  m_dispatcher->setDispatchEvents(true);
  began(2);
  EXPECT_EQ(takeLog(), (Log { "targeted.began#2", "standard.touchesBegan#2" }));
}

TEST_F(TouchDispatcherTest, SetPriorityReordersAndDelegatesAreHeldWhileRegistered) {
  auto* a = make("a", false);
  auto* b = make("b", false);
  m_dispatcher->addTargetedDelegate(a, 0, false);
  m_dispatcher->addTargetedDelegate(b, 1, false);
  // One reference is the test's, the other the dispatcher's.
  EXPECT_EQ(a->retainCount(), 2u);

  m_dispatcher->setPriority(1, a);  // now equal to b, and the newest at that priority
  began(1);
  m_dispatcher->setPriority(1, a);  // unchanged priority keeps the order
  began(2);
  EXPECT_EQ(takeLog(), (Log { "a.began#1", "b.began#1", "a.began#2", "b.began#2" }));

  const CCTouchHandler* handler = m_dispatcher->findHandler(a);
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(handler->isTargeted());
  EXPECT_FALSE(handler->isSwallowsTouches());
  EXPECT_EQ(handler->getPriority(), 1);

  m_dispatcher->removeDelegate(a);
  EXPECT_EQ(a->retainCount(), 1u);
  EXPECT_EQ(m_dispatcher->findHandler(a), nullptr);
}

TEST_F(TouchDispatcherTest, RefusesDuplicatesAndUnknownDelegates) {
  // The recorder is shared, so it is emptied first and the count at the end covers this test
  // alone.
  engine::LogRecorder::getInstance()->clear();
  auto* a = make("a", false);
  m_dispatcher->addTargetedDelegate(a, 0, false);
  m_dispatcher->addStandardDelegate(a, -5);
  m_dispatcher->addTargetedDelegate(a, -5, true);
  // The stranger is made but never registered. It is the second delegate made, hence
  // m_delegates[1] below.
  m_dispatcher->setPriority(3, make("stranger"));
  m_dispatcher->removeDelegate(m_delegates[1]);

  // A refused second registration takes no further reference and leaves the first one's priority
  // as it was.
  EXPECT_EQ(a->retainCount(), 2u);
  EXPECT_EQ(m_dispatcher->findHandler(a)->getPriority(), 0);
  // Four calls are refused but three assertions are recorded, so a refusal does not always raise
  // one.
  EXPECT_EQ(engine::LogRecorder::getInstance()->assertions().size(), 3u);
}

// Began counts only for an id that is not down, and the later phases only for one that is. Of the
// five calls here two reach the delegate.
TEST_F(TouchDispatcherTest, FingerIdsAreTrackedFromBeganToEnded) {
  m_dispatcher->addTargetedDelegate(make("t"), 0, true);

  moved(7);              // not down: ignored
  began(7);
  began(7);              // already down: ignored
  ended(7);
  ended(7);              // already up: ignored
  EXPECT_EQ(takeLog(), (Log { "t.began#7", "t.ended#7" }));
  EXPECT_EQ(m_dispatcher->getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, TouchesDownWhenTheDispatcherGoesAwayAreFreed) {
  m_dispatcher->addTargetedDelegate(make("holder"), 0, true);
  began(1);
  began(2);
  EXPECT_EQ(m_dispatcher->getActiveTouchCount(), 2u);
  // TearDown releases the dispatcher with both fingers down and claimed; the leak checker
  // reports anything left behind.
}

}  // namespace
