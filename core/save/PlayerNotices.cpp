/*
 * Passes a posted notice straight to the presenter while one is set, and otherwise queues it in
 * one shared state. Setting a presenter hands it that queue in posting order. The owner pointer is
 * only compared, so a late clear from an earlier owner leaves its successor's presenter in place.
 */
#include "core/save/PlayerNotices.h"

#include <utility>

namespace {

struct Posted {
  PlayerNotices::Notice notice;
  std::string detail, remedy;
};

struct State {
  std::vector<Posted> pending;
  PlayerNotices::Presenter presenter;
  const void* owner = nullptr;
};

// Built on first use, so even a post made during static initialisation finds a ready state.
State& Shared() {
  static State state;
  return state;
}

}  // namespace

void PlayerNotices::Post(Notice notice, std::string detail, std::string remedy) {
  State& state = Shared();
  if (state.presenter)
    state.presenter(notice, detail, remedy);
  else
    state.pending.push_back({notice, std::move(detail), std::move(remedy)});
}

void PlayerNotices::SetPresenter(const void* owner, Presenter presenter) {
  State& state = Shared();
  state.owner = owner;
  state.presenter = std::move(presenter);
  // An empty presenter leaves the notices waiting for the next one.
  if (!state.presenter) return;
  // Taken out first: a presenter that posts again must not loop over the same list.
  std::vector<Posted> waiting = std::exchange(state.pending, {});
  for (const Posted& posted : waiting) state.presenter(posted.notice, posted.detail, posted.remedy);
}

void PlayerNotices::ClearPresenter(const void* owner) {
  State& state = Shared();
  if (state.owner != owner) return;
  state.owner = nullptr;
  state.presenter = nullptr;
}

std::vector<PlayerNotices::Notice> PlayerNotices::Pending() {
  std::vector<Notice> notices;
  for (const Posted& posted : Shared().pending) notices.push_back(posted.notice);
  return notices;
}

void PlayerNotices::Reset() { Shared() = State{}; }
