#pragma once
// Routines: C++20 coroutines started on a component that wait for time, frames or conditions.
// They resume once per frame after update(), and stop when their component's object is
// deactivated or destroyed.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/coroutine_support.hpp"

namespace engine {

class component;

namespace detail {
enum class wait_kind { none, frames, seconds, until };
struct routine_state {
  coro::coroutine_handle<> current;  // innermost frame to resume
  wait_kind wait = wait_kind::none;
  double resume_time = 0.0;
  std::uint64_t resume_frame = 0;
  std::function<bool()> condition;
  bool done = false;
  bool cancelled = false;
  bool is_invoke = false;
  component* owner = nullptr;
  std::uint64_t id = 0;
};
}  // namespace detail

class routine {
 public:
  struct promise_type;
  using handle_type = coro::coroutine_handle<promise_type>;

  // A routine that finishes hands control back to the one awaiting it: by returning to it when
  // it ran inside that one's await, else by resuming it. Plain calls, never a tail call, so that
  // browsers without WebAssembly tail calls run them; the stack grows with the nesting only.
  struct final_awaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(handle_type h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::routine_state* state = nullptr;
    coro::coroutine_handle<> continuation;
    bool running_inside_await = false;
    routine get_return_object() { return routine(handle_type::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    final_awaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  routine() = default;
  explicit routine(handle_type h) : m_handle(h) {}
  routine(routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
  routine& operator=(routine&& o) noexcept;
  routine(const routine&) = delete;
  routine& operator=(const routine&) = delete;
  ~routine();

  // Awaiting a routine runs it inside the awaiting one until it finishes.
  bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
  bool await_suspend(handle_type parent) noexcept;
  void await_resume() const noexcept {}

  handle_type release() {
    auto h = m_handle;
    m_handle = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(m_handle); }

 private:
  handle_type m_handle;
};

// Resume when the engine clock has advanced by at least the given seconds (and a frame passed).
struct wait_seconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume in the next frame.
struct next_frame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume in the first frame (checked each frame after update) in which the condition holds.
struct wait_until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(routine::handle_type h) noexcept;
  void await_resume() const noexcept {}
};

// Identifies a running routine so that it can be stopped.
struct routine_id {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

// The scheduler that owns running routines; the world drives it.
class routine_scheduler {
 public:
  routine_id start(component* owner, routine r, bool is_invoke = false);
  void resume_due();
  void stop(routine_id id);
  void stop_owner(component* owner, bool invokes_only = false);
  bool is_running(routine_id id) const;
  bool owner_has_invokes(const component* owner) const;
  std::size_t count() const { return m_states.size(); }
  void clear();
  ~routine_scheduler();

 private:
  void finish(std::size_t index);
  void sweep();
  void resume(detail::routine_state* s);
  struct entry {
    std::unique_ptr<detail::routine_state> state;
    routine::handle_type root;
  };
  std::vector<entry> m_states;
  std::uint64_t m_next_id = 1;
  int m_depth = 0;  // > 0 while a routine body runs: frames are then only marked
};

}  // namespace engine
