// page_layout.cpp: the cut of a grid into pages.

#include "print/page_layout.h"

#include <algorithm>

namespace dorvak::print {

QSize pageSize(bool landscape)
{
    return landscape ? QSize(PageLongSide, PageShortSide) : QSize(PageShortSide, PageLongSide);
}

PageLayout::PageLayout(const std::vector<int>& columnWidths, qint64 recordCount, int rowHeight, QSize pageSize)
    : m_pageSize(pageSize)
    , m_rowHeight(std::max(2, rowHeight))
    , m_recordCount(std::max<qint64>(0, recordCount))
    , m_columnCount(static_cast<int>(columnWidths.size()))
{
    // Cells share their borders: each column advances by its width less one. A
    // column wider than the page still gets a group of its own and is cut at the
    // page edge when drawn, so no column is left out of the print.
    int x = PageMargin;
    for (int column = 0; column < m_columnCount; ++column) {
        const int width = std::max(1, columnWidths[static_cast<size_t>(column)]);
        if (column != m_beginField.back() && x - 1 + width > bodyRight()) {
            m_beginField.push_back(column);
            x = PageMargin;
        }
        x += width - 1;
    }
    const int room = bodyBottom() - m_rowHeight - rowTop(0);
    m_rowsPerPage = room < 0 ? 1 : room / (m_rowHeight - 1) + 1;
    // An empty table still has its page: the title row alone.
    m_recordGroups = std::max<qint64>(1, (m_recordCount + m_rowsPerPage - 1) / m_rowsPerPage);
}

int PageLayout::bodyBottom() const
{
    return m_pageSize.height() - 2 * PageMargin - m_rowHeight; // the footer line below
}

int PageLayout::columnGroupEnd(int group) const
{
    return group + 1 < columnGroupCount() ? m_beginField[static_cast<size_t>(group) + 1] : m_columnCount;
}

int PageLayout::rowsOnPage(qint64 group) const
{
    const qint64 left = m_recordCount - (FBeginRecordArr(group) - 1);
    return static_cast<int>(std::clamp<qint64>(left, 0, m_rowsPerPage));
}

qint64 PageLayout::pageNumber(PagePosition page) const
{
    return page.columnGroup + columnGroupCount() * page.recordGroup + 1;
}

PagePosition PageLayout::pageAt(qint64 number) const
{
    const qint64 index = std::clamp<qint64>(number, 1, FTotalPages()) - 1;
    return {static_cast<int>(index % columnGroupCount()), index / columnGroupCount()};
}

PagePosition PageLayout::next(PagePosition page) const
{
    if (page.columnGroup + 1 < columnGroupCount())
        return {page.columnGroup + 1, page.recordGroup};
    if (page.recordGroup + 1 < m_recordGroups)
        return {0, page.recordGroup + 1};
    return page;
}

PagePosition PageLayout::previous(PagePosition page) const
{
    if (page.columnGroup > 0)
        return {page.columnGroup - 1, page.recordGroup};
    if (page.recordGroup > 0)
        return {columnGroupCount() - 1, page.recordGroup - 1};
    return page;
}

} // namespace dorvak::print
