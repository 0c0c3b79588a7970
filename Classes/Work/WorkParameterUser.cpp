// @file Decoders of the player's status and money records and their copies into cached rows, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/RecordRowCopy.h"
#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"

namespace Work {

void WorkParameter::getUserStatusFromCCDictionary(CCDictionary* source, UserStatus* out) { readRecord(source, out); }

void WorkParameter::getUserMoneyFromCCDictionary(CCDictionary* source, UserMoney* out) { readRecord(source, out); }

void WorkParameter::getApiUserSettingUpdateFromCCDictionary(CCDictionary* source, APIUserSettingUpdate* out) {
  readRecord(source, out);
}

void WorkParameter::copyUserStatusParam(IUserStatus* row, const UserStatus* record) { copyRecordIntoRow(row, record); }

void WorkParameter::copyUserMoneyParam(IUserMoney* row, const UserMoney* record) { copyRecordIntoRow(row, record); }

}  // namespace Work
