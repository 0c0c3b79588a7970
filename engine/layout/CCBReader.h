// @file The compiled layout reader: builds a node tree from a .ccbi file or its bytes.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/layout/CCBDocument.h"
#include "engine/layout/RetainPtr.h"

class CCNode;
class CCNodeLoader;
class CCNodeLoaderLibrary;
class CCNodeLoaderListener;
class CCBAnimationManager;
class CCBMemberVariableAssigner;
class CCBSelectorResolver;
class CCBValue;
class CCSpriteFrame;
class CCTexture2D;

// Reads format version 5. Each read first checks the whole file in a pass that only decodes,
// then builds the nodes while decoding it a second time; a malformed file (or a class with no
// loader, or a malformed sub-file) ends the read with one logged error and a null root, never
// a crash, and a malformed file ends it before any node, loader, assigner or sub-file is used.
// A successful read returns the autoreleased document root, with the document's animation
// manager as the root's user object (auto-play already started).
//
// Nodes are built in file order: create (the loader's createCCNode), animations, properties
// (sub-files load and menu and control selectors resolve here), placeholder replacement,
// member assignment, custom properties, children (each read completely, then attached), and
// last the node-loaded notification, so notifications go children first, root last.
//
// Use a fresh reader per read; the animation manager outlives the reader.
class CCBReader : public CCObject {
 public:
  CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* memberVariableAssigner = nullptr,
            CCBSelectorResolver* selectorResolver = nullptr, CCNodeLoaderListener* nodeLoaderListener = nullptr);
  ~CCBReader() override;
  CCBReader(const CCBReader&) = delete;
  CCBReader& operator=(const CCBReader&) = delete;

  // ".ccbi" is appended when the name has no such ending; the file is found through the file
  // utilities' search order. `parentSize` is what the root's relative geometry refers to
  // (the window size when not given).
  CCNode* readNodeGraphFromFile(const char* fileName);
  CCNode* readNodeGraphFromFile(const char* fileName, CCObject* owner);
  CCNode* readNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize);
  CCNode* readNodeGraphFromData(const unsigned char* bytes, size_t size, CCObject* owner, const CCSize& parentSize);

  CCNodeLoaderLibrary* getCCNodeLoaderLibrary() const { return m_pCCNodeLoaderLibrary; }
  CCBMemberVariableAssigner* getCCBMemberVariableAssigner() const { return m_pCCBMemberVariableAssigner; }
  CCBSelectorResolver* getCCBSelectorResolver() const { return m_pCCBSelectorResolver; }
  CCNodeLoaderListener* getCCNodeLoaderListener() const { return m_pCCNodeLoaderListener; }
  // The manager of the document read last (or being read).
  CCBAnimationManager* getAnimationManager() const { return m_pAnimationManager; }
  void setAnimationManager(CCBAnimationManager* manager);
  CCObject* getOwner() const { return m_pOwner; }
  bool isJSControlled() const { return m_jsControlled; }

  // Prefix of images, sheets, textures, font files and sub-files (not of TTF fonts or sounds).
  const std::string& getCCBRootPath() const { return m_CCBRootPath; }
  void setCCBRootPath(const char* rootPath) { m_CCBRootPath = rootPath ? rootPath : ""; }

  // The application's resolution scale for "multiply resolution" values; 1 by default.
  static float getResolutionScale();
  static void setResolutionScale(float scale);

  // Scripting documents: owner outlets and callbacks collected for the script.
  CCArray* getOwnerOutletNames() const { return m_pOwnerOutletNames; }
  CCArray* getOwnerOutletNodes() const { return m_pOwnerOutletNodes; }
  CCArray* getOwnerCallbackNames() const { return m_pOwnerCallbackNames; }
  CCArray* getOwnerCallbackNodes() const { return m_pOwnerCallbackNodes; }
  const std::vector<unsigned int>& getOwnerCallbackControlEvents() const { return m_ownerCallbackControlEvents; }

  // Sprite sheets already loaded in this load chain (sub-files share it).
  std::set<std::string>& getLoadedSpriteSheet();

  // ---- used by node loaders while a node is read ----
  // The string cache of the file being read, at an index the checking pass has bounded.
  const std::string& stringAt(uint32_t index) const { return m_strings[index]; }
  // What positions and sizes inside `parent` refer to (the root container size for null).
  CCSize getContainerSize(CCNode* parent) const;
  // The frame of a sprite sheet (root path + sheet) or, for an empty sheet, of a whole image
  // (root path + frame); null for an empty frame. A missing image or frame gives a frame of
  // the placeholder texture, so that the layout reads completely.
  CCSpriteFrame* loadSpriteFrame(const std::string& sheet, const std::string& frame);
  // Root path + file through the texture cache; null for an empty name, the placeholder for a
  // missing file.
  CCTexture2D* loadTexture(const std::string& file);
  // Reads a sub-file (the editor's source path; the ending becomes ".ccbi") with a child
  // reader whose root container is `parent`'s size. Null when it cannot be read.
  CCNode* readSubFile(const std::string& sourcePath, CCNode* parent);
  // Custom properties found while reading the current node, delivered after member assignment.
  void addCustomProperty(const std::string& name, CCBValue* value);
  // Whether a sub-file's root declared an extra property of that name (placeholders may
  // override only those).
  bool isCustomPropertyDeclared(CCNode* documentRoot, const std::string& name) const;
  void declareCustomProperty(CCNode* documentRoot, const std::string& name);
  // Scripting documents: where owner-targeted outlets and callbacks go.
  void addOwnerOutlet(const std::string& name, CCNode* node);
  void addOwnerCallback(const std::string& name, CCNode* node, unsigned int events);

 private:
  // State shared by a top-level read and the readers of its sub-files.
  struct LoadChain {
    std::set<std::string> loadedSpriteSheets;
    std::vector<std::pair<CCNode*, engine::RetainPtr<CCBAnimationManager>>> managers;
    std::vector<std::pair<CCNode*, std::vector<std::string>>> declaredCustomProperties;
    std::vector<std::string> files;
    bool failed { false };
  };

  // Builds the nodes as the layout's records are decoded.
  class Builder;

  // A child reader for a sub-file.
  explicit CCBReader(CCBReader* parent);

  CCNode* readDocument(const unsigned char* bytes, size_t size, CCObject* owner, const CCSize& parentSize,
                       const std::string& fileName);
  // The document root built from checked bytes; null when building failed.
  CCNode* buildNodes(const unsigned char* bytes, size_t size);
  CCObject* keyframeValue(uint32_t type, const engine::CCBPropertyValue& value);
  CCNode* replacePlaceholder(CCNode* node);
  void assignMember(const engine::CCBNodeRecord& record, CCNode* node);
  void deliverCustomProperties(CCNode* node);
  void notifyLoaded(CCNode* node, CCNodeLoader* loader);
  void finishTopLevelRead(CCNode* root);
  // Logs the read's one error (the first only) and marks the chain failed.
  void fail(const std::string& message);
  bool failed() const { return m_pChain->failed; }

  CCNodeLoaderLibrary* m_pCCNodeLoaderLibrary { nullptr };
  CCBMemberVariableAssigner* m_pCCBMemberVariableAssigner { nullptr };
  CCBSelectorResolver* m_pCCBSelectorResolver { nullptr };
  CCNodeLoaderListener* m_pCCNodeLoaderListener { nullptr };
  CCObject* m_pOwner { nullptr };
  CCBAnimationManager* m_pAnimationManager { nullptr };
  CCBReader* m_pParentReader { nullptr };
  std::string m_CCBRootPath;
  std::string m_fileName;

  bool m_jsControlled { false };
  // The document's string cache, copied once per read.
  std::vector<std::string> m_strings;
  // The node being read: its own fields and properties (its animations are applied as they are
  // decoded, its children read after it), reused from node to node.
  engine::CCBNodeRecord m_record;
  std::unique_ptr<LoadChain> m_ownChain;
  LoadChain* m_pChain { nullptr };
  std::vector<std::pair<std::string, engine::RetainPtr<CCBValue>>> m_customProperties;
  // The loader of each class name of the document, by string index, looked up in the library
  // once per document rather than once per node.
  std::vector<engine::RetainPtr<CCNodeLoader>> m_loaderByClassName;

  CCArray* m_pOwnerOutletNames { nullptr };
  CCArray* m_pOwnerOutletNodes { nullptr };
  CCArray* m_pOwnerCallbackNames { nullptr };
  CCArray* m_pOwnerCallbackNodes { nullptr };
  std::vector<unsigned int> m_ownerCallbackControlEvents;
};
