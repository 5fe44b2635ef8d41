#pragma once
// How the instruments and the scan result screen tell the level's hints what the player has
// done (scan, cut, burn, flush). Levels without hints have no hint manager, and then nothing
// happens. A test may put its own listener in place of the hint manager.
namespace pellimor {

class hint_link {
 public:
  class listener {
   public:
    virtual ~listener() = default;
    virtual void show_ui(int index) = 0;
    virtual void hide_visible_uis(int index) = 0;
    virtual void hint_is_used(int index) = 0;
    virtual void on_flush() = 0;
  };

  // Replaces the scene's hint manager while set; null returns to it.
  static void set_listener(listener* l) { s_listener = l; }
  // The scene has hints.
  static bool present();
  static void show_ui(int index);
  static void hide_visible_uis(int index);
  static void hint_is_used(int index);
  static void on_flush();

 private:
  static inline listener* s_listener = nullptr;
};

}  // namespace pellimor
