/*
 * Moves the progress record between the singleton's fields and a JSON file in the player's data
 * folder. Waking reads the file once: a record that parses and has a usable position is copied
 * field by field, and otherwise set_default_values starts a new game. Writing runs the other way
 * through a p_file, and only when a caller asks for it.
 */
#include "frame/persistent_data.hpp"

#include <algorithm>

#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/level_sequence.hpp"
#include "frame/p_file.hpp"
#include "platform/core/log.hpp"
#include "platform/io/file_system.hpp"
#include "platform/io/player_files.hpp"

namespace pellimor {
namespace {
const engine::io::player_file k_progress_file{"progress", "存档", "the game starts as new", "游戏从头开始。"};
}

void persistent_data::awake() {
  generic_singleton::awake();
  read_p_file();
}

void persistent_data::read_p_file() {
  const auto folder = engine::io::persistent_data_path();
  engine::io::create_folder(folder);
  const auto path = folder / c_file_name;
  std::optional<p_file> f;
  if (auto text = engine::io::read_player_file(path, k_progress_file)) {
    std::string why;
    f = p_file::from_json_text(*text, &why);
    // A position outside the sequence cannot be resumed: a new game, keeping the scan record,
    // and the file is kept for the player.
    const auto positions = help_lib::level_sequence().size();
    // With 26 positions, seq 25 is accepted and 26 is refused. The negative test keeps a bad index
    // out of the sequence.
    if (f && (f->seq < 0 || f->seq >= static_cast<int>(positions))) {
      why = "seq " + std::to_string(f->seq) + " is outside the game's 0.." +
            std::to_string(positions - 1);
      // This must come before the reset, which discards f->sa. It survives the defaults below
      // because set_default_values leaves a list of the right length alone.
      if (f->sa.size() == static_cast<std::size_t>(c_kind_count)) m_sa = f->sa;
      f.reset();
    }
    if (!f) engine::io::player_file_damaged(path, k_progress_file, why);
  }
  if (!f) {
    set_default_values();
    return;
  }
  m_seq = f->seq;
  m_prog = {f->prog0, f->prog1, f->prog2, f->prog3, f->prog4};
  m_wh = f->wh;
  const auto kinds = static_cast<std::size_t>(c_kind_count);
  // A scan list of the wrong length costs only the scans, not the whole game. Afterwards there is
  // one entry per kind, so indexing by a kind from 0 up stays in range.
  m_sa = f->sa.size() == kinds ? f->sa : std::vector<int>(kinds, 0);
}

bool persistent_data::write_p_file() {
  const auto folder = engine::io::persistent_data_path();
  engine::io::create_folder(folder);
  p_file f;
  f.seq = m_seq;
  f.prog0 = m_prog[0];
  f.prog1 = m_prog[1];
  f.prog2 = m_prog[2];
  f.prog3 = m_prog[3];
  f.prog4 = m_prog[4];
  f.wh = m_wh;
  f.sa = m_sa;
  return engine::io::save_player_file(folder / c_file_name, f.to_json_text(), k_progress_file);
}

void persistent_data::set_default_values() {
  m_seq = 0;
  for (auto& p : m_prog) p = {0, 0};
  m_wh.fill(0);
  const auto kinds = static_cast<std::size_t>(c_kind_count);
  if (m_sa.size() != kinds) m_sa.assign(kinds, 0);
}

void persistent_data::print_p_data() const {
  engine::log::info("seq " + std::to_string(m_seq));
  for (std::size_t i = 0; i < m_prog.size(); ++i)
    engine::log::info("prog" + std::to_string(i) + " " + std::to_string(m_prog[i][0]) + " " +
                      std::to_string(m_prog[i][1]));
  for (std::size_t i = 0; i < m_wh.size(); ++i)
    engine::log::info("wh" + std::to_string(i) + " " + std::to_string(m_wh[i]));
}

}  // namespace pellimor
