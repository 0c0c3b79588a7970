// @file Tests of the notification centre: order, object filtering, removal during a post.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/event/CCNotificationCenter.h"

namespace {

// An observer that writes "<label>:<object id or 0>" to a shared log and may run an extra step.
class Listener : public CCObject {
 public:
  // Keeps the log as a bare pointer, so the vector must outlive the listener. Several listeners
  // share one vector, which is what lets a test check the order of calls across them.
  Listener(std::vector<std::string>* log, std::string label) : m_log(log), m_label(std::move(label)) {}

  void onNotice(CCObject* object) {
    // The entry is written before the extra step runs, so it stands even when that step removes or
    // deletes observers. A post without an object logs id 0, for example "a:0".
    m_log->push_back(m_label + ":" + std::to_string(object ? object->m_uID : 0));
    if (m_onNotice) m_onNotice();
  }

  std::function<void()> m_onNotice;

 private:
  std::vector<std::string>* m_log;
  std::string m_label;
};

class NotificationCenterTest : public ::testing::Test {
 protected:
  // The centre is shared between tests, so it is purged while the fixture's listeners still exist.
  // Without this, registrations pointing at destroyed listeners would carry over into the next
  // test.
  void TearDown() override { CCNotificationCenter::purgeNotificationCenter(); }

  CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

  // With the default null object the listener hears the name whatever object is posted; a non-null
  // object narrows it to posts about that object.
  void observe(Listener& listener, const char* name, CCObject* object = nullptr) {
    center()->addObserver(&listener, callfuncO_selector(&Listener::onNotice), name, object);
  }

  // Builds the text in the same format as onNotice, so an expectation does not depend on the
  // actual ids the objects were given. Change both together.
  std::string tag(const char* label, CCObject* object = nullptr) {
    return std::string(label) + ":" + std::to_string(object ? object->m_uID : 0);
  }

  // Declared before the listeners that hold its address, so it is built first and destroyed last.
  std::vector<std::string> m_log;
  Listener m_a { &m_log, "a" };
  Listener m_b { &m_log, "b" };
  Listener m_c { &m_log, "c" };
};

TEST_F(NotificationCenterTest, PostsReachObserversOfTheNameInRegistrationOrder) {
  observe(m_c, "ping");
  observe(m_a, "ping");
  observe(m_b, "other");
  observe(m_b, "ping");
  observe(m_a, "ping");  // same target and name again: ignored

  center()->postNotification("ping");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("c"), tag("a"), tag("b") }));

  m_log.clear();
  center()->postNotification("nobody-listens");
  EXPECT_TRUE(m_log.empty());
  // Five calls leave four entries: c, a and b for "ping" plus b for "other". The repeated a adds
  // nothing, and posting removes nothing.
  EXPECT_EQ(center()->observerCount(), 4u);
}

TEST_F(NotificationCenterTest, ObjectFiltersPostsAndIsPassedToTheSelector) {
  CCObject sender;
  CCObject stranger;
  observe(m_a, "ping", &sender);
  observe(m_b, "ping");

  struct Case {
    CCObject* posted;
    std::vector<std::string> heard;
  };
  // The unfiltered b hears all three posts. The filtered a hears its own sender and also the post
  // without an object; what keeps it out is a different, non-null object such as stranger.
  const Case cases[] = {
    { &sender, { tag("a", &sender), tag("b", &sender) } },
    { &stranger, { tag("b", &stranger) } },
    { nullptr, { tag("a"), tag("b") } },
  };
  for (const auto& c : cases) {
    m_log.clear();
    center()->postNotification("ping", c.posted);
    EXPECT_EQ(m_log, c.heard) << "posted object id " << (c.posted ? c.posted->m_uID : 0);
  }
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalledAfterwards) {
  observe(m_a, "ping");
  observe(m_b, "ping");
  observe(m_c, "ping");
  // a removes itself and the next observer; c still hears the post.
  m_a.m_onNotice = [&] {
    // The centre is in the middle of its walk here. Taking out the current entry and the one after
    // it must neither call b nor make the walk skip c.
    center()->removeObserver(&m_a, "ping");
    center()->removeObserver(&m_b, "ping");
  };

  center()->postNotification("ping");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("a"), tag("c") }));

  m_log.clear();
  center()->postNotification("ping");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("c") }));
}

TEST_F(NotificationCenterTest, ObserverDestroyedDuringAPostIsNotCalled) {
  // Made on the heap because it dies in the middle of the post. The callback gives up the
  // reference that new created, so the pointer is dead once the post returns.
  auto* doomed = new Listener(&m_log, "doomed");
  observe(m_a, "ping");
  observe(*doomed, "ping");
  // Deleting an observer that unregisters in its teardown, as game objects do in destructors.
  m_a.m_onNotice = [&] {
    // Unregistering comes before the release: an entry left behind would lead the running post to
    // a destroyed object.
    center()->removeAllObservers(doomed);
    doomed->release();
  };

  center()->postNotification("ping");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("a") }));
}

TEST_F(NotificationCenterTest, ObserversAddedDuringAPostHearOnlyLaterPosts) {
  observe(m_a, "ping");
  // This runs on the second post as well, but b is then already registered for the name, so the
  // repeat is ignored and b logs once.
  m_a.m_onNotice = [&] { observe(m_b, "ping"); };

  center()->postNotification("ping");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("a") }));

  m_log.clear();
  center()->postNotification("ping");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("a"), tag("b") }));
}

TEST_F(NotificationCenterTest, RemoveAllObserversRemovesOnlyThatTargetAndCountsThem) {
  observe(m_a, "ping");
  observe(m_a, "pong");
  observe(m_b, "ping");

  // The result counts entries over all names of the target: "ping" and "pong" make 2, and the
  // second call finds none left.
  EXPECT_EQ(center()->removeAllObservers(&m_a), 2);
  EXPECT_EQ(center()->removeAllObservers(&m_a), 0);

  center()->postNotification("ping");
  center()->postNotification("pong");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("b") }));
}

TEST_F(NotificationCenterTest, RemoveObserverRemovesOnlyThatName) {
  observe(m_a, "ping");
  observe(m_a, "pong");
  center()->removeObserver(&m_a, "ping");
  // Here b has no entry while a does have one for "pong", so a removal that matched on the name
  // alone would silence a and empty the log.
  center()->removeObserver(&m_b, "pong");  // not registered: nothing happens

  center()->postNotification("ping");
  center()->postNotification("pong");
  EXPECT_EQ(m_log, (std::vector<std::string> { tag("a") }));
}

TEST_F(NotificationCenterTest, PurgeGivesAFreshCentre) {
  observe(m_a, "ping");
  CCNotificationCenter::purgeNotificationCenter();
  center()->postNotification("ping");
  EXPECT_TRUE(m_log.empty());
  EXPECT_EQ(center()->observerCount(), 0u);
}

TEST_F(NotificationCenterTest, NullArgumentsAreRejectedWithoutEffect) {
  // A null target and a null name are each refused, so the count stays 0; the post with a null
  // name has to return without failing.
  center()->addObserver(nullptr, callfuncO_selector(&Listener::onNotice), "ping", nullptr);
  center()->addObserver(&m_a, callfuncO_selector(&Listener::onNotice), nullptr, nullptr);
  center()->postNotification(nullptr);
  EXPECT_EQ(center()->observerCount(), 0u);
}

}  // namespace
