#pragma once

// Where the list pages start after TempResult is reloaded: the recorder pages through the list with the
// round code of its last row.
struct ListPaging
{
    // Numbers (from 1) of the first and last rows of the page.
    int PageFirst = 0;
    int PageLast = 0;
    // Position of the TempResult cursor (0 is the first row; the row count is past the end).
    int cursor = 0;

    // code: 1 to 100 first page, 101 previous, 102 next, 103 last; any other code keeps the page and leaves
    // the cursor on the last row. rowCount: rows just loaded; listPageSize: entries of the page last composed.
    static ListPaging page(int code, int rowCount, int listPageSize, int pageFirst, int pageLast);
};
