// @file Decoders of the common reply part and of the session records (registration, entry check).
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

void WorkParameter::getApiCommonResponseFromCCDictionary(CCDictionary* source, ApiCommonResponse* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("status", out->status);
  in.read("sessionLimitDatetime", out->sessionLimitDatetime);
  in.read("errorTitle", out->errorTitle);
  in.read("errorMessage", out->errorMessage);
  in.read("imageResourceVersion", out->imageResourceVersion);
  in.read("soundResourceVersion", out->soundResourceVersion);
  in.read("ccbiResourceVersion", out->ccbiResourceVersion);
  in.read("schoolResourceVersion", out->schoolResourceVersion);
  in.read("responseDatetime", out->responseDatetime);
  in.read("masterDataVersion", out->masterDataVersion);
  in.read("versionStatus", out->versionStatus);
  in.read("token", out->token);
  in.read("updateTitle", out->updateTitle);
  in.read("updateMessage", out->updateMessage);
  in.read("resourceWebviewUrl", out->resourceWebviewUrl);
}

void WorkParameter::getAPIRegistUserFromCCDictionary(CCDictionary* source, APIRegistUser* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("userId", out->userId);
  in.read("signature", out->signature);
  in.read("sessionId", out->sessionId);
  in.read("expireDate", out->expireDate);
  // The newer key, read second into the same field, wins.
  in.read("expireDatetime", out->expireDate);
  in.read("userUuid", out->userUuid);
  in.read("isRegistered", out->isRegistered);
}

void WorkParameter::getAPIEntryGetParamFromCCDictionary(CCDictionary* source, APIEntryGet* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  getUserAccountShiftDtoFromCCDictionary(in.dictionary("userAccountShift"), &out->dto);
  getUserWarningFromCCDictionary(in.dictionary("userWarning"), &out->warning);
}

void WorkParameter::getUserAccountShiftDtoFromCCDictionary(CCDictionary* source, UserAccountShiftDto* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("userUuid", out->userUuid);
  in.read("signature", out->signature);
  in.read("userId", out->userId);
  in.read("sessionId", out->sessionId);
  in.read("expireDatetime", out->expireDatetime);
  in.read("name", out->name);
}

void WorkParameter::getUserWarningFromCCDictionary(CCDictionary* source, UserWarning* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("warningMessage", out->warningMessage);
  in.read("warningMessageSendDatetime", out->warningMessageSendDatetime);
}

}  // namespace Work
