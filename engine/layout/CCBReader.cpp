// @file The compiled layout reader.
#include "engine/layout/CCBReader.h"

#include <algorithm>
#include <memory>

#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBDocumentParser.h"
#include "engine/layout/CCBFile.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/CCBKeyframe.h"
#include "engine/layout/CCBKeyframeValue.h"
#include "engine/layout/CCBLayoutWalker.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSequence.h"
#include "engine/layout/CCBSequenceProperty.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/layout/CCNodeLoaderListener.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCNode.h"

namespace {

// Turns compiled layout bytes into a node tree in two passes: readDocument() first has the whole
// document checked, then buildNodes() walks it again while Builder makes the nodes record by
// record. Node loaders are handed the reader, which offers them textures, sprite frames and
// sub-files. readSubFile() gives each sub-file a child reader that goes through readDocument() in
// turn. Parent and child readers share one load chain with the failure flag, the open files and
// the animation manager of each finished document; the top-level read makes that chain and winds
// it up.
float g_resolutionScale = 1.0f;

// Sub-files may include sub-files; deeper chains than this are taken for a loop.
constexpr size_t kMaxSubFileDepth = 16;

// The size test has to come first: for a shorter text the unsigned subtraction would wrap to a
// huge start position.
bool endsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// "ccb/Sub.ccb" becomes "ccb/Sub.ccbi": everything after the last dot of the file name.
std::string compiledPath(const std::string& sourcePath) {
  // The slash guards against dots in folder names: in "v1.2/Sub" the dot (2) lies before the slash
  // (4), so the result is "v1.2/Sub.ccbi" and not "v1.ccbi".
  size_t slash = sourcePath.find_last_of('/');
  size_t dot = sourcePath.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return sourcePath + ".ccbi";
  return sourcePath.substr(0, dot) + ".ccbi";
}

// The file's bytes through the file utilities' search order; false when it cannot be read.
bool readLayoutFile(const std::string& name, std::string& fullPath, std::unique_ptr<unsigned char[]>& data,
                    unsigned long& size) {
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  fullPath = files->fullPathForFilename(name);
  size = 0;
  // The unique_ptr takes over the buffer and frees it with delete[]; an empty pointer is what
  // marks the file as unreadable.
  data.reset(files->getFileData(fullPath.c_str(), "rb", &size));
  return data != nullptr;
}

// Recurses through the whole tree, including the roots of sub-files, which are ordinary children
// by the time this runs.
void clearUserObjects(CCNode* node) {
  node->setUserObject(nullptr);
  CCArray* children = node->getChildren();
  if (!children) return;
  for (CCObject* child : *children) clearUserObjects(static_cast<CCNode*>(child));
}

// The caller owns the reference that comes with new; the reader's destructor gives it back.
CCArray* newArray() { return new CCArray(); }

}  // namespace

float CCBReader::getResolutionScale() { return g_resolutionScale; }

void CCBReader::setResolutionScale(float scale) { g_resolutionScale = scale; }

// Makes a top-level reader. Only the library is retained here; the assigner, resolver and listener
// are neither retained nor released, so they have to outlive the reads.
CCBReader::CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* memberVariableAssigner,
                     CCBSelectorResolver* selectorResolver, CCNodeLoaderListener* nodeLoaderListener)
    : m_pCCNodeLoaderLibrary(library),
      m_pCCBMemberVariableAssigner(memberVariableAssigner),
      m_pCCBSelectorResolver(selectorResolver),
      m_pCCNodeLoaderListener(nodeLoaderListener),
      m_ownChain(new LoadChain()),
      m_pOwnerOutletNames(newArray()),
      m_pOwnerOutletNodes(newArray()),
      m_pOwnerCallbackNames(newArray()),
      m_pOwnerCallbackNodes(newArray()) {
  CC_SAFE_RETAIN(m_pCCNodeLoaderLibrary);
  // Set before the first read so that fail() and getLoadedSpriteSheet() already have a chain to
  // work on; each top-level read then replaces it.
  m_pChain = m_ownChain.get();
  m_pAnimationManager = new CCBAnimationManager();
}

// Makes the reader of a sub-file. It borrows the parent's chain instead of making one, so a
// failure or a loaded sheet is seen by both, and the parent has to outlive it. Its outlet and
// callback lists start empty; readSubFile() merges them upward where needed.
CCBReader::CCBReader(CCBReader* parent)
    : m_pCCNodeLoaderLibrary(parent->m_pCCNodeLoaderLibrary),
      m_pCCBMemberVariableAssigner(parent->m_pCCBMemberVariableAssigner),
      m_pCCBSelectorResolver(parent->m_pCCBSelectorResolver),
      m_pCCNodeLoaderListener(parent->m_pCCNodeLoaderListener),
      m_pParentReader(parent),
      m_CCBRootPath(parent->m_CCBRootPath),
      m_pChain(parent->m_pChain),
      m_pOwnerOutletNames(newArray()),
      m_pOwnerOutletNodes(newArray()),
      m_pOwnerCallbackNames(newArray()),
      m_pOwnerCallbackNodes(newArray()) {
  CC_SAFE_RETAIN(m_pCCNodeLoaderLibrary);
  m_pAnimationManager = new CCBAnimationManager();
}

CCBReader::~CCBReader() {
  CC_SAFE_RELEASE(m_pCCNodeLoaderLibrary);
  CC_SAFE_RELEASE(m_pOwner);
  CC_SAFE_RELEASE(m_pAnimationManager);
  CC_SAFE_RELEASE(m_pOwnerOutletNames);
  CC_SAFE_RELEASE(m_pOwnerOutletNodes);
  CC_SAFE_RELEASE(m_pOwnerCallbackNames);
  CC_SAFE_RELEASE(m_pOwnerCallbackNodes);
}

// Retains before releasing, so passing the manager already held cannot destroy it in between.
void CCBReader::setAnimationManager(CCBAnimationManager* manager) {
  CC_SAFE_RETAIN(manager);
  CC_SAFE_RELEASE(m_pAnimationManager);
  m_pAnimationManager = manager;
}

// The set belongs to the current chain. A top-level read starts a new chain, so fetch the
// reference again after each one.
std::set<std::string>& CCBReader::getLoadedSpriteSheet() { return m_pChain->loadedSpriteSheets; }

// ---- reading ----

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName) {
  return readNodeGraphFromFile(fileName, nullptr, CCDirector::sharedDirector()->getWinSize());
}

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName, CCObject* owner) {
  return readNodeGraphFromFile(fileName, owner, CCDirector::sharedDirector()->getWinSize());
}

CCNode* CCBReader::readNodeGraphFromFile(const char* fileName, CCObject* owner, const CCSize& parentSize) {
  std::string name = fileName ? fileName : "";
  if (name.empty()) {
    CCLogError("CCBReader: no layout file name given");
    return nullptr;
  }
  // A missing ending is appended, not exchanged: "ui/Menu" opens "ui/Menu.ccbi". Sub-file paths go
  // through compiledPath() instead, which cuts the old ending off first.
  if (!endsWith(name, ".ccbi")) name += ".ccbi";
  std::string fullPath;
  std::unique_ptr<unsigned char[]> data;
  unsigned long size = 0;
  // A missing file returns before readDocument() runs, so the owner and the animation manager of
  // an earlier read stay in place.
  if (!readLayoutFile(name, fullPath, data, size)) {
    CCLogError("CCBReader: layout %s not found", name.c_str());
    return nullptr;
  }
  return readDocument(data.get(), size, owner, parentSize, fullPath);
}

CCNode* CCBReader::readNodeGraphFromData(const unsigned char* bytes, size_t size, CCObject* owner,
                                         const CCSize& parentSize) {
  return readDocument(bytes, size, owner, parentSize, "(data)");
}

CCNode* CCBReader::readDocument(const unsigned char* bytes, size_t size, CCObject* owner, const CCSize& parentSize,
                                const std::string& fileName) {
  // A reader without a parent is the top of the chain; only that level makes the chain, finishes
  // the tree and clears up after a failure.
  bool topLevel = m_pParentReader == nullptr;
  if (topLevel) {
    // A new chain also drops the failure flag, so a reader can be used again after a failed read.
    m_ownChain.reset(new LoadChain());
    m_pChain = m_ownChain.get();
    m_pChain->files.push_back(fileName);
  }
  m_fileName = fileName;
  // The new owner is retained first, since it may be the object already held.
  CC_SAFE_RETAIN(owner);
  CC_SAFE_RELEASE(m_pOwner);
  m_pOwner = owner;
  // Each read gets its own manager, so the tree of an earlier read is not affected. The empty root
  // of the new manager is also how beginNode() recognises the document's first node.
  setAnimationManager(CCBAnimationManager::create());
  m_pAnimationManager->setRootContainerSize(parentSize);
  m_pAnimationManager->setOwner(owner);

  // The checking pass decodes everything and keeps nothing, so a malformed file fails here,
  // before any node, loader, assigner or sub-file is touched.
  std::string error;
  if (!engine::CCBDocumentParser::validate(bytes, size, error)) fail("cannot read layout " + fileName + ": " + error);

  // Both passes need the same bytes, so the caller's buffer has to stay unchanged until this
  // returns. The chain's flag is tested, not just this document's result.
  CCNode* root = failed() ? nullptr : buildNodes(bytes, size);
  if (root && !failed()) {
    engine::RetainPtr<CCNode> keep(root);
    // Sub-files are read while their parent is being built, so their entries come before the
    // parent's and the top-level document is the last one.
    m_pChain->managers.emplace_back(root, engine::RetainPtr<CCBAnimationManager>(m_pAnimationManager));
    if (!topLevel) {
      // A sub-file plays its auto-play sequence at once, in every mode.
      int autoPlay = m_pAnimationManager->getAutoPlaySequenceId();
      if (autoPlay != -1) m_pAnimationManager->runAnimationsForSequenceIdTweenDuration(autoPlay, 0);
      return root;
    }
    finishTopLevelRead(root);
    return root;
  }
  // A failed sub-file just returns null; the chain still lists the sub-files finished before it,
  // and the top-level read takes them down.
  if (topLevel) {
    // Nothing of a failed read may keep running: sub-file roots may have started auto-play.
    for (auto& entry : m_pChain->managers) entry.first->cleanup();
    m_pChain->managers.clear();
  }
  return nullptr;
}

// Finishes the tree once all documents are built. The order matters: clearing the user objects
// after the loop below would wipe out the managers that it hangs on the document roots.
void CCBReader::finishTopLevelRead(CCNode* root) {
  clearUserObjects(root);
  // A scripted top-level document is not started here; its auto-play id stays readable from the
  // manager. An id of -1 means there is none.
  if (!m_jsControlled) {
    int autoPlay = m_pAnimationManager->getAutoPlaySequenceId();
    if (autoPlay != -1) m_pAnimationManager->runAnimationsForSequenceIdTweenDuration(autoPlay, 0);
  }
  // Each document root, sub-files included, carries its own animation manager as its user object.
  for (auto& entry : m_pChain->managers) entry.first->setUserObject(entry.second.get());
  m_pChain->managers.clear();
  m_pChain->declaredCustomProperties.clear();
}

// Keeps and logs the first failure only. The flag sits in the shared chain, so a failure in a
// sub-file also stops the documents around it, and later messages that merely follow from the
// first are dropped.
void CCBReader::fail(const std::string& message) {
  if (m_pChain->failed) return;
  m_pChain->failed = true;
  CCLogError("CCBReader: %s", message.c_str());
}

// Builds the nodes in the order the class comment gives while the walk decodes their records.
// Every record was checked by the first pass: only a loader, a sub-file or a listener can stop
// the walk here, through the chain's failure.
class CCBReader::Builder : public engine::CCBLayoutSink {
 public:
  // The walker calls the sink through its concrete type, not through virtual functions. A method
  // here has to keep the name used in CCBLayoutSink, or the empty base version is called without
  // any complaint.
  explicit Builder(CCBReader& reader) : m_reader(reader) {}
  ~Builder() {
    // A stopped walk leaves its open nodes, innermost first, to be taken down.
    while (!m_open.empty()) {
      // The node is still retained by its entry during cleanup(); popping the entry lets it go.
      m_open.back().node->cleanup();
      m_open.pop_back();
    }
  }
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;

  CCNode* root() const { return m_root.get(); }

  bool header(bool jsControlled) {
    m_reader.m_jsControlled = jsControlled;
    m_reader.m_pAnimationManager->setJSControlled(jsControlled);
    return true;
  }
  // The loader table gets one empty slot for each string, so a class name's string index is also
  // its loader index. Clearing both lists first drops what an earlier document left behind.
  bool stringCount(uint32_t count) {
    m_reader.m_strings.clear();
    m_reader.m_strings.reserve(count);
    m_reader.m_loaderByClassName.clear();
    m_reader.m_loaderByClassName.resize(count);
    return true;
  }
  bool string(const unsigned char* bytes, size_t length) {
    // The length is passed explicitly because the bytes belong to the layout and nothing here
    // relies on a terminator.
    m_reader.m_strings.emplace_back(reinterpret_cast<const char*>(bytes), length);
    return true;
  }

  // Opens a sequence with two empty channels. Callbacks and sounds that follow are added to these
  // until endSequence() attaches them, so the three members always describe the sequence being
  // read.
  bool beginSequence(const engine::CCBSequenceRecord& record) {
    if (!m_sequences) m_sequences.reset(CCArray::create());
    m_sequence.reset(CCBSequence::create());
    m_sequence->setDuration(record.duration);
    m_sequence->setName(m_reader.stringAt(record.name).c_str());
    m_sequence->setSequenceId(static_cast<int>(record.sequenceId));
    m_sequence->setChainedSequenceId(record.chainedSequenceId);
    m_callbacks.reset(CCBSequenceProperty::create());
    m_sounds.reset(CCBSequenceProperty::create());
    return true;
  }
  // Stores the keyframe value as [selector, target]. For scripted documents the pair is also
  // registered as text: target 1 with selector "onDone" becomes "1:onDone".
  bool callback(const engine::CCBCallbackRecord& callback) {
    const std::string& selector = m_reader.stringAt(callback.selector);
    CCArray* fields = CCArray::create();
    fields->addObject(CCBValue::create(selector));
    fields->addObject(CCBValue::create(static_cast<int>(callback.target)));
    m_callbacks->addKeyframe(keyframeAt(callback.time, CCBValue::create(fields)));
    if (m_reader.m_jsControlled) {
      m_reader.m_pAnimationManager->addKeyframeCallback(std::to_string(callback.target) + ":" + selector);
    }
    return true;
  }
  bool sound(const engine::CCBSoundRecord& sound) {
    // The order of the fields is fixed by position: file, pitch, pan, gain.
    CCArray* fields = CCArray::create();
    fields->addObject(CCBValue::create(m_reader.stringAt(sound.file)));
    fields->addObject(CCBValue::create(sound.pitch));
    fields->addObject(CCBValue::create(sound.pan));
    fields->addObject(CCBValue::create(sound.gain));
    m_sounds->addKeyframe(keyframeAt(sound.time, CCBValue::create(fields)));
    return true;
  }
  bool endSequence() {
    m_sequence->setCallbackChannel(m_callbacks.get());
    m_sequence->setSoundChannel(m_sounds.get());
    m_sequences->addObject(m_sequence.get());
    return true;
  }
  bool autoPlay(int32_t sequenceId) {
    // The array is made by the first sequence, so a document without sequences still hands the
    // manager an empty array rather than null.
    m_reader.m_pAnimationManager->setSequences(m_sequences ? m_sequences.get() : CCArray::create());
    m_reader.m_pAnimationManager->setAutoPlaySequenceId(sequenceId);
    return true;
  }

  // Makes the node and opens it on the stack. The parent is the innermost open node, or null for
  // the root; because a parent's properties are finished before its children start, a replaced
  // placeholder's children already get the sub-file's root as their parent.
  bool beginNode(const engine::CCBNodeRecord& record) {
    CCNode* parent = m_open.empty() ? nullptr : m_open.back().node.get();
    engine::RetainPtr<CCNodeLoader> loader(loaderOf(record.className));
    const std::string& className = m_reader.stringAt(record.className);
    if (!loader) {
      m_reader.fail("no loader for class \"" + className + "\" in " + m_reader.m_fileName);
      return false;
    }
    engine::RetainPtr<CCNode> node(loader->loadCCNode(parent, &m_reader));
    if (!node) {
      m_reader.fail("the loader of class \"" + className + "\" made no node");
      return false;
    }
    CCBAnimationManager* manager = m_reader.m_pAnimationManager;
    // The first node becomes the document root before its properties are read, so that members
    // which name the document root can find it, its own included.
    if (!manager->getRootNode()) {
      manager->setRootNode(node.get());
      if (m_reader.m_jsControlled) manager->setDocumentControllerName(m_reader.stringAt(record.controllerName));
    }
    // One record is reused for the whole document. This works because a node's properties are
    // complete, and used by endProperties(), before the first child's beginNode() overwrites them.
    m_reader.m_record.className = record.className;
    m_reader.m_record.controllerName = record.controllerName;
    m_reader.m_record.memberType = record.memberType;
    m_reader.m_record.memberName = record.memberName;
    m_reader.m_record.offset = record.offset;
    m_reader.m_record.properties.clear();
    m_open.push_back({ node, loader, parent, false });
    return true;
  }
  // The id is kept for endAnimatedProperty(), as the records of the animated properties do not
  // repeat it.
  bool nodeSequence(uint32_t sequenceId) {
    m_sequenceId = static_cast<int>(sequenceId);
    return true;
  }
  bool beginAnimatedProperty(const engine::CCBAnimatedPropertyRecord& record) {
    m_animated.reset(CCBSequenceProperty::create());
    m_animated->setName(m_reader.stringAt(record.name).c_str());
    m_animated->setType(static_cast<int>(record.type));
    // Keyframe records carry no type of their own; keyframe() needs this one to know which slots
    // of the value are filled.
    m_animatedType = record.type;
    return true;
  }
  bool keyframe(const engine::CCBKeyframeRecord& record) {
    CCBKeyframe* keyframe = keyframeAt(record.time, m_reader.keyframeValue(m_animatedType, record.value));
    keyframe->setEasingType(static_cast<int>(record.easing));
    keyframe->setEasingOpt(record.easingOption);
    m_animated->addKeyframe(keyframe);
    return true;
  }
  bool endAnimatedProperty() {
    // Animations come before the properties in the file, so they are registered on the node as
    // first made, even if that is a placeholder about to be replaced.
    m_reader.m_pAnimationManager->addNodeAnimation(m_open.back().node.get(), m_sequenceId, m_animated.get());
    return true;
  }
  bool property(const engine::CCBPropertyRecord& property) {
    m_reader.m_record.properties.push_back(property);
    return true;
  }
  // Applies the collected properties in a fixed order: the loader sets them, a placeholder gives
  // way to its sub-file's root, and only then are the member and the custom properties handed out.
  // Swapping the later steps would give the owner a pointer to the discarded placeholder.
  bool endProperties() {
    // The reference stays valid while parseProperties() reads a sub-file, because that read works
    // with a Builder and a stack of its own.
    OpenNode& open = m_open.back();
    // Emptied here so that only what addCustomProperty() receives for this node is delivered
    // below.
    m_reader.m_customProperties.clear();
    open.loader->parseProperties(open.node.get(), open.parent, &m_reader, m_reader.m_record);
    if (m_reader.failed()) return false;
    CCNode* replacement = m_reader.replacePlaceholder(open.node.get());
    // Has to be worked out before the reset, while the entry still holds the original node.
    open.replaced = replacement != open.node.get();
    open.node.reset(replacement);
    if (m_reader.failed()) return false;
    m_reader.assignMember(m_reader.m_record, open.node.get());
    m_reader.deliverCustomProperties(open.node.get());
    return !m_reader.failed();
  }
  bool childCount(uint32_t count) {
    CCNode* node = m_open.back().node.get();
    // The node may already have children, for instance those of a sub-file's root: 4 present and 2
    // to come reserve room for 6.
    node->reserveChildren(node->getChildrenCount() + count);
    return true;
  }
  bool endNode() {
    if (m_reader.failed()) return false;
    // The entry is moved out before the pop, so the node and its loader stay retained for the
    // calls below.
    OpenNode done = std::move(m_open.back());
    m_open.pop_back();
    // At this point the node has its children but is not yet attached to its parent, so children
    // are announced before their parents.
    if (!done.replaced) m_reader.notifyLoaded(done.node.get(), done.loader.get());
    if (m_open.empty()) {
      m_root = done.node;
    } else {
      m_open.back().node->addChild(done.node.get());
    }
    return true;
  }

 private:
  struct OpenNode {
    engine::RetainPtr<CCNode> node;
    engine::RetainPtr<CCNodeLoader> loader;
    // Not retained, but the parent's own entry lies below this one on the stack and keeps it
    // alive.
    CCNode* parent;
    // A placeholder gave way to its sub-file's root, which was notified in its own read.
    bool replaced;
  };

  // The loader of a class name, looked up in the library once per document.
  CCNodeLoader* loaderOf(uint32_t className) {
    // The key is the string index, so the library is asked again only if the same name is stored
    // twice in the cache. A null result is not remembered, but it ends the read anyway.
    engine::RetainPtr<CCNodeLoader>& known = m_reader.m_loaderByClassName[className];
    if (!known) known.reset(m_reader.m_pCCNodeLoaderLibrary->getCCNodeLoader(m_reader.stringAt(className).c_str()));
    return known.get();
  }

  // The keyframe is autoreleased; it lives on through the channel or property that the caller adds
  // it to.
  static CCBKeyframe* keyframeAt(float time, CCObject* value) {
    CCBKeyframe* keyframe = CCBKeyframe::create();
    keyframe->setTime(time);
    keyframe->setValue(value);
    return keyframe;
  }

  CCBReader& m_reader;
  // The path from the root to the node being read. It is empty before the first node and again
  // once the root has been closed.
  std::vector<OpenNode> m_open;
  engine::RetainPtr<CCNode> m_root;
  engine::RetainPtr<CCArray> m_sequences;
  engine::RetainPtr<CCBSequence> m_sequence;
  engine::RetainPtr<CCBSequenceProperty> m_callbacks;
  engine::RetainPtr<CCBSequenceProperty> m_sounds;
  engine::RetainPtr<CCBSequenceProperty> m_animated;
  uint32_t m_animatedType { 0 };
  int m_sequenceId { 0 };
};

CCNode* CCBReader::buildNodes(const unsigned char* bytes, size_t size) {
  Builder builder(*this);
  engine::CCBLayoutWalker<Builder> walker(bytes, size, builder);
  if (!walker.walk()) {
    // Only a failure the builder met stops a walk over checked bytes.
    if (walker.decoder().failed()) fail("cannot read layout " + m_fileName + ": " + walker.decoder().error());
    return nullptr;
  }
  // The root outlives the builder as every read's root does: in the autorelease pool.
  return builder.root();
}

// Boxes one keyframe value in the shape that CCBKeyframeValue reads back. The type decides which
// slots count: a position takes floats 0 and 1, a colour takes bytes 0 to 2.
CCObject* CCBReader::keyframeValue(uint32_t type, const engine::CCBPropertyValue& v) {
  switch (type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeScaleLock:
    case kCCBPropTypeFloatXY: return engine::CCBKeyframeValue::makePoint(v.floats[0], v.floats[1]);
    case kCCBPropTypeDegrees: return CCBValue::create(v.floats[0]);
    // The comparison yields a bool, so the value is boxed as one; the plain byte in the next case
    // is boxed as a byte.
    case kCCBPropTypeCheck: return CCBValue::create(v.bytes[0] != 0);
    case kCCBPropTypeByte: return CCBValue::create(v.bytes[0]);
    case kCCBPropTypeColor3: return engine::CCBKeyframeValue::makeColor(ccc3(v.bytes[0], v.bytes[1], v.bytes[2]));
    // The frame is the value itself, without a box, and is null for an empty frame name.
    case kCCBPropTypeSpriteFrame: return loadSpriteFrame(stringAt(v.strings[0]), stringAt(v.strings[1]));
    default: return nullptr;
  }
}

// Returns the node that is to stand in the tree: the loaded root for a filled placeholder,
// otherwise the node unchanged. A placeholder whose sub-file was missing therefore stays where it
// is.
CCNode* CCBReader::replacePlaceholder(CCNode* node) {
  auto* placeholder = engine::cachedCast<CCBFile>(node);
  if (!placeholder || !placeholder->getCCBFileNode()) return node;
  engine::RetainPtr<CCNode> embedded(placeholder->getCCBFileNode());
  // The loaded root takes the placeholder's place, not its visibility or anchor.
  embedded->setPosition(placeholder->getPosition());
  // These values overwrite whatever the sub-file set on its own root.
  embedded->setRotationX(placeholder->getRotationX());
  embedded->setRotationY(placeholder->getRotationY());
  embedded->setScaleX(placeholder->getScaleX());
  embedded->setScaleY(placeholder->getScaleY());
  embedded->setTag(placeholder->getTag());
  embedded->setVisible(true);
  // A document whose root is a placeholder gets the loaded root as its root first, so that
  // the manager does not hold it.
  if (m_pAnimationManager->getRootNode() == placeholder) m_pAnimationManager->setRootNode(embedded.get());
  // The placeholder's keyframes were registered before its sub-file was loaded; without the move
  // they would go on driving a node that is no longer in the tree.
  m_pAnimationManager->moveAnimationsFromNode(placeholder, embedded.get());
  // Breaks the placeholder's hold on the root; the local pointer keeps it retained up to the
  // return.
  placeholder->setCCBFileNode(nullptr);
  return embedded.get();
}

void CCBReader::assignMember(const engine::CCBNodeRecord& record, CCNode* node) {
  if (record.memberType == kCCBTargetTypeNone) return;
  const std::string& name = stringAt(record.memberName);
  // Scripted documents assign nothing here; names and nodes are only collected, in lists where
  // equal positions belong together.
  if (m_jsControlled) {
    if (record.memberType == kCCBTargetTypeDocumentRoot) {
      m_pAnimationManager->addDocumentOutletName(name);
      m_pAnimationManager->addDocumentOutletNode(node);
    } else if (record.memberType == kCCBTargetTypeOwner) {
      addOwnerOutlet(name, node);
    }
    return;
  }
  // Type 1 picks the document root and type 2 the owner. With any other type, or without an owner,
  // there is no target and the member is skipped.
  CCObject* target = record.memberType == kCCBTargetTypeDocumentRoot ? m_pAnimationManager->getRootNode()
                     : record.memberType == kCCBTargetTypeOwner      ? m_pOwner
                                                                     : nullptr;
  if (!target) return;
  bool assigned = false;
  if (auto* assigner = engine::cachedCast<CCBMemberVariableAssigner>(target)) {
    assigned = assigner->onAssignCCBMemberVariable(target, name.c_str(), node);
  }
  // The reader-wide assigner is asked second, only when the target cannot take members or has
  // answered false.
  if (!assigned && m_pCCBMemberVariableAssigner) {
    m_pCCBMemberVariableAssigner->onAssignCCBMemberVariable(target, name.c_str(), node);
  }
}

void CCBReader::deliverCustomProperties(CCNode* node) {
  // The list is moved out and left empty before any assigner runs, and it is dropped unread for
  // scripted documents and for nodes that take no assignments.
  auto properties = std::move(m_customProperties);
  m_customProperties.clear();
  if (m_jsControlled) return;
  // Only a node that takes assignments itself is offered its custom properties.
  auto* assigner = engine::cachedCast<CCBMemberVariableAssigner>(node);
  if (!assigner) return;
  for (auto& property : properties) {
    bool taken = assigner->onAssignCCBCustomProperty(node, property.first.c_str(), property.second.get());
    if (!taken && m_pCCBMemberVariableAssigner) {
      m_pCCBMemberVariableAssigner->onAssignCCBCustomProperty(node, property.first.c_str(), property.second.get());
    }
  }
}

// A node that listens for itself is told in place of the reader-wide listener, not in addition to
// it.
void CCBReader::notifyLoaded(CCNode* node, CCNodeLoader* loader) {
  if (auto* listener = engine::cachedCast<CCNodeLoaderListener>(node)) {
    listener->onNodeLoaded(node, loader);
  } else if (m_pCCNodeLoaderListener) {
    m_pCCNodeLoaderListener->onNodeLoaded(node, loader);
  }
}

// ---- services for node loaders ----

CCSize CCBReader::getContainerSize(CCNode* parent) const {
  // A node without a parent is a document's root; it is measured against the size given to the
  // read, which for a sub-file is the container of its placeholder.
  return parent ? parent->getContentSize() : m_pAnimationManager->getRootContainerSize();
}

// With a sheet, the frame is looked up by name in the shared cache. Without one, `frame` is the
// path of an image, and the whole image becomes the frame.
CCSpriteFrame* CCBReader::loadSpriteFrame(const std::string& sheet, const std::string& frame) {
  if (frame.empty()) return nullptr;
  if (!sheet.empty()) {
    std::string sheetPath = m_CCBRootPath + sheet;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    // insert() reports true only for a new path, so a sheet is loaded once per top-level read,
    // however many documents of the chain use it. The path is noted before loading, so a sheet
    // that gives no frames is not tried again.
    if (m_pChain->loadedSpriteSheets.insert(sheetPath).second) cache->addSpriteFramesWithFile(sheetPath.c_str());
    if (CCSpriteFrame* found = cache->spriteFrameByName(frame.c_str())) return found;
    CCLog("CCBReader: frame %s of %s not found; showing the placeholder", frame.c_str(), sheetPath.c_str());
    CCTexture2D* placeholder = CCTexture2D::placeholder();
    CCSize size = placeholder->getContentSize();
    return CCSpriteFrame::createWithTexture(placeholder, CCRect(0, 0, size.width, size.height));
  }
  CCTexture2D* texture = loadTexture(frame);
  if (!texture) return nullptr;
  CCSize size = texture->getContentSize();
  return CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
}

CCTexture2D* CCBReader::loadTexture(const std::string& file) {
  if (file.empty()) return nullptr;
  std::string path = m_CCBRootPath + file;
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
  // A missing image gives the placeholder texture and does not fail the read; null is kept for an
  // empty file name.
  return texture ? texture : CCTexture2D::placeholder();
}

// Reads a sub-file for a placeholder. A missing file returns null and the read goes on, while a
// malformed, looping or too deeply nested one fails the whole chain.
CCNode* CCBReader::readSubFile(const std::string& sourcePath, CCNode* parent) {
  if (failed()) return nullptr;
  std::string name = compiledPath(m_CCBRootPath + sourcePath);
  // The list includes the top-level document, so with a limit of 16 at most 15 sub-files can be
  // open inside each other.
  if (m_pChain->files.size() >= kMaxSubFileDepth) {
    fail("sub-files nested too deep at " + name);
    return nullptr;
  }
  std::string fullPath;
  std::unique_ptr<unsigned char[]> data;
  unsigned long size = 0;
  if (!readLayoutFile(name, fullPath, data, size)) {
    // As with a missing image, the placeholder stays and the read goes on.
    CCLogError("CCBReader: sub-file %s not found", name.c_str());
    return nullptr;
  }
  // Full paths are compared, so two spellings that resolve to the same file count as one. Only
  // open files are listed, which is why two sibling placeholders may use the same sub-file.
  if (std::find(m_pChain->files.begin(), m_pChain->files.end(), fullPath) != m_pChain->files.end()) {
    fail("sub-file " + name + " includes itself");
    return nullptr;
  }

  engine::RetainPtr<CCBReader> child;
  child.reset(new CCBReader(this));
  // reset() has retained the reader, so this gives up the reference from new and leaves the
  // pointer as sole holder.
  child->release();
  m_pChain->files.push_back(fullPath);
  CCNode* root = child->readDocument(data.get(), size, m_pOwner, getContainerSize(parent), fullPath);
  // Popped after success and failure alike, so the list keeps naming just the files that are still
  // open.
  m_pChain->files.pop_back();
  // A scripted sub-file without an owner hands its owner outlets and callbacks up.
  if (root && m_jsControlled && !m_pOwner) {
    // All five lists are appended together, so a name, its node and its events keep matching
    // positions. Deeper sub-files have already been merged into the child in the same way.
    m_pOwnerOutletNames->addObjectsFromArray(child->m_pOwnerOutletNames);
    m_pOwnerOutletNodes->addObjectsFromArray(child->m_pOwnerOutletNodes);
    m_pOwnerCallbackNames->addObjectsFromArray(child->m_pOwnerCallbackNames);
    m_pOwnerCallbackNodes->addObjectsFromArray(child->m_pOwnerCallbackNodes);
    m_ownerCallbackControlEvents.insert(m_ownerCallbackControlEvents.end(),
                                        child->m_ownerCallbackControlEvents.begin(),
                                        child->m_ownerCallbackControlEvents.end());
  }
  return root;
}

void CCBReader::addCustomProperty(const std::string& name, CCBValue* value) {
  m_customProperties.emplace_back(name, engine::RetainPtr<CCBValue>(value));
}

bool CCBReader::isCustomPropertyDeclared(CCNode* documentRoot, const std::string& name) const {
  for (const auto& entry : m_pChain->declaredCustomProperties) {
    if (entry.first != documentRoot) continue;
    // The first entry decides, since declareCustomProperty() keeps a single entry for each root.
    return std::find(entry.second.begin(), entry.second.end(), name) != entry.second.end();
  }
  return false;
}

// Adds the name to the root's entry, or starts one. The entries live in the chain, so other
// readers of the same load see them, and finishTopLevelRead() empties them.
void CCBReader::declareCustomProperty(CCNode* documentRoot, const std::string& name) {
  for (auto& entry : m_pChain->declaredCustomProperties) {
    if (entry.first == documentRoot) {
      entry.second.push_back(name);
      return;
    }
  }
  m_pChain->declaredCustomProperties.push_back({ documentRoot, { name } });
}

void CCBReader::addOwnerOutlet(const std::string& name, CCNode* node) {
  m_pOwnerOutletNames->addObject(CCString::create(name));
  m_pOwnerOutletNodes->addObject(node);
}

// Fills three lists in step: position i holds the selector name, the node and the control events
// of one callback, so an addition to one needs an addition to the others.
void CCBReader::addOwnerCallback(const std::string& name, CCNode* node, unsigned int events) {
  m_pOwnerCallbackNames->addObject(CCString::create(name));
  m_pOwnerCallbackNodes->addObject(node);
  m_ownerCallbackControlEvents.push_back(events);
}
