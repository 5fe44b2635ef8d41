#pragma once
// A component that writes every life-cycle call into a shared journal.
#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"

namespace test {

std::vector<std::string>& journal();

class recorder : public engine::component {
 public:
  std::string m_label = "r";
  engine::scene_object* m_target = nullptr;
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late_update"); }
  void fixed_update() override { note("fixed_update"); }
  void on_enable() override { note("on_enable"); }
  void on_disable() override { note("on_disable"); }
  void on_destroy() override { note("on_destroy"); }

 private:
  void note(const char* hook) { journal().push_back(m_label + "." + hook); }
};

// Journal entries of one label, without the label.
std::vector<std::string> calls_of(const std::string& label);
// Journal entries of one hook kind, in order, with labels.
std::vector<std::string> only(const std::string& hook);

}  // namespace test
