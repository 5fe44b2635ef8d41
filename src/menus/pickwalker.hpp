#pragma once
// The menu cursor: walks a fixed list of items top to bottom, skips the locked ones and wraps
// around at both ends. A move is started here and finished by the highlight fade
// (menu_colours::pickwalk_text_colour_fade), which calls pickwalk_complete().
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace pellimor {

template <class T>
class pickwalker {
 public:
  // The menu keeps the items on screen; the cursor only remembers which ones they are. The
  // owning menu may lock or unlock entries of m_locked at any time.
  std::vector<T> m_array;
  int m_index = 0;
  std::vector<bool> m_locked;
  // The item the cursor stands on; while a step's fade runs, the one it is going to is m_next,
  // and pickwalk_complete moves it there.
  T m_current{};
  std::optional<T> m_next;

  pickwalker() = default;
  pickwalker(std::vector<T> items, int start_index, std::vector<bool> locked)
      : m_array(std::move(items)), m_index(start_index), m_locked(std::move(locked)) {
    m_locked.resize(m_array.size(), false);
    if (in_range(m_index)) m_current = m_array[static_cast<std::size_t>(m_index)];
  }

  bool enough_unlocked_items() const {
    int unlocked = 0;
    for (std::size_t i = 0; i < m_array.size(); ++i)
      if (!is_locked(i) && ++unlocked >= 2) return true;
    return false;
  }

  // Towards the top of the list (index - 1), wrapping from the first item to the last.
  bool start_new_pickwalk_up() { return step(-1); }
  // Towards the bottom of the list (index + 1), wrapping from the last item to the first.
  bool start_new_pickwalk_down() { return step(+1); }

  // Jumps without a fade, locked or not.
  void force_current(int index) {
    if (!in_range(index)) return;
    m_index = index;
    m_current = m_array[static_cast<std::size_t>(index)];
    m_next.reset();
  }

  void pickwalk_complete() {
    if (m_next) m_current = *m_next;
    m_next.reset();
  }

  bool is_moving() const { return m_next.has_value(); }
  std::size_t size() const { return m_array.size(); }

 private:
  bool in_range(int i) const { return i >= 0 && static_cast<std::size_t>(i) < m_array.size(); }
  bool is_locked(std::size_t i) const { return i < m_locked.size() && m_locked[i]; }

  bool step(int direction) {
    if (!enough_unlocked_items()) return false;
    const int n = static_cast<int>(m_array.size());
    int i = in_range(m_index) ? m_index : 0;
    // At least two unlocked items exist, so this lands within n steps.
    for (int tries = 0; tries < n; ++tries) {
      i = ((i + direction) % n + n) % n;
      if (!is_locked(static_cast<std::size_t>(i))) break;
    }
    m_index = i;
    m_next = m_array[static_cast<std::size_t>(i)];
    return true;
  }
};

}  // namespace pellimor
