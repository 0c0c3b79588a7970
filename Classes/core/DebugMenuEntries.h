// @file The entries of the debug menu: a label and the scene it opens.
#pragma once

namespace DebugMenu {

struct Entry {
  const char* label;
  int sceneId;
};

constexpr Entry kEntries[] = {
  { "ネットワーク接続先", 1 },
  { "シーン遷移先", 2 },
  { "テストユーザ選択", 3 },
  { "リソースダウンロード", 5 },
  { "デバックメニュー", 99999 },
  { "ノベル", 150 },
  { "ドラマパート", 1 },
  { "校庭マップ", 5000 },
};

}  // namespace DebugMenu
