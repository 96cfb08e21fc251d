#pragma once
// The base of every window of the anchor program: one client-filling layout control with its
// root group, the form's font and colour, and a fixed set of virtual hooks that descendants
// override instead of handling the window's events.
//
// Create forms through TfrmCustom::Create<TForm>(owner, ...): the hooks that run at creation
// (InitControlTags) must reach the descendant's override, which a C++ constructor cannot.

#include <QDialog>

#include <cstdint>
#include <utility>

#include "app/forms/layout_look_and_feel.h"
#include "core/base/enums.h"

class QVBoxLayout;
class QWidget;

namespace app {

/// The virtual-key codes the hooks see for the keys forms answer (TfrmCustom::VirtualKey).
constexpr std::uint16_t kVkTab = 9;
constexpr std::uint16_t kVkReturn = 13;
constexpr std::uint16_t kVkEscape = 27;
constexpr std::uint16_t kVkPrior = 33;
constexpr std::uint16_t kVkNext = 34;
constexpr std::uint16_t kVkEnd = 35;
constexpr std::uint16_t kVkHome = 36;
constexpr std::uint16_t kVkUp = 38;
constexpr std::uint16_t kVkDown = 40;

/// What closing a form does.
SUITE_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)

class TfrmCustom : public QDialog {
  Q_OBJECT

 public:
  /// A form of the class T, created and then initialised (InitControlTags).
  template <class T, class... TArgs>
  static T* Create(QWidget* aOwner, TArgs&&... aArgs) {
    T* form = new T(aOwner, std::forward<TArgs>(aArgs)...);
    form->AfterConstruction();
    return form;
  }

  explicit TfrmCustom(QWidget* aOwner = nullptr);
  ~TfrmCustom() override;

  /// The creation's last step: InitControlTags, once.
  void AfterConstruction();

  // Members of the form description.
  /// The layout control, filling the client area.
  QWidget* lcMain = nullptr;
  /// Its root group: no border, no caption of its own.
  QVBoxLayout* lgMain = nullptr;
  /// The look of the layout.
  const TLayoutLookAndFeel& llMain() const { return FLookAndFeel; }
  void SetLookAndFeel(const TLayoutLookAndFeel& aValue);

  // --- hooks; all empty here ---------------------------------------------------------------
  virtual void FormShow(QObject* aSender);
  virtual void FormResize(QObject* aSender);
  /// aKey set to 0 swallows the key.
  virtual void FormKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift);
  virtual void FormClose(QObject* aSender, TCloseAction& aAction);
  virtual void FormCloseQuery(QObject* aSender, bool& aCanClose);
  /// Gives the controls their numeric tags; runs at creation.
  virtual void InitControlTags();
  /// Binds the editors; descendants call it.
  virtual void InitEditors();
  virtual void FormMouseWheel(QObject* aSender, Qt::KeyboardModifiers aShift, int aWheelDelta, QPoint aMousePos,
                              bool& aHandled);
  /// Fills the form's content.
  virtual void Init();
  /// A change code arrived from the project's change queue.
  virtual void NotifyChange(int aLastChangedItem);
  /// Takes the captions from the language library.
  virtual void LoadResStrings();
  /// Shows or hides items for the current design case.
  virtual void UpdateVisibilities();

  // Key-down handlers that forms attach to controls.
  /// The Tab key (9) becomes Enter (13).
  void EnterOnTabKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift);
  /// The Enter key (13) becomes Tab (9).
  void TabOnEnterKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift);

  virtual void ActButtonExecute(QObject* aSender);

  /// The size the root group takes in its layout; the form's own while the group holds nothing.
  int UsualWidth() const;
  int UsualHeight() const;

  /// The key of a key event as the hooks see it (Windows virtual-key codes where they differ
  /// from Qt's: Tab 9, Enter 13, Escape 27, ...); 0 for keys without one.
  static std::uint16_t VirtualKey(int aQtKey);

 protected:
  void showEvent(QShowEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;
  void keyPressEvent(QKeyEvent* aEvent) override;
  void wheelEvent(QWheelEvent* aEvent) override;
  void closeEvent(QCloseEvent* aEvent) override;
  void done(int aResult) override;

 private:
  // Runs FormCloseQuery and FormClose; whether the form may go away as a close (hidden or
  // freed).
  bool QueryClose();
  // The key's usual handling by the dialog.
  void PassKey(QKeyEvent* aEvent);

  TLayoutLookAndFeel FLookAndFeel;
  bool FConstructed = false;
  bool FClosing = false;
};

}  // namespace app
