// @file The scene tables: every scene id with its name, flags, data group, layout file and loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "Classes/SceneManager/SceneLoaderRegistry.h"

// Two constant tables describe the scenes: the data table (name, tall-screen flag, loading-screen
// flag, hand-over data group) and the layout table (layout file and the class its loader creates).
// create() indexes both by id; when an id occurs twice the later row wins.
class SceneConst {
 public:
  using SceneId = int32_t;
  using LoaderCreateFunc = SceneLoaderCreateFunc;

  struct SceneData {
    SceneId id;
    const char* name;
    uint8_t enable4inch;   // 1: laid out for the tall screen
    uint8_t enableLoadUI;  // loading-screen flag
    int32_t gameDataGroup;
  };

  struct SceneCcbData {
    SceneId id;
    // Layout file without ".ccbi"; the loader is registered under this name for the read.
    const char* ccbName;
    // The class the loader creates, by which its loader is found in the registry.
    const char* loaderClassName;
  };

  static constexpr SceneId kSceneIdNone = -1;
  // Scenes that game code goes to, or tests for, by id.
  static constexpr SceneId kSceneIdTitle = 2;
  static constexpr SceneId kSceneIdDownloading = 300;
  static constexpr SceneId kSceneIdDownloadWebView = 350;
  static constexpr SceneId kSceneIdMypage = 1000;
  static constexpr SceneId kSceneIdGachaTop = 4000;
  // The debug scenes, first and last.
  static constexpr SceneId kSceneIdFirstDebug = 90000;
  static constexpr SceneId kSceneIdLastDebug = 90018;

  // The instance made at start-up by createInstance(); reaching it before logs an assertion.
  static SceneConst* getInstance();
  static SceneConst* createInstance();
  // Drops the instance; for tests.
  static void destroyInstance();
  virtual ~SceneConst() = default;

  void create();
  void destroy();
  bool isCreated() const { return m_created; }

  // Data table lookups; an id without a row logs an assertion and answers null, false or 0.
  const char* getSceneName(SceneId id) const;
  // True for the splash scene (0) whatever its row says.
  bool getSceneEnable4inch(SceneId id) const;
  bool getSceneEnableLoadUti(SceneId id) const;
  int getSceneGameDataGroup(SceneId id) const;

  // Layout table lookups; null when the id has no layout row.
  const char* getCcbName(SceneId id) const;
  const char* getCcbLoaderClassName(SceneId id) const;
  // The registered loader-create function of the row's class; null when the id has no layout
  // row or the class has not been registered.
  LoaderCreateFunc getCcbLoaderCreateFunc(SceneId id) const;

  // The id of the first layout row (in table order) whose layout file is `name`, or -1.
  static SceneId getSceneIdFromCcbName(const char* name);

  static size_t sceneDataCount();
  static size_t sceneCcbDataCount();

 private:
  SceneConst() = default;

  const SceneData* dataRow(SceneId id) const;
  const SceneCcbData* layoutRow(SceneId id) const;
  static const SceneData* dataRowAt(size_t index);
  static const SceneCcbData* layoutRowAt(size_t index);

  static SceneConst* s_instance;
  static const SceneData kSceneDataTable[];
  static const SceneCcbData kSceneCcbDataTable[];

  bool m_created { false };
  std::map<SceneId, size_t> m_dataIndex;
  std::map<SceneId, size_t> m_layoutIndex;
};
