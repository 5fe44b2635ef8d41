/*
 * Static objects register the probe under the type name scenes use, and three of its methods under
 * names that scene files can bind to.
 */
#include "ui_probe.hpp"

#include "platform/scene/registry.hpp"
#include "platform/ui/method_registry.hpp"

namespace test {
namespace {
const engine::registration<ui_probe> probe_type("ui_probe");
const engine::ui::method_registration<ui_probe> click("OnClick_Test", &ui_probe::OnClick_Test);
const engine::ui::method_registration<ui_probe> instrument_id("OnClick_Instrument", &ui_probe::OnClick_Instrument);
const engine::ui::method_registration<ui_probe> volume("on_volume", &ui_probe::on_volume);
}  // namespace
}  // namespace test
