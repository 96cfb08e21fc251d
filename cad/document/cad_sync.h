#pragma once
// The process-wide pieces that tie the kit to its host windows: registered message numbers
// agreed by name, the stop-drawing event and the kit's locks. Messages reach a window as a
// TKitMessageEvent carrying the registered number.

#include <QEvent>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace cad::document {

/// The number registered for aName (the same name always gives the same number, 0xC000 and
/// above, for the whole process); an empty name gives 0.
unsigned RegisterWindowMessage(const std::string& aName);

/// The kit's registered messages, registered in this order on first use.
struct TKitMessages {
  unsigned ZT_STEP, ZT_ABORTFANG, ZT_KWELSAVE, ZT_NEWDOCUMENT, ZT_ABORTALL, ZT_LAYERAKT, ZT_ENABLEFANG, ZT_EBENE,
      ZT_DRAWBUTTONUP, ZT_CADVIEWPOPUP, ZT_DRAW, ZT_CONSTRUCTIONSSELECTED, ZT_CONSTRUCTIONSSELECTED2, ZT_MOUSEMOVE,
      ZT_REFRESHLINKS, ZT_LINKEDLISTINDEXREQUEST, ZT_ISLINKEDREQUEST, ZT_Help;
  /// "Zeltra Stop Drawing Window Message".
  unsigned StopDrawingMessage;
};
const TKitMessages& KitMessages();

inline constexpr const char* kStopDrawingEventName = "ZT Stop Drawing";
inline constexpr const char* kStopDrawingMessageName = "Zeltra Stop Drawing Window Message";

/// A named event of this process: manual or automatic reset, with its initial state.
/// Opening the same name again gives the same object; nothing outside the process sees it.
class TNamedEvent {
 public:
  TNamedEvent(std::string aName, bool aManualReset, bool aInitialState)
      : FName(std::move(aName)), FManualReset(aManualReset), FSignalled(aInitialState) {}
  const std::string& Name() const { return FName; }
  bool ManualReset() const { return FManualReset; }
  void SetEvent();
  void ResetEvent();
  bool IsSet() const;
  /// Waits up to aMilliseconds; an automatic-reset event is reset by the wait it ends.
  bool WaitFor(int aMilliseconds);

 private:
  std::string FName;
  bool FManualReset;
  mutable std::mutex FMutex;
  std::condition_variable FChanged;
  bool FSignalled;
};

/// "ZT Stop Drawing": manual reset, not signalled at start.
TNamedEvent& StopDrawingEvent();
/// The event of that name, null when none was created.
TNamedEvent* OpenEvent(const std::string& aName);

/// Guards every view's lock counter.
std::recursive_mutex& GlobalViewLock();
/// Held while a host form frees its document.
std::mutex& HostFormLock();

/// A registered message sent to a window.
class TKitMessageEvent : public QEvent {
 public:
  TKitMessageEvent(unsigned aMessage, std::uintptr_t wParam, std::intptr_t lParam)
      : QEvent(EventType()), Message(aMessage), WParam(wParam), LParam(lParam) {}
  static QEvent::Type EventType();
  unsigned Message;
  std::uintptr_t WParam;
  std::intptr_t LParam;
};

}  // namespace cad::document
