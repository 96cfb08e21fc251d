// The interface texts outside the language library: the culture rows of message boxes and
// shortcut texts; the link label and the about box.

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "anchor/ui/common_info.h"
#include "anchor/ui/link_label.h"
#include "anchor/ui/main_dialogs.h"
#include "anchor/ui/tests/ui_env.h"
#include "anchor/ui/vcl_language_helper.h"
#include "app/dialog_texts.h"

namespace anchor::ui::test {
namespace {

// Checks the text tables and the small widgets that use them. Applying a culture changes texts
// shared by the whole process, and the message box and shortcut functions read them from there. A
// test therefore applies a row first and reads afterwards, and the destructor returns to English
// after each test.
class InterfaceTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
  ~InterfaceTexts() override {
    TVclLanguageHelper::SetVclResourceStringsByCulture("en-GB");
    app::ResetMsgDlgTexts();
  }
  // Turns the row number found by one of the lookups into its culture name, so that failures are
  // readable. The number is not checked; the lookups tried here give the en-gb row when nothing
  // matches.
  static std::string Culture(int aRow) { return TVclLanguageHelper::Cultures()[static_cast<std::size_t>(aRow)]; }
};

TEST_F(InterfaceTexts, RowsByLanguageIdCultureAndCode) {
  struct TCase {
    int LCID;
    const char* Culture;
  };
  // 2055 is de-CH: no five-character row, the first "de" row; 1044 is nb-NO: no row at all.
  const TCase byID[] = {{1031, "de-de"}, {2055, "de-de"}, {1049, "ru"}, {1044, "en-gb"},
                        {1033, "en-us"}, {4105, "en-ca"}, {9999, "en-gb"}};
  for (const TCase& c : byID) EXPECT_EQ(Culture(TVclLanguageHelper::RowByLCID(c.LCID)), c.Culture) << c.LCID;
  EXPECT_EQ(Culture(TVclLanguageHelper::RowByCulture("tr")), "tr");
  // Upper and lower case make no difference, as the stored name is "fr-fr".
  EXPECT_EQ(Culture(TVclLanguageHelper::RowByCulture("FR-fr")), "fr-fr");
  EXPECT_EQ(Culture(TVclLanguageHelper::RowByCulture("xx-YY")), "en-gb");
  // A bare language code takes a row that begins with it: "sv" leads to "sv-se". A code that
  // matches no row, such as "q", ends at en-gb.
  EXPECT_EQ(Culture(TVclLanguageHelper::RowByLanguageCode("sv")), "sv-se");
  EXPECT_EQ(Culture(TVclLanguageHelper::RowByLanguageCode("en")), "en-gb");
  EXPECT_EQ(Culture(TVclLanguageHelper::RowByLanguageCode("q")), "en-gb");
  EXPECT_EQ(TVclLanguageHelper::Cultures().size(), 29u);
}

TEST_F(InterfaceTexts, ShortcutTextsTakeTheAppliedRow) {
  struct TCase {
    // The low byte is the key, the bits above it are the modifiers: 0x2000 Shift, 0x4000 Ctrl,
    // 0x8000 Alt. So 0x6000 | 'S' reads Shift+Ctrl+S, and 0x8000 | 46 reads Alt+Del.
    std::uint16_t ShortCut;
    const char* English;
    const char* German;
  };
  const TCase cases[] = {{0x6000 | 'S', "Shift+Ctrl+S", "Umsch+Strg+S"},
                         {123, "F12", "F12"},
                         {101, "5", "5"},  // numeric pad 5
                         {0x8000 | 46, "Alt+Del", "Alt+Entf"},
                         {0x2000 | 13, "Shift+Enter", "Umsch+Eingabe"},
                         {36, "Home", "Pos1"},
                         {0x4000 | 186, "", ""}};  // a key without a name: nothing
  // German goes first, so that the English texts checked afterwards have really been put back and
  // are not just the initial ones.
  TVclLanguageHelper::SetVclResourceStringsByCulture("de-DE");
  for (const TCase& c : cases) EXPECT_EQ(ShortCutToText(c.ShortCut), c.German) << c.ShortCut;
  // en-gb after de-de restores every text.
  TVclLanguageHelper::SetVclResourceStringsByLCID(2057);
  for (const TCase& c : cases) EXPECT_EQ(ShortCutToText(c.ShortCut), c.English) << c.ShortCut;
  EXPECT_EQ(app::MsgDlgText(app::TMsgDlgText::mdtConfirmation), "Confirm");
  // An empty text is refused with false and the old one stays; otherwise a gap in a row would
  // leave a key without a name.
  EXPECT_FALSE(TResStringUtils::ChangeResString(TResStringUtils::ktDel, ""));
  EXPECT_EQ(TResStringUtils::KeyText(TResStringUtils::ktDel), "Del");
}

TEST_F(InterfaceTexts, AQuestionBoxInGermanShowsTheGermanButtons) {
  TVclLanguageHelper::SetVclResourceStringsByLCID(1031);
  EXPECT_EQ(app::MsgDlgText(app::TMsgDlgText::mdtYes), "&Ja");
  EXPECT_EQ(app::MsgDlgText(app::TMsgDlgText::mdtWarning), "Warnung");
  // Columns 10 and 11 are not applied.
  EXPECT_EQ(app::MsgDlgText(app::TMsgDlgText::mdtHelpNone), std::string(app::MsgDlgTextInfo(app::TMsgDlgText::mdtHelpNone).BuiltIn));
  QStringList buttons;
  QString title;
  // AskYesNoCancel blocks in the box's own event loop. The timer is set before the call and fires
  // inside that loop, where the box is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    // Ends the modal loop, without which the call below would not return; a rejected box counts as
    // Cancel.
    box->reject();
  });
  EXPECT_EQ(NewQtMainDialogs()->AskYesNoCancel("?"), TAnswer::Cancel);
  // The order of the buttons depends on the platform's style, so they are compared sorted.
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_EQ(title, "Bestätigen");
}

TEST_F(InterfaceTexts, AnotherCultureTakesQtsOwnTextsElseEnglish) {
  const TVclLanguageHelper::TRow french = TVclLanguageHelper::Row(TVclLanguageHelper::RowByCulture("fr-FR"));
  const TVclLanguageHelper::TRow greek = TVclLanguageHelper::Row(TVclLanguageHelper::RowByCulture("el"));
  // Row 0 is the English row that stands in wherever Qt has no text of its own.
  const TVclLanguageHelper::TRow english = TVclLanguageHelper::Row(0);
  EXPECT_EQ(greek, english);  // Qt has no Greek texts here
  EXPECT_EQ(french[0], "Warning");  // Qt has no box captions: English
  // The fallback works text by text, not only for a whole row: a French row with a missing entry
  // is filled from English.
  for (const std::string& text : french) EXPECT_FALSE(text.empty());
  EXPECT_EQ(french[33].back(), '+');
}

TEST_F(InterfaceTexts, TheLinkLabelTakesItsHoverLookOnlyWhenEnabled) {
  // The lowest byte is red and the highest blue: 0xCC6600 gives red 0x00 = 0, green 0x66 = 102 and
  // blue 0xCC = 204.
  EXPECT_EQ(ColorFromRgbValue(0xCC6600), QColor(0, 102, 204));
  EXPECT_EQ(ColorFromRgbValue(0xFF9933), QColor(51, 153, 255));
  TQRTLinkLabel label;
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));
  EXPECT_TRUE(label.UnderlineOnHover());
  QFont bold = label.font();
  // Bold stands for a font set by the label's user. Hovering may add and remove the underline but
  // must not replace the font.
  bold.setBold(true);
  label.setFont(bold);
  label.SetHovered(true);
  EXPECT_EQ(label.FontColor(), QColor(51, 153, 255));
  EXPECT_TRUE(label.font().underline());
  EXPECT_TRUE(label.font().bold());
  label.SetHovered(false);
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));
  EXPECT_FALSE(label.font().underline());
  EXPECT_TRUE(label.font().bold());

  // Disabled: the state follows, the look stays; enabled while hovered: normal until re-entered.
  label.setEnabled(false);
  label.SetHovered(true);
  EXPECT_TRUE(label.Hovered());
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));
  EXPECT_FALSE(label.font().underline());
  label.setEnabled(true);
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));
  // The look changes only on entering or leaving, so the label has to be left once before entering
  // it takes effect again.
  label.SetHovered(false);
  label.SetHovered(true);
  EXPECT_EQ(label.FontColor(), QColor(51, 153, 255));

  TQRTLinkLabel plain;
  plain.SetUnderlineOnHover(false);
  const QFont before = plain.font();
  plain.SetHovered(true);
  // Compares the whole font, so any other change that hovering might make to it would show too.
  EXPECT_EQ(plain.font(), before);
  plain.SetHovered(false);
  EXPECT_EQ(plain.font(), before);
}

TEST_F(InterfaceTexts, TheAboutBoxClosesByEscapeButtonAndCloseBox) {
  // Each way of closing gets a box of its own, as a box closed once would say nothing about the
  // next way.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    std::unique_ptr<TfrmCommonInfo> info(app::TfrmCustom::Create<TfrmCommonInfo>(nullptr));
    info->Init();
    EXPECT_EQ(info->size(), QSize(434, 342));
    EXPECT_FALSE(info->imgLogo->pixmap().isNull());
    EXPECT_EQ(info->lblEMail->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(info->lblVersion1->text(), "Velk - Anchors");
    info->show();
    // Without this a box that never appeared would pass the check at the end.
    ASSERT_TRUE(info->isVisible());
    if (way == 0) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      // Sent straight to the box and handled before the call returns, so neither focus nor an
      // event loop is needed.
      QApplication::sendEvent(info.get(), &escape);
    } else if (way == 1) {
      info->btnClose->click();
    } else {
      info->close();
    }
    EXPECT_FALSE(info->isVisible());
  }
}

TEST_F(InterfaceTexts, WithoutTheLogoResourceTheBoxShowsNoLogoAndNoError) {
  std::unique_ptr<TfrmCommonInfo> info(app::TfrmCustom::Create<TfrmCommonInfo>(nullptr));
  // Init is left out, so the picture can only come from this call. A resource that does not exist
  // leaves the pixmap null.
  info->InitLogo(":/NoSuchLogo");
  EXPECT_TRUE(info->imgLogo->pixmap().isNull());
}

}  // namespace
}  // namespace anchor::ui::test
