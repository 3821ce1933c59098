// The coupon entry of the lobby's options page (the account tab): a field for the code and a
// confirm button. The coupon client sits on the lobby controller's side, which is always active,
// so its request runs whichever page is open when the answer comes.

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "shop/CouponManager.h"
#include "shop/Coupon_Quarnwell.h"

void BuildCouponScreen(engine::SceneObject& panel, engine::SceneObject& controller) {
  engine::SceneObject::Create("CouponClient", &controller).AddComponent<CouponManager>();
  auto& screen = engine::SceneObject::Create("Coupon", &panel);
  auto& entry = screen.AddComponent<Coupon_Quarnwell>();
  scenes::Text(screen, "Title", "Coupon code");
  entry.Input_UIINPUT = &engine::SceneObject::Create("Code", &screen).AddComponent<engine::InputField>();
  scenes::ButtonTo(screen, "Confirm", "Use coupon", screen, "toinput_coupon");
}
