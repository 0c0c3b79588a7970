// @file A list of retained objects walked once a frame, which the walk's own callbacks may change.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Holds one reference to each entry. During walk(), the callbacks may remove any entry (the
// one being stepped included) or add new ones: the walk goes on with the entry that followed,
// reaches entries added meanwhile, and an entry removed during its own step stays alive until
// that step is over. Used for a target's actions and a target's timers.
// The entries of a SteppedList: the first kInline of them inside the list itself, so that a
// target's usual one or two actions are reached without a pointer to a separate buffer.
template <class T, size_t kInline>
class InlinePointers {
 public:
  InlinePointers() = default;
  ~InlinePointers() {
    if (m_data != m_inline) delete[] m_data;
  }
  InlinePointers(const InlinePointers&) = delete;
  InlinePointers& operator=(const InlinePointers&) = delete;

  T* const* begin() const { return m_data; }
  T* const* end() const { return m_data + m_size; }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T* operator[](size_t index) const { return m_data[index]; }

  void push_back(T* item) {
    if (m_size == m_capacity) grow();
    m_data[m_size++] = item;
  }
  void erase(size_t index) {
    for (size_t i = index + 1; i < m_size; ++i) m_data[i - 1] = m_data[i];
    --m_size;
  }
  // Takes the other's entries; this one must be empty.
  void takeFrom(InlinePointers& other) {
    if (m_data != m_inline) delete[] m_data;
    if (other.m_data == other.m_inline) {
      m_data = m_inline;
      m_capacity = kInline;
      for (size_t i = 0; i < other.m_size; ++i) m_inline[i] = other.m_inline[i];
    } else {
      m_data = other.m_data;
      m_capacity = other.m_capacity;
      other.m_data = other.m_inline;
      other.m_capacity = kInline;
    }
    m_size = other.m_size;
    other.m_size = 0;
  }
  // Hands the entries over and leaves this empty.
  void swapOut(std::vector<T*>& items) {
    items.assign(begin(), end());
    m_size = 0;
  }

 private:
  void grow() {
    size_t capacity = m_capacity * 2;
    T** data = new T*[capacity];
    for (size_t i = 0; i < m_size; ++i) data[i] = m_data[i];
    if (m_data != m_inline) delete[] m_data;
    m_data = data;
    m_capacity = capacity;
  }

  T** m_data { m_inline };
  size_t m_size { 0 };
  size_t m_capacity { kInline };
  T* m_inline[kInline] {};
};

template <class T>
class SteppedList {
 public:
  SteppedList() = default;
  ~SteppedList() { clear(); }
  SteppedList(const SteppedList&) = delete;
  SteppedList& operator=(const SteppedList&) = delete;
  // Moves the entries and their references; only for a list that is not being walked.
  SteppedList(SteppedList&& other) noexcept { m_items.takeFrom(other.m_items); }
  SteppedList& operator=(SteppedList&& other) noexcept {
    if (this == &other) return *this;
    clear();
    m_items.takeFrom(other.m_items);
    m_index = 0;
    return *this;
  }

  bool empty() const { return m_items.empty(); }
  size_t size() const { return m_items.size(); }
  bool contains(const T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
  T* const* begin() const { return m_items.begin(); }
  T* const* end() const { return m_items.end(); }
  // The first entry, or null.
  T* front() const { return m_items.empty() ? nullptr : m_items[0]; }

  void add(T* item) {
    item->retain();
    m_items.push_back(item);
  }

  // Removes and releases the first entry for which `match` holds; false when none does.
  template <class Match>
  bool removeFirst(Match match) {
    auto it = std::find_if(m_items.begin(), m_items.end(), match);
    if (it == m_items.end()) return false;
    removeAt(static_cast<size_t>(it - m_items.begin()));
    return true;
  }
  bool remove(const T* item) {
    return removeFirst([item](const T* entry) { return entry == item; });
  }

  void clear() {
    keepCurrentAlive();
    if (m_items.empty()) {
      m_index = -1;
      return;
    }
    std::vector<T*> items;
    m_items.swapOut(items);
    m_index = -1;
    for (T* item : items) item->release();
  }

  // Calls step(entry) on each entry in order; then, for an entry still listed, finish(entry)
  // says whether it is done (and may wrap it up), and a done entry is removed.
  template <class Step, class Finish>
  void walk(Step step, Finish finish) {
    for (m_index = 0; m_index < static_cast<long>(m_items.size()); ++m_index) {
      T* item = m_items[static_cast<size_t>(m_index)];
      m_current = item;
      m_currentSalvaged = false;
      step(item);
      if (!m_currentSalvaged && finish(item) && !m_currentSalvaged) {
        m_current = nullptr;
        remove(item);
      }
      m_current = nullptr;
      if (m_currentSalvaged) {
        // Removed during its own step: this is the reference kept for the step.
        m_currentSalvaged = false;
        item->release();
      }
    }
    m_index = 0;
  }

 private:
  void keepCurrentAlive() {
    if (!m_current || m_currentSalvaged || !contains(m_current)) return;
    m_current->retain();
    m_currentSalvaged = true;
  }

  void removeAt(size_t index) {
    T* item = m_items[index];
    if (item == m_current) keepCurrentAlive();
    m_items.erase(index);
    // The walk goes on with the entry that followed the removed one.
    if (static_cast<long>(index) <= m_index) --m_index;
    item->release();
  }

  // Two inline: a target's actions are mostly one, sometimes two.
  InlinePointers<T, 2> m_items;
  // The walk's position; -1 after the entry before it went.
  long m_index { 0 };
  T* m_current { nullptr };
  bool m_currentSalvaged { false };
};

}  // namespace engine
