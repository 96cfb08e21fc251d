/*
 * Keeps process-wide registries behind function-local statics, which are built on first use and so
 * do not depend on the initialisation order of other source files. One registry maps message names
 * to numbers, the other owns the named events. Each has its own mutex. The two view and form locks
 * and the Qt event type are single shared objects of the same kind.
 */
#include "cad/document/cad_sync.h"

#include <chrono>
#include <map>
#include <memory>

namespace cad::document {

namespace {

struct TMessageRegistry {
  std::mutex Mutex;
  std::map<std::string, unsigned> Numbers;
  unsigned Next = 0xC000;
};

TMessageRegistry& Registry() {
  static TMessageRegistry registry;
  return registry;
}

struct TEventRegistry {
  std::mutex Mutex;
  std::map<std::string, std::unique_ptr<TNamedEvent>> Events;
};

TEventRegistry& Events() {
  static TEventRegistry events;
  return events;
}

}  // namespace

unsigned RegisterWindowMessage(const std::string& aName) {
  if (aName.empty()) return 0;
  TMessageRegistry& r = Registry();
  std::lock_guard lock(r.Mutex);
  // emplace leaves an existing entry alone, so Next advances only for a new name: a first name
  // gets 0xC000, a second 0xC001, and asking for the first again still gives 0xC000.
  const auto [it, added] = r.Numbers.emplace(aName, r.Next);
  if (added) ++r.Next;
  return it->second;
}

const TKitMessages& KitMessages() {
  // The names fill the struct by position, so their order must match the field order in
  // TKitMessages. Braced initialisers run left to right, which also fixes the numbering.
  static const TKitMessages messages{
      RegisterWindowMessage("ZT_STEP"),
      RegisterWindowMessage("ZT_ABORTFANG"),
      RegisterWindowMessage("ZT_KWELSAVE"),
      RegisterWindowMessage("ZT_NEWDOCUMENT"),
      RegisterWindowMessage("ZT_ABORTALL"),
      RegisterWindowMessage("ZT_LAYERAKT"),
      RegisterWindowMessage("ZT_ENABLEFANG"),
      RegisterWindowMessage("ZT_EBENE"),
      RegisterWindowMessage("ZT_DRAWBUTTONUP"),
      RegisterWindowMessage("ZT_CADVIEWPOPUP"),
      RegisterWindowMessage("ZT_DRAW"),
      RegisterWindowMessage("ZT_CONSTRUCTIONSSELECTED"),
      RegisterWindowMessage("ZT_CONSTRUCTIONSSELECTED2"),
      RegisterWindowMessage("ZT_MOUSEMOVE"),
      RegisterWindowMessage("ZT_REFRESHLINKS"),
      RegisterWindowMessage("ZT_LINKEDLISTINDEXREQUEST"),
      RegisterWindowMessage("ZT_ISLINKEDREQUEST"),
      RegisterWindowMessage("ZT_Help"),
      RegisterWindowMessage(kStopDrawingMessageName),
  };
  return messages;
}

void TNamedEvent::SetEvent() {
  {
    // The lock ends before the notify, so a woken waiter does not block at once on FMutex.
    std::lock_guard lock(FMutex);
    FSignalled = true;
  }
  FChanged.notify_all();
}

void TNamedEvent::ResetEvent() {
  std::lock_guard lock(FMutex);
  FSignalled = false;
}

bool TNamedEvent::IsSet() const {
  std::lock_guard lock(FMutex);
  return FSignalled;
}

bool TNamedEvent::WaitFor(int aMilliseconds) {
  std::unique_lock lock(FMutex);
  // The predicate ignores spurious wake-ups and returns at once if the event is already set; a
  // negative time just polls.
  const bool signalled =
      FChanged.wait_for(lock, std::chrono::milliseconds(aMilliseconds < 0 ? 0 : aMilliseconds), [this] { return FSignalled; });
  if (signalled && !FManualReset) FSignalled = false;
  return signalled;
}

TNamedEvent& StopDrawingEvent() {
  static TNamedEvent* event = [] {
    TEventRegistry& r = Events();
    std::lock_guard lock(r.Mutex);
    auto& slot = r.Events[kStopDrawingEventName];
    if (!slot) slot = std::make_unique<TNamedEvent>(kStopDrawingEventName, true, false);
    return slot.get();
  }();
  return *event;
}

TNamedEvent* OpenEvent(const std::string& aName) {
  // Must come before the lock: StopDrawingEvent takes the same non-recursive mutex and would
  // deadlock.
  if (aName == kStopDrawingEventName) return &StopDrawingEvent();
  TEventRegistry& r = Events();
  std::lock_guard lock(r.Mutex);
  const auto it = r.Events.find(aName);
  return it == r.Events.end() ? nullptr : it->second.get();
}

std::recursive_mutex& GlobalViewLock() {
  static std::recursive_mutex lock;
  return lock;
}

std::mutex& HostFormLock() {
  static std::mutex lock;
  return lock;
}

QEvent::Type TKitMessageEvent::EventType() {
  // registerEventType hands out a new number per call, so the static keeps one for the class.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace cad::document
