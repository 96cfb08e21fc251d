/*
 * Builds the project data page, binds its controls to the project that is open and sets their
 * captions from text ids. A numeric id ties a control to its field: 5000 to 5003 belong to the
 * project itself, 5021 to 5046 to the contacts, where the tens pick the contact and the last digit
 * the field. The constructor creates the controls with empty labels; InitEditors then binds and
 * fills them through the binder, whose closures go through TextOf and SetTextOf. LoadResStrings
 * finds the labels again by their place in the form layouts, so it depends on the rows that the
 * constructor adds.
 */
#include "anchor/ui/frm_project_info.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/input_page_layout.h"
#include "anchor/ui/main_common.h"
#include "app/project/anchor_project.h"
#include "app/project/project_info.h"

namespace anchor::ui {

using detail::Text;

namespace {

// The bindings call this each time they run and keep no pointer of their own, so they act on the
// project that is current at that moment. Null without a data module or a project; callers have to
// test it.
app::TProjectInfo* Info() {
  const app::TdmAnchor* dm = app::dmAnchor();
  return dm && dm->Project() ? &dm->Project()->ProjectInfo() : nullptr;
}

// The contact block of an id (5021 to 5046) and the field of its offset.
app::TCustomInfo* BlockOf(int aTag) {
  // Null for a missing project as well as for an id outside the three blocks; callers treat both
  // as "no such field".
  app::TProjectInfo* info = Info();
  if (!info) return nullptr;
  // The integer division drops the field offset: 5034 / 10 is 503, the block of Bauherr. The ids
  // 5000 to 5003 give 500 and end in the default.
  switch (aTag / 10) {
    case 502: return &info->Firma();
    case 503: return &info->Bauherr();
    case 504: return &info->Planer();
    default: return nullptr;
  }
}

// The text of an id of the page; nullopt-like empty function pair for ids the page lacks.
std::string TextOf(int aTag) {
  app::TProjectInfo* info = Info();
  if (!info) return {};
  // The project's own ids come first. 5002 is the deadline, which is a date and has no text: it
  // passes this switch, finds no block and gives an empty string.
  switch (aTag) {
    case 5000: return info->Name();
    case 5001: return info->Nummer();
    case 5003: return info->Comment();
    default: break;
  }
  const app::TCustomInfo* block = BlockOf(aTag);
  if (!block) return {};
  // The last digit is the offset within the block: 5034 % 10 is 4, the phone number.
  switch (aTag % 10) {
    case 1: return block->Name();
    case 2: return block->Contact();
    case 3: return block->Address();
    case 4: return block->Phone();
    case 5: return block->Fax();
    case 6: return block->EMail();
    default: return {};
  }
}

// The counterpart of TextOf. Both must map an id to the same field, or a control would show one
// field and store into another. Without a project, or for an id that has no text field, nothing is
// written.
void SetTextOf(int aTag, const std::string& aValue) {
  app::TProjectInfo* info = Info();
  if (!info) return;
  switch (aTag) {
    case 5000: info->SetName(aValue); return;
    case 5001: info->SetNummer(aValue); return;
    case 5003: info->SetComment(aValue); return;
    default: break;
  }
  app::TCustomInfo* block = BlockOf(aTag);
  if (!block) return;
  switch (aTag % 10) {
    case 1: block->SetName(aValue); break;
    case 2: block->SetContact(aValue); break;
    case 3: block->SetAddress(aValue); break;
    case 4: block->SetPhone(aValue); break;
    case 5: block->SetFax(aValue); break;
    case 6: block->SetEMail(aValue); break;
    default: break;
  }
}

// The base plus an offset of 1 to 6 is the id of a control, so 5030 + 4 gives 5034. The order of
// the bases must stay that of kContactNames and of the contact arrays in the constructor and
// InitEditors, as one index runs through all of them.
constexpr int kContactBases[] = {5020, 5030, 5040};
// Index 0 names the group and 1 to 6 the control at that offset. The constructor sets the strings
// as object names, so a lookup by object name depends on their exact spelling.
constexpr const char* kContactNames[3][7] = {
    {"lgContractor", "edtContractorName", "edtContractorContact", "mmoContractorAddress", "edtContractorTelephone",
     "edtContractorFax", "edtContractorEmail"},
    {"lgSubContractor", "edtSubContractorName", "edtSubContractorContact", "mmoSubContractorAddress",
     "edtSubContractorTelephone", "edtSubContractorFax", "edtSubContractorEmail"},
    {"lgEngeneer", "edtEngeneerName", "edtEngeneerContact", "mmoEngeneerAddress", "edtEngeneerTelephon",
     "edtEngeneerFax", "edtEngeneerEmail"}};
// The captions of offsets 1 to 6.
constexpr int kContactCaptions[7] = {0, 20000094, 20000014, 20000024, 20000120, 20000077, 20000074};

// The constructor and LoadResStrings get this layout back with a static_cast to QFormLayout; with
// another layout class here those casts would be invalid.
QGroupBox* NewGroup(QWidget* aParent, const char* aName) {
  auto* group = new QGroupBox(aParent);
  group->setObjectName(aName);
  auto* form = new QFormLayout(group);
  form->setRowWrapPolicy(QFormLayout::DontWrapRows);
  return group;
}

}  // namespace

// Every binding stores the control's value when it is left and, when that changed the
// project's data, marks the project changed (Modified).
void TProjectInfoEditors::InitCxTextEdit(app::TcxTextEdit* aTextEdit, int aTag) {
  TCustomAnchorEditors::InitCxTextEdit(aTextEdit, aTag);
  // The closures hold the id and not the text's place in the project, so a value stored after a
  // project change goes to the project open by then.
  BindText(aTextEdit, [aTag] { return TextOf(aTag); }, [aTag](const std::string& v) { SetTextOf(aTag, v); });
  SilentSetText(aTextEdit, QString::fromStdString(TextOf(aTag)));
}

void TProjectInfoEditors::InitCxMemo(app::TcxMemo* aMemo, int aTag) {
  TCustomAnchorEditors::InitCxMemo(aMemo, aTag);
  BindText(aMemo, [aTag] { return TextOf(aTag); }, [aTag](const std::string& v) { SetTextOf(aTag, v); });
  SilentSetText(aMemo, QString::fromStdString(TextOf(aTag)));
}

void TProjectInfoEditors::InitCxDateEdit(app::TcxDateEdit* aDateEdit, int aTag) {
  TCustomAnchorEditors::InitCxDateEdit(aDateEdit, aTag);
  // The page has a single date, so the closures need no id. Without a project the getter answers a
  // default TDate and the setter does nothing.
  BindDate(
      aDateEdit, [] { return Info() ? Info()->Deadline() : persistence::TDate(); },
      [](const persistence::TDate& v) {
        if (Info()) Info()->SetDeadline(v);
      });
  if (Info()) SilentSetDate(aDateEdit, Info()->Deadline());
}

// Puts the project block and the three contacts side by side with equal stretch, and below them
// the comments, which take the spare height. Parents own the widgets; the members only point at
// them.
TfrmProjectInfo::TfrmProjectInfo(QWidget* aOwner)
    : TfrmCustom(aOwner), FEditorsObject(std::make_unique<TProjectInfoEditors>()) {
  setObjectName("frmProjectInfo");
  auto* top = new QWidget(lcMain);
  top->setObjectName("lgTop");
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  lgMain->addWidget(top);

  lgProject = NewGroup(top, "lgProject");
  edtProjectName = new app::TcxTextEdit(lgProject);
  edtProjectName->setObjectName("edtProjectName");
  edtProjectNumber = new app::TcxTextEdit(lgProject);
  edtProjectNumber->setObjectName("edtProjectNumber");
  edtProjectDeadline = new app::TcxDateEdit(lgProject);
  edtProjectDeadline->setObjectName("edtProjectDeadline");
  auto* project = static_cast<QFormLayout*>(lgProject->layout());
  // LoadResStrings sets these captions by row number (0 name, 1 number, 2 deadline), so a row
  // added or moved here needs the same change in its list.
  project->addRow(new QLabel(lgProject), edtProjectName);
  project->addRow(new QLabel(lgProject), edtProjectNumber);
  project->addRow(new QLabel(lgProject), edtProjectDeadline);
  row->addWidget(lgProject, 1, Qt::AlignTop);

  // Same order as kContactNames and kContactBases, as block indexes all of them.
  TContactControls* contacts[] = {&Contractor, &SubContractor, &Engeneer};
  for (int block = 0; block < 3; ++block) {
    TContactControls& c = *contacts[block];
    c.Group = NewGroup(top, kContactNames[block][0]);
    auto* form = static_cast<QFormLayout*>(c.Group->layout());
    for (int offset = 1; offset <= 6; ++offset) {
      QWidget* control = nullptr;
      // The address takes two rows that span both columns, caption and memo. The rows of a contact
      // are therefore name 0, contact 1, caption 2, memo 3, telephone 4, fax 5 and email 6.
      if (offset == 3) {
        auto* memo = new app::TcxMemo(c.Group);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setFixedHeight(60);
        control = memo;
        // The caption of the address sits above its memo.
        auto* caption = new QLabel(c.Group);
        form->addRow(caption);
        form->addRow(memo);
      } else {
        control = new app::TcxTextEdit(c.Group);
        form->addRow(new QLabel(c.Group), control);
      }
      control->setObjectName(kContactNames[block][offset]);
      c.Controls[offset] = control;
    }
    row->addWidget(c.Group, 1, Qt::AlignTop);
  }
  // Second pointers to the groups just built; LoadResStrings and FormResize work with these.
  lgContractor = Contractor.Group;
  lgSubContractor = SubContractor.Group;
  lgEngeneer = Engeneer.Group;

  lgComments = new QGroupBox(lcMain);
  lgComments->setObjectName("lgComments");
  auto* comments = new QVBoxLayout(lgComments);
  mmoComments = new app::TcxMemo(lgComments);
  mmoComments->setObjectName("mmoComments");
  mmoComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  comments->addWidget(mmoComments);
  lgMain->addWidget(lgComments, 1);

  // Project, then each contact in the order of its offsets, then the comments.
  QWidget* previous = edtProjectName;
  // setTabOrder links one pair at a time, so previous has to move on with each call; the order of
  // the calls below is the order of the Tab key.
  auto chain = [&previous](QWidget* aNext) {
    QWidget::setTabOrder(previous, aNext);
    previous = aNext;
  };
  chain(edtProjectNumber);
  chain(edtProjectDeadline);
  for (TContactControls* c : contacts)
    for (int offset = 1; offset <= 6; ++offset) chain(c->Controls[offset]);
  chain(mmoComments);
}

// The binder goes before the controls it watches (a member goes before the base's children).
TfrmProjectInfo::~TfrmProjectInfo() = default;

void TfrmProjectInfo::Init() {
  TfrmCustom::Init();
  SetInputPageColor(*this);
  InitEditors();
}

void TfrmProjectInfo::InitEditors() {
  TfrmCustom::InitEditors();
  // Without a project the method ends before any binding is made and the controls keep what they
  // show.
  if (!Info()) return;
  TProjectInfoEditors& editors = *FEditorsObject;
  editors.InitCxTextEdit(edtProjectName, 5000);
  editors.InitCxTextEdit(edtProjectNumber, 5001);
  editors.InitCxDateEdit(edtProjectDeadline, 5002);
  const TContactControls* contacts[] = {&Contractor, &SubContractor, &Engeneer};
  for (int block = 0; block < 3; ++block)
    for (int offset = 1; offset <= 6; ++offset) {
      QWidget* control = contacts[block]->Controls[offset];
      const int tag = kContactBases[block] + offset;
      // The constructor creates either a TcxMemo or a TcxTextEdit for an offset, so whatever is no
      // memo may be cast statically. Another kind of control would need a branch of its own here.
      if (auto* memo = qobject_cast<app::TcxMemo*>(control)) editors.InitCxMemo(memo, tag);
      else editors.InitCxTextEdit(static_cast<app::TcxTextEdit*>(control), tag);
    }
  editors.InitCxMemo(mmoComments, 5003);
}

void TfrmProjectInfo::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  // Change 3 binds and fills all controls again from the current project; other changes leave them
  // as they are.
  if (aLastChangedItem == 3) InitEditors();
}

void TfrmProjectInfo::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  // Holds back repainting until all captions are set; the matching call at the end must be
  // reached, or the page would stay unpainted.
  setUpdatesEnabled(false);
  const std::pair<QGroupBox*, int> titles[] = {{lgProject, 20000102},
                                               {lgContractor, 20000076},
                                               {lgSubContractor, 20000032},
                                               {lgEngeneer, 20000100},
                                               {lgComments, 20000041}};
  for (const auto& [group, id] : titles) group->setTitle(Text(id));
  auto* project = static_cast<QFormLayout*>(lgProject->layout());
  const int projectCaptions[] = {20000094, 20000158, 20000119};
  for (int i = 0; i < 3; ++i)
    static_cast<QLabel*>(project->itemAt(i, QFormLayout::LabelRole)->widget())->setText(Text(projectCaptions[i]));
  for (const TContactControls* c : {&Contractor, &SubContractor, &Engeneer}) {
    auto* form = static_cast<QFormLayout*>(c->Group->layout());
    for (int offset = 1; offset <= 6; ++offset) {
      // Finds the label that shares a row with the control. The memo spans its row and has no such
      // label, hence the separate way for offset 3.
      QWidget* caption = form->labelForField(c->Controls[offset]);
      if (offset == 3) {
        // The address caption is the row above the memo.
        int r = -1;
        QFormLayout::ItemRole role;
        // For the memo r becomes 3, so its caption is the spanning item of row 2.
        form->getWidgetPosition(c->Controls[offset], &r, &role);
        caption = form->itemAt(r - 1, QFormLayout::SpanningRole)->widget();
      }
      if (auto* label = qobject_cast<QLabel*>(caption)) label->setText(Text(kContactCaptions[offset]));
    }
  }
  setUpdatesEnabled(true);
}

void TfrmProjectInfo::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  lcMain->updateGeometry();
}

void TfrmProjectInfo::FormResize(QObject* aSender) {
  TfrmCustom::FormResize(aSender);
  if (!lgProject) return;
  // Four equal blocks; a half pixel goes to the even neighbour.
  const int width = static_cast<int>(std::nearbyint(static_cast<double>(this->width()) / 4.0));
  // A page 1002 wide gives 250.5 and so 250 for each block; 1006 gives 251.5 and so 252. The fixed
  // width takes precedence over the equal stretch set in the constructor.
  for (QGroupBox* group : {lgProject, lgContractor, lgSubContractor, lgEngeneer}) group->setFixedWidth(width);
}

}  // namespace anchor::ui
