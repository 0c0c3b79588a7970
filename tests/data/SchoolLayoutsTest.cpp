// @file Every row layout of the school tables: each column fills its own field, and the keys name real fields.
#include "data/master/school/MSchoolEventLayout.h"
#include "data/master/MasterHolders.h"
#include "tests/data/MasterRowsSupport.h"

namespace {

template <class... Rows>
struct RowList {};

class SchoolLayoutsTest : public datatest::MasterRowsTest {
 protected:
  template <class... Rows>
  void roundTripAll(RowList<Rows...>) {
    (roundTrip<Rows>(), ...);
  }
};

using Rows = RowList<
    MMap,
    MArea,
    MPlace,
    MMapWeather,
    MWeather,
    MNormalTimeZone,
    MEventTimeZone,
    MMapBordMessage,
    MMainMission,
    MMainMissionCondition,
    MDailyMission,
    MDailyMissionCondition,
    MCharacterMission,
    MCharacterMissionClearCondition,
    MCharacterMissionOccurrenceCondition,
    MCharacterMissionWeather,
    MEventMission,
    MEventMissionClearCondition,
    MEventMissionOccurrenceCondition,
    MMissionConditionType,
    MMissionReward,
    MChatGroup,
    MChat,
    MChatDetail,
    MChatAnimation,
    MChatAppointment,
    MSerif,
    MAppointment,
    MAppointmentTime,
    MAppointmentReward,
    MAppointmentClearAnimation,
    MDailyNovel,
    MRookieDailyNovel>;

TEST_F(SchoolLayoutsTest, EveryColumnFillsItsOwnField) { roundTripAll(Rows {}); }

// The school holder's copy of the event table reads every column but the round flag.
TEST_F(SchoolLayoutsTest, TheEventCopyFillsEveryFieldButTheRoundFlag) { roundTrip<MEvent, Data::MSchoolEventLayout>(); }

}  // namespace
