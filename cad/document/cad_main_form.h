#pragma once
// The host form into which a calling program embeds one drawing: a panel that receives the
// document's view. The form is the document's host: the kit's notifications reach
// OnKitMessage, its questions and warnings a message box.

#include "cad/document/cad_document.h"
#include "cad/document/cad_host.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace cad::document {

class TCADMainForm : public QWidget, public TCAD_Host {
 public:
  using TFormNotifyEvent = std::function<void(TCADMainForm* Sender)>;
  using TKitMessageHandler = std::function<void(int aID, std::uintptr_t wParam, std::intptr_t lParam)>;

  /// "Zeltra", 589 x 313, with the view panel filling it; no document yet.
  explicit TCADMainForm(QWidget* AOwner = nullptr);
  /// Frees the document under the host-form lock.
  ~TCADMainForm() override;

  QWidget* CADViewPanel() const { return FCADViewPanel; }
  TCAD_Document* Document() const { return FDocument.get(); }
  TFormNotifyEvent OnFormClose;
  TKitMessageHandler OnKitMessage;

  /// The form's document (made on first use) with its one view in the panel and a new
  /// standard drawing; the view shows the buttons of BtnVisible_ and, with ScrollsVisible_,
  /// the scroll bars.
  void ChangeToZeltra(bool ScrollsVisible_, int BtnVisible_);
  /// As ChangeToZeltra with zoom all, zoom window, zoom larger and zoom smaller and the
  /// scroll bars; readonly_ has no effect.
  void ChangeToDrawing(bool readonly_);

  TCAD_ConfirmAnswer confirm(const std::string& aText) override;
  void warn(const std::string& aText) override;
  void kitMessage(int aID, std::uintptr_t wParam, std::intptr_t lParam) override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void PrepareDrawing();

  QWidget* FCADViewPanel;
  std::unique_ptr<TCAD_Document> FDocument;
};

}  // namespace cad::document
