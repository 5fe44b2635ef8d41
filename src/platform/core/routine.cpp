/*
 * Runs coroutines as cooperative routines, a step at a time. The scheduler owns each outermost
 * frame and a state shared by the whole chain of routines awaiting one another; its `current` is
 * the innermost one, the one to resume. A wait stores its condition in that state and suspends,
 * and resume_due continues those whose wait is over. Stopping only marks a state: frames are
 * destroyed by sweep, once no resume is on the stack.
 */
#include "platform/core/routine.hpp"

#include <cstdio>
#include <exception>

#include "platform/core/time.hpp"

namespace engine {

// Reached when a routine's body ends. An awaited one passes `current` back to its parent; an
// outermost one marks the state done for sweep.
void routine::final_awaiter::await_suspend(handle_type h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->current = p.continuation;
    // The awaiting routine destroys this one as it goes on: nothing of it is touched after.
    if (!p.running_inside_await) p.continuation.resume();
    return;
  }
  if (p.state) p.state->done = true;
}

void routine::promise_type::unhandled_exception() {
  std::fputs("fatal: exception escaped a routine\n", stderr);
  std::terminate();
}

routine& routine::operator=(routine&& o) noexcept {
  if (this != &o) {
    if (m_handle) m_handle.destroy();
    m_handle = o.m_handle;
    o.m_handle = {};
  }
  return *this;
}

routine::~routine() {
  if (m_handle) m_handle.destroy();
}

bool routine::await_suspend(handle_type parent) noexcept {
  // The child joins the parent's state, so a wait inside it suspends the whole chain and the
  // scheduler later resumes the child directly.
  auto& child = m_handle.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->current = m_handle;
  // Runs it here up to its first wait; one that finished already lets the awaiting one go on.
  child.running_inside_await = true;
  m_handle.resume();
  child.running_inside_await = false;
  // False lets the parent go on without suspending. That is why the final awaiter must not resume
  // it while running_inside_await is set.
  return !m_handle.done();
}

void wait_seconds::await_suspend(routine::handle_type h) const noexcept {
  auto* s = h.promise().state;
  s->wait = detail::wait_kind::seconds;
  s->resume_time = time::control::frame_time_clock() + seconds;
  // Even a wait of zero seconds lasts until the next frame.
  s->resume_frame = time::frame_count() + 1;
}

void next_frame::await_suspend(routine::handle_type h) const noexcept {
  auto* s = h.promise().state;
  s->wait = detail::wait_kind::frames;
  s->resume_frame = time::frame_count() + 1;
}

void wait_until::await_suspend(routine::handle_type h) noexcept {
  auto* s = h.promise().state;
  s->wait = detail::wait_kind::until;
  s->condition = std::move(condition);
  s->resume_frame = time::frame_count() + 1;
}

routine_id routine_scheduler::start(component* owner, routine r, bool is_invoke) {
  if (!r) return {};
  auto h = r.release();
  auto state = std::make_unique<detail::routine_state>();
  state->owner = owner;
  state->is_invoke = is_invoke;
  state->id = m_next_id++;
  state->current = h;
  h.promise().state = state.get();
  routine_id id{state->id};
  // The state lives on the heap, so this pointer holds even if the routine starts others and
  // m_states reallocates.
  auto* raw = state.get();
  m_states.push_back({std::move(state), h});
  // Runs at once up to its first wait, as engines do.
  resume(raw);
  if (m_depth == 0) sweep();
  return id;
}

// The depth counts resumes in progress, as a routine may start another. No guard is needed for the
// decrement: an exception leaving a routine's body ends the program.
void routine_scheduler::resume(detail::routine_state* s) {
  ++m_depth;
  s->current.resume();
  --m_depth;
}

void routine_scheduler::sweep() {
  // Backwards, so that erasing an entry doesn't shift those still to be visited.
  for (std::size_t i = m_states.size(); i-- > 0;) {
    auto* s = m_states[i].state.get();
    if (s->done || s->cancelled) finish(i);
  }
}

void routine_scheduler::finish(std::size_t index) {
  auto root = m_states[index].root;
  m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(index));
  // Destroying the outermost frame also destroys the child routines it holds, through their
  // destructors.
  if (root) root.destroy();
}

void routine_scheduler::resume_due() {
  const double clock = time::control::frame_time_clock();
  const auto frame = time::frame_count();
  // Routines started while resuming wait for the next frame.
  std::vector<detail::routine_state*> due;
  for (auto& e : m_states) {
    auto* s = e.state.get();
    if (s->cancelled || s->done || frame < s->resume_frame) continue;
    bool ready = false;
    switch (s->wait) {
      case detail::wait_kind::none:
      case detail::wait_kind::frames: ready = true; break;
      // A wait of 0.5 begun at 10 is over at 10.499995, so rounding doesn't cost a frame.
      case detail::wait_kind::seconds: ready = clock + 1e-5 >= s->resume_time; break;  // float seconds
      case detail::wait_kind::until: ready = true; break;  // checked below
    }
    if (ready) due.push_back(s);
  }
  for (auto* s : due) {
    // A routine resumed earlier in this pass may have stopped this one.
    if (s->cancelled || s->done) continue;
    if (s->wait == detail::wait_kind::until && !(s->condition && s->condition())) continue;
    // Cleared before resuming, as the routine's next wait fills these fields again.
    s->wait = detail::wait_kind::none;
    s->condition = nullptr;
    resume(s);
  }
  if (m_depth == 0) sweep();
}

// A routine that stops itself runs on to its next suspension and is destroyed after that.
void routine_scheduler::stop(routine_id id) {
  for (auto& e : m_states)
    if (e.state->id == id.value) e.state->cancelled = true;
  if (m_depth == 0) sweep();
}

void routine_scheduler::stop_owner(component* owner, bool invokes_only) {
  for (auto& e : m_states)
    if (e.state->owner == owner && (!invokes_only || e.state->is_invoke)) e.state->cancelled = true;
  if (m_depth == 0) sweep();
}

bool routine_scheduler::is_running(routine_id id) const {
  for (auto& e : m_states)
    if (e.state->id == id.value) return !e.state->done && !e.state->cancelled;
  return false;
}

bool routine_scheduler::owner_has_invokes(const component* owner) const {
  for (auto& e : m_states)
    if (e.state->owner == owner && e.state->is_invoke && !e.state->done && !e.state->cancelled) return true;
  return false;
}

// Destroys frames whatever the depth, so it must not be called from inside a routine of this
// scheduler.
void routine_scheduler::clear() {
  m_depth = 0;
  while (!m_states.empty()) finish(m_states.size() - 1);
}

routine_scheduler::~routine_scheduler() { clear(); }

}  // namespace engine
