#pragma once
// The simpler promotion splash: one of six games described by a promotion document in the
// back-end's file store, with its picture and a link; it also sets the game's language from the
// device language. It leaves for NEXTSCENE after 15 seconds, at once when the document or the
// picture cannot be had, or when the player closes it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "world/UITexture.h"

class opernurl : public engine::Component {
 public:
  int32_t lang = 0;
  bool Android_Game = true;
  std::string server_get;
  std::string server_get_ios;
  std::string uuid_img;
  std::string url_game;
  std::string severin;
  engine::Handle<UITexture> uitexture;
  std::string NEXTSCENE;

  // The file store's base address (with its account and application) and the picture cap;
  // from the configuration when the scene leaves them unset.
  std::string FileStoreBase;
  size_t MaxImageBytes = 0;

  void OnFirstFrame() override;
  void CheckLanguage();
  engine::Routine AUTO_NEXT();
  void intoad();
  void exitbtn();

  // A file store identifier: letters, digits, '-' and '_' only, so it stays one path segment.
  static bool IsFileId(std::string_view id);

  const engine::MethodTable* Methods() const override;

 private:
  engine::Routine LoadPromotion();
  // Takes the k-th image and link of the document; false when the document is not as expected.
  bool ReadDocument(const std::string& text, int32_t k);
};
