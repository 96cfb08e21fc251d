#pragma once
// The kit's dense matrix of doubles: 1-based element access (column x, row y), structural edits,
// arithmetic, blocks, linear solvers, inversions, determinants and a binary stream form.
//
// Stream form, little-endian: byte 3, "MME", uint16 9554, uint16 257 (the version), int32
// columns, int32 rows, then the elements as doubles row after row (row 1 first).

#include "core/base/memory_stream.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cad::geometry {

/// The base class of the matrix's exceptions (and the one of its stream errors).
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

/// Size and singularity errors of the matrix operations.
class EMathError : public Exception {
 public:
  explicit EMathError(const std::string& aMessage) : Exception(aMessage) {}
};

/// Division of a matrix by zero.
class EDivByZero : public Exception {
 public:
  explicit EDivByZero(const std::string& aMessage) : Exception(aMessage) {}
};

inline constexpr const char* kMatrixNotSquare = "Matrix Not Square.";
inline constexpr const char* kMatrixNullDiagonal = "Null-Wert in der Matrixdiagonalen ";
inline constexpr const char* kMatrixSingular = "Die Matrix ist singulär und kann nicht zerlegt werden";
inline constexpr const char* kMatrixNotSameSize = "Appliyng Matrix Not Same Size";
inline constexpr const char* kMatrixDivByZero = "Evaluting Can't Complete Because Deviding By Zero";
inline constexpr const char* kMatrixNotMultipliable = "Diese Matrizen können nicht multipliziert werden";
inline constexpr const char* kMatrixWrongSignature = "Wrong signature of matrix";
inline constexpr const char* kMatrixWrongHeader = "Wrong header of matrix";
inline constexpr const char* kMatrixWrongVersion = "Version of file not supported";
inline constexpr const char* kMatrixWrongSize = "Wrong size of matrix";
inline constexpr const char* kMatrixStreamTooShort = "Matrix stream too short";

/// The string grid a matrix can fill: its column and row counts and its cell texts, a cell named
/// by 0-based column and row. The user interface puts one over its table widget, so that the
/// matrix stays free of the widget library.
class TStringGrid {
 public:
  virtual ~TStringGrid() = default;
  virtual void SetColCount(int aCount) = 0;
  virtual void SetRowCount(int aCount) = 0;
  virtual void SetCells(int aCol, int aRow, const std::string& aText) = 0;
};

class TMatrix {
 public:
  /// Writable element access through Items(x, y).
  class TItem {
   public:
    TItem(TMatrix& aMatrix, int x, int y) : FMatrix(aMatrix), FX(x), FY(y) {}
    operator double() const { return FMatrix.getvalues(FX, FY); }
    TItem& operator=(double aValue) {
      FMatrix.setvalues(FX, FY, aValue);
      return *this;
    }
    TItem& operator=(const TItem& aOther) { return *this = static_cast<double>(aOther); }

   private:
    TMatrix& FMatrix;
    int FX;
    int FY;
  };

  /// x columns and y rows of zeros; a negative count is an EArgumentOutOfRangeException.
  TMatrix(int x, int y);

  int ColCount() const { return Acol; }
  int RowCount() const { return Arow; }
  bool GetReverseBit() const { return ReverseBit; }

  /// e(x, y); 0 outside the matrix.
  double getvalues(int x, int y) const;
  /// Ignored outside the matrix.
  void setvalues(int x, int y, double aValue);
  double Items(int x, int y) const { return getvalues(x, y); }
  TItem Items(int x, int y) { return TItem(*this, x, y); }

  void RecreateMatrix(int x, int y);
  void CopyFromMatrix(const TMatrix& z);

  void AddRow();
  void AddCOl();
  /// Before row x for 1 <= x <= RowCount; otherwise nothing.
  void InsertRow(int x);
  /// Before column x for 1 <= x <= ColCount + 1 (ColCount + 1 appends).
  void InsertCol(int x);
  void DeleteRow(int x);
  void DeleteCol(int x);
  /// The indices in either order, clipped at the last one; nothing when the smaller is outside.
  void DeleteRows(int StartDelIndex, int EndDelIndex);
  void DeleteCols(int StartDelIndex, int EndDelIndex);
  void Exchange(int x, int y, int x2, int y2);
  void ExchangeCols(int x1, int x2);
  void ExchangeRows(int y1, int y2);

  void FillMatrixWithValue(double z);
  /// 0 zeros, 1 identity, 2 counting up row after row, 3 counting down, 4 and 5 random.
  void FillMatrix(int aMode);
  /// Mode 0 clears the row; other modes do nothing.
  void FillRow(int aMode, int Row_);

  /// Nothing when Grid is null. Otherwise the grid gets ColCount + x columns and RowCount + y
  /// rows, and e(column, row) goes into its cell (x + column - 1, y + row - 1) as fixed-point text
  /// with precision 5 and 8 decimals in the user's number settings ("1.23460000"; values of six
  /// and more integer digits in general notation, "1.2346E5"). The x columns and y rows before
  /// the elements keep their texts. A negative x or y (or one that takes a count past the largest
  /// integer) raises EArgumentOutOfRangeException before the grid changes.
  void FillGridWithMatrix(TStringGrid* Grid, int x, int y) const;

  void AddMatrix(const TMatrix& m);
  void SubMatrix(const TMatrix& m);
  void MulMatrixPerDouble(double z);
  void DivMatrixPerDouble(double z);
  /// Self := s * t.
  void MulMatrix(const TMatrix& s, const TMatrix& t);

  /// Columns x..x1 and rows y..y1 into A, created or recreated to the block's size.
  void TakeMatrixPart(int x, int y, int x1, int y1, std::unique_ptr<TMatrix>& A) const;
  /// The same block into A from A's column v and row w on (v1 and w1 are not used).
  void TakePartsOfMatrixPart(int x, int y, int x1, int y1, int v, int w, int v1, int w1, TMatrix& A) const;
  void PlaceMatrixPart(const TMatrix& A, int x, int y);
  void AddAndPlaceMatrixPart(const TMatrix& A, int x, int y);

  // The solvers and inversions overwrite self; a zero divisor raises EMathError with the
  // diagonal message and the element's 1-based index.
  void DreieckSolve(const TMatrix& V1, TMatrix& LoesV);
  void DreieckSolve_WithPivot(const TMatrix& V1, TMatrix& LoesV);
  void CholeskyPreparation();
  /// After CholeskyPreparation; nothing when V1 is null.
  void CholeskyExecution(const TMatrix* V1, TMatrix& LoesV);
  /// The progress handle is accepted and not used.
  void CholeskySolve(const TMatrix* V1, TMatrix& LoesV, std::intptr_t ProgressHandle = 0);
  void InvertMatrix();
  /// Gauss-Jordan with partial pivoting; a singular matrix raises and stays as it was.
  void InvertMatrix_LongWay();
  long double GetDeterminante() const;
  long double GetDeterminate_2() const;

  void SaveToStream(core::TMemoryStream& AStream) const;
  /// A damaged or short stream raises and leaves the matrix as it was.
  void LoadFromStream(core::TMemoryStream& AStream);
  void SaveToFile(const std::string& Name) const;
  void LoadFromFile(const std::string& Name);

 private:
  double& At(int c, int r) { return AItems[c][r]; }
  double At(int c, int r) const { return AItems[c][r]; }
  void RequireSquare() const;
  void RequireSquareWith(const TMatrix& V1) const;
  void SwapRows(int r1, int r2, int aFromCol);
  // x[] from the forward and back substitution of the stored decomposition.
  void Substitute(const std::vector<double>& aRightSide, TMatrix& LoesV) const;
  void Triangularise();

  int Acol = 0;
  int Arow = 0;
  std::vector<std::vector<double>> AItems;  // AItems[column - 1][row - 1]
  bool ReverseBit = false;
};

}  // namespace cad::geometry
