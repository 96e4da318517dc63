/*
 * Stores the cells in one block and rebuilds it when its stored shape changes. Both size setters
 * clamp and go through Resize, which ends in Changed, as does each accepted single-cell write.
 * Allocation failures leave as EZYLMatrixError through one helper.
 */
#include "numerics/ZYL_matrix.h"

#include "common/Exceptions.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

[[noreturn]] void ThrowNoMemory(const TMatrix& M)
{
    throw EZYLMatrixError(EZYLError::ComponentMessage(M.Name(), ": not enough memory on heap"));
}

} // namespace

TMatrix::TMatrix(TComponent* AOwner) : TComponent(AOwner)
{
    try {
        FCells.assign(1, 0.0);
    } catch (const std::bad_alloc&) {
        ThrowNoMemory(*this);
    }
}

void TMatrix::SetNrOfColumns(int Value)
{
    Resize(std::max(Value, 0), FNrOfRows);
}

void TMatrix::SetNrOfRows(int Value)
{
    Resize(FNrOfColumns, std::max(Value, 0));
}

bool TMatrix::Resize(int NrColumns, int NrRows)
{
    NrColumns = std::max(NrColumns, 0);
    NrRows = std::max(NrRows, 0);
    const auto NewCols = static_cast<std::size_t>(std::max(NrColumns, 1));
    const auto NewRows = static_cast<std::size_t>(std::max(NrRows, 1));
    // FStoredRows never drops below 1, so this division is defined; 12 cells at 4 rows give 3
    // columns.
    const std::size_t OldCols = FCells.size() / FStoredRows;

    if (NewRows != FStoredRows || NewCols != OldCols) {
        std::size_t Count;
        // Tested first because assign throws std::length_error beyond max_size, which the
        // bad_alloc handler below would not catch.
        if (__builtin_mul_overflow(NewCols, NewRows, &Count) || Count > FCells.max_size())
            ThrowNoMemory(*this);
        // Filling a separate block leaves the old cells and sizes intact if allocation throws.
        std::vector<double> Cells;
        try {
            Cells.assign(Count, 0.0);
        } catch (const std::bad_alloc&) {
            ThrowNoMemory(*this);
        }
        const std::size_t KeepCols = std::min(OldCols, NewCols);
        const std::size_t KeepRows = std::min(FStoredRows, NewRows);
        // Columns are copied one by one because their starts depend on the row count: growing from
        // 2 to 3 rows moves column 2 from offset 2 to 3.
        for (std::size_t C = 0; C < KeepCols; ++C)
            std::copy_n(FCells.begin() + static_cast<std::ptrdiff_t>(C * FStoredRows), KeepRows,
                        Cells.begin() + static_cast<std::ptrdiff_t>(C * NewRows));
        FCells.swap(Cells);
        FStoredRows = NewRows;
    }
    FNrOfColumns = NrColumns;
    FNrOfRows = NrRows;
    Changed();
    return true;
}

void TMatrix::SetElem(int Col, int Row, double Value)
{
    if (!InRange(Col, Row))
        return;
    FCells[Offset(Col, Row)] = Value;
    Changed();
}

void TMatrix::Changed()
{
    if (FOnChange)
        FOnChange(this);
}
