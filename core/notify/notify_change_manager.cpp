#include "core/notify/notify_change_manager.h"

#include <algorithm>

namespace core {

void TNotifyChangeManager::Clear() {
  FItems.clear();
  FObjItems.clear();
  FNoUserActionOverride = false;
  // The guard is only ever true while a loop runs; that loop resets it when it ends. Dropping
  // it here would let a handler that queues after Clear start a second, nested loop.
  ++FClearCount;
}

template <class Queue, class Deliver>
void TNotifyChangeManager::RunLoop(Queue& aQueue, Deliver&& aDeliver) {
  FInProgress = true;
  struct ResetGuard {
    bool& flag;
    ~ResetGuard() { flag = false; }
  } reset{FInProgress};

  while (!aQueue.empty()) {
    const std::uint64_t clearsBefore = FClearCount;
    // The item stays at the head while its handler runs, so a skip-if-queued call for the
    // same code from inside the handler finds it.
    aDeliver(aQueue.front());
    // A Clear from the handler already removed the head (and everything behind it).
    if (FClearCount == clearsBefore && !aQueue.empty()) aQueue.pop_front();
  }
  if (FOnDone) {
    TNotifyDone done = FOnDone;  // the handler may reassign OnDone
    done();
  }
}

void TNotifyChangeManager::QueueNotifyChange(std::int32_t aLastChangedItem, bool aIsUserAction,
                                             bool aSkipIfAlreadyInQueue) {
  const bool queued =
      aSkipIfAlreadyInQueue &&
      std::any_of(FItems.begin(), FItems.end(),
                  [&](const TItem& item) { return item.LastChangedItem == aLastChangedItem; });
  if (!queued) FItems.emplace_back(aLastChangedItem, aIsUserAction && !FNoUserActionOverride);
  if (FInProgress) return;

  RunLoop(FItems, [this](const TItem& item) {
    if (!FOnChange) return;
    // Copies: the handler may reassign OnChange or clear the queue under our feet.
    TNotifyChange handler = FOnChange;
    const TItem current = item;
    handler(current.LastChangedItem, current.IsUserAction);
  });
}

void TNotifyChangeManager::QueueNotifyChange(void* aObject) {
  FObjItems.push_back(aObject);
  if (FInProgress) return;

  RunLoop(FObjItems, [this](void* obj) {
    if (!FOnObjectChange) return;
    TNotifyObjectChange handler = FOnObjectChange;
    handler(obj);
  });
}

}  // namespace core
