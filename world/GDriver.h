#pragma once
// The start-up scene's driver: reads the promotion block and the event block of the remote
// event sheet, shows a splash for one of our other games, writes this game's event values into
// the stored settings, switches the game off when the sheet says so, then loads the next scene.
// Whatever the sheet or the network does, the scene moves on within a few seconds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "world/GoSheets.h"
#include "world/UITexture.h"

class GDriver : public engine::Component {
 public:
  // One event row of the sheet.
  struct EventClass {
    std::string APP_ID_ = "NULL";
    std::string EVENT1 = "NULL";
    std::string EVENT2 = "NULL";
    std::string EVENT3 = "NULL";
    std::string ACTIVE = "TRUE";
  };
  static constexpr int32_t kPromotedGames = 5;
  static constexpr int32_t kEventRows = 100;

  bool Show_Ads = true;
  bool Portrait = false;
  std::string APPID;
  std::string URL_GSHEET;
  engine::Handle<engine::SceneObject> AD_OB;
  engine::Handle<GoSheets> sheets;
  engine::Handle<UITexture> Img_Texture;
  std::string NextScene;
  std::array<std::string, kPromotedGames> APP_ID;
  std::array<std::string, kPromotedGames> URL_IMG_P;
  std::array<std::string, kPromotedGames> URL_IMG_L;
  std::array<std::string, kPromotedGames> URL_STORE;
  std::array<EventClass, kEventRows> EVENT;
  int32_t randnum = 0;
  int32_t MoveNumber = 20;
  bool exitbool = false;

  // From the configuration: the spreadsheet service's base address and the image size cap.
  std::string SheetService;
  size_t MaxImageBytes = 2 * 1024 * 1024;

  // The export address of the sheet.
  std::string SheetUrl() const;

  void OnFirstFrame() override;
  void OnFrame() override;

  // The cell callback: stores the cell and starts what it triggers.
  void OnCheck(const std::string& url, int32_t column, int32_t row, const std::string& value);
  void SelectAds();
  engine::Routine LoadTexture(std::string value);
  void CheckEvent();
  engine::Routine NextGo(float NextTime);
  engine::Routine NextSceneGo();
  void ToX();
  // The splash's store button.
  void OpenURL_();

  // An event value: one leading character, then a decimal integer.
  static std::optional<int32_t> ReadEventValue(std::string_view text);

  const engine::MethodTable* Methods() const override;

 private:
  void RequestCell(int32_t column, int32_t row);
  void RequestOtherCells();
  void WriteEventsOff();
};
