/*
 * Turns bytes into literals and back-references over a sliding ring and codes both through an
 * adaptive Huffman tree. Packing enters each ring position into search trees, emits a symbol and,
 * for a match, its distance, then slides the ring by the bytes covered. Unpacking reads the same
 * symbols and refills the ring from its own output. Neither tree nor ring is transmitted, so both
 * directions must start from equal state and update it in the same order; changing one side alone
 * makes streams unreadable.
 */
#include "cad/object/lzh.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace cad::object {

namespace lzh {

void THuffmanTree::Start() {
  for (int i = 0; i < NChar; ++i) {
    freq[i] = 1;
    // A son value of T or more marks a leaf: symbol 5 is stored as 632.
    son[i] = i + T;
    prnt[i + T] = i;
  }
  for (int i = 0, j = NChar; j <= R; i += 2, ++j) {
    freq[j] = freq[i] + freq[i + 1];
    son[j] = i;
    prnt[i] = prnt[i + 1] = j;
  }
  // Sentinel behind the root: counts stop at MaxFreq, so the scan in Update ends here at the
  // latest.
  freq[T] = 0xFFFF;
  // Parent 0 stops the climb in Update; node 0 is always a leaf, so it is nobody's parent.
  prnt[R] = 0;
  Rebuilds = 0;
}

void THuffmanTree::Rebuild() {
  ++Rebuilds;
  // The leaves, in node order, to the front, with halved counts.
  int j = 0;
  for (int i = 0; i < T; ++i)
    if (son[i] >= T) {
      // Rounding up keeps a count of 1 at 1; with zero counts a parent could weigh no more than
      // its child.
      freq[j] = (freq[i] + 1) / 2;
      son[j] = son[i];
      ++j;
    }
  // Join pairs; each new node goes in behind the last node not heavier than itself.
  for (int i = 0, n = NChar; n < T; i += 2, ++n) {
    // The sum exceeds either child's count, so the search stops at i + 1 at the latest and a
    // parent always lands behind its children.
    const std::uint32_t f = freq[i] + freq[i + 1];
    int k = n - 1;
    while (f < freq[k]) --k;
    ++k;
    std::move_backward(freq.begin() + k, freq.begin() + n, freq.begin() + n + 1);
    std::move_backward(son.begin() + k, son.begin() + n, son.begin() + n + 1);
    freq[k] = f;
    son[k] = i;
  }
  // The moves made the parent links stale, so they are derived again from son; prnt[R] is not
  // written and stays 0.
  for (int i = 0; i < T; ++i) {
    const int k = son[i];
    if (k >= T) prnt[k] = i;
    else prnt[k] = prnt[k + 1] = i;
  }
}

void THuffmanTree::Update(int c) {
  if (freq[R] == MaxFreq) Rebuild();
  c = prnt[c + T];
  do {
    const std::uint32_t k = ++freq[c];
    // Keep the counts in node order: swap with the last node still lighter than this one.
    if (k > freq[c + 1]) {
      // On a fresh tree symbol 0 rises to count 2 at node 0; the scan stops at node 314, the first
      // with count 2, so the leaf swaps with node 313.
      int l = c + 1;
      while (k > freq[++l]) {
      }
      --l;
      freq[c] = freq[l];
      freq[l] = k;

      // Only the subtrees change places; the parents of positions c and l stay, and the climb
      // continues from l.
      const int i = son[c];
      prnt[i] = l;
      if (i < T) prnt[i + 1] = l;
      const int j = son[l];
      son[l] = i;
      prnt[j] = c;
      if (j < T) prnt[j + 1] = c;
      son[c] = j;
      c = l;
    }
  } while ((c = prnt[c]) != 0);
}

namespace {

// Canonical prefix code of the upper six position bits, lengths 3 (0), 4 (1..3), 5 (4..11),
// 6 (12..23), 7 (24..47) and 8 (48..63).
struct TPositionTables {
  std::array<TPositionCode, 64> Encode{};
  std::array<TPositionCode, 256> Decode{};
  TPositionTables() {
    unsigned code = 0, length = 3;
    for (unsigned u = 0; u < 64; ++u) {
      const unsigned want = u == 0 ? 3 : u < 4 ? 4 : u < 12 ? 5 : u < 24 ? 6 : u < 48 ? 7 : 8;
      if (u > 0) {
        ++code;
        code <<= want - length;
        length = want;
      }
      // A left-aligned code owns every byte that begins with it: u = 1 has code 0010, aligned
      // 0x20, and fills Decode[0x20] to Decode[0x2F].
      const unsigned aligned = code << (8 - length);
      Encode[u] = {std::uint8_t(aligned), std::uint8_t(length)};
      for (unsigned b = aligned; b < aligned + (1u << (8 - length)); ++b)
        Decode[b] = {std::uint8_t(u), std::uint8_t(length)};
    }
  }
};

const TPositionTables& PositionTables() {
  static const TPositionTables tables;
  return tables;
}

}  // namespace

TPositionCode PositionCode(unsigned aUpper) { return PositionTables().Encode[aUpper & 63]; }
TPositionCode PositionDecode(std::uint8_t aByte) { return PositionTables().Decode[aByte]; }

TPositionBits EncodePosition(unsigned aPosition) {
  // Position 100 splits into 1 and 36: code 0010, then 100100, ten bits with the value 164.
  const TPositionCode code = PositionCode(aPosition >> 6);
  return {unsigned(code.Code >> (8 - code.Length)) << 6 | (aPosition & 0x3F), code.Length + 6u};
}

}  // namespace lzh

namespace {

using namespace lzh;

// Index N is a real slot in lson, rson and dad, so links of an absent child can be written without
// a test.
constexpr int NIL = N;
constexpr std::size_t kChunk = 32768;

// The coder takes and hands over one byte at a time; these collect them into chunks.
class TByteReader {
 public:
  explicit TByteReader(const TLZH::TReadProc& aRead) : FRead(aRead), FBuffer(kChunk) {}
  /// The next byte, or -1 at the end of the input.
  int Get() {
    if (FPos == FFill) {
      if (FEnd) return -1;
      FFill = FRead(FBuffer.data(), FBuffer.size());
      FPos = 0;
      if (FFill == 0) {
        FEnd = true;
        return -1;
      }
    }
    return FBuffer[FPos++];
  }

 private:
  const TLZH::TReadProc& FRead;
  std::vector<std::uint8_t> FBuffer;
  std::size_t FPos = 0, FFill = 0;
  bool FEnd = false;
};

// Nothing is flushed on destruction, so the owner must call Flush after the last Put.
class TByteWriter {
 public:
  explicit TByteWriter(const TLZH::TWriteProc& aWrite) : FWrite(aWrite) { FBuffer.reserve(kChunk); }
  void Put(std::uint8_t aByte) {
    if (FBuffer.size() == kChunk) Flush();
    FBuffer.push_back(aByte);
  }
  void Flush() {
    if (!FBuffer.empty()) FWrite(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
  }

 private:
  const TLZH::TWriteProc& FWrite;
  std::vector<std::uint8_t> FBuffer;
};

// Bits most significant first; the last byte is padded with zero bits.
class TBitWriter {
 public:
  explicit TBitWriter(TByteWriter& aOut) : FOut(aOut) {}
  void Put(unsigned aBit) {
    FBuffer = (FBuffer << 1) | (aBit & 1);
    if (++FCount == 8) {
      FOut.Put(std::uint8_t(FBuffer));
      FBuffer = 0;
      FCount = 0;
    }
  }
  void PutBits(unsigned aValue, unsigned aCount) {
    while (aCount-- > 0) Put(aValue >> aCount);
  }
  void End() {
    // Three pending bits 101 go out as 10100000.
    if (FCount > 0) FOut.Put(std::uint8_t(FBuffer << (8 - FCount)));
    FBuffer = 0;
    FCount = 0;
  }

 private:
  TByteWriter& FOut;
  unsigned FBuffer = 0, FCount = 0;
};

// Fetches a body byte only when one of its bits is needed, so running out of input is noticed
// exactly where the bit stream ends rather than read as zero bits.
class TBitReader {
 public:
  explicit TBitReader(TByteReader& aIn) : FIn(aIn) {}
  unsigned Get() {
    if (FCount == 0) {
      const int b = FIn.Get();
      if (b < 0) throw ELZHError(ELZHError::TKind::Truncated, kLZHTruncatedText);
      FBuffer = unsigned(b);
      FCount = 8;
    }
    --FCount;
    return (FBuffer >> FCount) & 1;
  }

 private:
  TByteReader& FIn;
  unsigned FBuffer = 0, FCount = 0;
};

struct TPacker {
  // The last F - 1 bytes mirror the first ones, so F bytes from any ring index can be compared
  // without wrapping.
  std::array<std::uint8_t, N + F - 1> text{};
  std::array<int, N + 1> lson{}, dad{};
  // Entries from N + 1 on are the tree roots, one per first byte.
  std::array<int, N + 257> rson{};
  THuffmanTree tree;
  int matchPosition = 0, matchLength = 0;

  void InitTree() {
    for (int i = N + 1; i <= N + 256; ++i) rson[i] = NIL;
    for (int i = 0; i < N; ++i) dad[i] = NIL;
  }

  // Searches the longest (then nearest) match for the string at r and puts r into its tree.
  void InsertNode(int r) {
    int cmp = 1;
    const std::uint8_t* key = &text[r];
    int p = N + 1 + key[0];
    rson[r] = lson[r] = NIL;
    matchLength = 0;
    for (;;) {
      if (cmp >= 0) {
        if (rson[p] != NIL) p = rson[p];
        else {
          rson[p] = r;
          dad[r] = p;
          return;
        }
      } else {
        if (lson[p] != NIL) p = lson[p];
        else {
          lson[p] = r;
          dad[r] = p;
          return;
        }
      }
      // Byte 0 is equal already, because it selected the tree.
      int i = 1;
      for (; i < F; ++i)
        if ((cmp = key[i] - text[p + i]) != 0) break;
      if (i > Threshold) {
        // The distance less one: the directly preceding string gives 0.
        const int position = ((r - p) & (N - 1)) - 1;
        if (i > matchLength) {
          matchPosition = position;
          if ((matchLength = i) >= F) break;
        } else if (i == matchLength && position < matchPosition) {
          matchPosition = position;
        }
      }
    }
    // A full-length match: r takes p's place.
    dad[r] = dad[p];
    // Both strings are equal over F bytes, and p would leave the ring sooner, so the newer one is
    // kept.
    lson[r] = lson[p];
    rson[r] = rson[p];
    dad[lson[p]] = r;
    dad[rson[p]] = r;
    if (rson[dad[p]] == p) rson[dad[p]] = r;
    else lson[dad[p]] = r;
    dad[p] = NIL;
  }

  void DeleteNode(int p) {
    // A string replaced by an equal one in InsertNode is no longer in a tree.
    if (dad[p] == NIL) return;
    int q;
    if (rson[p] == NIL) q = lson[p];
    else if (lson[p] == NIL) q = rson[p];
    else {
      // With two children, the largest string of the left subtree takes p's place, which keeps the
      // search order.
      q = lson[p];
      if (rson[q] != NIL) {
        do q = rson[q];
        while (rson[q] != NIL);
        rson[dad[q]] = lson[q];
        dad[lson[q]] = dad[q];
        lson[q] = lson[p];
        dad[lson[p]] = q;
      }
      rson[q] = rson[p];
      dad[rson[p]] = q;
    }
    dad[q] = dad[p];
    if (rson[dad[p]] == p) rson[dad[p]] = q;
    else lson[dad[p]] = q;
    dad[p] = NIL;
  }

  void EncodeChar(TBitWriter& aBits, int c) {
    // Leaf to root gives the bits in reverse; the tree is never deeper than its node count.
    std::array<std::uint8_t, T> path;
    int depth = 0;
    int k = tree.prnt[c + T];
    do {
      // Sibling pairs start at even indices, so the low bit names the branch; DecodeChar adds the
      // same bit to son.
      path[depth++] = std::uint8_t(k & 1);
    } while ((k = tree.prnt[k]) != R);
    while (depth > 0) aBits.Put(path[--depth]);
    tree.Update(c);
  }

  void PutPosition(TBitWriter& aBits, unsigned aPosition) {
    const TPositionBits bits = EncodePosition(aPosition);
    aBits.PutBits(bits.Bits, bits.Count);
  }
};

int DecodeChar(THuffmanTree& aTree, TBitReader& aBits) {
  int c = aTree.son[R];
  while (c < T) c = aTree.son[c + int(aBits.Get())];
  c -= T;
  // The update follows the decoding, as it follows the output in EncodeChar; otherwise the trees
  // would diverge.
  aTree.Update(c);
  return c;
}

}  // namespace

void TLZH::LZHPack(std::int64_t& Bytes_Written, const TReadProc& GetBytes, const TWriteProc& PutBytes) {
  auto p = std::make_unique<TPacker>();
  TPacker& k = *p;
  TByteReader in(GetBytes);
  TByteWriter out(PutBytes);
  TBitWriter bits(out);

  k.tree.Start();
  k.InitTree();
  // Spaces in the whole ring, mirror included: what lies beyond a short input is fixed.
  k.text.fill(' ');
  int s = 0, r = N - F;
  int len = 0;
  // The length is tested first, so no byte is fetched and dropped once the look-ahead is full.
  for (int c; len < F && (c = in.Get()) >= 0; ++len) k.text[r + len] = std::uint8_t(c);
  std::int64_t count = len;
  // Enters the strings starting in the blanks before the text, so leading spaces can already
  // match.
  for (int i = 1; i <= F; ++i) k.InsertNode(r - i);
  k.InsertNode(r);
  do {
    // Near the end a match may run into stale bytes behind the input; only len bytes are real.
    if (k.matchLength > len) k.matchLength = len;
    if (k.matchLength <= Threshold) {
      k.matchLength = 1;
      k.EncodeChar(bits, k.text[r]);
    } else {
      // Lengths 3 to 60 become symbols 256 to 313, above the literals.
      k.EncodeChar(bits, 255 - Threshold + k.matchLength);
      k.PutPosition(bits, unsigned(k.matchPosition));
    }
    // Saved because InsertNode overwrites matchLength while the ring slides.
    const int lastMatchLength = k.matchLength;
    int i = 0;
    for (int c; i < lastMatchLength && (c = in.Get()) >= 0; ++i) {
      // The old string must leave its tree before its bytes change, since the tree is ordered by
      // them.
      k.DeleteNode(s);
      k.text[s] = std::uint8_t(c);
      if (s < F - 1) k.text[s + N] = std::uint8_t(c);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      k.InsertNode(r);
    }
    count += i;
    while (i++ < lastMatchLength) {
      k.DeleteNode(s);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      // No input is left, so the look-ahead shrinks, and only positions that still hold text are
      // entered.
      if (--len) k.InsertNode(r);
    }
  } while (len > 0);
  // The padded last byte goes into the byte writer, so this must precede its Flush.
  bits.End();
  out.Flush();
  Bytes_Written = count;
}

void TLZH::LZHUnpack(std::int64_t TextSize, const TReadProc& GetBytes, const TWriteProc& PutBytes) {
  if (TextSize <= 0) return;
  auto tree = std::make_unique<THuffmanTree>();
  tree->Start();
  TByteReader in(GetBytes);
  TByteWriter out(PutBytes);
  TBitReader bits(in);
  std::array<std::uint8_t, N> ring;
  // Must equal the packer's initial ring, as matches can reach bytes never output.
  ring.fill(' ');
  int r = N - F;
  std::int64_t count = 0;
  while (count < TextSize) {
    const int c = DecodeChar(*tree, bits);
    if (c < 256) {
      out.Put(std::uint8_t(c));
      ring[r] = std::uint8_t(c);
      r = (r + 1) & (N - 1);
      ++count;
    } else {
      // The mask wraps negative indices: r = 10 with position 20 gives -11, which becomes 4085.
      const int i = (r - int(DecodePosition([&bits] { return bits.Get(); })) - 1) & (N - 1);
      const int length = c - 255 + Threshold;
      // Tested before copying, so no byte of an overrunning match is output.
      if (length > TextSize - count) throw ELZHError(ELZHError::TKind::Overrun, kLZHOverrunText);
      // Copying bytewise lets a match overlap its own output: position 0 with length 5 repeats the
      // last byte five times.
      for (int k = 0; k < length; ++k) {
        const std::uint8_t b = ring[(i + k) & (N - 1)];
        out.Put(b);
        ring[r] = b;
        r = (r + 1) & (N - 1);
      }
      count += length;
    }
  }
  out.Flush();
}

}  // namespace cad::object
