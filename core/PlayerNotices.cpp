/*
 * Passes notices to one presenter, or queues them until there is one. The calls share a single
 * State: Post shows or queues, SetPresenter drains the queue in posting order, and ClearPresenter
 * makes later posts queue again.
 */
#include "core/PlayerNotices.h"

#include <utility>

namespace {

struct State {
  std::vector<PlayerNotices::Notice> pending;
  PlayerNotices::Presenter presenter;
  const void* owner = nullptr;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void PlayerNotices::Post(Notice notice) {
  State& state = Shared();
  if (state.presenter)
    state.presenter(notice);
  else
    state.pending.push_back(notice);
}

void PlayerNotices::SetPresenter(const void* owner, Presenter presenter) {
  State& state = Shared();
  state.owner = owner;
  state.presenter = std::move(presenter);
  // An empty presenter leaves the queue untouched for the next one.
  if (!state.presenter) return;
  // Taken out first: a presenter that posts again must not loop over the same list.
  std::vector<Notice> waiting = std::exchange(state.pending, {});
  for (Notice notice : waiting) state.presenter(notice);
}

void PlayerNotices::ClearPresenter(const void* owner) {
  State& state = Shared();
  // An owner that leaves late must not remove the presenter a newer owner has set.
  if (state.owner != owner) return;
  state.owner = nullptr;
  state.presenter = nullptr;
}

std::vector<PlayerNotices::Notice> PlayerNotices::Pending() { return Shared().pending; }

void PlayerNotices::Reset() { Shared() = State{}; }
