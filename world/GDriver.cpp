/*
 * Runs the start-up scene as a chain of cell requests beside a timer. OnFirstFrame asks for a
 * single cell; its arrival in OnCheck requests the rest, and two marked cells then start SelectAds
 * and CheckEvent. The timer leads through NextGo to NextSceneGo, which evaluates the events once
 * more from whatever has arrived and loads the next scene a second later. The sheet's cells gather
 * in the member arrays, which both paths share.
 */
#include "world/GDriver.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Http.h"

namespace {
constexpr int32_t kFirstPromotionRow = 3;
constexpr int32_t kFirstEventRow = 9;
// With 100 rows starting at row 9 the last one is 9 + 100 - 1 = 108.
constexpr int32_t kLastEventRow = kFirstEventRow + GDriver::kEventRows - 1;
}  // namespace

std::string GDriver::SheetUrl() const {
  std::string base = SheetService;
  // Drops one trailing slash so the path does not start with two. GoSheets compares addresses as
  // text, so each request has to build exactly the same string to be served from the kept sheet.
  if (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/spreadsheets/u/0/d/" + URL_GSHEET + "/export?format=tsv&id=" + URL_GSHEET + "&gid=0";
}

void GDriver::OnFirstFrame() {
  if (AD_OB) AD_OB->SetActive(false);
  exitbool = false;
  MoveNumber = 20;
  // The very first launch skips the sheet and moves on after one second. No event row has been
  // filled by then, so CheckEvent normally writes the events as off.
  if (engine::Settings::GetInt("FIRST_PLAY") == 0) {
    engine::Settings::SetInt("FIRST_PLAY", 1);
    StartRoutine(NextGo(1.0f), "NextGo");
    return;
  }
  if (URL_GSHEET.empty() || !sheets) {
    // Nothing to read: the launch goes on as if the sheet could not be downloaded.
    engine::Log::Dev("Event sheet not configured");
    if (sheets) sheets->ERROR_BOOL = true;
  } else {
    // Only one cell is requested at first, so the sheet is downloaded once. The other 519 requests
    // wait for its arrival and are then served from the kept text; sent together now, each would
    // find no kept sheet and start its own download.
    RequestCell(2, 3);
  }
  // Runs independently of the download, so the scene moves on even if no cell ever arrives.
  StartRoutine(NextGo(6.0f), "NextGo");
}

void GDriver::OnFrame() {
  // exitbool lets the back key act only once, so holding or repeating it does not start further
  // scene changes.
  if (engine::Input::BackPressed() && !exitbool) {
    exitbool = true;
    ToX();
  }
  if (sheets && sheets->ERROR_BOOL && AD_OB && AD_OB->ActiveSelf()) AD_OB->SetActive(false);
}

// The callback holds a handle instead of a bare pointer, so a cell that arrives after this driver
// is gone is dropped. Callers must make sure that sheets is set.
void GDriver::RequestCell(int32_t column, int32_t row) {
  engine::Handle<GDriver> self(this);
  sheets->GetCell(SheetUrl(), column, row,
                  [self](const std::string& url, int32_t c, int32_t r, const std::string& value) {
                    if (GDriver* driver = self.Get()) driver->OnCheck(url, c, r, value);
                  });
}

// Asks for the rest of column 2 in rows 4 to 7, then columns 3 to 5 of rows 3 to 7, then columns 2
// to 6 of rows 9 to 108. Each block ends with the cell OnCheck waits for, so a change of order or
// size has to be matched there.
void GDriver::RequestOtherCells() {
  for (int32_t row = kFirstPromotionRow + 1; row < kFirstPromotionRow + kPromotedGames; row++) RequestCell(2, row);
  for (int32_t column = 3; column <= 5; column++)
    for (int32_t row = kFirstPromotionRow; row < kFirstPromotionRow + kPromotedGames; row++) RequestCell(column, row);
  for (int32_t row = kFirstEventRow; row <= kLastEventRow; row++)
    for (int32_t column = 2; column <= 6; column++) RequestCell(column, row);
}

void GDriver::OnCheck(const std::string& url, int32_t column, int32_t row, const std::string& value) {
  (void)url;
  if (row >= kFirstPromotionRow && row < kFirstPromotionRow + kPromotedGames) {
    const size_t k = static_cast<size_t>(row - kFirstPromotionRow);
    switch (column) {
      case 2:
        APP_ID.at(k) = value;
        break;
      case 3:
        URL_IMG_P.at(k) = value;
        break;
      case 4:
        URL_IMG_L.at(k) = value;
        break;
      case 5:
        URL_STORE.at(k) = value;
        break;
      default:
        return;
    }
    // Column 2, row 3 is the cell OnFirstFrame asked for, and RequestOtherCells leaves it out;
    // requesting it again there would repeat the whole batch.
    if (column == 2 && row == kFirstPromotionRow) RequestOtherCells();
    if (column == 5 && row == kFirstPromotionRow + kPromotedGames - 1) SelectAds();
    return;
  }
  if (row >= kFirstEventRow && row <= kLastEventRow) {
    EventClass& e = EVENT.at(static_cast<size_t>(row - kFirstEventRow));
    switch (column) {
      case 2:
        e.APP_ID_ = value;
        break;
      case 3:
        e.EVENT1 = value;
        break;
      case 4:
        e.EVENT2 = value;
        break;
      case 5:
        e.EVENT3 = value;
        break;
      case 6:
        e.ACTIVE = value;
        break;
      default:
        return;
    }
    // Column 6 of row 108 is the last cell requested, and its arrival starts the evaluation. If
    // the sheet has no such cell, the call in NextSceneGo still evaluates the rows that came in.
    if (column == 6 && row == kLastEventRow) CheckEvent();
  }
}

void GDriver::SelectAds() {
  randnum = engine::Random::RangeInt(0, kPromotedGames);
  // Draws again while the pick is this game itself, at most 20 times after the first draw. The
  // limit keeps the loop from running forever when each row names this game.
  while (APP_ID.at(static_cast<size_t>(randnum)) == APPID && MoveNumber > 0) {
    MoveNumber -= 1;
    randnum = engine::Random::RangeInt(0, kPromotedGames);
  }
  if (APP_ID.at(static_cast<size_t>(randnum)) == APPID) {
    engine::Log::Dev("ERROR NOT HAVE ADS");
    StartRoutine(NextGo(2.5f), "NextGo");
    return;
  }
  engine::Log::Dev("SHOW ADS");
  if (AD_OB) AD_OB->SetActive(true);
  if (Show_Ads) {
    const size_t k = static_cast<size_t>(randnum);
    StartRoutine(LoadTexture(Portrait ? URL_IMG_P.at(k) : URL_IMG_L.at(k)), "LoadTexture");
  }
}

// The address is taken by value because the routine goes on after its caller has returned.
engine::Routine GDriver::LoadTexture(std::string value) {
  // The address comes from the sheet: only web addresses are fetched, and only so much.
  if (!engine::Browser::IsWebAddress(value)) {
    engine::Log::Dev("Promotion image dropped: not a web address");
    co_return;
  }
  engine::HttpOptions options = engine::Http::DefaultOptions();
  options.maxBodyBytes = MaxImageBytes;
  engine::HttpHandle request = engine::Http::GetBytes(value, options);
  co_await engine::WaitDone(request);
  const engine::HttpResponse& reply = request->Response();
  if (!reply.Succeeded()) {
    engine::Log::Dev("Promotion image failed: " +
                     (reply.Failed() ? reply.error : "status " + std::to_string(reply.status)));
    co_return;
  }
  if (!UITexture::IsImage(reply.body)) {
    engine::Log::Dev("Promotion image dropped: not a picture");
    co_return;
  }
  // Reached only with a successful reply whose bytes pass the image test, so an error page does
  // not replace the picture.
  if (Img_Texture) Img_Texture->SetImage(reply.body, value);
  engine::Log::Dev("SHOW ADS_IMG");
}

// Skips the first character whatever it is: "a12" gives 12, but a bare "12" gives 2. The empty
// test is needed because substr(1) throws on empty text.
std::optional<int32_t> GDriver::ReadEventValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return engine::ParseInt<int32_t>(text.substr(1));
}

// Overwrites what an earlier launch stored, so an old event does not stay on when this game has no
// usable row.
void GDriver::WriteEventsOff() {
  engine::Settings::SetInt("EVENT1", 0);
  engine::Settings::SetInt("EVENT2", 0);
  engine::Settings::SetInt("EVENT3", 0);
  engine::Settings::SetString("NOTICE1", "");
}

void GDriver::CheckEvent() {
  const EventClass* row = nullptr;
  // The loop does not stop at a match, so if several rows carry this game's id the last one
  // counts.
  for (const EventClass& e : EVENT)
    if (e.APP_ID_ == APPID) row = &e;
  if (!row) {
    engine::Log::Dev("EVENT ERROR 1,2,3 : 0,0,0");
    WriteEventsOff();
    engine::Log::Dev("Internet Error");
    return;
  }
  const std::optional<int32_t> e1 = ReadEventValue(row->EVENT1);
  const std::optional<int32_t> e2 = ReadEventValue(row->EVENT2);
  const std::optional<int32_t> e3 = ReadEventValue(row->EVENT3);
  // All three values must be readable before the first is written, so the settings do not end up
  // with a mix of new and old events.
  if (!e1 || !e2 || !e3) {
    // A row we cannot read is no event, and no word on switching the game off either.
    engine::Log::Dev("EVENT ERROR: this game's row holds a value that is not a number");
    WriteEventsOff();
    return;
  }
  engine::Settings::SetInt("EVENT1", *e1);
  engine::Settings::SetInt("EVENT2", *e2);
  engine::Settings::SetInt("EVENT3", *e3);
  engine::Settings::SetString("NOTICE1", row->ACTIVE);
  engine::Log::Dev("EVENT 1,2,3 : " + engine::IntToText(*e1) + "/" + engine::IntToText(*e2) + "/" +
                   engine::IntToText(*e3));
  // Only the exact text FALSE ends the game; the field starts as TRUE, so a row whose cell never
  // arrived keeps it running.
  if (row->ACTIVE == "FALSE") {
    engine::Log::Dev("end game");
    engine::Application::Quit();
  }
}

engine::Routine GDriver::NextGo(float NextTime) {
  co_await engine::Wait(NextTime);
  StartRoutine("NextSceneGo");
}

engine::Routine GDriver::NextSceneGo() {
  // Evaluates before the wait, so the event settings are written ahead of the next scene's
  // loading.
  CheckEvent();
  co_await engine::Wait(1.0f);
  engine::Scenes::Load(NextScene);
}

// Leaves the splash at once instead of waiting for the timer; the one second in NextSceneGo still
// applies.
void GDriver::ToX() {
  if (AD_OB) AD_OB->SetActive(false);
  StartRoutine("NextSceneGo");
}

void GDriver::OpenURL_() {
  // randnum still holds the choice made by SelectAds, so the button opens the page of the game
  // whose picture was requested.
  const std::string& url = URL_STORE.at(static_cast<size_t>(randnum));
  if (!engine::Browser::IsWebAddress(url)) {
    engine::Log::Dev("Store page dropped: not a web address");
    return;
  }
  engine::Browser::Open(url);
}

const engine::MethodTable* GDriver::Methods() const {
  static const auto table = engine::MethodTable::Of<GDriver>({
      {"NextGo", &GDriver::NextGo},
      {"NextSceneGo", &GDriver::NextSceneGo},
      {"OpenURL_", &GDriver::OpenURL_},
      {"ToX", &GDriver::ToX},
  });
  return &table;
}
