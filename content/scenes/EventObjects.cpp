/*
 * Builds the object tree that fetches the event sheet at start-up and wires it together.
 * Event_Main::Ensure runs first, then the configuration is read and supplies the driver's app id,
 * sheet, service address and image size limit. The cell reader and the splash objects are created
 * before the GDriver component, because its fields take their addresses. The store button calls
 * OpenURL_ on the driver object, and the next scene's name is moved into the driver.
 */
#include "content/scenes/EventObjects.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "world/EventSheetConfig.h"
#include "world/Event_Main.h"
#include "world/GDriver.h"
#include "world/GoSheets.h"
#include "world/UITexture.h"

void AddEventObjects(engine::SceneObject& root, std::string nextScene) {
  Event_Main::Ensure();

  const EventSheetConfig config = EventSheetConfig::Read();
  engine::SceneObject& driverObject = engine::SceneObject::Create("GDriver", &root);
  GoSheets& sheets = driverObject.AddComponent<GoSheets>();

  engine::SceneObject& splash = engine::SceneObject::Create("AD_OB", &driverObject);
  engine::SceneObject& image = engine::SceneObject::Create("Image", &splash);
  UITexture& texture = image.AddComponent<UITexture>();
  engine::SceneObject& store = engine::SceneObject::Create("Store", &splash);
  store.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&driverObject, "OpenURL_"); });
  store.AddComponent<engine::Label>([](engine::Label& l) { l.SetText("Store"); });
  splash.SetActive(false);

  driverObject.AddComponent<GDriver>([&](GDriver& d) {
    d.Show_Ads = true;
    d.Portrait = true;
    d.APPID = config.appId;
    d.URL_GSHEET = config.sheetId;
    d.SheetService = config.serviceUrl;
    d.MaxImageBytes = config.maxImageBytes;
    d.AD_OB = &splash;
    d.sheets = &sheets;
    d.Img_Texture = &texture;
    d.NextScene = std::move(nextScene);
  });
}
