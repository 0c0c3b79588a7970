// @file Shared utilities: popup priorities, the lottery random source, UTF-8 length, text and number operations.
#include "Classes/core/Util.h"

#include <climits>
#include <cstdio>

#include "Classes/SceneManager/SceneKeepData.h"
#include "data/db/DatabaseSettings.h"
#include "data/user/IUser.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/platform/Random.h"
#include "tests/appshell/AppShellTest.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/MasterRows.h"
#include "tests/support/LayoutBuilder.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

namespace appshelltest {
namespace {

// Pins down the shared helper functions for touch priorities, random draws, UTF-8 text, numbers,
// dates, layouts and player messages. Popup depth, popup count and the lottery generator are state
// that outlives a call, so those tests set or reset it in a fixed order before comparing. Text
// helpers count characters and not bytes, and return the input or an empty result when the
// arguments make no sense. The layout test writes its files into the bundle folder first, and the
// message test puts a player into a temporary database.
class UtilTest : public AppShellTest {};

TEST_F(UtilTest, EachPopupLayerLiesEightStepsInFront) {
  EXPECT_EQ(-129, Util::getPopupToucnPriority());
  Util::addPopupTouchPriority();
  Util::addPopupTouchPriority();
  EXPECT_EQ(2, SceneKeepData::GetInstance()->m_popupDepth);
  // Two open layers: -129 - 2 * 8 = -145. Lower numbers receive touches first in cocos2d-x, so a
  // newer popup comes before an older one.
  const int base = -145;
  EXPECT_EQ(base, Util::getPopupToucnPriority());
  EXPECT_EQ(base - 1, Util::getPopupContainerButtonToucnPriority());
  EXPECT_EQ(base - 2, Util::getPopupContainerButton2ToucnPriority());
  EXPECT_EQ(base - 3, Util::getPopupScrollViewToucnPriority());
  EXPECT_EQ(base - 4, Util::getPopupFrameTouchPriority());
  EXPECT_EQ(base - 5, Util::getPopupContainerScrollTouchPriority());
  EXPECT_EQ(base - 6, Util::getPopupButtonToucnPriority());
  // Offset 7 is the last one that fits into a step of eight. The foreground of the first layer is
  // at -136 and the next layer begins at -137, so layers never overlap.
  EXPECT_EQ(base - 7, Util::getPopupForegroundToucnPriority());
  Util::removeFrontPopupTouchPriority();
  EXPECT_EQ(-137, Util::getPopupToucnPriority());
  EXPECT_EQ(0, Util::getTouchPriorityScene());
}

TEST_F(UtilTest, ThePopupCountLivesInTheGameData) {
  Util::addCurrentShowPopupCount();
  Util::addCurrentShowPopupCount();
  Util::minusCurrentShowPopupCount();
  EXPECT_EQ(1, Util::getCurrentShowPopupCount());
  Util::resetCurrentShowPopupCount();
  EXPECT_EQ(0, Util::getCurrentShowPopupCount());
}

TEST_F(UtilTest, TheLotteryDrawsThePublishedMersenneTwisterOutputs) {
  // The first outputs of MT19937 for the seed 5489, taken modulo 10.
  Util::resetRandomSeed(5489);
  // Both bounds can be drawn, so 0 to 9 spans ten values. The first output for this seed,
  // 3499211612, leaves 2.
  for (int expected : { 2, 2, 4, 5, 4 }) EXPECT_EQ(expected, Util::createRand(0, 9));
  // The whole int range takes the outputs unreduced: the 10000th output is 4123659995.
  Util::resetRandomSeed(5489);
  // Each call uses up one output, so 9999 calls place the generator just before the 10000th.
  for (int i = 0; i < 9999; ++i) Util::createRand(INT_MIN, INT_MAX);
  // This span has 2^32 values, a count that wraps to 0 in 32 bits and cannot serve as a divisor.
  // The output is instead shifted by INT_MIN, giving 1976176347.
  EXPECT_EQ(static_cast<int>(4123659995u - 2147483648u), Util::createRand(INT_MIN, INT_MAX));
  // Seed 1: 1791095845 is its first output.
  Util::resetRandomSeed(1);
  // The span from 1000 to 1100 has 101 values. 1791095845 % 101 is 23, so the draw is 1023.
  EXPECT_EQ(1000 + static_cast<int>(1791095845u % 101u), Util::createRand(1000, 1100));
}

TEST_F(UtilTest, TheLotteryIgnoresOtherRandomUsers) {
  Util::resetRandomSeed(5489);
  engine::srand48(99);
  engine::lrand48();
  // Still the first output for the seed: the lottery keeps its own state, which seeding or drawing
  // from the other generator does not move.
  EXPECT_EQ(2, Util::createRand(0, 9));
  EXPECT_EQ(5, Util::createRand(5, 5));
  // Bounds in the wrong order return the first argument, with no swap and no division by a span of
  // zero or less.
  EXPECT_EQ(7, Util::createRand(7, 3));
}

TEST_F(UtilTest, TextLengthCountsUtf8CharactersAfterTheByteOrderMark) {
  EXPECT_EQ(0, Util::wlen(nullptr));
  EXPECT_EQ(0, Util::wlen(""));
  EXPECT_EQ(3, Util::wlen("\xEF\xBB\xBF\xC3\xA9\xC3\xA9\xC3\xA9"));
  EXPECT_EQ(5, Util::wlen("ab日本c"));
  EXPECT_EQ(1, Util::wlen("\xF0\x9F\x98\x80"));
  // A character cut short at the end still counts once and reads no further.
  EXPECT_EQ(2, Util::wlen("a\xE6\x97"));
  EXPECT_EQ(0, Util::wlentobyte("日本", 0));
  EXPECT_EQ(3, Util::wlentobyte("日本", 1));
  // Asking for more characters than there are stops at the end of the text, here 2 * 3 bytes.
  EXPECT_EQ(6, Util::wlentobyte("日本", 5));
  // The byte order mark is not counted as a character but its bytes are in the result: 3 + 1 + 2 =
  // 6. The literal is split because the letter a would otherwise be read as part of the hex
  // escape.
  EXPECT_EQ(6, Util::wlentobyte("\xEF\xBB\xBF" "a\xC3\xA9", 2));
  EXPECT_EQ(4, Util::wlentobyte("\xEF\xBB\xBF" "a\xC3\xA9", 1));
}

TEST_F(UtilTest, TextOperationsCountCharactersNotBytes) {
  EXPECT_EQ("本語", Util::stringCut("日本語です", 1, 2));
  // A count of -1 means up to the end.
  EXPECT_EQ("語です", Util::stringCut("日本語です", 2, -1));
  EXPECT_EQ("です", Util::stringCut("日本語です", 3, 10));
  EXPECT_EQ("日本語です", Util::stringCut("日本語です", -1, 2));
  // A start equal to the length, like a negative one, returns the whole text and not an empty one.
  EXPECT_EQ("日本語です", Util::stringCut("日本語です", 5, 1));
  // The limit includes the mark: three characters and "…" make four. A text of exactly four
  // characters is left whole.
  EXPECT_EQ("あいう…", Util::stringOmission("あいうえおか", 4, "…"));
  EXPECT_EQ("あいうえ", Util::stringOmission("あいうえ", 4, "…"));
  EXPECT_EQ((std::vector<std::string> { "a", "é", "日", "😀" }), Util::string2Vector("aé日😀"));
}

TEST_F(UtilTest, ReplacingAndSplitting) {
  EXPECT_EQ("a-b-c", Util::replace("a b c", " ", "-"));
  // Replaced text is not scanned again; otherwise a replacement that contains the search text
  // would never finish.
  EXPECT_EQ("aaaa", Util::replace("aa", "a", "aa"));
  // An empty replacement leaves the text as it is. Removing characters is the task of
  // replaceEmpty.
  EXPECT_EQ("a b", Util::replace("a b", " ", ""));
  EXPECT_EQ("ab", Util::replaceEmpty("a b ", " "));
  EXPECT_EQ("a b", Util::replaceEmpty("a b", ""));
  EXPECT_EQ("一行\n二行", Util::replaceNewLine("一行¥n二行"));
  EXPECT_EQ((std::vector<std::string> { "a", "", "b" }), Util::split("a,,b", ','));
  // A separator at the end produces a last empty field, whereas an entirely empty text gives no
  // field at all.
  EXPECT_EQ((std::vector<std::string> { "a", "" }), Util::split("a,", ","));
  EXPECT_EQ((std::vector<std::string> { "abc" }), Util::split("abc", "::"));
  EXPECT_EQ((std::vector<std::string> { "a", "b" }), Util::split("a::b", "::"));
  EXPECT_TRUE(Util::split("", ',').empty());
  // The flag selects "+" for a space in place of "%20". Other characters are encoded byte by byte,
  // so one Japanese character becomes three groups.
  EXPECT_EQ("a+b%2Fc%E6%97%A5-._~", Util::urlEncode("a b/c日-._~", true));
  EXPECT_EQ("a%20b", Util::urlEncode("a b", false));
}

TEST_F(UtilTest, NumbersWithCommasAndDigits) {
  struct Case {
    long value;
    const char* text;
  };
  // Values beyond eight digits are capped at 99,999,999 in either direction, so the text does not
  // always show the true number.
  const Case cases[] = { { 0, "0" },           { 999, "999" },         { 1000, "1,000" },
                         { -1000, "-1,000" },  { 1234567, "1,234,567" }, { 123456789, "99,999,999" },
                         { -123456789, "-99,999,999" } };
  for (const Case& c : cases) EXPECT_EQ(c.text, Util::convertStringToNumberWithComma(c.value)) << c.value;
  EXPECT_EQ((std::vector<int> { 3, 2, 1 }), Util::checkDigit(123, 5));
  // Digits come lowest first. 123 does not fit into two digits, so the result is the largest
  // number that does, 99, and not the last two digits.
  EXPECT_EQ((std::vector<int> { 9, 9 }), Util::checkDigit(123, 2));
  EXPECT_EQ((std::vector<int> { 0 }), Util::checkDigit(0, 3));
  EXPECT_EQ((std::vector<int> { 0 }), Util::checkDigit(-5, 3));
  EXPECT_EQ(0, Util::string2int(nullptr));
  EXPECT_EQ(42, Util::string2int(CCString::create("42")));
  EXPECT_FALSE(Util::isNumber("123"));
}

TEST_F(UtilTest, RandomTextsAndDigitsStayInTheirBounds) {
  const std::string text = Util::createRandomString(20);
  // The size includes room for a terminator, so 20 gives 19 letters and 1 gives none.
  EXPECT_EQ(19u, text.size());
  for (char c : text) EXPECT_TRUE(c >= 'a' && c <= 'z');
  // The same size gives the same text again, so the result cannot serve as a unique name.
  EXPECT_EQ(text, Util::createRandomString(20));
  EXPECT_EQ("", Util::createRandomString(1));
  // The upper bound is excluded here, unlike in createRand, so 1 leaves only 0.
  EXPECT_EQ(0, Util::getRandomNumberOfDigit(1));
  for (int max : { 2, 9, 10, 1000, 123456789 }) {
    for (int i = 0; i < 50; ++i) {
      const int value = Util::getRandomNumberOfDigit(max);
      EXPECT_GE(value, 0);
      EXPECT_LT(value, max);
    }
  }
}

TEST_F(UtilTest, UserNamesWithoutCharactersOrWithSpacesAreFlagged) {
  // Null means that the name is accepted. Otherwise a dictionary names each problem found by a key
  // with the value "1".
  EXPECT_EQ(nullptr, Util::userNameCheck("ゼル"));
  CCDictionary* empty = Util::userNameCheck("");
  ASSERT_NE(nullptr, empty);
  EXPECT_STREQ("1", empty->valueForKey("countShort")->getCString());
  EXPECT_EQ(nullptr, empty->objectForKey("hasSpace"));
  // The bytes E3 80 80 are the full-width space U+3000, which counts as a space just like the
  // ASCII one.
  for (const char* name : { "a b", "ゼル\xE3\x80\x80ヴォス" }) {
    CCDictionary* spaced = Util::userNameCheck(name);
    ASSERT_NE(nullptr, spaced) << name;
    EXPECT_STREQ("1", spaced->valueForKey("hasSpace")->getCString());
  }
}

TEST_F(UtilTest, PartsLoadFromTheLayoutNamedAfterThem) {
  testsupport::LayoutBuilder builder;
  builder.root(testsupport::LayoutNode("CCBPartsSample").child(testsupport::LayoutNode("CCNode").tag(3)));
  builder.writeTo(m_files.bundle(), "CCBPartsSample.ccbi");
  // The same layout under a second file name lets the three-argument call below show that class
  // name and file name may differ.
  builder.writeTo(m_files.bundle(), "CCBPartsOther.ccbi");
  EXPECT_EQ(nullptr, Util::loadParts("CCBPartsSample"));  // its class has no loader
  CCNode* part = Util::loadCustomParts("CCBPartsSample", CCLayerLoader::loader());
  ASSERT_NE(nullptr, part);
  EXPECT_NE(nullptr, part->getChildByTag(3));
  EXPECT_NE(nullptr, Util::loadCustomParts("CCBPartsSample", "CCBPartsOther", CCLayerLoader::loader()));
  EXPECT_NE(nullptr, Util::loadNode("CCBPartsSample", CCLayerLoader::loader()));
  // A missing layout file gives null even with a loader supplied, so callers have to check the
  // result.
  EXPECT_EQ(nullptr, Util::loadCustomParts("CCBPartsMissing", CCLayerLoader::loader()));
}

TEST_F(UtilTest, DatesBecomeMonthAndDay) {
  // Either date separator works, and a space or a T may precede the time. Leading zeros are
  // dropped, and a month of 13 or unreadable text gives an empty result.
  const std::pair<const char*, const char*> cases[] = {
    { "2026-01-05 12:00:00", "1/5" }, { "2026/12/31 23:59:59", "12/31" }, { "2026-12-01T00:00:00", "12/1" },
    { "", "" },                       { "2026-13-01 00:00:00", "" },      { "soon", "" },
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(expected, Util::formatDate(text)) << text;
}

TEST_F(UtilTest, MessagesTakeTheLineBreaksAndThePlayersName) {
  // Existing managers go first, so that the ones created next open their tables in the folder set
  // below.
  testsupport::destroyDataSingletons();
  Data::DatabaseSettings::setFolder(m_files.writablePath());
  testsupport::createMasterTable<IUser>();
  EXPECT_EQ("@@user_name@@さん\n", Util::replaceMessage("@@user_name@@さん¥n")) << "no name yet: the text stays";
  IUser player;
  // Bounded by the size of the field and always terminated, whatever the length of the name.
  std::snprintf(player.name, sizeof player.name, "%s", "ミナ");
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(player);
  EXPECT_EQ("ミナです\nミナ!", Util::replaceMessage("@@user_name@@です¥n@@user_name@@!"));
  EXPECT_EQ("", Util::replaceMessage(""));
  // Removes the stored player before the folder is reset, so that later tests start with neither
  // this name nor this folder.
  testsupport::destroyDataSingletons();
  Data::DatabaseSettings::resetToDefaults();
}

}  // namespace
}  // namespace appshelltest
