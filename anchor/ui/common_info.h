#pragma once
// TfrmCommonInfo: the about box of the info command: logo, the installation's contact details
// with link labels for e-mail and web, the program's title and version, a close button.
// Escape, the close button and the close box close it.

#include <QString>

#include "app/forms/frm_custom.h"

class QLabel;
class QPushButton;

namespace anchor::ui {

class TQRTLinkLabel;

class TfrmCommonInfo : public app::TfrmCustom {
  Q_OBJECT
 public:
  /// The resource path of the logo ("LogoTop" in the program's resources).
  static constexpr const char* kLogoResource = ":/LogoTop";

  explicit TfrmCommonInfo(QWidget* aOwner = nullptr);

  void Init() override;
  void LoadResStrings() override;
  void FormKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) override;
  /// Shows the PNG resource aResourceName in imgLogo; without it the image stays empty.
  void InitLogo(const QString& aResourceName);

  QLabel* imgLogo = nullptr;
  QLabel* lblCompany = nullptr;
  QLabel* lblAddress11 = nullptr;
  QLabel* lblAddress21 = nullptr;
  QLabel* lblAddress31 = nullptr;
  QLabel* lblCompanyTelephone = nullptr;
  QLabel* lblCompanyTelefax = nullptr;
  TQRTLinkLabel* lblEMail = nullptr;
  TQRTLinkLabel* lblURL = nullptr;
  QLabel* lblVersion1 = nullptr;
  QLabel* lblVersion2 = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  void OpenLink(const QString& aUrl);
};

}  // namespace anchor::ui
