// @file The string-resource table of user-facing texts.
#include "libs/webview/StringResources.h"

namespace {

// Rows 0 to 5 are the server's first messages; the later rows (purchase, item, quest, raid,
// guild and guild-battle messages, name and comment checks, grade labels) are filled in by the
// features that show them and read as the empty text until then.
const char* const kRows[kStringResourceCount]{
  "認証エラー",
  "全体メンテナンス中",
  "status",
  "code",
  "予期せぬエラーが発生しました。\n(error:%d)",
  "コインが不足しています。",
};

}  // namespace

const char* GetStringFromResources(int id) {
  if (id < 0 || id >= kStringResourceCount) return "";
  const char* text = kRows[id];
  return text ? text : "";
}
