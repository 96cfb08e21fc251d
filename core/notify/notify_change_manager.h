#pragma once
// Serialises change notifications of the open project: codes are queued and delivered one
// after another, in arrival order, to one handler; a code queued while a delivery runs (usually
// by the handler itself) joins the queue instead of being delivered recursively.
// User-interface thread only; no locks.

#include <cstdint>
#include <deque>
#include <functional>

namespace core {

using TNotifyChange = std::function<void(std::int32_t aLastChangedItem, bool aIsUserAction)>;
using TNotifyObjectChange = std::function<void(void* aObject)>;
using TNotifyDone = std::function<void()>;

class TNotifyChangeManager {
 public:
  struct TItem {
    std::int32_t LastChangedItem = 0;
    bool IsUserAction = false;

    TItem() = default;
    TItem(std::int32_t aLastChangedItem, bool aIsUserAction)
        : LastChangedItem(aLastChangedItem), IsUserAction(aIsUserAction) {}
  };

  TNotifyChangeManager() = default;
  TNotifyChangeManager(const TNotifyChangeManager&) = delete;
  TNotifyChangeManager& operator=(const TNotifyChangeManager&) = delete;

  /// Drops everything queued. Called from a handler, it also drops the item being delivered;
  /// the running loop then goes on with whatever is queued afterwards and keeps the
  /// re-entrancy guard until it ends.
  void Clear();

  /// Queues a change and, unless a delivery loop already runs, delivers the queue.
  /// With aSkipIfAlreadyInQueue nothing is queued when the code already waits (flags ignored).
  /// A handler that raises ends the loop; its item stays at the head and the error passes on.
  void QueueNotifyChange(std::int32_t aLastChangedItem, bool aIsUserAction, bool aSkipIfAlreadyInQueue);
  /// The same for the object queue, delivered to the object handler.
  void QueueNotifyChange(void* aObject);

  bool NoUserActionOverride() const { return FNoUserActionOverride; }
  void SetNoUserActionOverride(bool aValue) { FNoUserActionOverride = aValue; }

  const TNotifyChange& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyChange aValue) { FOnChange = std::move(aValue); }
  const TNotifyDone& OnDone() const { return FOnDone; }
  void SetOnDone(TNotifyDone aValue) { FOnDone = std::move(aValue); }
  /// The object handler has no property in the system; this setter is for its owner.
  void SetOnObjectChange(TNotifyObjectChange aValue) { FOnObjectChange = std::move(aValue); }

  bool InProgress() const { return FInProgress; }
  std::size_t QueuedCount() const { return FItems.size(); }
  std::size_t QueuedObjectCount() const { return FObjItems.size(); }

 private:
  template <class Queue, class Deliver>
  void RunLoop(Queue& aQueue, Deliver&& aDeliver);

  std::deque<TItem> FItems;
  std::deque<void*> FObjItems;  // referred to, not owned
  bool FInProgress = false;
  bool FNoUserActionOverride = false;
  // Counts the Clear calls, so a running loop can tell that its head item was dropped.
  std::uint64_t FClearCount = 0;
  TNotifyChange FOnChange;
  TNotifyObjectChange FOnObjectChange;
  TNotifyDone FOnDone;
};

}  // namespace core
