#pragma once
// TMatrix: a resizable 1-based two-dimensional array of Double addressed by (column, row).
// Reads outside 1..NrOfColumns x 1..NrOfRows give 0 and writes there are ignored.
//
// The cells live column by column in one contiguous block, so a column is a plain array that
// the numeric kernels can walk. The block always holds at least one column of one row, even
// when NrOfColumns or NrOfRows is 0; such kept cells reappear when the matrix grows again.

#include "numerics/ZYL_vector.h"
#include "platform/Component.h"

#include <functional>
#include <string>
#include <vector>

using TOnCalcDistanceEvent =
    std::function<void(TObject* Sender, int Row1, int Row2, double& Distance)>;

class TMatrix : public TComponent {
public:
    explicit TMatrix(TComponent* AOwner = nullptr);

    int NrOfColumns() const { return FNrOfColumns; }
    int NrOfRows() const { return FNrOfRows; }
    // Both resize and fire OnChange even when the value is unchanged; negatives become 0.
    void SetNrOfColumns(int Value);
    void SetNrOfRows(int Value);

    const std::string& DataID() const { return FDataID; }
    void SetDataID(std::string Value) { FDataID = std::move(Value); }

    // Negative sizes become 0. Values in the overlap of old and new storage are kept, new cells
    // are 0. Always True; raises EZYLMatrixError when the storage cannot be had.
    bool Resize(int NrColumns, int NrRows);

    double Elem(int Col, int Row) const
    {
        return InRange(Col, Row) ? FCells[Offset(Col, Row)] : 0.0;
    }
    // One OnChange per element written; none for an ignored write.
    void SetElem(int Col, int Row, double Value);

    void Changed();

    // Row 1 of column Col; rows 1..NrOfRows follow contiguously. For kernels that have checked
    // 1 <= Col <= NrOfColumns themselves; writing through it fires no event.
    const double* ColumnData(int Col) const { return FCells.data() + Offset(Col, 1); }
    double* ColumnData(int Col) { return FCells.data() + Offset(Col, 1); }
    // Distance between the starts of two neighbouring columns in ColumnData.
    std::size_t StoredRows() const { return FStoredRows; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TSortExchgEvent& OnSortExchange() const { return FOnSortExchange; }
    void SetOnSortExchange(TSortExchgEvent Value) { FOnSortExchange = std::move(Value); }
    const TOnCalcDistanceEvent& OnCalcDistance() const { return FOnCalcDistance; }
    void SetOnCalcDistance(TOnCalcDistanceEvent Value) { FOnCalcDistance = std::move(Value); }

private:
    bool InRange(int Col, int Row) const
    {
        return Col >= 1 && Col <= FNrOfColumns && Row >= 1 && Row <= FNrOfRows;
    }
    std::size_t Offset(int Col, int Row) const
    {
        return static_cast<std::size_t>(Col - 1) * FStoredRows + static_cast<std::size_t>(Row - 1);
    }

    int FNrOfColumns = 1;
    int FNrOfRows = 1;
    std::size_t FStoredRows = 1; // rows per stored column: max(1, NrOfRows) at the last resize
    std::string FDataID;
    std::vector<double> FCells;
    TNotifyEvent FOnChange;
    TSortExchgEvent FOnSortExchange;
    TOnCalcDistanceEvent FOnCalcDistance;
};
