/*
 * Passes each button click straight to an SDK page and keeps no state.
 */
#include "mobile/Button3.hpp"

#include "platform/ads/ads.hpp"

void Button3::Onclick_Privacy() { engine::ads::open_privacy_policy(); }
void Button3::Onclick_MoreWonderful() { engine::ads::show_more_games(); }
void Button3::Onclick_ContactGS() { engine::ads::contact_customer_service(); }
