// @file The height of a raid reward block.
#include "Classes/ccb/parts/raid/preparation_result/CCBRewardListHeightCal.h"

#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"

float CCBRewardListHeightCal::getContentHeight(int n) { return RaidCellRules::rewardListHeight(n); }
