/*
 * Builds and runs a fixed-size about box in two stages. The constructor creates and lays out the
 * widgets and sets the contact details that need no translation; Init then loads the logo,
 * connects the button and links, and has LoadResStrings fill in the language-dependent texts. The
 * close button and Escape both end the dialog as rejected, while clicks on the two link labels go
 * through OpenLink, which filters by scheme before handing the address to the desktop.
 */
#include "anchor/ui/common_info.h"

#include <QDesktopServices>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "anchor/ui/link_label.h"
#include "anchor/ui/main_common.h"
#include "app/utils.h"
#include "platform/directories.h"

// The logo lives in the library's resources; a static library registers them explicitly.
static void InitAnchorUiResources() { Q_INIT_RESOURCE(anchor_ui); }

namespace anchor::ui {

using namespace detail;

namespace {

// The installation's contact details.
constexpr const char* kCompany = "Velk World GmbH";
constexpr const char* kAddress[] = {"Industriestrasse 1", "12345 Musterstadt", "Germany"};
constexpr const char* kTelephone = "+49 123 4567-0";
constexpr const char* kTelefax = "+49 123 4567-99";
constexpr const char* kEMail = "info@velkworld.example";
// Has to stay an https address with a host: OpenLink drops anything else, so an http address here
// would leave the label visible but its click without effect.
constexpr const char* kURL = "https://www.velkworld.example";

// The parent widget owns the label, so no caller deletes it.
QLabel* NewLabel(QWidget* aParent, const char* aName, const QString& aText = {}) {
  auto* label = new QLabel(aText, aParent);
  label->setObjectName(aName);
  return label;
}

}  // namespace

// Leaves the title, the button, the telephone and fax lines and the version lines without text
// until LoadResStrings runs.
TfrmCommonInfo::TfrmCommonInfo(QWidget* aOwner) : TfrmCustom(aOwner) {
  setObjectName("frmCommonInfo");
  setFixedSize(434, 342);
  imgLogo = NewLabel(lcMain, "imgLogo");
  imgLogo->setFixedSize(414, 80);
  imgLogo->setAlignment(Qt::AlignCenter);
  lblCompany = NewLabel(lcMain, "lblCompany", kCompany);
  lblAddress11 = NewLabel(lcMain, "lblAddress11", kAddress[0]);
  lblAddress21 = NewLabel(lcMain, "lblAddress21", kAddress[1]);
  lblAddress31 = NewLabel(lcMain, "lblAddress31", kAddress[2]);
  lblCompanyTelephone = NewLabel(lcMain, "lblCompanyTelephone");
  lblCompanyTelefax = NewLabel(lcMain, "lblCompanyTelefax");
  lblEMail = new TQRTLinkLabel(lcMain);
  lblEMail->setObjectName("lblEMail");
  lblEMail->setText(kEMail);
  lblURL = new TQRTLinkLabel(lcMain);
  lblURL->setObjectName("lblURL");
  lblURL->setText(kURL);
  for (TQRTLinkLabel* link : {lblEMail, lblURL}) {
    link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    link->SetHoverColor(Qt::red);
  }
  lblVersion1 = NewLabel(lcMain, "lblVersion1");
  lblVersion2 = NewLabel(lcMain, "lblVersion2");
  btnClose = new QPushButton(lcMain);
  btnClose->setObjectName("btnClose");

  lgMain->addWidget(imgLogo, 0, Qt::AlignHCenter);
  auto* rows = new QGridLayout;
  // The row counter moves on only after the last widget of a row: company and address take rows 0
  // to 3 across both columns, telephone and e-mail share row 4, fax and web address row 5, and the
  // version lines take rows 6 and 7.
  int row = 0;
  for (QLabel* label : {lblCompany, lblAddress11, lblAddress21, lblAddress31}) rows->addWidget(label, row++, 0, 1, 2);
  rows->addWidget(lblCompanyTelephone, row, 0);
  rows->addWidget(lblEMail, row++, 1);
  rows->addWidget(lblCompanyTelefax, row, 0);
  rows->addWidget(lblURL, row++, 1);
  rows->addWidget(lblVersion1, row++, 0, 1, 2);
  rows->addWidget(lblVersion2, row++, 0, 1, 2);
  lgMain->addLayout(rows);
  lgMain->addStretch(1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(btnClose);
  lgMain->addLayout(bottom);
}

void TfrmCommonInfo::Init() {
  TfrmCustom::Init();
  InitLogo(kLogoResource);
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(lblEMail, &TQRTLinkLabel::clicked, this, [this] { OpenLink(QString("mailto:") + kEMail); });
  connect(lblURL, &TQRTLinkLabel::clicked, this, [this] { OpenLink(kURL); });
  LoadResStrings();
}

void TfrmCommonInfo::InitLogo(const QString& aResourceName) {
  // Has to run before the lookup below, which would otherwise not find a logo that lives in the
  // library's resources.
  InitAnchorUiResources();
  if (!QFile::exists(aResourceName)) return;
  QPixmap logo;
  // A resource that exists but does not decode as PNG leaves the label as it was.
  if (logo.load(aResourceName, "PNG")) imgLogo->setPixmap(logo);
}

// Sets each text afresh and appends to none, so it can run again, for instance after a change of
// language.
void TfrmCommonInfo::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  setWindowTitle(Text(20000225));
  btnClose->setText(Text(20000466));
  lblVersion1->setText(ApplicationTitle());
  lblVersion2->setText(Text(20000125) + " " +
                       QString::fromStdString(app::TUtils::GetFileVersionAsString(platform::ProgramFile().string())));
  lblCompanyTelephone->setText(Text(20000120) + ": " + kTelephone);
  lblCompanyTelefax->setText(Text(20000077) + ": " + kTelefax);
}

void TfrmCommonInfo::FormKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) {
  // The base class sees the key first and gets it by reference; if it changes the key, the test
  // below no longer sees Escape.
  TfrmCustom::FormKeyDown(aSender, aKey, aShift);
  if (aKey == app::kVkEscape) {
    // Cleared so that the caller finds no Escape left to handle.
    aKey = 0;
    done(QDialog::Rejected);
  }
}

void TfrmCommonInfo::OpenLink(const QString& aUrl) {
  // Only the two addresses of the installation, as mail or https links.
  const QUrl url(aUrl);
  // Other schemes, and https without a host, are ignored without a message.
  if (url.scheme() == "mailto" || (url.scheme() == "https" && !url.host().isEmpty())) QDesktopServices::openUrl(url);
}

}  // namespace anchor::ui
