#pragma once
// page_layout.h: how a grid is cut into printed pages, both ways.
//
// A page holds as many columns as fit its width and as many records as fit its
// height; the columns that do not fit continue on the following pages, which
// come before the next group of records. Record groups all hold the same number
// of rows, so the layout is arithmetic on the record count and a table of ten
// million records is laid out without reading one of them.
#include <QSize>
#include <QtGlobal>

#include <vector>

namespace dorvak::print {

/// The page in layout pixels (an A4 sheet at about 72 dots per inch).
inline constexpr int PageShortSide = 594;
inline constexpr int PageLongSide = 836;
/// The blank border left of the first column and above the title row.
inline constexpr int PageMargin = 5;

QSize pageSize(bool landscape);

/// The page the preview shows: a column group and a record group.
struct PagePosition {
    int columnGroup = 0;
    qint64 recordGroup = 0;
    friend bool operator==(const PagePosition&, const PagePosition&) = default;
};

/// The cut of a grid into pages (FBeginFieldArr, FBeginRecordArr).
class PageLayout {
public:
    PageLayout() = default;
    /// `columnWidths` in print order (pixels), `rowHeight` the grid row height
    /// (at least 2), `pageSize` the page in layout pixels.
    PageLayout(const std::vector<int>& columnWidths, qint64 recordCount, int rowHeight, QSize pageSize);

    QSize pageSize() const { return m_pageSize; }
    int rowHeight() const { return m_rowHeight; }
    qint64 recordCount() const { return m_recordCount; }

    /// The first column of each column group; the first entry is 0.
    const std::vector<int>& FBeginFieldArr() const { return m_beginField; }
    int columnGroupCount() const { return static_cast<int>(m_beginField.size()); }
    /// The columns of group `group`: [first, end).
    int columnGroupEnd(int group) const;
    /// The record number (1-based, in grid order) a record group starts at.
    qint64 FBeginRecordArr(qint64 group) const { return 1 + group * m_rowsPerPage; }
    qint64 recordGroupCount() const { return m_recordGroups; }
    /// Records on a full page.
    int rowsPerPage() const { return m_rowsPerPage; }
    /// Records on the pages of record group `group`.
    int rowsOnPage(qint64 group) const;

    /// FTotalPages: column groups × record groups.
    qint64 FTotalPages() const { return static_cast<qint64>(columnGroupCount()) * m_recordGroups; }
    /// FCurrPage of a position: 1-based, column groups counted first.
    qint64 pageNumber(PagePosition page) const;
    /// The position of page `number` (1-based, clamped to the pages there are).
    PagePosition pageAt(qint64 number) const;
    PagePosition first() const { return {}; }
    PagePosition last() const { return {columnGroupCount() - 1, m_recordGroups - 1}; }
    /// The next page: the next column group, else column group 0 of the next
    /// record group; the last page stays.
    PagePosition next(PagePosition page) const;
    /// The previous page: the previous column group, else the last column group
    /// of the previous record group; the first page stays.
    PagePosition previous(PagePosition page) const;

    // Where things go on a page (layout pixels).
    /// The top of data row `row` (0-based on the page); rows overlap by their border.
    int rowTop(int row) const { return m_rowHeight + PageMargin - 1 + row * (m_rowHeight - 1); }
    /// The lowest pixel data rows may reach; the footer lies below it.
    int bodyBottom() const;
    /// The right limit columns may reach.
    int bodyRight() const { return m_pageSize.width() - PageMargin; }

private:
    QSize m_pageSize;
    int m_rowHeight = 18;
    qint64 m_recordCount = 0;
    std::vector<int> m_beginField{0};
    int m_rowsPerPage = 1;
    qint64 m_recordGroups = 1;
    int m_columnCount = 0;
};

} // namespace dorvak::print
