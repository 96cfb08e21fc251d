// The text path: parsing a 10 000-character multi-line text, and preparing 200 distinct glyphs
// with a new font manager (outlines decomposed and tessellated, lists compiled) and with a
// manager that was emptied as before every frame (lists compiled from the glyph cache). The
// lists are compiled into the recording back end, so no display is needed:
//   build/release/bin/cad_document_bench --benchmark_filter=Text
#include "cad/document/gl_recorder.h"
#include "cad/entities/glqrt_text_parser.h"
#include "platform/wide_string.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace cad::document;
using namespace cad::entities;

// Paragraphs of words under changing heights, colours, fonts, sections and stacked parts.
std::string MultiLineText(std::size_t aLength) {
  const std::string pieces[] = {"Anchor ", "{\\H2.5;M12} ", "\\C1;red ", "\\fArial|b1;bold ", "\\S2^ ; ",
                                "h\\H0.7x;ef ", "\\LUnder\\l ", "\\P"};
  std::string text;
  for (std::size_t i = 0; text.size() < aLength; ++i) text += pieces[i % std::size(pieces)];
  text.resize(aLength);
  return text;
}

void BM_TextParse10000(benchmark::State& state) {
  const std::string text = MultiLineText(10000);
  for (auto _ : state) {
    TGLTextACTextParser parser(nullptr);
    TGLTextLines lines(nullptr);
    parser.Parse(text, 2.5, &lines);
    benchmark::DoNotOptimize(lines.Count());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TextParse10000)->Unit(benchmark::kMillisecond);

// 200 characters the face has: printable ASCII, Latin-1 and the first Greek capitals.
std::string DistinctGlyphs() {
  std::u16string text;
  for (char16_t c = 0x21; c <= 0x7E; ++c) text += c;
  for (char16_t c = 0xA1; c <= 0xFF; ++c) text += c;
  for (char16_t c = 0x391; text.size() < 200; ++c) text += c;
  return platform::Utf16ToUtf8(text);
}

void BM_TextPrepare200GlyphsFirst(benchmark::State& state) {
  const std::string text = DistinctGlyphs();
  TGLRecorder gl;
  TFontManagerClient client;
  for (auto _ : state) {
    TFontManager fonts;
    benchmark::DoNotOptimize(fonts.GetFontBase(gl, "Arial", text, {}, 0.0f, 0.0f, &client));
    state.PauseTiming();
    fonts.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TextPrepare200GlyphsFirst)->Unit(benchmark::kMillisecond);

void BM_TextPrepare200GlyphsCached(benchmark::State& state) {
  const std::string text = DistinctGlyphs();
  TGLRecorder gl;
  TFontManagerClient client;
  TFontManager fonts;
  fonts.GetFontBase(gl, "Arial", text, {}, 0.0f, 0.0f, &client);
  for (auto _ : state) {
    fonts.Clear();  // as before every frame
    benchmark::DoNotOptimize(fonts.GetFontBase(gl, "Arial", text, {}, 0.0f, 0.0f, &client));
  }
  state.counters["tessellated"] = static_cast<double>(fonts.TessellatedGlyphs());
}
BENCHMARK(BM_TextPrepare200GlyphsCached)->Unit(benchmark::kMillisecond);

}  // namespace
