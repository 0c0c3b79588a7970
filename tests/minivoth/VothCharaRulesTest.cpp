// @file Tests of the mini character's rules without a scene: file names, parts lists, entry lookup, record equality, direction search.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Classes/Work/VothCharacterWork.h"
#include "Classes/ccb/parts/miniVoth/chara/VothCharaDirectionSearch.h"
#include "Classes/ccb/parts/miniVoth/chara/VothCharaImageNames.h"
#include "Classes/ccb/parts/miniVoth/chara/VothCharaPartsList.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"

namespace {

using Work::VothCharacterWork;
using Names = VothCharaImageNames;
// Short names for the direction constants, so that the tables below stay readable. The two letters
// are also the ones that appear in file and layout names.
constexpr int FR = VothCharacterWork::kVectorFR;
constexpr int FL = VothCharacterWork::kVectorFL;
constexpr int BR = VothCharacterWork::kVectorBR;
constexpr int BL = VothCharacterWork::kVectorBL;
constexpr int NONE = VothCharacterWork::kVectorNone;

// The body sheet depends on character and direction only. The head sheet has three forms: plain
// with costume 0, _nonHat with a costume that has no head suffix of its own, and the given suffix
// with one that has.
TEST(VothCharaImageNamesTest, SheetsAndListsFollowCostumeAndHeadSuffix) {
  EXPECT_EQ("vothCharacter7PartsData.plist", Names::characterPartsList(7));
  EXPECT_EQ("vothCostume501PartsData.plist", Names::costumePartsList(501));
  EXPECT_EQ("minivoth_chara_7_FR_body.plist", Names::bodySheet(7, FR));
  EXPECT_EQ("minivoth_costume_501_BL.plist", Names::costumeSheet(501, BL));
  EXPECT_EQ("minivoth_chara_7_FL_head.plist", Names::headSheet(7, FL, 0, false, ""));
  EXPECT_EQ("minivoth_chara_7_FL_head_nonHat.plist", Names::headSheet(7, FL, 501, false, ""));
  EXPECT_EQ("minivoth_chara_7_FL_head_cap.plist", Names::headSheet(7, FL, 501, true, "_cap"));
}

TEST(VothCharaImageNamesTest, PartAndFaceImagesFollowCostumeAndHeadSuffix) {
  // Each row varies the part, the costume and whether the costume has a head suffix. The character
  // 7, the direction BR and the suffix text "_cap" stay the same, so "_cap" must not show up where
  // hasSuffix is false.
  struct Case {
    int part;
    int costume;
    bool hasSuffix;
    const char* image;
  };
  // With a costume, clothing parts such as frontHut and shoulder_r come from the costume's images
  // and carry no head suffix, even when one is set. Hair parts such as bang and backHair remain
  // the character's own and take the suffix, or _nonHat when the costume has none.
  const Case cases[] = {
    { Names::kHead, 0, false, "minivoth_chara_7_BR_head" },
    { 14, 0, false, "minivoth_chara_7_BR_shin_l" },
    { Names::kFrontHut, 0, false, "minivoth_chara_7_BR_frontHut" },
    { Names::kFrontHut, 501, false, "minivoth_costume_501_BR_frontHut" },
    { 7, 501, true, "minivoth_costume_501_BR_shoulder_r" },
    { Names::kBackHair, 501, true, "minivoth_chara_7_BR_backHair_cap" },
    { Names::kBang, 501, false, "minivoth_chara_7_BR_bang_nonHat" },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.image, Names::partImage(7, BR, c.part, c.costume, c.hasSuffix, "_cap")) << c.image;
  }
  EXPECT_EQ("minivoth_chara_7_FR_face_2", Names::faceImage(7, FR, 2, false, 0, false, ""));
  // The order of the endings is fixed: face number, then _close for shut eyes, then the head
  // suffix. Image names are looked up as whole strings, so a swapped order would match no image.
  EXPECT_EQ("minivoth_chara_7_FR_face_2_close", Names::faceImage(7, FR, 2, true, 0, false, ""));
  EXPECT_EQ("minivoth_chara_7_FR_face_1_nonHat", Names::faceImage(7, FR, 1, false, 501, false, ""));
  EXPECT_EQ("minivoth_chara_7_FR_face_1_close_nonHat", Names::faceImage(7, FR, 1, true, 501, false, ""));
  EXPECT_EQ("minivoth_chara_7_FR_face_3_cap", Names::faceImage(7, FR, 3, false, 501, true, "_cap"));
  EXPECT_EQ("minivoth_chara_7_FR_face_3_close_cap", Names::faceImage(7, FR, 3, true, 501, true, "_cap"));
  // Sheet frames are listed with their extension, so .png is added as the last step, once the
  // image name is complete.
  EXPECT_EQ("minivoth_chara_7_FR_body.png", Names::frameName("minivoth_chara_7_FR_body"));
}

// A parts list entry from key/value texts.
CCDictionary* entry(const std::vector<std::pair<std::string, std::string>>& values) {
  // The dictionary comes from create() and is therefore autoreleased: a test can use it without
  // releasing it, and whoever wants to keep it longer has to retain it. Values go in as CCString,
  // the way a parsed plist holds its texts.
  CCDictionary* dict = CCDictionary::create();
  for (const auto& value : values) dict->setObject(CCString::create(value.second), value.first);
  return dict;
}

CCArray* entries(const std::vector<CCDictionary*>& list) {
  CCArray* array = CCArray::create();
  for (CCDictionary* dict : list) array->addObject(dict);
  return array;
}

// A failure is reported at the lines of this helper, not at the caller's, so the text in what is
// needed to tell which point was wrong.
void expectPoint(float x, float y, const CCPoint& point, const char* what) {
  EXPECT_FLOAT_EQ(x, point.x) << what;
  EXPECT_FLOAT_EQ(y, point.y) << what;
}

TEST(VothCharaPartsListTest, EntriesSplitTheirNameAndCopyAbsentNoHatPositions) {
  // The entry leaves out head_nonHat, face_nonHat and bang, and its body is no point at all, so
  // one entry covers the copied, the absent and the malformed case.
  CCDictionary* idle = entry({ { "name", "CCBPartsMinivothCharaIdleFR" }, { "head", "1,2" }, { "shin_l", "-3.5,4" },
                               { "face", "5,6" }, { "bang_nonHat", "7,8" }, { "body", "oops" } });
  const VothCharaPartsData data = VothCharaPartsList::readEntry(idle, 0, true);
  // The last two characters of the name are the direction, and what stands before them is the
  // layout's base name.
  EXPECT_EQ("CCBPartsMinivothCharaIdle", data.layoutBaseName);
  EXPECT_EQ("FR", data.direction);
  expectPoint(1, 2, data.parts[Names::kHead], "head");
  expectPoint(-3.5f, 4, data.parts[14], "shin_l");
  // A text that is no point and a key that is absent both end as (0, 0); reading goes on with the
  // other parts.
  expectPoint(0, 0, data.parts[5], "malformed body");
  expectPoint(0, 0, data.parts[Names::kBang], "absent bang");
  expectPoint(5, 6, data.face, "face");
  // A no-hat position that is not given takes the value of the normal part, here head (1, 2). One
  // that is given stands by itself: bang_nonHat is (7, 8) although the entry has no bang.
  expectPoint(1, 2, data.nonHat[VothCharaPartsData::kNonHatHead], "head_nonHat copies head");
  expectPoint(7, 8, data.nonHat[VothCharaPartsData::kNonHatBang], "bang_nonHat");
  expectPoint(5, 6, data.nonHat[VothCharaPartsData::kNonHatFace], "face_nonHat copies face");

  // The same dictionary read as a costume's entry: the id passed in is kept as the owner, and with
  // the last argument false the bang_nonHat of (7, 8) is left unread and stays (0, 0).
  const VothCharaPartsData costume = VothCharaPartsList::readEntry(idle, 501, false);
  EXPECT_EQ(501, costume.ownerCostumeItemId);
  expectPoint(0, 0, costume.nonHat[VothCharaPartsData::kNonHatBang], "no-hat keys not read");

  // A name shorter than two characters cannot be split. It goes to the direction as a whole, the
  // base name stays empty, and nothing is cut beyond the start of the text.
  const VothCharaPartsData shortName = VothCharaPartsList::readEntry(entry({ { "name", "F" } }), 0, true);
  EXPECT_EQ("", shortName.layoutBaseName);
  EXPECT_EQ("F", shortName.direction);
}

// Builds what a character on screen asks for. Character 7 is fixed; costume, layout and direction
// are the values the lookup depends on.
VothCharaParameterData shown(int costume, const char* layout, int direction) {
  VothCharaParameterData parameter;
  parameter.minivothCharacterId = 7;
  parameter.costumeItemId = costume;
  parameter.layoutBaseName = layout;
  parameter.direction = direction;
  return parameter;
}

class VothCharaPartsLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A character's list maps "base" and costume ids to arrays of entries. The head positions all
    // differ (1, 4, 9, 8), so a test can tell by the head alone which entry it was given.
    CCDictionary* character = CCDictionary::create();
    character->setObject(entries({ entry({ { "name", "CCBPartsMinivothCharaIdleFR" }, { "head", "1,1" },
                                           { "head_nonHat", "2,2" }, { "face", "3,3" } }),
                                   entry({ { "name", "CCBPartsMinivothCharaWalkFR" }, { "head", "4,4" } }) }),
                         "base");
    character->setObject(entries({ entry({ { "name", "CCBPartsMinivothCharaSitFR" }, { "head", "9,9" } }) }), "501");
    character->setObject(entries({ entry({ { "name", "CCBPartsMinivothCharaSitFR" }, { "head", "8,8" } }) }), "502");
    // The character list is read before the costume list, because the costume's entries take their
    // head and face positions from the base Idle entries in it.
    m_list.readCharacterList(character, 501);
    // The costume's list has a different shape: its keys lead straight to entries, not to arrays.
    // The heads of 30 and 31 are there to show whether they get replaced.
    CCDictionary* costume = CCDictionary::create();
    costume->setObject(entry({ { "name", "CCBPartsMinivothCharaIdleFR" }, { "body", "20,20" }, { "head", "30,30" } }),
                       "a");
    costume->setObject(entry({ { "name", "CCBPartsMinivothCharaDanceBL" }, { "body", "21,21" }, { "head", "31,31" } }),
                       "b");
    m_list.readCostumeList(costume, 501);
  }

  VothCharaPartsList m_list;
};

// Two base entries, owned by 0, come first, followed by the one of costume 501. The Sit entry of
// 502 has the same name with head (8, 8); had it been read, there would be four entries.
TEST_F(VothCharaPartsLookupTest, CharacterListReadsBaseAndTheShownCostumeOnly) {
  ASSERT_EQ(3u, m_list.characterEntries().size());
  EXPECT_EQ(0, m_list.characterEntries()[1].ownerCostumeItemId);
  EXPECT_EQ(501, m_list.characterEntries()[2].ownerCostumeItemId);
  expectPoint(9, 9, m_list.characterEntries()[2].parts[Names::kHead], "costume 501's Sit");
}

TEST_F(VothCharaPartsLookupTest, CostumeEntriesTakeTheHeadFromTheBaseIdleOfTheirDirection) {
  ASSERT_EQ(2u, m_list.costumeEntries().size());
  // The costume's IdleFR keeps its own body (20, 20), while its head (30, 30) gives way to (1, 1)
  // from the character's base IdleFR, along with that entry's no-hat head and face. This way the
  // head sits where this character's head belongs, whatever the costume's list says.
  const VothCharaPartsData& idle = m_list.costumeEntries()[0];
  expectPoint(20, 20, idle.parts[5], "own body");
  expectPoint(1, 1, idle.parts[Names::kHead], "head of the base Idle");
  expectPoint(2, 2, idle.nonHat[VothCharaPartsData::kNonHatHead], "head_nonHat of the base Idle");
  expectPoint(3, 3, idle.face, "face of the base Idle");
  // No character entry of that direction: the costume's own head stays.
  expectPoint(31, 31, m_list.costumeEntries()[1].parts[Names::kHead], "no base entry for BL");
}

TEST_F(VothCharaPartsLookupTest, LookupFallsBackToTheIdleEntryOfTheDirection) {
  struct Case {
    int costume;
    const char* layout;
    int direction;
    const char* foundLayout;  // null: nothing found
    float headX;
  };
  // The search wants the exact layout in the asked direction, then Idle in that same direction,
  // and never turns to another direction: WalkFL finds nothing although FR entries exist, and
  // neither does WalkBL, since BL has a Dance entry but no Idle. With costume 501, WalkFR gives
  // Idle with head 1 and not the base's Walk with head 4, so a base entry other than Idle does not
  // stand in for a costume's missing layout.
  const Case cases[] = {
    { 0, "CCBPartsMinivothCharaWalk", FR, "CCBPartsMinivothCharaWalk", 4 },
    { 0, "CCBPartsMinivothCharaJump", FR, "CCBPartsMinivothCharaIdle", 1 },
    { 0, "CCBPartsMinivothCharaWalk", FL, nullptr, 0 },
    { 501, "CCBPartsMinivothCharaSit", FR, "CCBPartsMinivothCharaSit", 9 },
    { 501, "CCBPartsMinivothCharaDance", BL, "CCBPartsMinivothCharaDance", 31 },
    { 501, "CCBPartsMinivothCharaWalk", FR, "CCBPartsMinivothCharaIdle", 1 },
    { 501, "CCBPartsMinivothCharaWalk", BL, nullptr, 0 },
  };
  for (const Case& c : cases) {
    const VothCharaPartsData* found = m_list.find(shown(c.costume, c.layout, c.direction));
    // For a row that expects nothing the null result is the whole check; the loop has to go on
    // here, as the lines below read through the pointer.
    if (!c.foundLayout) {
      EXPECT_EQ(nullptr, found) << c.layout << c.costume;
      continue;
    }
    ASSERT_NE(nullptr, found) << c.layout << c.costume;
    EXPECT_EQ(c.foundLayout, found->layoutBaseName) << c.layout << c.costume;
    EXPECT_FLOAT_EQ(c.headX, found->parts[Names::kHead].x) << c.layout << c.costume;
  }
}

// Equality covers what decides the look of the character. A different timeline, blink flag or face
// callback flag leaves two records equal, so a comparison of records does not notice a change in
// those three.
TEST(VothCharaParameterDataTest, EqualityIgnoresTimelineAndFlags) {
  const VothCharaParameterData base = shown(501, "CCBPartsMinivothCharaIdle", FR);
  VothCharaParameterData other = base;
  other.timelineName = "loop";
  other.blinkEnabled = true;
  other.faceCallbackEnabled = true;
  EXPECT_EQ(base, other);
  // Each function changes one field, and captureless lambdas convert to the plain function
  // pointers stored here. A field newly added to the comparison needs a line of its own in this
  // list, with a value that differs from the one in base.
  const std::vector<void (*)(VothCharaParameterData*)> changes = {
    [](VothCharaParameterData* p) { p->minivothCharacterId = 8; },
    [](VothCharaParameterData* p) { p->minivothGimmickId = 2; },
    [](VothCharaParameterData* p) { p->costumeItemId = 0; },
    [](VothCharaParameterData* p) { p->direction = FL; },
    [](VothCharaParameterData* p) { p->faceType = 2; },
    [](VothCharaParameterData* p) { p->layoutBaseName = "CCBPartsMinivothCharaWalk"; },
    [](VothCharaParameterData* p) { p->requestCostumeItemId = 502; },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // A fresh copy for each round keeps the changes apart. If they piled up, the first difference
    // would hide a field that the comparison leaves out.
    VothCharaParameterData changed = base;
    changes[i](&changed);
    EXPECT_NE(base, changed) << "change " << i;
  }
}

// The candidates depend on the side only: FL and BL share one list, which starts with the left
// directions, and BR has the one starting with the right ones. The fallback row is chosen in the
// same way, with true for a left-facing character.
TEST(VothCharaDirectionSearchTest, CandidateListsAndLayoutNames) {
  EXPECT_EQ((std::vector<int> { FL, BL, BR, BL }), VothCharaDirectionSearch::pairCandidates(FL));
  EXPECT_EQ((std::vector<int> { FL, BL, BR, BL }), VothCharaDirectionSearch::pairCandidates(BL));
  EXPECT_EQ((std::vector<int> { FR, BR, FL, BL }), VothCharaDirectionSearch::pairCandidates(BR));
  EXPECT_EQ((std::vector<int> { FL, BL, FR, BR }), VothCharaDirectionSearch::fallbackRow(true));
  EXPECT_EQ((std::vector<int> { FR, BR, FL, BL }), VothCharaDirectionSearch::fallbackRow(false));
  EXPECT_EQ("CCBPartsMinivothCharaWalk_FR_BL", VothCharaDirectionSearch::layoutName("Walk", FR, BL));
  // A direction of none drops out together with its underscore, so a layout for one direction has
  // the same name whether the direction is given as first or as second.
  EXPECT_EQ("CCBPartsMinivothCharaWalk_BL", VothCharaDirectionSearch::layoutName("Walk", BL, NONE));
  EXPECT_EQ("CCBPartsMinivothCharaWalk_FL", VothCharaDirectionSearch::layoutName("Walk", NONE, FL));
}

TEST(VothCharaDirectionSearchTest, SearchOverTheLayoutsThatExist) {
  struct Case {
    const char* what;
    // The layouts taken to exist, written without the common prefix and the .ccbi ending.
    std::set<std::string> files;
    int first;
    int second;
    bool found;
    int foundFirst;
    int foundSecond;
  };
  // The given directions come before the fallback row, and a row's order decides between several
  // hits. With BR and FL present, a first of FR uses the row FR, BR, FL, BL and finds BR, while BL
  // uses FL, BL, FR, BR and finds FL. For Sit_BL_FR asked with FL, no left-hand candidate list
  // contains FR; the row's FR, tried as second, is paired with BL and gives BL and FR.
  const Case cases[] = {
    { "both found", { "Sit_FR_BL", "Sit_FR" }, FR, BL, true, FR, BL },
    { "only the first alone", { "Sit_FR" }, FR, BL, true, FR, NONE },
    { "first paired with a candidate", { "Sit_FR_BR" }, FR, BL, true, FR, BR },
    { "second alone is found as second", { "Sit_BL" }, FR, BL, true, NONE, BL },
    { "second paired: candidate first", { "Sit_FL_BL" }, NONE, BL, true, FL, BL },
    { "a left-facing first pairs with BR", { "Sit_FL_BR" }, FL, NONE, true, FL, BR },
    { "a right-facing first tries itself first", { "Sit_FR_FR", "Sit_FR_BR" }, FR, NONE, true, FR, FR },
    { "fallback row of a right-facing first", { "Sit_BR", "Sit_FL" }, FR, NONE, true, BR, NONE },
    { "fallback row of a left-facing first", { "Sit_BR", "Sit_FL" }, BL, NONE, true, FL, NONE },
    { "nothing given searches the right-facing row", { "Sit_BL" }, NONE, NONE, true, BL, NONE },
    { "fallback row as first pairs BR with FR", { "Sit_BR_FR" }, FL, NONE, true, BR, FR },
    { "a pair found only as second", { "Sit_BL_FR" }, FL, NONE, true, BL, FR },
    { "no layout at all", {}, FR, BL, false, 0, 0 },
  };
  for (const Case& c : cases) {
    // Keeps the names the search asks for, in order, so that the form of the last one can be
    // checked as well as the result.
    std::vector<std::string> asked;
    VothCharaDirectionSearch search([&](const std::string& file) {
      asked.push_back(file);
      const std::string prefix = "CCBPartsMinivothChara";
      // Cuts the prefix of 21 characters and the ending of 5: of the 32 in
      // CCBPartsMinivothCharaSit_FR.ccbi, the 32 - 21 - 5 = 6 left over are Sit_FR. The
      // subtraction is unsigned, so this holds only for names that have both the prefix and the
      // ending.
      const std::string stem = file.substr(prefix.size(), file.size() - prefix.size() - 5);
      return c.files.count(stem) > 0;
    });
    // Starts with -1 in both fields, so that a successful search which leaves one of them unset
    // fails the comparison below.
    VothCharaDirectionSearch::Found found { -1, -1 };
    EXPECT_EQ(c.found, search.search("Sit", c.first, c.second, &found)) << c.what;
    // When nothing is expected the two directions in the table are mere fillers and are not
    // compared.
    if (!c.found) continue;
    EXPECT_EQ(c.foundFirst, found.first) << c.what;
    EXPECT_EQ(c.foundSecond, found.second) << c.what;
    // back() on an empty vector is undefined, so the test stops here if the search never asked for
    // a file.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(".ccbi", asked.back().substr(asked.back().size() - 5)) << c.what;
  }
}

}  // namespace
