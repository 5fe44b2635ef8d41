/*
 * Asks for an interstitial on each enable, with no spacing of its own.
 */
#include "mobile/ShowAd.hpp"

#include "mobile/AdEventUtils.hpp"

void ShowAd::on_enable() { AdEventUtils::ShowInterstitialAd(); }
