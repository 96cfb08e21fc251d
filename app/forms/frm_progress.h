#pragma once
// The small always-on-top dialog that shows a status line and a progress bar while the
// program works, mirrored on the task-bar button. Closing it by the user (its close button or
// Escape), or its optional Cancel button, asks the work to stop: Cancelled becomes true and
// OnCancel runs once per showing.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "app/forms/cx_editors.h"
#include "app/forms/frm_custom.h"

class QPushButton;

namespace app {

/// The progress shown on the program's task-bar button, following a progress bar. The desktop
/// offers no common way to show it, so the state is kept for whoever can.
class TdxTaskbarProgress : public QObject {
  Q_OBJECT

 public:
  explicit TdxTaskbarProgress(QObject* aParent = nullptr);

  bool Active() const { return FActive; }
  void SetActive(bool aValue) { FActive = aValue; }
  /// The linked bar's part of its range, 0 to 1.
  double Position() const { return FPosition; }
  void SetPosition(double aValue) { FPosition = aValue; }
  TcxProgressBar* LinkedComponent() const { return FLinked.data(); }
  void SetLinkedComponent(TcxProgressBar* aBar);

 private:
  bool FActive = false;
  double FPosition = 0.0;
  QPointer<TcxProgressBar> FLinked;
  QMetaObject::Connection FLink;
};

class TfrmProgress : public TfrmCustom {
  Q_OBJECT

 public:
  explicit TfrmProgress(QWidget* aOwner = nullptr);
  ~TfrmProgress() override;

  // Members of the form description.
  TdxTaskbarProgress* tbpProgress = nullptr;
  QWidget* liStatus = nullptr;
  QWidget* liProgress = nullptr;
  TcxLabel* lblStatus = nullptr;
  TcxProgressBar* pbProgress = nullptr;
  /// Shown only with CanCancel.
  QPushButton* btnCancel = nullptr;

  QString LabelCaption() const;
  void SetLabelCaption(const QString& aValue);
  double ProgressMin() const;
  void SetProgressMin(double aValue);
  double ProgressMax() const;
  void SetProgressMax(double aValue);
  double ProgressCurrent() const;
  void SetProgressCurrent(double aValue);
  void SetProgressMarquee(bool aValue);

  /// Offers a Cancel button below the bar.
  bool CanCancel() const { return FCanCancel; }
  void SetCanCancel(bool aValue);
  /// The user asked the work to stop since the dialog was last shown.
  bool Cancelled() const { return FCancelled; }
  void SetOnCancel(std::function<void()> aValue) { FOnCancel = std::move(aValue); }
  /// What the user's cancel does: Cancelled, OnCancel (once), and the dialog closes.
  void Cancel();

  void FormShow(QObject* aSender) override;
  void FormClose(QObject* aSender, TCloseAction& aAction) override;

  /// Client area of the dialog without the Cancel button.
  static constexpr int kClientWidth = 336;
  static constexpr int kClientHeight = 72;

 protected:
  void closeEvent(QCloseEvent* aEvent) override;
  void reject() override;

 private:
  void MarkCancelled();
  void UpdateSize();

  bool FCanCancel = false;
  bool FCancelled = false;
  std::function<void()> FOnCancel;
};

}  // namespace app
