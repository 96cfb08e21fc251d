#pragma once
// The base of the design programs' main windows: a QMainWindow whose events reach a fixed set
// of virtual hooks, like the page forms' TfrmCustom. Create through Create<T> so that the hooks
// that run at creation reach the descendant.

#include <QMainWindow>
#include <cstdint>
#include <utility>

class QVBoxLayout;

namespace anchor::ui {

class TfrmCustomMain : public QMainWindow {
  Q_OBJECT
 public:
  template <class T, class... TArgs>
  static T* Create(QWidget* aOwner, TArgs&&... aArgs) {
    T* form = new T(aOwner, std::forward<TArgs>(aArgs)...);
    form->InitControlTags();
    form->AfterCreate();
    return form;
  }

  explicit TfrmCustomMain(QWidget* aOwner = nullptr);
  ~TfrmCustomMain() override;

  /// The client-filling layout control and its root group.
  QWidget* lcMain = nullptr;
  QVBoxLayout* lgMain = nullptr;

  virtual void FormShow(QObject* aSender);
  virtual void FormResize(QObject* aSender);
  virtual void FormKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift);
  virtual void FormClose(QObject* aSender);
  virtual void FormCloseQuery(QObject* aSender, bool& aCanClose);
  virtual void InitControlTags();
  virtual void InitEditors();
  virtual void FormMouseWheel(QObject* aSender, Qt::KeyboardModifiers aShift, int aWheelDelta, QPoint aMousePos,
                              bool& aHandled);
  virtual void Init();
  virtual void NotifyChange(int aLastChangedItem);
  virtual void LoadResStrings();
  virtual void UpdateVisibilities();
  virtual void ActButtonExecute(QObject* aSender);

  int UsualWidth() const;
  int UsualHeight() const;

  /// The descendant's part of the creation, after InitControlTags.
  virtual void AfterCreate() {}

 protected:
  void showEvent(QShowEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;
  void keyPressEvent(QKeyEvent* aEvent) override;
  void wheelEvent(QWheelEvent* aEvent) override;
  void closeEvent(QCloseEvent* aEvent) override;
};

}  // namespace anchor::ui
