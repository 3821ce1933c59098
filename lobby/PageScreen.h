#pragma once
// A page of the lobby as the spine sees it: a part of the lobby object that keeps the tabs or the
// screens of one lobby page (Lobby_Page, lobby/LobbyPageEnum.h). The spine (Lobby_Pages,
// lobby/Lobby_Pages_Spine.h) looks the object's pages up on every pass, in composition order, and
// tells them what to draw through this interface, so a part of lobby/ reaches a page of a folder
// above it without including it; the controller (lobby/Lobby_Main) opens them through it when the
// lobby opens. A page answers only what it has: every call but Page() does nothing by default.

#include <cstdint>

#include "lobby/LobbyPageEnum.h"

class PageScreen {
 public:
  // The lobby page this part keeps.
  virtual Lobby_Page Page() const = 0;
  // Its tab groups, drawn as every page redraw draws them (Lobby_Pages::SetUI), in page order.
  virtual void DrawTabs() {}
  // The screens that show what the page holds, drawn at the end of every page redraw, and when a
  // part asks for this page's screens alone.
  virtual void DrawScreens() {}
  // The panel of one equipment slot type drawn.
  virtual void DrawSlot(std::int32_t eq_type_) { (void)eq_type_; }
  // The weapon and shield grids drawn again (what a skill's change shows in them).
  virtual void DrawGrids() {}
  // The page opened on its tabs by a road of the lobby (a shortcut, a tutorial): its top row, then
  // its inner rows in order; kLobbyKeepTab leaves a row as it is. The caller redraws.
  virtual void OpenTabs(std::int32_t tab, std::int32_t inner, std::int32_t inner2) {
    (void)tab, (void)inner, (void)inner2;
  }
  // What a level-up gives the page's holdings (the carried potions filled to what the bag holds).
  virtual void LevelUpGift() {}
  // The lobby opened, its record loaded: the page takes its selections from the record and readies
  // what it shows, before the first page redraw.
  virtual void OpenLobby() {}

 protected:
  PageScreen() = default;
  PageScreen(const PageScreen&) = default;
  PageScreen& operator=(const PageScreen&) = default;
  ~PageScreen() = default;
};
