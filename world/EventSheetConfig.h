#pragma once
// The operator's settings of the remote event sheet, in the configuration file:
//   "eventSheet.serviceUrl"    the spreadsheet service's base address (http or https)
//   "eventSheet.sheetId"       the sheet's identifier there; empty: no sheet is read
//   "eventSheet.appId"         this game's identifier as the sheet writes it
//   "eventSheet.maxImageBytes" the largest promotion image downloaded
//   "promoStore.baseUrl"       the back-end file store holding the promotion document
//                              (account and application included, ending in "/")

#include <cstddef>
#include <string>

struct EventSheetConfig {
  std::string serviceUrl;
  std::string sheetId;
  std::string appId;
  size_t maxImageBytes = 0;
  std::string promoStoreUrl;

  static void Register();
  // The configured values (the defaults when the file lacks them).
  static EventSheetConfig Read();
};
