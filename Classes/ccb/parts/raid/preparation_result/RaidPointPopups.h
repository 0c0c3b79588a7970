// @file The popups a raid boss fight's answer opens after the playback, on the preparation and
// the result screens alike: the raid points earned, one achievement reward, and the present box
// that receiving a reward opens.
#pragma once

#include "Classes/Work/RaidRecords.h"

class CCBPartsPopupGiftDelegate;
class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;

namespace RaidPointPopups {

// "閉じる" over the points content read from `layout` (the damage, the points earned, before and
// after), tagged and added to the running scene; null when it cannot be made.
CCBPartsPopupMaster* showPointsEarned(const Work::APIRaidBossExecuteParam& battle, const char* layout, int tag,
                                      CCBPartsPopupMasterDelegate* delegate);
// "受け取る" and "閉じる" over the achievement content read from `layout` (the circle title for a
// target type of 2), tagged and added to the running scene.
CCBPartsPopupMaster* showAchievement(const Work::SubjugationPointCompReward& reward, const char* layout, bool reverse,
                                     int tag, CCBPartsPopupMasterDelegate* delegate);
// The present box reloading its unopened presents, with `delegate` told when it closes.
void openPresentBox(CCBPartsPopupGiftDelegate* delegate);

}  // namespace RaidPointPopups
