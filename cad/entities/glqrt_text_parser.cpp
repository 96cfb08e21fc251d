/*
 * Turns text with backslash codes and brace groups into lines of runs, each with its own copy of
 * the format in force. Parse repeats one step: ReadText gathers characters up to a brace,
 * backslash or space, the piece becomes a run, and a code that follows is carried out. FCurrentRes
 * holds the current format above a stack of outer ones; codes change it, so they affect only runs
 * added later. FStream and FCurrentRes are set only while Parse runs, and the code readers need
 * both. FTextItemList points to the line being filled.
 */
#include "cad/entities/glqrt_text_parser.h"

#include "cad/document/cad_colors.h"
#include "platform/wide_string.h"

#include <charconv>
#include <cmath>

namespace cad::entities {

// --- TGLTextCurrentParseResult ---

TGLTextCurrentParseResult::TGLTextCurrentParseResult() : FTextDescription(std::make_unique<TGLTextDescription>()) {}

TGLTextCurrentParseResult::~TGLTextCurrentParseResult() {
  while (!FList.empty()) FList.pop_back();
}

// The outer format itself goes on the stack and a copy becomes current, so changes inside the
// group, the vertical offset included, end with it.
void TGLTextCurrentParseResult::BeginAbschnitt() {
  auto copy = std::make_unique<TGLTextDescription>();
  copy->Assign(*FTextDescription);
  FList.push_back(std::move(FTextDescription));
  FTextDescription = std::move(copy);
}

// Restores the format from before the group: at height 5, "{\H10;a}b" gives a height 10 and b
// height 5. A closing brace without an opening one changes nothing.
void TGLTextCurrentParseResult::EndAbschnitt() {
  if (FList.empty()) return;
  FTextDescription = std::move(FList.back());
  FList.pop_back();
}

void TGLTextCurrentParseResult::SetTextHeightAbsolute(double AAbsTextHeight) {
  FTextDescription->SetTextHeight(AAbsTextHeight);
}

void TGLTextCurrentParseResult::SetTextHeightRelativ(double ARelTextHeight) {
  FTextDescription->SetTextHeight(FTextDescription->TextHeight() + ARelTextHeight);
}

// Multiplies, where SetTextHeightRelativ adds: from 8, a factor of 1.5 gives 12. The result is not
// checked here; ReadHeightCode tests the product first.
void TGLTextCurrentParseResult::SetTextHeightRelativEx(double ARelativ) {
  FTextDescription->SetTextHeight(FTextDescription->TextHeight() * ARelativ);
}

void TGLTextCurrentParseResult::SetTextAttribsAbsolute(TFontStyles AAbsTextAttribs) {
  FTextDescription->SetTextStyle(AAbsTextAttribs);
}

void TGLTextCurrentParseResult::SetTextAttribsRelativ(TFontStyle ARelTextAttribs, bool AInclude) {
  TFontStyles styles = FTextDescription->TextStyle();
  if (AInclude)
    styles.Include(ARelTextAttribs);
  else
    styles.Exclude(ARelTextAttribs);
  FTextDescription->SetTextStyle(styles);
}

// --- numbers ---

namespace {

// Strips spaces only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::u16string_view Trimmed(std::u16string_view aText) {
  while (!aText.empty() && aText.front() == u' ') aText.remove_prefix(1);
  while (!aText.empty() && aText.back() == u' ') aText.remove_suffix(1);
  return aText;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Sign and digits only; nothing when anything else is there or it does not fit.
std::optional<long long> ReadInteger(std::u16string_view aText) {
  std::string ascii;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    const char16_t c = aText[i];
    if (IsDigit(c) || (i == 0 && (c == u'-' || c == u'+')))
      ascii += static_cast<char>(c);
    else
      return std::nullopt;
  }
  // std::from_chars accepts a minus but no plus, so "+7" has to become "7".
  if (!ascii.empty() && ascii.front() == '+') ascii.erase(0, 1);
  long long value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end != ascii.data() + ascii.size() || ascii.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Reads a decimal with point or comma, whatever the locale: "2,5" gives 2.5. A second separator,
// an exponent or a unit makes the whole text unreadable instead of cutting it short.
std::optional<double> ReadFormatNumber(std::u16string_view aText) {
  aText = Trimmed(aText);
  std::string ascii;
  bool separator = false, digits = false;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    const char16_t c = aText[i];
    if (IsDigit(c)) {
      ascii += static_cast<char>(c);
      digits = true;
    } else if ((c == u'.' || c == u',') && !separator) {
      ascii += '.';
      separator = true;
    } else if (i == 0 && (c == u'-' || c == u'+')) {
      if (c == u'-') ascii += '-';
    } else {
      return std::nullopt;
    }
  }
  // Catches an empty text, a lone sign and a lone separator.
  if (!digits) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// --- TGLTextACTextParser ---

TGLTextACTextParser::TGLTextACTextParser(TFontManager* Fontmanager)
    : FTextLines(std::make_unique<TGLTextLines>(Fontmanager)), FFontmanager(Fontmanager) {
  // A first line exists from the start, so runs can be added before any line break is read.
  FTextItemList = FTextLines->AddNew();
}

TGLTextACTextParser::~TGLTextACTextParser() = default;

bool TGLTextACTextParser::ReadChar(char16_t& c) {
  if (FStream->Remaining() < 2) {
    // Skips an odd last byte. Parse loops until the position equals the size and would never end
    // if that byte stayed unread.
    FStream->SetPosition(FStream->Size());
    return false;
  }
  c = static_cast<char16_t>(core::ReadLE<std::uint16_t>(*FStream));
  return true;
}

// The terminator is consumed but not stored. If it is missing, the rest of the text ends up in S.
void TGLTextACTextParser::ReadUntil(char16_t Terminator, std::u16string& S) {
  char16_t c = 0;
  while (ReadChar(c)) {
    if (c == Terminator) return;
    S += c;
  }
}

// Returns the delimiter that stopped it, already consumed, or 0 at the end of the text.
char16_t TGLTextACTextParser::ReadText(std::u16string& S) {
  char16_t c = 0;
  while (ReadChar(c)) {
    if (c == u'{' || c == u'}' || c == u'\\' || c == u' ') return c;
    S += c;
  }
  return 0;
}

bool TGLTextACTextParser::ReadEscapedChar(std::u16string& S) {
  char16_t c = 0;
  if (!ReadChar(c)) return false;  // a backslash at the very end
  if (c == u'\\' || c == u'{' || c == u'}') {
    S += c;
    return false;
  }
  // Steps back over the code letter, one UTF-16 unit of two bytes, so that ReadCode can read it.
  FStream->SetPosition(FStream->Position() - 2);
  return true;
}

void TGLTextACTextParser::AddItem(const std::u16string& S, const TGLTextDescription& Description) {
  TGLTextItem* item = FTextItemList->AddNew();
  item->SetText(platform::Utf16ToUtf8(S));
  // Copies the format, so later codes leave runs already added as they are.
  item->SetTextDescription(Description);
}

void TGLTextACTextParser::NewLine() { FTextItemList = FTextLines->AddNew(); }

void TGLTextACTextParser::Parse(core::TMemoryStream& AText, double AStartHeight, TGLTextLines* TextLines) {
  FCurrentRes = std::make_unique<TGLTextCurrentParseResult>();
  // Borrowed for this call; reading starts at the stream's current position, not at its beginning.
  FStream = &AText;
  FTextItemList->Clear();
  // A start height of 0 keeps the default of a new description, 8.0.
  if (AStartHeight != 0.0) FCurrentRes->SetTextHeightAbsolute(AStartHeight);
  do {
    std::u16string S;
    const char16_t c = ReadText(S);
    const bool code = c == u'\\' && ReadEscapedChar(S);
    // A space ends the piece but belongs to it: "ab cd" becomes the runs "ab " and "cd".
    if (c == u' ') S += u' ';
    if (c == u'{') FCurrentRes->BeginAbschnitt();
    if (!S.empty()) AddItem(S, FCurrentRes->TextDescription());
    // Comes after AddItem, because the text before a closing brace still has the group's format.
    if (c == u'}') FCurrentRes->EndAbschnitt();
    if (code) ReadCode();
  } while (FStream->Position() != FStream->Size());
  FCurrentRes.reset();
  FStream = nullptr;
  if (TextLines && TextLines != FTextLines.get()) TextLines->Assign(*FTextLines);
}

void TGLTextACTextParser::Parse(const std::string& AText, double AStartHeight, TGLTextLines* TextLines) {
  core::TMemoryStream stream;
  for (char16_t c : platform::Utf8ToUtf16(AText)) core::WriteLE<std::uint16_t>(stream, c);
  // Writing left the position at the end, and the other overload reads from the current position.
  stream.SetPosition(0);
  Parse(stream, AStartHeight, TextLines);
}

// Called with the stream on the letter after the backslash. Capital L and O switch a style on, the
// small letters switch it off.
void TGLTextACTextParser::ReadCode() {
  char16_t letter = 0;
  if (!ReadChar(letter)) return;
  std::u16string skipped;
  switch (letter) {
    case u'P':
    case u'X': NewLine(); break;
    case u'~': AddItem(u" ", FCurrentRes->TextDescription()); break;
    case u'L': FCurrentRes->SetTextAttribsRelativ(TFontStyle::fsUnderline, true); break;
    case u'l': FCurrentRes->SetTextAttribsRelativ(TFontStyle::fsUnderline, false); break;
    // The over-line code sets the strike-out style.
    case u'O': FCurrentRes->SetTextAttribsRelativ(TFontStyle::fsStrikeOut, true); break;
    case u'o': FCurrentRes->SetTextAttribsRelativ(TFontStyle::fsStrikeOut, false); break;
    case u'C': ReadColorCode(); break;
    case u'F':
    case u'f': ReadFontCode(); break;
    case u'H': ReadHeightCode(); break;
    case u'S': ReadStackCode(); break;
    // Recognised without effect; only the letter is consumed.
    case u'T':
    case u'W': break;
    // An unknown code is dropped with its argument up to the semicolon, so "\A1;text" leaves
    // "text".
    default: ReadUntil(u';', skipped); break;
  }
}

void TGLTextACTextParser::ReadFontCode() {
  std::u16string P;
  ReadUntil(u';', P);
  TGLTextDescription& format = FCurrentRes->TextDescription();
  // For "Arial|b1|i0" the name is "Arial", bold goes on and italic off. An empty name keeps the
  // font, and a missing flag keeps its style.
  const std::u16string name = P.substr(0, P.find(u'|'));
  if (!name.empty()) format.SetFontname(platform::Utf16ToUtf8(name));
  const auto flag = [&P](std::u16string_view aKey, TFontStyle aStyle, TGLTextCurrentParseResult& aResult) {
    const std::size_t at = P.find(aKey);
    if (at == std::u16string::npos) return;
    const std::size_t value = at + aKey.size();
    aResult.SetTextAttribsRelativ(aStyle, value < P.size() && P[value] == u'1');
  };
  flag(u"|b", TFontStyle::fsBold, *FCurrentRes);
  flag(u"|i", TFontStyle::fsItalic, *FCurrentRes);
}

void TGLTextACTextParser::ReadHeightCode() {
  std::u16string P;
  ReadUntil(u';', P);
  const double current = FCurrentRes->TextDescription().TextHeight();
  // A height that is not positive keeps the height in force.
  const auto usable = [](double aHeight) { return std::isfinite(aHeight) && aHeight > 0.0; };
  if (!P.empty() && P.back() == u'x') {
    const double factor = ReadFormatNumber(std::u16string_view(P).substr(0, P.size() - 1)).value_or(1.0);
    // Tests the product and not just the factor, so an overflow to infinity or an underflow to
    // zero also keeps the old height.
    if (usable(current * factor)) FCurrentRes->SetTextHeightRelativEx(factor);
    return;
  }
  // "2.5" sets 2.5 and "0" changes nothing, while unreadable text falls back to 8.0.
  const std::optional<double> height = ReadFormatNumber(P);
  if (!height)
    FCurrentRes->SetTextHeightAbsolute(8.0);
  else if (usable(*height))
    FCurrentRes->SetTextHeightAbsolute(*height);
}

void TGLTextACTextParser::ReadColorCode() {
  std::u16string P;
  ReadUntil(u';', P);
  // ReadInteger accepts neither spaces nor fractions, so "1.5" counts as not a number here.
  const std::optional<long long> index = ReadInteger(P);
  // Anything that is no palette index (not a number, above 255, negative) selects entry 255.
  const std::size_t entry = index && *index >= 0 && *index <= 255 ? static_cast<std::size_t>(*index) : 255;
  FCurrentRes->TextDescription().SetFontColor(document::kCADPalette[entry]);
}

void TGLTextACTextParser::ReadStackCode() {
  std::u16string P;
  ReadUntil(u';', P);
  const std::u16string_view down = u"^ ";
  // "^ 2" gives a lowered "2" and "2^ " a raised one. The offset is a fraction of the run's
  // tallest glyph and stays in the current format until another stack code or the end of the
  // group.
  FCurrentRes->TextDescription().VerticalOffset = P.starts_with(down) ? -0.6 : 0.6;
  if (const std::size_t at = P.find(down); at != std::u16string::npos) P.erase(at, down.size());
  AddItem(P, FCurrentRes->TextDescription());
}

}  // namespace cad::entities
