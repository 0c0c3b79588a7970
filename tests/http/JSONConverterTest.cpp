// @file JSON text to engine containers and back: key order, number kinds, booleans, null, nesting, bad text.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCNull.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"

namespace {

// The printed text is released with std::free, so unique_ptr needs this in place of its default
// delete.
struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

// Takes ownership of the printed text: it is copied into a string and freed on return. Null
// becomes "<null>", because building a std::string from a null pointer is undefined, and a failed
// write then shows as a plain mismatch.
std::string textOf(char* printed) {
  std::unique_ptr<char, FreeDeleter> owner(printed);
  return printed ? std::string(printed) : std::string("<null>");
}

// Collects the keys in iteration order, so comparing the result checks the order as well as which
// keys are there.
std::vector<std::string> keysOf(CCDictionary* dictionary) {
  std::vector<std::string> keys;
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(dictionary, element) keys.push_back(element->getStrKey());
  return keys;
}

class JSONConverterTest : public ::testing::Test {
 protected:
  // The tests never release what create() and the converter give them; emptying the pool after
  // each test does it. Such pointers must not be kept beyond the test body.
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }
  CCJSONConverter* converter() const { return CCJSONConverter::sharedConverter(); }
};

TEST_F(JSONConverterTest, ReadsEveryKindOfValueWithKeysInDocumentOrder) {
  // The keys are deliberately neither sorted nor grouped, so a container that sorts or hashes them
  // fails the order check. 3000000000 is above INT_MAX (2147483647) and tests the integer limit.
  CCDictionary* dictionary = converter()->dictionaryFrom(R"({
    "zeta": 1, "alpha": "テキスト", "mid": 2.75, "negative": -7.9, "big": 3000000000,
    "yes": true, "no": false, "nothing": null,
    "list": [1, "two", [3], {"k": "v"}, null],
    "object": {"b": 1, "a": 2}
  })");
  ASSERT_NE(nullptr, dictionary);
  EXPECT_EQ((std::vector<std::string> { "zeta", "alpha", "mid", "negative", "big", "yes", "no", "nothing", "list",
                                         "object" }),
            keysOf(dictionary));

  struct NumberCase {
    const char* key;
    int intValue;
    double doubleValue;
  };
  // Integer reads cut toward zero: 2.75 gives 2 and -7.9 gives -7, not -8. A value too large for
  // int stops at INT_MAX instead of wrapping, while the double read still gives 3000000000.
  const NumberCase numbers[] = {
    { "zeta", 1, 1.0 }, { "mid", 2, 2.75 }, { "negative", -7, -7.9 }, { "big", INT_MAX, 3000000000.0 }
  };
  for (const NumberCase& one : numbers) {
    SCOPED_TRACE(one.key);
    // The cast gives null both for a missing key and for another type, so the assertion below
    // covers both before the number is used.
    auto* number = dynamic_cast<CCNumber*>(dictionary->objectForKey(one.key));
    ASSERT_NE(nullptr, number);
    EXPECT_EQ(one.intValue, number->getIntValue());
    EXPECT_DOUBLE_EQ(one.doubleValue, number->getDoubleValue());
    // The same object must answer to both casts, so callers that look for either type find their
    // number.
    EXPECT_NE(nullptr, dynamic_cast<CCDouble*>(number)) << "a number also reads as a double box";
  }

  EXPECT_STREQ("テキスト", dictionary->valueForKey("alpha")->getCString());
  ASSERT_NE(nullptr, dynamic_cast<CCBool*>(dictionary->objectForKey("yes")));
  EXPECT_TRUE(dynamic_cast<CCBool*>(dictionary->objectForKey("yes"))->getValue());
  EXPECT_FALSE(dynamic_cast<CCBool*>(dictionary->objectForKey("no"))->getValue());
  // A JSON null stays as an entry: "nothing" is among the keys checked above, and its value is the
  // null object.
  EXPECT_TRUE(isCCNull(dictionary->objectForKey("nothing")));

  auto* list = dynamic_cast<CCArray*>(dictionary->objectForKey("list"));
  ASSERT_NE(nullptr, list);
  // The null at the end counts as an element, so nulls do not shorten the list or shift the
  // indexes used below.
  ASSERT_EQ(5u, list->count());
  EXPECT_EQ(1, dynamic_cast<CCNumber*>(list->objectAtIndex(0))->getIntValue());
  EXPECT_STREQ("two", dynamic_cast<CCString*>(list->objectAtIndex(1))->getCString());
  auto* inner = dynamic_cast<CCArray*>(list->objectAtIndex(2));
  ASSERT_NE(nullptr, inner);
  EXPECT_EQ(3, dynamic_cast<CCNumber*>(inner->objectAtIndex(0))->getIntValue());
  EXPECT_STREQ("v", dynamic_cast<CCDictionary*>(list->objectAtIndex(3))->valueForKey("k")->getCString());
  EXPECT_TRUE(isCCNull(list->objectAtIndex(4)));

  // Nested objects keep document order too: "b" stays before "a".
  EXPECT_EQ((std::vector<std::string> { "b", "a" }),
            keysOf(dynamic_cast<CCDictionary*>(dictionary->objectForKey("object"))));
}

TEST_F(JSONConverterTest, BadTextOrAnotherTopLevelGivesNull) {
  // The first five are malformed: empty, unclosed, a missing value, a trailing comma, single
  // quotes. The next four are valid JSON whose top level is not an object, and the last is a web
  // page, as a server may send in place of JSON.
  const char* texts[] = { "", "{", "{\"a\":}", "{\"a\":1,}", "{'a':1}", "[1, 2]", "\"text\"", "42", "null",
                          "<html></html>" };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(nullptr, converter()->dictionaryFrom(text));
  }
  EXPECT_EQ(nullptr, converter()->dictionaryFrom(nullptr));
  EXPECT_EQ(nullptr, converter()->arrayFrom("{}"));
  EXPECT_EQ(nullptr, converter()->arrayFrom("[1,"));
  // This fixture does not clear the log beforehand, so only a lower bound can be checked, not an
  // exact count.
  EXPECT_GE(engine::LogRecorder::getInstance()->countContaining("CCJSONConverter"), 1u);

  // Counterpart to the failures above: a well-formed array is accepted, also with an object
  // inside.
  CCArray* array = converter()->arrayFrom("[1, {\"a\": \"b\"}]");
  ASSERT_NE(nullptr, array);
  EXPECT_EQ(2u, array->count());
}

TEST_F(JSONConverterTest, DuplicateKeyKeepsItsFirstPlaceAndTheLastValue) {
  // The second "a" overwrites the value 1 with 3 but does not move the key behind "b".
  CCDictionary* dictionary = converter()->dictionaryFrom(R"({"a": 1, "b": 2, "a": 3})");
  ASSERT_NE(nullptr, dictionary);
  EXPECT_EQ((std::vector<std::string> { "a", "b" }), keysOf(dictionary));
  EXPECT_EQ(3, dynamic_cast<CCNumber*>(dictionary->objectForKey("a"))->getIntValue());
}

TEST_F(JSONConverterTest, WritesTabIndentedInInsertionOrderWithIntegersAsIntegers) {
  CCDictionary* dictionary = CCDictionary::create();
  dictionary->setObject(CCInteger::create(7), "zeta");
  dictionary->setObject(CCString::create("12"), "idText");
  dictionary->setObject(CCDouble::create(2.5), "real");
  // A double without a fraction is written without a decimal point: 3.0 becomes 3.
  dictionary->setObject(CCDouble::create(3.0), "whole");
  // 0.1f widened to double is about 0.10000000149, so the expected 0.1 holds only if the float is
  // written with float precision.
  dictionary->setObject(CCFloat::create(0.1f), "float");
  // Too large for a 32-bit integer; it must still come out in full digits, with no exponent.
  dictionary->setObject(CCDouble::create(1234567890123.0), "long");
  dictionary->setObject(CCInteger::create(-4), "negative");
  dictionary->setObject(CCBool::create(true), "flag");
  dictionary->setObject(CCNull::create(), "none");
  CCArray* list = CCArray::create();
  list->addObject(CCInteger::create(1));
  list->addObject(CCString::create("二"));
  dictionary->setObject(list, "list");
  dictionary->setObject(CCArray::create(), "empty");
  CCDictionary* inner = CCDictionary::create();
  inner->setObject(CCString::create("x"), "b");
  inner->setObject(CCNumber::create(5), "a");
  dictionary->setObject(inner, "inner");

  EXPECT_EQ("{\n"
            "\t\"zeta\":\t7,\n"
            "\t\"idText\":\t\"12\",\n"
            "\t\"real\":\t2.5,\n"
            "\t\"whole\":\t3,\n"
            "\t\"float\":\t0.1,\n"
            "\t\"long\":\t1234567890123,\n"
            "\t\"negative\":\t-4,\n"
            "\t\"flag\":\ttrue,\n"
            "\t\"none\":\tnull,\n"
            "\t\"list\":\t[1, \"二\"],\n"
            "\t\"empty\":\t[],\n"
            "\t\"inner\":\t{\n"
            "\t\t\"b\":\t\"x\",\n"
            "\t\t\"a\":\t5\n"
            "\t}\n"
            "}",
            textOf(converter()->strFrom(dictionary)));
}

TEST_F(JSONConverterTest, WrittenTextReadsBackToTheSameValues) {
  // In the raw literal the backslashes belong to the JSON, so "s" decodes to a"b\c followed by a
  // real line break.
  CCDictionary* original = converter()->dictionaryFrom(
      R"({"s": "a\"b\\c\n", "n": 1.5, "i": 42, "t": true, "z": null, "l": [[], {}, [1, [2]]], "o": {"k": "v"}})");
  ASSERT_NE(nullptr, original);
  // The temporary string from textOf lives until the end of the full expression, so c_str() stays
  // valid while the text is parsed.
  CCDictionary* copy = converter()->dictionaryFrom(textOf(converter()->strFrom(original)).c_str());
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(textOf(converter()->strFrom(original)), textOf(converter()->strFrom(copy)));
  // Checked apart from the text comparison, since an escaping mistake made the same way in both
  // texts would still compare equal.
  EXPECT_STREQ("a\"b\\c\n", copy->valueForKey("s")->getCString());
}

TEST_F(JSONConverterTest, ArraysAndOddValuesAreWrittenToo) {
  CCArray* array = CCArray::create();
  array->addObject(CCInteger::create(1));
  array->addObject(new CCObject());  // not a JSON value: left out
  // Gives up the reference that came from new, leaving the array as the only holder.
  array->objectAtIndex(1)->release();
  array->addObject(CCString::create("end"));
  // Cleared right before the write, so the exact count below covers this call alone.
  engine::LogRecorder::getInstance()->clear();
  // The left-out element leaves neither a null nor a stray comma between its neighbours.
  EXPECT_EQ("[1, \"end\"]", textOf(converter()->strFrom(array)));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("cannot be written as JSON"));

  CCDictionary* byNumber = CCDictionary::create();
  // An integer key has to become a quoted text, because JSON allows only strings as keys: 10 is
  // written as "10".
  byNumber->setObject(CCString::create("first"), 10);
  EXPECT_EQ("{\n\t\"10\":\t\"first\"\n}", textOf(converter()->strFrom(byNumber)));

  // The casts choose the overload; a bare nullptr would fit both the dictionary and the array
  // version.
  EXPECT_EQ(nullptr, converter()->strFrom(static_cast<CCDictionary*>(nullptr)));
  EXPECT_EQ(nullptr, converter()->strFrom(static_cast<CCArray*>(nullptr)));
  // An empty dictionary still has a line break between its braces, unlike an empty array, which is
  // written as [].
  EXPECT_EQ("{\n}", textOf(converter()->strFrom(CCDictionary::create())));
}

}  // namespace
