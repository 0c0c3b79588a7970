// @file The state of a recovering point count: points now and seconds until full.
#pragma once

namespace Work {

struct RecoveryPointData {
  double secondsUntilFull { 0.0 };  // 0 when full
  int currentPoints { 0 };          // 0 to the maximum
};

}  // namespace Work
