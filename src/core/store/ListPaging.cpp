#include "ListPaging.h"

#include <algorithm>

ListPaging ListPaging::page(int code, int rowCount, int listPageSize, int pageFirst, int pageLast)
{
    ListPaging p;
    p.PageFirst = pageFirst;
    p.PageLast = pageLast;
    if (code >= 1 && code <= 100) {
        p.PageFirst = 1;
        p.PageLast = std::min(listPageSize, rowCount);
        p.cursor = 0;
        return p;
    }
    switch (code) {
    case 101: // no wrap-around: the page before the first page is the first page
        p.PageLast = std::max(pageLast - listPageSize, listPageSize);
        p.PageFirst = p.PageLast - listPageSize + 1;
        break;
    case 102: // and the page after the last page is the last page
        p.PageLast = std::min(std::max(pageLast, listPageSize) + listPageSize, rowCount);
        p.PageFirst = std::max(p.PageLast - listPageSize + 1, 1);
        break;
    case 103:
        p.PageLast = rowCount;
        p.PageFirst = std::max(rowCount - listPageSize + 1, 1);
        break;
    default: // the page stays; the cursor stays on the row inserted last
        p.cursor = std::max(rowCount - 1, 0);
        return p;
    }
    p.cursor = std::clamp(p.PageFirst - 1, 0, rowCount);
    return p;
}
