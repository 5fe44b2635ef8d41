// The instrument table against the assets it names: what the game makes and shows for each
// record must exist, so a new row with a misspelt path or a missing string fails here rather
// than on the touch layout or the description card.
#include <gtest/gtest.h>

#include <string>

#include "frame/instrument_table.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace {

TEST(instrument_table, every_record_has_its_icon_template_and_strings) {
  engine::headless_world w;
  auto* strings = w.create("strings").add_component<pellimor::language_strings>();
  const auto language = pellimor::help_lib::get_current_language();
  const auto& names = strings->m_instrument_names[language];
  const auto& descriptions = strings->m_instrument_desc[language];
  for (const auto& r : pellimor::k_instruments) {
    SCOPED_TRACE(std::string(r.name));
    EXPECT_TRUE(engine::resources::exists(std::string(r.icon), ".png"));
    ASSERT_LT(static_cast<std::size_t>(r.name_string), names.size());
    EXPECT_FALSE(names[static_cast<std::size_t>(r.name_string)].empty());
    if (!pellimor::is_instrument(r.id)) continue;
    ASSERT_LT(static_cast<std::size_t>(r.desc_string), descriptions.size());
    EXPECT_FALSE(descriptions[static_cast<std::size_t>(r.desc_string)].empty());
    EXPECT_GE(r.save_slot, 0);
    EXPECT_GT(r.reach, 0.0f);
    // Its template makes the instrument's own component, registered under its name.
    const auto* t = engine::resources::load_template(std::string(r.object_template));
    ASSERT_NE(t, nullptr);
    bool has_component = false;
    for (const auto& c : t->data.value("components", engine::json::array()))
      has_component = has_component || c.value("type", std::string()) == r.name;
    EXPECT_TRUE(has_component);
  }
}

}  // namespace
