// @file Reference counting, the autorelease pool and the engine containers.
#include <gtest/gtest.h>

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCSet.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"

namespace {

// Counts destructions so tests can see when an object is freed.
class Tracked : public CCObject {
 public:
  // The counter belongs to the test and must outlive the object, whose destructor writes through
  // the pointer.
  explicit Tracked(int* deaths) : m_deaths(deaths) {}
  ~Tracked() override { ++*m_deaths; }

 private:
  int* m_deaths;
};

TEST(RefCounting, AutoreleasedObjectLivesUntilTheDrainUnlessRetained) {
  int deaths = 0;
  auto* kept = new Tracked(&deaths);
  kept->autorelease();
  // The count goes from 1 to 2, and the drain takes back the one reference that was handed to the
  // pool. The other object has only that one and dies in the drain.
  kept->retain();
  auto* dropped = new Tracked(&deaths);
  dropped->autorelease();

  EXPECT_EQ(deaths, 0);
  CCAutoreleasePool::getInstance()->clear();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(kept->retainCount(), 1u);
  kept->release();
  EXPECT_EQ(deaths, 2);
}

TEST(RefCounting, ObjectAutoreleasedTwiceIsReleasedTwice) {
  int deaths = 0;
  auto* object = new Tracked(&deaths);
  // With a count of 2 and two entries in the pool, one drain releases twice and reaches 0. Without
  // this retain the second release would hit a freed object.
  object->retain();
  object->autorelease();
  object->autorelease();
  CCAutoreleasePool::getInstance()->clear();
  EXPECT_EQ(deaths, 1);
}

TEST(RefCounting, ObjectAutoreleasedWhileDrainingWaitsForTheNextDrain) {
  int deaths = 0;
  // Releasing the holder autoreleases the inner object during the drain.
  class Holder : public CCObject {
   public:
    // Takes no reference of its own. The holder's destructor passes the creator's reference on to
    // the pool.
    explicit Holder(CCObject* inner) : m_inner(inner) {}
    ~Holder() override { m_inner->autorelease(); }
    CCObject* m_inner;
  };
  auto* inner = new Tracked(&deaths);
  (new Holder(inner))->autorelease();
  // This drain frees the holder, whose destructor adds the inner object to the pool. That new
  // entry is left for the second clear.
  CCAutoreleasePool::getInstance()->clear();
  EXPECT_EQ(deaths, 0);
  CCAutoreleasePool::getInstance()->clear();
  EXPECT_EQ(deaths, 1);
}

TEST(Containers, ArrayRetainsAndForEachStopsAtTheEnd) {
  int deaths = 0;
  CCArray* array = CCArray::create();
  // create() returns an object that the pool will release, so without this retain the drain below
  // would free the array and its elements.
  array->retain();
  for (int i = 0; i < 3; ++i) {
    auto* object = new Tracked(&deaths);
    array->addObject(object);
    // Gives up the creator's reference, which leaves the array as sole owner. That is why removing
    // index 1 raises deaths to 1 at once and releasing the array raises it to 3.
    object->release();
  }
  CCAutoreleasePool::getInstance()->clear();
  EXPECT_EQ(deaths, 0);
  int visited = 0;
  CCObject* object = nullptr;
  CCARRAY_FOREACH(array, object) { ++visited; }
  EXPECT_EQ(visited, 3);
  array->removeObjectAtIndex(1);
  EXPECT_EQ(deaths, 1);
  // Two elements remain, and an index past the end gives null.
  EXPECT_EQ(array->objectAtIndex(7), nullptr);
  array->release();
  EXPECT_EQ(deaths, 3);
}

TEST(Containers, DictionaryKeepsInsertionOrderAndReplacesInPlace) {
  CCDictionary* dict = CCDictionary::create();
  dict->setObject(CCString::create("1"), "zeta");
  dict->setObject(CCInteger::create(2), "alpha");
  dict->setObject(CCString::create("3"), "mid");
  // A second value under "zeta" replaces the first but keeps its place at the front of the key
  // order.
  dict->setObject(CCString::create("one"), "zeta");

  std::vector<std::string> keys;
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(dict, element) { keys.push_back(element->getStrKey()); }
  EXPECT_EQ(keys, (std::vector<std::string> { "zeta", "alpha", "mid" }));
  EXPECT_STREQ(dict->valueForKey("zeta")->getCString(), "one");
  EXPECT_STREQ(dict->valueForKey("alpha")->getCString(), "");  // not a text
  // valueForKey gives an empty string for a missing key, so its result can be used directly,
  // whereas objectForKey gives null.
  EXPECT_STREQ(dict->valueForKey("missing")->getCString(), "");

  dict->removeObjectForKey("alpha");
  EXPECT_EQ(dict->count(), 2u);
  EXPECT_EQ(dict->objectForKey("alpha"), nullptr);

  CCDictionary* byNumber = CCDictionary::create();
  // The cast picks the overload that takes a number as the key.
  byNumber->setObject(CCString::create("x"), static_cast<intptr_t>(40));
  EXPECT_STREQ(byNumber->valueForKey(static_cast<intptr_t>(40))->getCString(), "x");
  CCAutoreleasePool::getInstance()->clear();
}

TEST(Containers, StringReadsNumbersLikeTheCLibrary) {
  struct Case {
    const char* text;
    int asInt;
    bool asBool;
  };
  // The integer reading stops at the first character that does not fit, so "-7x" is -7. The bool
  // is not taken from the integer: "true" and "0.5" read as 0 but count as true.
  const Case cases[] = { { "42", 42, true }, { "-7x", -7, true }, { "", 0, false },
                         { "true", 0, true }, { "0", 0, false }, { "0.5", 0, true } };
  for (const Case& c : cases) {
    CCString text(c.text);
    EXPECT_EQ(text.intValue(), c.asInt) << c.text;
    EXPECT_EQ(text.boolValue(), c.asBool) << c.text;
  }
  EXPECT_STREQ(CCString::createWithFormat("%d-%s", 5, "a")->getCString(), "5-a");
  CCAutoreleasePool::getInstance()->clear();
}

TEST(Log, AssertionLinesAreRecordedWithTheirPrefix) {
  auto* recorder = engine::LogRecorder::getInstance();
  recorder->clear();
  CCLogAssert("%s", "未生成だよ");
  CCAssert(false, "checked");
  auto assertions = recorder->assertions();
  ASSERT_EQ(assertions.size(), 1u);
  EXPECT_EQ(assertions[0], "Assert failed: 未生成だよ");
  // The recorded assertion has no "function:" in it, so this one hit is the CCAssert line, which
  // is logged without being counted as an assertion.
  EXPECT_EQ(recorder->countContaining("function:"), 1u);
}

}  // namespace
