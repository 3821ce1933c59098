/*
 * Asks the fallback client for a video on the first frame, if there is one.
 */
#include "shop/ReQuest_Datas_Main.h"

#include "shop/VideoAds_2018.h"

void ReQuest_Datas_Main::OnFirstFrame() {
  if (VideoAds_2018* fallback = VideoAds_2018::instance) fallback->LoadAd();
}
