#pragma once
// TfrmProjectInfo: the project's descriptive data that the report prints: name, number,
// deadline, comments and the contractor, sub-contractor and engineer. The page edits the
// project's TProjectInfo directly; a changed value marks the project changed, so that closing
// asks to save it.

#include <memory>

#include "app/forms/custom_anchor_editors.h"
#include "app/forms/frm_custom.h"

class QGroupBox;

namespace anchor::ui {

class TProjectInfoEditors : public app::TCustomAnchorEditors {
  Q_OBJECT
 public:
  using TCustomAnchorEditors::TCustomAnchorEditors;
  void InitCxTextEdit(app::TcxTextEdit* aTextEdit, int aTag) override;
  using TCustomAnchorEditors::InitCxTextEdit;
  void InitCxMemo(app::TcxMemo* aMemo, int aTag) override;
  void InitCxDateEdit(app::TcxDateEdit* aDateEdit, int aTag) override;
};

class TfrmProjectInfo : public app::TfrmCustom {
  Q_OBJECT
 public:
  explicit TfrmProjectInfo(QWidget* aOwner = nullptr);
  ~TfrmProjectInfo() override;

  void Init() override;
  void InitEditors() override;
  void NotifyChange(int aLastChangedItem) override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;
  void FormResize(QObject* aSender) override;

  TProjectInfoEditors* FEditors() const { return FEditorsObject.get(); }

  QGroupBox* lgProject = nullptr;
  QGroupBox* lgContractor = nullptr;
  QGroupBox* lgSubContractor = nullptr;
  QGroupBox* lgEngeneer = nullptr;
  QGroupBox* lgComments = nullptr;
  app::TcxTextEdit* edtProjectName = nullptr;
  app::TcxTextEdit* edtProjectNumber = nullptr;
  app::TcxDateEdit* edtProjectDeadline = nullptr;
  app::TcxMemo* mmoComments = nullptr;
  /// The controls of a contact group by offset 1 to 6 (name, contact, address, telephone, fax,
  /// email); index 0 is unused. The address (3) is a memo.
  struct TContactControls {
    QGroupBox* Group = nullptr;
    QWidget* Controls[7] = {};
  };
  TContactControls Contractor, SubContractor, Engeneer;

 private:
  std::unique_ptr<TProjectInfoEditors> FEditorsObject;
};

}  // namespace anchor::ui
