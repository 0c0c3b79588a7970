// @file What the school-map tests share: the loopback fixture with the school master tables, a clock set by wall-clock texts and row builders.
#pragma once

#include <cstring>
#include <string>

#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MPlace.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempDir.h"

namespace schoolmaptest {

// Copies the text into a fixed-size master field, cut to fit.
template <size_t N>
void putText(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// A layout node bound to the document root's member of that name, and an empty label so bound.
testsupport::LayoutNode layoutMember(const char* className, const std::string& name, float x = 0, float y = 0);
testsupport::LayoutNode layoutLabel(const std::string& name, float x = 0, float y = 0);
// A 60 × 40 control button of that tag calling `selector` on touch-up.
testsupport::LayoutNode layoutButton(const std::string& name, const char* selector, int tag, float x, float y);

// "CCBPartsSchoolMapPlaceCharacter.ccbi" (balloon, status icon, figure node, a 100 × 200 button at
// (160, 200) and the balloon timelines) and "CCBPartsSchoolMapChatIcon.ccbi", into `folder`.
void writePlaceCharacterLayouts(const testsupport::TempDir& folder);
// "CCBPartsSchoolAppointSelectBase.ccbi": four rows at (160, 400 − 80·n) whose titles read "laid
// out", each with a 200 × 60 button of tag n, and the choice's timelines.
void writeAppointSelectLayout(const testsupport::TempDir& folder);
// "CCBPartsContainerAppointmentAccept.ccbi": both time labels, the position node and a sub-position
// node 10 wide holding the nine-slice, the area label at x 2 and the place label at x 60.
void writeAppointmentAcceptLayout(const testsupport::TempDir& folder);
// The story message window "CCBPartsNovelMsgWindow.ccbi" (its sprites, name label and message
// text, without icons) with its timelines.
void writeMessageWindowLayout(const testsupport::TempDir& folder);

struct Answers : Work::SchoolWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  Work::MapAppointmentClearParam clear;
  std::vector<Work::MapAppointment> oldAppointments;
  void callbackApiMapStatusParam() override { events.push_back("status"); }
  void callbackApiMapChat(Work::MapChatParam) override { events.push_back("chat"); }
  void callbackApiMapAppointmentAccept(Work::MapAppointmentAcceptParam) override { events.push_back("accept"); }
  void callbackApiMapAppointmentClear(Work::MapAppointmentClearParam param,
                                      std::vector<Work::MapAppointment> old) override {
    events.push_back("clear");
    clear = param;
    oldAppointments = old;
  }
  void callbackApiMapStatusError(int code, std::string message) override { errors.emplace_back(code, message); }
};

// The device in New York, the school tables empty, player level 1, the delegate set.
class SchoolMapTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The game clock at a wall-clock text ("YYYY-MM-DDThh:mm:ss") in UTC or in Japan.
  static void setNowUtc(const char* text);
  static void setNowJst(const char* text);
  static size_t logged(const std::string& text);
  static void config(const char* key, const std::string& value);
  static void setLevel(int level);
  // A normal zone whose daily window runs between the seconds of the day (both inclusive).
  static void normalZone(int id, int start, int end, const char* suffix);
  static MPlace place(int placeId, int areaId, int openLevel, const char* openDatetime);
  static MChat chat(int chatId, int placeId, int characterId);
  static void character(int characterId, const char* shortName);
  // One map (1) with one area (10) open from 2000 to 2030.
  static void oneMapOneArea();
  // Creates the hand-over record when missing and returns it.
  static Data::SchoolMapGameData* record();

  void pumpAnswer(int rounds = 1);

  testsupport::ScopedTimeZone m_zone { "America/New_York" };
  Answers m_answers;
  Work::SchoolWork m_work;
};

}  // namespace schoolmaptest
